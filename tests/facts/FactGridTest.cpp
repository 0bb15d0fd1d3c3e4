/*
 * Builds small fact tables from hand-written askings and checks how `factGrid` lays one operation
 * out as a grid: which numbers become rows and columns, which fact a cell stands for, and which
 * facts are left out. A test passes its sessions through `tableOf`, hands the table to `factGrid`
 * with a query, and reads cells back with `at(row, column)`. Those arguments are positions in
 * `rows` and `columns`, not operands. The tests share no state.
 */
#include "facts/FactGrid.h"
#include "facts/FactTable.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

namespace quorbel::facts {
namespace {

using namespace testing;

TEST(FactGrid, RowsAndColumnsAreTheNumbersAskedAndEveryCellHasItsFact)
{
    // The 1 + 1 must not bring in a row or column 1, as the grid asked for is of multiplication.
    const FactTable table = tableOf(
        {{dayOf(2026, 3, 2),
          {right(times(7, 8)), wrong(times(7, 8)), right(times(3, 9)), right(plus(1, 1)), unanswered(times(12, 12))}}});
    const FactGrid grid = factGrid(table, Operation::Multiplication, {});
    EXPECT_EQ(grid.rows, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(grid.columns, (std::vector<std::int32_t>{8, 9})) << "12 × 12 was never answered";
    // Two rows by two columns make four cells; the test stops here on another size, since `at` is
    // used below.
    ASSERT_EQ(grid.cells.size(), 4u);
    EXPECT_EQ(grid.at(1, 0).fact, times(7, 8));
    EXPECT_EQ(grid.at(1, 0).asked, 2);
    // Right, then wrong: the latest asking is a miss, so the fact needs practice although half its
    // askings were right.
    EXPECT_EQ(grid.at(1, 0).state, FactState::NeedsPractice);
    EXPECT_EQ(grid.at(0, 1).fact, times(3, 9));
    EXPECT_EQ(grid.at(0, 1).state, FactState::GettingThere);
    EXPECT_EQ(grid.at(0, 0).fact, times(3, 8)) << "a cell not asked names its fact";
    EXPECT_EQ(grid.at(0, 0).state, FactState::NotYetSeen);
    EXPECT_EQ(grid.at(0, 0).asked, 0);
    EXPECT_EQ(grid.factsOutside, 0);
}

TEST(FactGrid, DivisionHasTheQuotientDownAndTheDivisorAcross)
{
    const FactTable table = tableOf({{dayOf(2026, 3, 2),
                                      {right(divided(56, 8)), right(divided(81, 9)), right(divided(10, 4)),
                                       right(divided(5, 0)), right(times(7, 8))}}});
    const FactGrid grid = factGrid(table, Operation::Division, {});
    EXPECT_EQ(grid.rows, (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(grid.columns, (std::vector<std::int32_t>{8, 9}));
    EXPECT_EQ(grid.at(0, 0).fact, divided(56, 8)) << "where 7 × 8 stands";
    EXPECT_EQ(grid.at(0, 0).asked, 1);
    EXPECT_EQ(grid.at(1, 1).fact, divided(81, 9));
    // Never asked: the cell works its dividend out from its row and column, 7 · 9 = 63.
    EXPECT_EQ(grid.at(0, 1).fact, divided(63, 9));
    EXPECT_EQ(grid.at(0, 1).state, FactState::NotYetSeen);
    // The 7 × 8 of the same session belongs to another operation and is not counted as outside.
    EXPECT_EQ(grid.factsOutside, 2) << "10 ÷ 4 has a remainder, 5 ÷ 0 no quotient";
}

TEST(FactGrid, ASideOfMoreNumbersThanFitKeepsThoseAskedMostOften)
{
    std::vector<Asking> askings;
    for (std::int32_t a = 1; a <= 30; ++a) {
        askings.push_back(right(plus(a, 1)));
    }
    // 25 to 30 asked twice more each: they are in, 1 to 15 stay in as the smaller of the rest.
    for (std::int32_t a = 25; a <= 30; ++a) {
        askings.push_back(right(plus(a, 1)));
        askings.push_back(right(plus(a, 1)));
    }
    const FactTable table = tableOf({{dayOf(2026, 3, 2), askings}});
    const FactGrid grid = factGrid(table, Operation::Addition, {});
    std::vector<std::int32_t> expected;
    for (std::int32_t a = 1; a <= 15; ++a) {
        expected.push_back(a);
    }
    for (std::int32_t a = 25; a <= 30; ++a) {
        expected.push_back(a);
    }
    // 15 + 6 = 21 rows stay of 30 numbers, which leaves the 9 facts outside.
    EXPECT_EQ(grid.rows.size(), gridSideLimit);
    EXPECT_EQ(grid.rows, expected);
    EXPECT_EQ(grid.columns, std::vector<std::int32_t>{1});
    EXPECT_EQ(grid.factsOutside, 9) << "16 + 1 to 24 + 1";
}

TEST(FactGrid, FollowsTheQuery)
{
    const FactTable table = tableOf({
        {dayOf(2026, 3, 2), {right(times(7, 8))}, "Ana"},
        {dayOf(2026, 3, 3), {right(times(6, 6))}, "Ben"},
    });
    const FactGrid ana = factGrid(table, Operation::Multiplication, FactQuery().ofChild(table.childNamed("Ana")));
    EXPECT_EQ(ana.rows, std::vector<std::int32_t>{7});
    // Both sessions are before 1 April, so nothing matches, and the grid is empty rather than an
    // error.
    const FactGrid none = factGrid(table, Operation::Multiplication, FactQuery().from(dayOf(2026, 4, 1)));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.cells.empty());
}

} // namespace
} // namespace quorbel::facts

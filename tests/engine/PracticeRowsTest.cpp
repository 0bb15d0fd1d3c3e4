// Problems made for a given fact: which templates can carry it within a range, the row drawn for it, and where such
// rows stand in the pool.
#include "engine/PracticeRows.h"
#include "core/ClockSeededRandom.h"
#include "engine/ProblemGenerator.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <tuple>

namespace quorbel {
namespace {

using testing::pick;
using testing::ScriptedRandom;

using Templates = std::vector<int>;

const Templates allTemplates{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const Templates firstEight{0, 1, 2, 3, 4, 5, 6, 7};
// Template 2 of a division counts the quarters in some dollars, so it fits a divisor of 4 and no
// other.
const Templates allButQuarters{0, 1, 3, 4, 5, 6, 7, 8, 9, 10};

// Works on its own copy, so the shared lists stay unchanged. Numbers must be added in rising
// order, as whole vectors are compared.
Templates with(Templates templates, std::initializer_list<int> more)
{
    templates.insert(templates.end(), more);
    return templates;
}

// a and b are the numbers the finished problem shows, not those drawn: operands 9 and 7 under
// division template 2 show as 28 and 4. An empty list means the range cannot produce the fact.
struct CarryingCase {
    const char* what;
    Operation op;
    std::int32_t a;
    std::int32_t b;
    SessionSettings settings;
    Templates expected;
};

// A fact is traced back to operands that could be drawn. Multiplication templates 8, 9 and 10
// overwrite the first operand with 24, 100 and 4, so just the second must lie in the range. A
// division shows A x B over B, so quotient and divisor must both be drawable; template 2 shows 4 x
// B over 4 and needs only B.
TEST(TemplatesCarrying, AreThoseWhoseAdjustmentsShowTheFactFromOperandsTheRangeGives)
{
    constexpr SessionSettings tables{2, 9, 50};
    // A drawn 1 becomes 2, so 1 to 1 gives just 2, and a 0 can stay unless it is the divisor. In
    // the last case even a small sum is refused, since 100000 x 100000 exceeds 2,147,483,647, the
    // largest signed 32-bit number.
    const CarryingCase cases[] = {
        {"7 + 8: every template", Operation::Addition, 7, 8, tables, allTemplates},
        {"1 + 5: an operand of 1 is drawn as 2", Operation::Addition, 1, 5, {1, 9, 50}, {}},
        {"2 + 2 in 1 to 1, drawn as 2 and 2", Operation::Addition, 2, 2, {1, 1, 50}, allTemplates},
        {"10 + 3: beyond the largest", Operation::Addition, 10, 3, tables, {}},
        {"9 - 4", Operation::Subtraction, 9, 4, tables, allTemplates},
        {"4 - 9: the larger always comes first", Operation::Subtraction, 4, 9, tables, {}},
        {"5 - 5", Operation::Subtraction, 5, 5, tables, allTemplates},
        {"7 x 8: the first eight; 8 to 10 fix the first operand", Operation::Multiplication, 7, 8, tables, firstEight},
        {"24 x 3 in 2 to 9: the hours of a day only", Operation::Multiplication, 24, 3, tables, {8}},
        {"24 x 3 in 1 to 30: also as drawn", Operation::Multiplication, 24, 3, {1, 30, 50}, with(firstEight, {8})},
        {"100 x 9: the cents of a dollar only", Operation::Multiplication, 100, 9, tables, {9}},
        {"4 x 7: as drawn, or the quarters of a dollar", Operation::Multiplication, 4, 7, tables,
         with(firstEight, {10})},
        {"4 x 7 in 5 to 9: the quarters only", Operation::Multiplication, 4, 7, {5, 9, 50}, {10}},
        {"24 x 10: 10 beyond the largest", Operation::Multiplication, 24, 10, tables, {}},
        {"0 x 5 with 0 in the range", Operation::Multiplication, 0, 5, {-3, 5, 50}, firstEight},
        {"24 x 0 with 0 in the range", Operation::Multiplication, 24, 0, {-3, 5, 50}, {8}},
        {"-9 x -2 in -9 to -2", Operation::Multiplication, -9, -2, {-9, -2, 50}, firstEight},
        {"24 x -3 in -9 to -2", Operation::Multiplication, 24, -3, {-9, -2, 50}, {8}},
        {"56 / 8: quotient 7, not by 4", Operation::Division, 56, 8, tables, allButQuarters},
        {"12 / 4: as drawn, or 3 dollars in quarters", Operation::Division, 12, 4, tables, allTemplates},
        {"28 / 4 in 5 to 9: 7 dollars in quarters only", Operation::Division, 28, 4, {5, 9, 50}, {2}},
        {"12 / 4 in 5 to 9: neither 3 nor 4 is drawn", Operation::Division, 12, 4, {5, 9, 50}, {}},
        {"9 / 2: no whole quotient", Operation::Division, 9, 2, tables, {}},
        {"7 / 0: never a divisor", Operation::Division, 7, 0, {-2, 5, 50}, {}},
        {"0 / 5 with 0 in the range", Operation::Division, 0, 5, {-2, 5, 50}, allButQuarters},
        {"0 / 4: no dollars are never a divisor", Operation::Division, 0, 4, {-2, 5, 50}, allButQuarters},
        {"-12 / 4 in -5 to 5", Operation::Division, -12, 4, {-5, 5, 50}, allTemplates},
        {"18 / -2 in -9 to -2", Operation::Division, 18, -2, {-9, -2, 50}, allButQuarters},
        {"4 / 2 in 1 to 1: 2 and 2", Operation::Division, 4, 2, {1, 1, 50}, allButQuarters},
        {"0 / 2 in 0 alone, whose divisor is 2", Operation::Division, 0, 2, {0, 0, 50}, allButQuarters},
        {"reversed 5 to 2 draws 3 to 5: 3 + 5", Operation::Addition, 3, 5, {5, 2, 50}, allTemplates},
        {"reversed 5 to 2 draws 3 to 5: not 2 + 5", Operation::Addition, 2, 5, {5, 2, 50}, {}},
        {"a range a product could leave 32 bits with", Operation::Addition, 100000, 2, {2, 100000, 50}, {}},
    };
    for (const CarryingCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(templatesCarrying(c.op, c.a, c.b, c.settings), c.expected);
        EXPECT_EQ(rangeCanProduce(c.op, c.a, c.b, c.settings), !c.expected.empty());
    }
}

OperationFlags allOperations()
{
    OperationFlags flags;
    for (int op = 1; op <= 4; ++op)
        flags[op] = 1;
    return flags;
}

using Produced = std::set<std::tuple<Operation, std::int32_t, std::int32_t, int>>;

// The pairs kept are those after the template's adjustment, the form templatesCarrying takes, and
// the set drops repeats.
Produced drawnByTheGenerator(const SessionSettings& settings, const OperationFlags& flags, int problems)
{
    ClockSeededRandom random(20260415);
    Produced drawn;
    for (int i = 0; i < problems; ++i) {
        const ProblemDraw p = drawProblem(settings, flags, random);
        drawn.emplace(p.op, p.a, p.b, p.templateNumber);
    }
    return drawn;
}

// Every problem the generator draws is one the rule says its template carries, over ranges with every edge: 0, 1,
// negative numbers, a reversed range.
TEST(TemplatesCarrying, HoldEveryProblemTheGeneratorDraws)
{
    const SessionSettings ranges[] = {{1, 9, 50}, {2, 9, 50}, {-3, 4, 50}, {0, 1, 50}, {5, 2, 50}, {-9, -2, 50}};
    for (const SessionSettings& settings : ranges) {
        SCOPED_TRACE(std::to_string(settings.smallest) + " to " + std::to_string(settings.largest));
        for (const auto& [op, a, b, t] : drawnByTheGenerator(settings, allOperations(), 20000)) {
            const Templates carrying = templatesCarrying(op, a, b, settings);
            EXPECT_TRUE(std::find(carrying.begin(), carrying.end(), t) != carrying.end())
                << static_cast<int>(op) << ": " << a << ", " << b << " under " << t;
        }
    }
}

// And the other way round: in a small range the generator, drawing long enough, draws every problem under every
// template the rule allows, so the rule allows no more than the generator can do.
TEST(TemplatesCarrying, AllowNothingTheGeneratorNeverDraws)
{
    // With three possible operands the draws can cover everything. Operands 3 and 4 come up in 1
    // of 16 draws, an operation in 1 of 4 and a template in 1 of 11, so such a problem is expected
    // about 284 times in 200000.
    constexpr SessionSettings small{1, 4, 50}; // draws 2 (for 1 and 2), 3 and 4
    Produced allowed;
    for (const Operation op :
         {Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division}) {
        // The bounds reach past what the range can give: first numbers end at 100, the cents of a
        // dollar, and second ones at 4. The surplus shows that the rule accepts nothing outside.
        for (std::int32_t a = -5; a <= 500; ++a) {
            for (std::int32_t b = -5; b <= 10; ++b) {
                for (const int t : templatesCarrying(op, a, b, small))
                    allowed.emplace(op, a, b, t);
            }
        }
    }
    EXPECT_EQ(allowed, drawnByTheGenerator(small, allOperations(), 200000));
}

// The R values of the names and the choices (of pattern 0) of a problem whose answer is `answer`.
std::vector<double> namesAndChoices(int k1, int shift, std::int32_t answer)
{
    std::vector<double> draws{pick(k1, 22), pick(shift - 1, 10)};
    // The answer decides how many draws the choices take: below 99 a pattern is picked from 2,
    // above it from 6, and at 99 none is drawn. So 56 gives six values in all and 99 gives five.
    if (answer != 99)
        draws.push_back(pick(0, answer < 99 ? 2 : 6));
    draws.insert(draws.end(), {0.25, 0.75, 0.25});
    return draws;
}

// The R values of one problem for drawProblem: operands (a 0 drawn three times, as its redraws take it), names,
// operation, template, choices.
std::vector<double> generatorDraws(const SessionSettings& s, std::int32_t a, std::int32_t b, int k1, int shift,
                                   Operation op, int t, std::int32_t answer)
{
    // Each R aims at the middle of its operand's share, away from rounding at the edges. For 7 in
    // 2 to 9 it is 5.5 / 8 = 0.6875, and 0.6875 x 8 rounds down to 5, which added to 2 gives 7.
    const double span = static_cast<double>(s.largest) - s.smallest + 1;
    std::vector<double> draws;
    for (const std::int32_t operand : {a, b}) {
        // For a division b must not be 0, as a zero divisor takes one more draw after the
        // operation.
        for (int times = operand == 0 ? 3 : 1; times > 0; --times)
            draws.push_back((operand - s.smallest + 0.5) / span);
    }
    // Names come before the operation and template, choices after them, so the list is cut after
    // its first two values. Operations count from 1, picks from 0.
    const std::vector<double> rest = namesAndChoices(k1, shift, answer);
    draws.insert(draws.end(), rest.begin(), rest.begin() + 2);
    draws.insert(draws.end(), {pick(static_cast<int>(op) - 1, 4), pick(t, 11)});
    draws.insert(draws.end(), rest.begin() + 2, rest.end());
    return draws;
}

// The fact does not always tell what was drawn: 24 x 3 under template 8 comes from 5 and 3, the 5
// being overwritten. So the drawn operands are given separately and must lie in the range.
struct RowCase {
    const char* what;
    Operation op;
    std::int32_t a; // the fact
    std::int32_t b;
    SessionSettings settings;
    int templateNumber;  // the one of those carrying it that is drawn
    std::int32_t drawnA; // the operands the generator would draw for it under that template
    std::int32_t drawnB;
};

// A practice row is the very row the generator makes with the same names, template and choice draws.
TEST(DrawProblemFor, MakesTheRowTheGeneratorMakesWithTheSameDraws)
{
    constexpr SessionSettings tables{2, 9, 50};
    const RowCase cases[] = {
        {"7 x 8 under the students", Operation::Multiplication, 7, 8, tables, 0, 7, 8},
        {"the smallest: 2 x 2 in 1 to 9", Operation::Multiplication, 2, 2, {1, 9, 50}, 5, 2, 2},
        {"the largest: 9 x 9", Operation::Multiplication, 9, 9, tables, 7, 9, 9},
        {"24 x 3: the hours of a day", Operation::Multiplication, 24, 3, tables, 8, 5, 3},
        {"100 x 9: the cents", Operation::Multiplication, 100, 9, tables, 9, 2, 9},
        {"4 x 7: the quarters", Operation::Multiplication, 4, 7, tables, 10, 6, 7},
        {"56 / 8", Operation::Division, 56, 8, tables, 4, 7, 8},
        {"28 / 4 in 5 to 9: dollars in quarters", Operation::Division, 28, 4, {5, 9, 50}, 2, 9, 7},
        {"0 / 5 with 0 in the range", Operation::Division, 0, 5, {-2, 5, 50}, 6, 0, 5},
        {"9 - 4 under the last template", Operation::Subtraction, 9, 4, tables, 8, 4, 9},
        {"-2 + -9 in -9 to -2", Operation::Addition, -2, -9, {-9, -2, 50}, 9, -2, -9},
    };
    // Names from the first ones, and from the last ones, whose friend's index wraps past 22.
    const std::pair<int, int> names[] = {{6, 4}, {21, 10}};
    for (const RowCase& c : cases) {
        for (const auto& [k1, shift] : names) {
            SCOPED_TRACE(std::string(c.what) + ", names " + std::to_string(k1) + " and " + std::to_string(shift));
            // The draws cannot be listed before the answer is known, so the template's adjustment
            // is run first on the drawn operands.
            ProblemDraw adjusted;
            adjusted.a = c.drawnA;
            adjusted.b = c.drawnB;
            adjusted.op = c.op;
            adjusted.templateNumber = c.templateNumber;
            const std::int32_t answer = adjustAndAnswer(adjusted);
            ScriptedRandom generator(
                generatorDraws(c.settings, c.drawnA, c.drawnB, k1, shift, c.op, c.templateNumber, answer));
            const ProblemDraw drawn = drawProblem(c.settings, allOperations(), generator);
            ASSERT_EQ(generator.drawsLeft(), 0u);
            ASSERT_EQ(std::tie(drawn.a, drawn.b, drawn.op), std::tie(c.a, c.b, c.op));

            const Templates carrying = templatesCarrying(c.op, c.a, c.b, c.settings);
            // The pick is a place in the list of carrying templates, not a template number: for 4
            // x 7 the list is 0 to 7 and 10, so template 10 is pick 8 of 9.
            const auto index = std::find(carrying.begin(), carrying.end(), c.templateNumber) - carrying.begin();
            ASSERT_LT(index, static_cast<std::ptrdiff_t>(carrying.size()));
            std::vector<double> draws = namesAndChoices(k1, shift, answer);
            // A given fact needs no draws for operands or operation, so the template follows the
            // two name draws directly.
            draws.insert(draws.begin() + 2, pick(static_cast<int>(index), static_cast<int>(carrying.size())));
            ScriptedRandom random(draws);
            const std::optional<ProblemDraw> practice = drawProblemFor(c.op, c.a, c.b, c.settings, random);
            ASSERT_TRUE(practice);
            EXPECT_EQ(random.drawsLeft(), 0u);
            EXPECT_EQ(std::tie(practice->templateNumber, practice->k1, practice->k2),
                      std::tie(c.templateNumber, drawn.k1, drawn.k2));
            EXPECT_EQ(practice->row.text, drawn.row.text);
            EXPECT_EQ(practice->row.choices, drawn.row.choices);
            EXPECT_EQ(practice->row.operation, c.op);
            EXPECT_EQ(practice->row.operandA, c.a);
            EXPECT_EQ(practice->row.operandB, c.b);
        }
    }
}

TEST(DrawProblemFor, DrawsNothingForAFactTheRangeCannotProduce)
{
    // The refusal comes before any draw, so an impossible fact does not shift the random numbers
    // of later problems.
    ScriptedRandom random;
    EXPECT_FALSE(drawProblemFor(Operation::Multiplication, 10, 3, {2, 9, 50}, random));
    EXPECT_EQ(random.drawsTaken(), 0u);
}

TEST(DrawProblemFor, DrawsOnlyTemplatesThatCarryTheFact)
{
    ClockSeededRandom random(7);
    std::set<int> drawn;
    // Nine templates carry 4 x 7; the chance that 400 even draws miss a given one is (8/9)^400,
    // below 1 in 10^20.
    for (int i = 0; i < 400; ++i)
        drawn.insert(drawProblemFor(Operation::Multiplication, 4, 7, {2, 9, 50}, random)->templateNumber);
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 10}));
}

TEST(SpreadRows, StandInTheMiddleOfEqualStretches)
{
    // A row is the middle of its stretch, rounded down: two rows split 50 into stretches of 25
    // with middles 12.5 and 37.5, hence 12 and 37. A zero or negative count gives no rows.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}}, {1, {25}}, {2, {12, 37}}, {12, {2, 6, 10, 14, 18, 22, 27, 31, 35, 39, 43, 47}}, {-3, {}},
    };
    for (const auto& [count, rows] : cases)
        EXPECT_EQ(spreadRows(count), rows) << count;

    std::vector<int> every(poolRowCount);
    std::iota(every.begin(), every.end(), 0);
    // More rows than the pool holds cannot be had, so 60 gives the same as 50.
    EXPECT_EQ(spreadRows(50), every);
    EXPECT_EQ(spreadRows(60), every);
    // Up to 25 rows a stretch is at least 2 long, so a row lies free between neighbours. 26 rows
    // could not keep such gaps, as they would need 51 places.
    for (int count = 1; count <= 25; ++count) {
        const std::vector<int> rows = spreadRows(count);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(rows[i] - rows[i - 1], 2) << count << " rows touch at " << rows[i];
    }
}

} // namespace
} // namespace quorbel

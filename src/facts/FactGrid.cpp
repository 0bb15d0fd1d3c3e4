/*
 * Lays the summaries of one operation out as a table of numbers. Each summary is turned into a row
 * and a column number, the askings are added up by number to choose what each side shows, every
 * cell is filled with its bare fact, and the summaries are then written over their cells. placeOf
 * and factAt are inverses of each other and have to change together.
 */
#include "facts/FactGrid.h"

#include "facts/FactTable.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace quorbel::facts {

namespace {

struct Place {
    std::int32_t row = 0;
    std::int32_t column = 0;
};

// Where a fact stands in its operation's grid; none for a division that has no whole quotient.
std::optional<Place> placeOf(const Fact& fact)
{
    if (fact.operation != Operation::Division) {
        return Place{fact.a, fact.b};
    }
    // 56 ÷ 8 goes to row 7, column 8. The 64-bit dividend is needed because the lowest 32-bit
    // number divided by -1 overflows in 32 bits.
    if (fact.b == 0 || std::int64_t{fact.a} % fact.b != 0) {
        return std::nullopt;
    }
    const std::int64_t quotient = std::int64_t{fact.a} / fact.b;
    if (quotient > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt; // the lowest number divided by -1
    }
    return Place{static_cast<std::int32_t>(quotient), fact.b};
}

Fact factAt(Operation operation, std::int32_t row, std::int32_t column)
{
    if (operation != Operation::Division) {
        return {operation, row, column};
    }
    // Row and column may come from different facts, so their product need not fit 32 bits even
    // though every asked dividend did; such a cell gets the dividend 0.
    const std::int64_t dividend = std::int64_t{row} * column;
    const bool fits =
        dividend >= std::numeric_limits<std::int32_t>::min() && dividend <= std::numeric_limits<std::int32_t>::max();
    return {operation, fits ? static_cast<std::int32_t>(dividend) : 0, column};
}

// The numbers of one side: all, or the `gridSideLimit` asked most often (the smaller first among equals).
std::vector<std::int32_t> sideOf(const std::map<std::int32_t, int>& askedByNumber)
{
    std::vector<std::pair<std::int32_t, int>> numbers(askedByNumber.begin(), askedByNumber.end());
    if (numbers.size() > gridSideLimit) {
        // The map hands the numbers over ascending, so a stable sort by count alone leaves the
        // smaller first among equals.
        std::stable_sort(numbers.begin(), numbers.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        numbers.resize(gridSideLimit);
        // Back to ascending order, which indexIn's binary search depends on.
        std::sort(numbers.begin(), numbers.end());
    }
    std::vector<std::int32_t> side;
    for (const auto& [number, asked] : numbers) {
        side.push_back(number);
    }
    return side;
}

std::ptrdiff_t indexIn(const std::vector<std::int32_t>& side, std::int32_t number)
{
    const auto found = std::lower_bound(side.begin(), side.end(), number);
    return found != side.end() && *found == number ? found - side.begin() : -1;
}

} // namespace

FactGrid factGrid(const FactTable& table, Operation operation, FactQuery query)
{
    query.operations = OperationSet::only(operation);
    return factGrid(operation, factSummaries(table, query));
}

FactGrid factGrid(Operation operation, std::span<const FactSummary> all)
{
    std::vector<FactSummary> summaries;
    for (const FactSummary& summary : all) {
        if (summary.fact.operation == operation) {
            summaries.push_back(summary);
        }
    }
    std::map<std::int32_t, int> askedByRow;
    std::map<std::int32_t, int> askedByColumn;
    FactGrid grid;
    grid.operation = operation;
    for (const FactSummary& summary : summaries) {
        if (const auto place = placeOf(summary.fact)) {
            askedByRow[place->row] += summary.asked;
            askedByColumn[place->column] += summary.asked;
        }
    }
    grid.rows = sideOf(askedByRow);
    grid.columns = sideOf(askedByColumn);
    for (const std::int32_t row : grid.rows) {
        for (const std::int32_t column : grid.columns) {
            // The cells are made in the order that the index below counts on: with 21 columns, row
            // 2 and column 3 are cell 2 * 21 + 3 = 45.
            grid.cells.emplace_back().fact = factAt(operation, row, column);
        }
    }
    for (const FactSummary& summary : summaries) {
        const auto place = placeOf(summary.fact);
        const std::ptrdiff_t row = place ? indexIn(grid.rows, place->row) : -1;
        const std::ptrdiff_t column = place ? indexIn(grid.columns, place->column) : -1;
        // Either the fact has no place at all, or its number was cut from a side by the limit.
        if (row < 0 || column < 0) {
            ++grid.factsOutside;
            continue;
        }
        grid.cells[static_cast<std::size_t>(row) * grid.columns.size() + static_cast<std::size_t>(column)] = summary;
    }
    return grid;
}

} // namespace quorbel::facts

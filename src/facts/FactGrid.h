#pragma once

#include "facts/FactQuery.h"
#include "facts/FactSummary.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorbel::facts {

class FactTable;

// The most numbers along one side of a grid: 0 to 20.
inline constexpr std::size_t gridSideLimit = 21;

// One operation's facts as a table of the numbers practised. Addition, subtraction and multiplication have the
// first operand down the rows and the second across. Division has the quotient down the rows and the divisor
// across, so that 56 ÷ 8 stands where 7 × 8 stands: the dividends (up to the largest number squared) would give a
// wide, mostly empty grid, while quotient and divisor are the numbers the session's range was drawn from.
struct FactGrid {
    Operation operation = Operation::Multiplication;
    // The numbers asked along each side, ascending; where more than `gridSideLimit` were, those asked most often.
    std::vector<std::int32_t> rows;
    std::vector<std::int32_t> columns;
    // Row by row; a fact not asked is `NotYetSeen`, its fact filled in.
    std::vector<FactSummary> cells;
    // Facts asked that have no cell: beyond the numbers shown, or a division with a remainder or by 0.
    int factsOutside = 0;

    const FactSummary& at(std::size_t row, std::size_t column) const { return cells.at(row * columns.size() + column); }
};

// The grid of `operation` in what the query takes (its operations aside).
FactGrid factGrid(const FactTable& table, Operation operation, FactQuery query);
// The same of summaries made already (factSummaries); those of other operations are left out.
FactGrid factGrid(Operation operation, std::span<const FactSummary> summaries);

} // namespace quorbel::facts

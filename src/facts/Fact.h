#pragma once

#include "settings/OperationFlags.h"

#include <compare>
#include <cstdint>
#include <string>

namespace quorbel::facts {

// An operation with its two operands as they were asked, whichever sentence carried them: 7 × 8, 81 ÷ 9. The
// order is kept (3 + 5 and 5 + 3 are two facts), and a division's first operand is its dividend.
struct Fact {
    Operation operation = Operation::Addition;
    std::int32_t a = 0;
    std::int32_t b = 0;

    friend auto operator<=>(const Fact&, const Fact&) = default;
};

// "7 × 8", "81 ÷ 9", "9 − 4", "3 + 5" (UTF-8).
std::string factText(const Fact& fact);
// "addition" to "division".
std::string operationWord(Operation operation);

} // namespace quorbel::facts

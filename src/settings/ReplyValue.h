#pragma once

#include "settings/NumberFormat.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorbel {

// The whole number a reply to an input box stands for: the reply read as a decimal number in the system's number
// format (blanks before and after, a sign, a decimal part and an exponent allowed) and rounded down towards minus
// infinity (12.9 gives 12, -2.5 gives -3). Numbers beyond 32 bits are held to the nearest end of the 32-bit range.
//
// The format's own digits, signs, decimal point, exponent and group separators count, the separators only where
// its grouping puts them: in Germany "12,5" gives 12 and "1.000" gives 1000. ASCII digits, "-", "+", "e" and "E"
// always count. A reply that is no number in the format is read in the C locale's form, which cannot be misread
// then: in Germany "12.5" (no German number, as the group after the point is too short) gives 12.
//
// Anything else (empty, only blanks, letters, "12abc", "0x10", "nan", "inf") is no number: nullopt.
std::optional<std::int32_t> replyValue(std::string_view reply, const NumberFormat& format);

// The reply in the C locale's format alone: " 15 ", "-2.5", "1e2", "+7" and ".5" count, "1,5" does not.
std::optional<std::int32_t> replyValue(std::string_view reply);

} // namespace quorbel

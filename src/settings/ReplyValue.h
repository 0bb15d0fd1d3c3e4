#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorbel {

// The whole number a reply to an input box stands for: the reply read as a decimal number in the C
// locale's format (blanks before and after, a sign, a decimal part and an exponent allowed, so " 15 ",
// "-2.5", "1e2", "+7" and ".5" all count) and rounded down towards minus infinity (12.9 gives 12, -2.5
// gives -3). Numbers beyond 32 bits are held to the nearest end of the 32-bit range. Anything else
// (empty, only blanks, letters, "12abc", "1,5", "0x10", "nan", "inf") is no number: nullopt.
std::optional<std::int32_t> replyValue(std::string_view reply);

} // namespace quorbel

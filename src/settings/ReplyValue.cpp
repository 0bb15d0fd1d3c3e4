#include "ReplyValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quorbel {
namespace {

// The blanks of the C locale: what isspace() accepts there.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The power of ten of the first non-zero digit of a valid unsigned decimal number that is not zero:
// 2 for "123.4", -3 for "0.0012", 4 for "1.5e4". Exponents are held so that the sum cannot overflow.
std::int64_t decimalOrder(std::string_view number)
{
    std::size_t i = 0;
    std::int64_t order = -1;
    bool seenNonZero = false;
    for (; i < number.size() && isDigit(number[i]); ++i) {
        seenNonZero = seenNonZero || number[i] != '0';
        if (seenNonZero)
            ++order;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (seenNonZero)
                continue;
            seenNonZero = number[i] != '0';
            if (!seenNonZero)
                --order;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        constexpr std::int64_t heldExponent = std::int64_t{1} << 40;
        std::int64_t exponent = 0;
        for (; i < number.size(); ++i)
            exponent = std::min(heldExponent, exponent * 10 + (number[i] - '0'));
        order += negative ? -exponent : exponent;
    }
    return order;
}

std::int32_t floorHeldTo32Bits(double value)
{
    constexpr double below = -2147483648.0; // -2^31
    constexpr double above = 2147483648.0;  // 2^31
    const double down = std::floor(value);
    if (down < below)
        return std::numeric_limits<std::int32_t>::min();
    if (down >= above)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(down);
}

} // namespace

std::optional<std::int32_t> replyValue(std::string_view reply)
{
    const std::string_view number = trimBlanks(reply);
    const bool hasSign = !number.empty() && (number.front() == '+' || number.front() == '-');
    const bool negative = hasSign && number.front() == '-';
    const std::string_view unsignedPart = hasSign ? number.substr(1) : number;
    // from_chars reads "inf" and "nan" too: only a digit or a decimal point may follow the sign.
    if (unsignedPart.empty() || !(isDigit(unsignedPart.front()) || unsignedPart.front() == '.'))
        return std::nullopt;
    // from_chars reads a minus sign but no plus sign.
    const std::string_view readable = negative ? number : unsignedPart;

    double value = 0.0;
    const char* const end = readable.data() + readable.size();
    const auto [stop, error] = std::from_chars(readable.data(), end, value, std::chars_format::general);
    if (stop != end || (error != std::errc{} && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too large or too close to zero for a double: far beyond 32 bits, or between -1 and 1.
        if (decimalOrder(unsignedPart) >= 0)
            return negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
        return negative ? -1 : 0;
    }
    return floorHeldTo32Bits(value);
}

} // namespace quorbel

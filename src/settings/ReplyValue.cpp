#include "settings/ReplyValue.h"

#include "settings/TrimBlanks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace quorbel {
namespace {

// The blanks of the C locale, what isspace() accepts there: around a reply they do not count.
constexpr std::string_view replyBlanks = " \t\n\v\f\r";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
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

// The number as the C locale writes it: a sign, digits with a decimal point and an exponent, nothing else.
std::optional<std::int32_t> readCForm(std::string_view number)
{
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

// One UTF-8 character at the start of the text: its code point and its length, or a length of 0 when the bytes
// are no UTF-8.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view text)
{
    if (text.empty())
        return {0, 0};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || text.size() < length)
        return {0, 0};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next >> 6) != 0x2)
            return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

// Rewrites a number written in the given format into the C form, character by character: the format's digits,
// signs, decimal point and exponent, with its group separators where its grouping puts them. ASCII digits, "-",
// "+", "e" and "E" count too: they cannot stand for anything else. Nothing when the text is no number in the format.
class CFormWriter {
public:
    CFormWriter(std::string_view text, const NumberFormat& format) : text_(text), format_(format) {}

    std::optional<std::string> write()
    {
        sign();
        if (!wholePart())
            return std::nullopt;
        if (take(format_.decimalPoint)) {
            out_ += '.';
            digits();
        }
        if (take(format_.exponent) || take("e") || take("E")) {
            out_ += 'e';
            sign();
            digits();
        }
        if (!text_.empty())
            return std::nullopt;
        return out_;
    }

private:
    bool take(std::string_view part)
    {
        if (part.empty() || text_.substr(0, part.size()) != part)
            return false;
        text_.remove_prefix(part.size());
        return true;
    }

    void sign()
    {
        if (take(format_.negativeSign) || take("-"))
            out_ += '-';
        else if (take(format_.positiveSign) || take("+"))
            out_ += '+';
    }

    bool digit()
    {
        if (!text_.empty() && isDigit(text_.front())) {
            out_ += text_.front();
            text_.remove_prefix(1);
            return true;
        }
        const auto [code, length] = firstCharacter(text_);
        if (length == 0 || code < format_.zeroDigit || code > format_.zeroDigit + 9)
            return false;
        out_ += static_cast<char>('0' + (code - format_.zeroDigit));
        text_.remove_prefix(length);
        return true;
    }

    void digits()
    {
        while (digit()) {
        }
    }

    // The digits before the decimal point. With group separators, the first group holds 1 to higherGroupSize
    // digits, every later one higherGroupSize, and the last lastGroupSize: "12.345.678" in Germany, not "1.5".
    bool wholePart()
    {
        int separators = 0;
        int inGroup = 0;
        for (;;) {
            if (digit()) {
                ++inGroup;
            } else if (take(format_.groupSeparator)) {
                const bool fits = separators == 0 ? inGroup >= 1 && inGroup <= format_.higherGroupSize
                                                  : inGroup == format_.higherGroupSize;
                if (!fits)
                    return false;
                ++separators;
                inGroup = 0;
            } else {
                break;
            }
        }
        return separators == 0 || inGroup == format_.lastGroupSize;
    }

    std::string_view text_;
    const NumberFormat& format_;
    std::string out_;
};

} // namespace

std::optional<std::int32_t> replyValue(std::string_view reply, const NumberFormat& format)
{
    const std::string_view number = trimBlanks(reply, replyBlanks);
    if (const auto written = CFormWriter(number, format).write()) {
        if (const auto value = readCForm(*written))
            return value;
    }
    return readCForm(number);
}

std::optional<std::int32_t> replyValue(std::string_view reply)
{
    return replyValue(reply, NumberFormat{});
}

} // namespace quorbel

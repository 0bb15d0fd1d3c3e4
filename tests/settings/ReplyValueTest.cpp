/*
 * Checks how a typed reply becomes a 32-bit whole number, or no value at all. The tests are
 * tables: the first three pass replies through expectRows to the form of replyValue that takes the
 * text alone, while the later ones also hand in a NumberFormat built by one of the small country
 * functions. Across the tables a number is rounded down, held at the ends of the range when too
 * large, and refused when other text stands beside it. Each row is independent of the others, so
 * rows can be added or moved freely.
 */
#include "settings/ReplyValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace quorbel {
namespace {

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();

using Row = std::pair<std::string, std::optional<std::int32_t>>;

// Uses EXPECT, so one wrong row does not hide those after it, and prints the reply in quotes so
// that blanks at its ends can be seen.
void expectRows(std::initializer_list<Row> rows)
{
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(replyValue(reply), expected) << "reply \"" << reply << '"';
}

// Down means towards the lower number, not towards zero: "-2.5" gives -3 and "-.5" gives -1, while
// "12.9" gives 12. The exponent is applied before the rounding, so "2.5e1" is 25 and "2.5e-1",
// being 0.25, is 0.
TEST(ReplyValue, ReadsDecimalNumbersAndRoundsThemDown)
{
    expectRows({
        {"15", 15},        {" 15 ", 15},  {"\t42\r\n", 42}, {"007", 7},      {"+7", 7},      {"0", 0},
        {"-0", 0},         {"-0.0", 0},   {"12.9", 12},     {"-2.5", -3},    {"-3", -3},     {"999.9999", 999},
        {".5", 0},         {"-.5", -1},   {"+.5", 0},       {"5.", 5},       {"1e2", 100},   {"1E2", 100},
        {"1e+2", 100},     {"2.5e1", 25}, {"2.5e-1", 0},    {"-2.5e-1", -1}, {"1000", 1000}, {"-1000", -1000},
        {"49.999999", 49}, {"1e0", 1},
    });
}

TEST(ReplyValue, HoldsNumbersBeyondThirtyTwoBitsAtTheEndsOfTheRange)
{
    // A 1 and 99 zeros is 10^99; with "e300" behind it the value is 10^399, past the largest
    // double of about 1.8 * 10^308, although neither part is too large alone.
    const std::string hundredDigits = "1" + std::string(99, '0');
    // With 400 zeros after the point this is 10^-401, too small for a double. The sign must still
    // count: rounded down, the positive one is 0 and the negative one -1, so an underflow to plain
    // zero would give a wrong answer.
    const std::string tinyFraction = "0." + std::string(400, '0') + "1";
    expectRows({
        {"2147483647", most},
        {"2147483647.9", most},
        {"2147483648", most},
        {"-2147483648", least},
        {"-2147483647.5", least},
        {"-2147483648.5", least},
        {"-2147483649", least},
        {"1e10", most},
        {"-1e10", least},
        // Beyond what a double holds, on either side of zero.
        {"1e400", most},
        {"-1e400", least},
        {hundredDigits + "e300", most},
        {"1e99999999999999999999", most},
        {"-1e99999999999999999999", least},
        {"1e-400", 0},
        {"-1e-400", -1},
        {tinyFraction, 0},
        {"-" + tinyFraction, -1},
        {"1e-99999999999999999999", 0},
        {"0.00000000000000000000001e-400", 0},
        {"0e99999", 0},
    });
}

TEST(ReplyValue, AnythingButANumberIsNoValue)
{
    // The rows with hexadecimal numbers, "nan" and "inf" are forms that strtod accepts, so a
    // reader built on it has to refuse them itself. The last row gives its length of 3, since
    // without it the string would end at the zero byte and be a plain "12".
    expectRows({
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\t\n", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"abc12", std::nullopt},
        {"1,5", std::nullopt},
        {"1 2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x10", std::nullopt},
        {"0X1p3", std::nullopt},
        {"nan", std::nullopt},
        {"NAN", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"+infinity", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"--5", std::nullopt},
        {"++5", std::nullopt},
        {"- 5", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"e5", std::nullopt},
        {".e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1e5.5", std::nullopt},
        {"1d2", std::nullopt},
        {"\xef\xbc\x91\xef\xbc\x92", std::nullopt}, // full-width "12"
        {"12\xc2\xa0", std::nullopt},               // no-break space
        {std::string("12\0", 3), std::nullopt},
    });
}

// Number formats as the system describes them (the program fills these from its locale).
NumberFormat germany()
{
    // Fields not set here keep NumberFormat's defaults, as in the other functions below. Point and
    // comma trade places against the C form, which makes this the format where the two readings
    // can clash.
    NumberFormat f;
    f.decimalPoint = ",";
    f.groupSeparator = ".";
    f.exponent = "E";
    return f;
}

NumberFormat egypt()
{
    NumberFormat f;
    f.decimalPoint = "\u066B";   // Arabic decimal separator
    f.groupSeparator = "\u066C"; // Arabic thousands separator
    // The sign is two code points long, so a reader cannot compare a single character. The rows
    // for this format expect a plain "-" to work as well.
    f.negativeSign = "\u061C-";  // Arabic letter mark, hyphen-minus
    f.positiveSign = "\u061C+";
    f.exponent = "\u0627\u0633";
    // The other digits follow from this one by counting up: U+0661 is 1 and U+0669 is 9. Persian
    // digits start at U+06F0, outside these ten, and are refused.
    f.zeroDigit = U'\u0660';
    return f;
}

NumberFormat english()
{
    NumberFormat f;
    f.groupSeparator = ",";
    f.exponent = "E";
    return f;
}

NumberFormat india()
{
    NumberFormat f;
    f.groupSeparator = ",";
    // The group next to the decimal point still has three digits and those above it two:
    // "12,34,567" is 1234567, while "100,000" is refused for its three digits in a higher group.
    f.higherGroupSize = 2;
    f.exponent = "E";
    return f;
}

NumberFormat sweden()
{
    NumberFormat f;
    f.decimalPoint = ",";
    f.groupSeparator = "\u00A0";
    f.negativeSign = "\u2212";
    f.exponent = "\u00D710^";
    return f;
}

// The format is held as a function and called once per row; the lambdas of the "C" rows capture
// nothing, so they convert to the same pointer type.
struct FormatRow {
    const char* where;
    NumberFormat (*format)();
    std::string reply;
    std::optional<std::int32_t> expected;
};

// The system's form is tried before the C form, and the order shows where both fit: in German
// "1.000" is 1000, but "1.0000" is no valid grouping and falls back to the C form's 1. A reply
// must fit one form as a whole; "1.000,5.5" mixes them and has no value.
TEST(ReplyValue, ReadsTheSystemsNumberFormat)
{
    const FormatRow rows[] = {
        {"de", germany, "12,5", 12},
        {"de", germany, " 12,9 ", 12},
        {"de", germany, "-2,5", -3},
        {"de", germany, ",5", 0},
        {"de", germany, "1.000", 1000}, // the system's grouping, not the C form's 1.000
        {"de", germany, "1.000,9", 1000},
        {"de", germany, "10.000.000", 10000000},
        {"de", germany, "1,5E1", 15},
        {"de", germany, "1,5e1", 15},
        {"de", germany, "12.5", 12}, // no German number: the C form
        {"de", germany, "1.00", 1},  // neither is a group of three
        {"de", germany, "1.5e1", 15},
        {"de", germany, "1.0000", 1},
        {"de", germany, "12", 12},
        {"de", germany, "1.2.3", std::nullopt},
        {"de", germany, "1.000.5", std::nullopt},
        {"de", germany, "1,2,3", std::nullopt},
        {"de", germany, "1.000,5.5", std::nullopt},
        {"de", germany, ".", std::nullopt},
        {"de", germany, ",", std::nullopt},
        {"de", germany, "12,5abc", std::nullopt},
        // A decimal part alone, as ".5" in the C form: 0,123.
        {"de", germany, ",123", 0},
        // A group separator cannot begin a number: the C form's 0.123.
        {"de", germany, ".123", 0},
        {"en", english, "1,234", 1234},
        {"en", english, "1,234.5", 1234},
        {"en", english, ".123", 0},
        // No number in either form: not a group of 123 after nothing, nor a decimal part.
        {"en", english, ",123", std::nullopt},
        {"en", english, "-,123", std::nullopt},
        {"en", english, "123,", std::nullopt},
        {"en", english, ",", std::nullopt},
        {"eg", egypt, "\u0661\u0662", 12},
        {"eg", egypt, "\u0661\u0662\u066B\u0669", 12},
        {"eg", egypt, "\u061C-\u0663", -3},
        {"eg", egypt, "-\u0662\u066B\u0665", -3},
        {"eg", egypt, "\u061C+\u0667", 7},
        {"eg", egypt, "\u0661\u066C\u0660\u0660\u0660", 1000},
        {"eg", egypt, "\u0661\u0627\u0633\u0662", 100},
        {"eg", egypt, "12", 12},
        {"eg", egypt, "12.5", 12},
        {"eg", egypt, "\u0661\u066C\u0660", std::nullopt},
        {"eg", egypt, "\u0661\u0662abc", std::nullopt},
        {"eg", egypt, "\u06F1\u06F2", std::nullopt}, // Persian digits are another system's
        {"in", india, "1,00,000", 100000},
        {"in", india, "12,34,567", 1234567},
        {"in", india, "12,345", 12345},
        {"in", india, "100,000", std::nullopt},
        {"in", india, "1,000,000", std::nullopt},
        {"se", sweden, "\u22125", -5},
        {"se", sweden, "-5", -5},
        {"se", sweden, "1\u00A0000", 1000},
        {"se", sweden, "12,5", 12},
        {"se", sweden, "1\u00D710^3", 1000},
        {"C", [] { return NumberFormat{}; }, "1,000", std::nullopt},
        {"C", [] { return NumberFormat{}; }, "12.9", 12},
    };
    for (const FormatRow& row : rows)
        EXPECT_EQ(replyValue(row.reply, row.format()), row.expected) << row.where << " \"" << row.reply << '"';
}

TEST(ReplyValue, BytesThatAreNoUtf8AreNoNumber)
{
    // Egypt's format is used because its digits take two bytes each. The last reply is a whole
    // Arabic 1 followed by the first byte of another character, so a good start must not save it.
    // "\x80" and "1" are separate literals because a hexadecimal escape would take the 1 as a
    // further digit.
    for (const std::string reply : {"\xD9",
                                    "\x80"
                                    "1",
                                    "1\xC0\x80", "\xF8\x88\x80\x80\x80", "\xD9\xA1\xD9"})
        EXPECT_EQ(replyValue(reply, egypt()), std::nullopt) << reply.size();
}

} // namespace
} // namespace quorbel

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

void expectRows(std::initializer_list<Row> rows)
{
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(replyValue(reply), expected) << "reply \"" << reply << '"';
}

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
    const std::string hundredDigits = "1" + std::string(99, '0');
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

} // namespace
} // namespace quorbel

/*
 * Checks how typed replies become session settings within their limits. The first two tests send
 * text through replyValue() and then through the three limit functions, as enter() chains them;
 * the others call one limit function at a time with numbers at and around its bounds. An empty
 * optional stands for a reply that is no number, and each limit function puts its own default in
 * its place.
 */
#include "settings/ReplyLimits.h"
#include "settings/ReplyValue.h"
#include "settings/SessionSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace quorbel {

// Lets GoogleTest print settings in failure messages. It stands outside the unnamed namespace
// because argument-dependent lookup for SessionSettings would not find it in there.
void PrintTo(const SessionSettings& s, std::ostream* out)
{
    *out << s.smallest << ',' << s.largest << ',' << s.problemsPerSession;
}

namespace {

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();

// The three replies in the order the boxes ask for them: largest, smallest, problems per session.
struct Replies {
    std::string largest;
    std::string smallest;
    std::string problems;
    // In the order of SessionSettings: smallest, largest, problems. The first two are therefore
    // swapped against the replies.
    SessionSettings expected;
};

// The largest number has to be limited first, because it is the upper bound for the smallest:
// replies 20 and 30 give 20 and 20.
SessionSettings enter(const Replies& replies)
{
    const std::int32_t largest = limitLargest(replyValue(replies.largest));
    const std::int32_t smallest = limitSmallest(replyValue(replies.smallest), largest);
    return {smallest, largest, limitProblemsPerSession(replyValue(replies.problems))};
}

TEST(ReplyLimits, ThreeRepliesGiveTheSettingsThatAreSaved)
{
    // In the first row 1000 is lowered to 999 and 1 raised to 2. With -5 three times, the largest
    // becomes 3, the smallest 2 and the problem count 50.
    const Replies rows[] = {
        {"1000", "1", "50", {2, 999, 50}},
        {"20", "30", "7", {20, 20, 7}},
        {"12.9", "0", "0", {2, 12, 50}},
        {" 15 ", "1", "50", {2, 15, 50}},
        {"15", "4", "-4", {4, 15, 50}},
        {"999", "999", "50", {999, 999, 50}},
        {"3", "3", "1", {3, 3, 1}},
        {"2", "2", "1", {2, 3, 1}},
        {"50", "49.99", "49.99", {49, 50, 49}},
        {"-5", "-5", "-5", {2, 3, 50}},
        {"1e400", "1e400", "1e400", {999, 999, 50}},
        {"-1e400", "-1e400", "-1e400", {2, 3, 50}},
        {"2147483648", "2147483648", "2147483648", {999, 999, 50}},
    };
    for (const Replies& row : rows)
        EXPECT_EQ(enter(row), row.expected)
            << "replies \"" << row.largest << "\", \"" << row.smallest << "\", \"" << row.problems << '"';
}

TEST(ReplyLimits, AReplyThatIsNoNumberCountsAsTheDefaultReplyThenPassesTheLimits)
{
    const Replies rows[] = {
        // 9, then 1 raised to 2, then 50.
        {"", "", "", {2, 9, 50}},
        {"abc", "x", "many", {2, 9, 50}},
        {"9", "12abc", "50", {2, 9, 50}},
        // The default 9 holds the smallest number down.
        {"12abc", "10", "50", {9, 9, 50}},
        {"   ", "5", "0x10", {5, 9, 50}},
        {"nan", "inf", "1,5", {2, 9, 50}},
    };
    for (const Replies& row : rows)
        EXPECT_EQ(enter(row), row.expected)
            << "replies \"" << row.largest << "\", \"" << row.smallest << "\", \"" << row.problems << '"';
}

TEST(ReplyLimits, AProblemCountOutsideOneToFiftyOnEitherSideBecomesFifty)
{
    // A count out of range is not moved to the nearer bound: 0 and -4 give 50, not 1.
    const std::pair<std::optional<std::int32_t>, std::int32_t> rows[] = {
        {-4, 50},   {51, 50},    {-1, 50},           {0, 50}, {1, 1}, {2, 2}, {49, 49}, {50, 50},
        {most, 50}, {least, 50}, {std::nullopt, 50},
    };
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(limitProblemsPerSession(reply), expected) << reply.value_or(-999999);
}

TEST(ReplyLimits, TheLargestNumberIsHeldToThreeToNineHundredNinetyNine)
{
    // A missing reply gives the default 9, whereas a number that is too low gives the bound 3.
    const std::pair<std::optional<std::int32_t>, std::int32_t> rows[] = {
        {2, 3}, {3, 3}, {4, 4}, {998, 998}, {999, 999}, {1000, 999}, {most, 999}, {least, 3}, {std::nullopt, 9},
    };
    // The -999999 only marks a missing reply in the failure message.
    for (const auto& [reply, expected] : rows)
        EXPECT_EQ(limitLargest(reply), expected) << reply.value_or(-999999);
}

TEST(ReplyLimits, TheSmallestNumberIsHeldToTwoToTheLargest)
{
    struct Row {
        std::optional<std::int32_t> reply;
        std::int32_t largest;
        std::int32_t expected;
    };
    // The upper bound is the row's own largest number, so 4 with largest 3 gives 3. A missing
    // reply counts as 1 and is then raised to 2.
    const Row rows[] = {
        {1, 9, 2},        {2, 9, 2},       {3, 9, 3},
        {8, 9, 8},        {9, 9, 9},       {10, 9, 9},
        {most, 999, 999}, {least, 999, 2}, {std::nullopt, 9, 2},
        {4, 3, 3},
    };
    for (const Row& row : rows)
        EXPECT_EQ(limitSmallest(row.reply, row.largest), row.expected)
            << row.reply.value_or(-999999) << " with largest " << row.largest;
}

} // namespace
} // namespace quorbel

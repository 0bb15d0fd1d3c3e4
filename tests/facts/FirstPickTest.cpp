/*
 * Checks how one question's record is judged by its first pick, and how such results add up to a
 * share of right answers. The table of `QuestionCase` rows runs records through `firstPickOf` and
 * `countsForShare`; the `Share` tests then add results by hand and, at the end, through a whole
 * fact table. What they hold together is that an unanswered question is left out of the count,
 * while a pass counts as a miss.
 */
#include "facts/FirstPick.h"
#include "facts/Share.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

namespace quorbel::facts {
namespace {

using history::PickRecord;
using history::QuestionRecord;

struct QuestionCase {
    const char* name;
    std::vector<PickRecord> picks;
    bool passed;
    std::optional<std::int64_t> nextChosenMs;
    FirstPick expected;

    friend void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }
};

class FirstPickRule : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(FirstPickRule, TheFirstPickDecidesAndAQuestionNeverAnsweredIsNoAttempt)
{
    const QuestionCase& row = GetParam();
    QuestionRecord question;
    question.picks = row.picks;
    question.passed = row.passed;
    question.nextChosenMs = row.nextChosenMs;
    EXPECT_EQ(firstPickOf(question), row.expected);
    // The two functions must agree: a question counts exactly when its result is something other
    // than `NotAnswered`.
    EXPECT_EQ(countsForShare(question), row.expected != FirstPick::NotAnswered);
}

// A pick comes before anything else, and later picks change nothing. Without a pick, a time for
// the next question is enough to make it a pass, even if the record is not marked as one.
INSTANTIATE_TEST_SUITE_P(
    Questions, FirstPickRule,
    ::testing::Values(QuestionCase{"LeftOnScreen", {}, false, std::nullopt, FirstPick::NotAnswered},
                      QuestionCase{"RightAtOnce", {{2, 12, true, 3000}}, false, 4500, FirstPick::Right},
                      QuestionCase{"RightAndThenLeft", {{2, 12, true, 3000}}, false, std::nullopt, FirstPick::Right},
                      QuestionCase{
                          "WrongThenRight", {{1, 11, false, 3000}, {2, 12, true, 5000}}, false, 6000, FirstPick::Wrong},
                      QuestionCase{"WrongAndThenLeft", {{1, 11, false, 3000}}, false, std::nullopt, FirstPick::Wrong},
                      QuestionCase{"PassedWithoutAPick", {}, true, 7000, FirstPick::Passed},
                      QuestionCase{"NextQuestionNotMarkedAsAPass", {}, false, 7000, FirstPick::Passed},
                      QuestionCase{"APickOutweighsAPassMark", {{2, 12, true, 3000}}, true, 4000, FirstPick::Right}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Share, NothingAnsweredIsNoShareRatherThanNone)
{
    Share share;
    EXPECT_EQ(share.percent(), std::nullopt);
    share.add(FirstPick::NotAnswered);
    EXPECT_EQ(share.percent(), std::nullopt) << "a session left on its first question counts nothing, not 0 %";
    share.add(FirstPick::Passed);
    // One pass is 0 right of 1, a real zero, unlike the empty share above.
    EXPECT_EQ(share.percent(), 0.0);
    share.add(FirstPick::Right);
    share.add(FirstPick::Wrong);
    share.add(FirstPick::Right);
    EXPECT_EQ(share, (Share{4, 2}));
    // The pass and the wrong pick: 4 counted less 2 right.
    EXPECT_EQ(share.missed(), 2);
    EXPECT_EQ(share.percent(), 50.0);
}

TEST(Share, EightRightOfEightThenLeftStaysEightOfEight)
{
    using namespace testing;
    std::vector<Asking> askings(8, right(times(7, 8)));
    askings.push_back(unanswered(times(6, 7)));
    const FactTable table = tableOf({{dayOf(2026, 3, 2), askings}});
    ASSERT_EQ(table.sessions().size(), 1u);
    const OperationPractice& practice = table.sessions()[0].of(Operation::Multiplication);
    // The ninth question was left unanswered; counting it would give 8 of 9, about 89 %.
    EXPECT_EQ(practice.share, (Share{8, 8}));
    EXPECT_EQ(practice.share.percent(), 100.0);
    EXPECT_EQ(table.attemptCount(), 8u);
    EXPECT_EQ(table.facts(), std::vector<Fact>{times(7, 8)}) << "6 × 7 was never answered, so never attempted";
}

} // namespace
} // namespace quorbel::facts

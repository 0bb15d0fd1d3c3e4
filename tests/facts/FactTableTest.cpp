/*
 * Checks how sessions and questions become a `FactTable`, and what summaries a `FactQuery` draws
 * from it. Two tests drive `FactTableBuilder` by hand, where start times, lengths or odd questions
 * matter: `addSession` gives a key, `addQuestion` files questions under it, and `build` makes the
 * table. The others let `tableOf` do this from hand-made sessions. The last test covers the step
 * before, from a history's session record to the builder's input, and needs a fixed time zone.
 */
#include "facts/FactTable.h"
#include "facts/FactSummary.h"
#include "facts/PractisedSession.h"

#include "HandMadeHistory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace quorbel::facts {
namespace {

using namespace testing;

// Returns a reference into the vector it is given. Where a caller passes a temporary, it must read
// a member or copy the summary within the same expression, as the tests here do. A missing fact
// throws, which GoogleTest reports as a failure, instead of passing off an empty summary as a real
// one.
const FactSummary& summaryFor(const std::vector<FactSummary>& summaries, const Fact& fact)
{
    for (const FactSummary& summary : summaries) {
        if (summary.fact == fact) {
            return summary;
        }
    }
    throw std::runtime_error(factText(fact) + " is not there");
}

TEST(FactTable, AFactIsItsOperationAndOperandsInTheOrderAsked)
{
    FactTableBuilder builder;
    const SessionKey key = builder.addSession({"Ana", 0, dayOf(2026, 3, 2), std::nullopt});
    history::QuestionRecord first = questionOf(1, right(plus(3, 5)));
    history::QuestionRecord second = questionOf(2, wrong(plus(3, 5)));
    // The sentence is no part of a fact's identity, so both questions count towards 3 + 5, while 5
    // + 3 remains a fact of its own.
    second.sentence = "another template altogether";
    builder.addQuestion(key, first);
    builder.addQuestion(key, second);
    builder.addQuestion(key, questionOf(3, right(plus(5, 3))));
    builder.addQuestion(key, questionOf(4, right(divided(81, 9))));
    builder.addQuestion(key, questionOf(5, right({static_cast<Operation>(7), 1, 1})));
    const FactTable table = builder.build();
    EXPECT_EQ(table.facts(), (std::vector<Fact>{plus(3, 5), plus(5, 3), divided(81, 9)}))
        << "no operation 7, which only a damaged file could hold";
    const std::vector<FactSummary> summaries = factSummaries(table, {});
    EXPECT_EQ(summaryFor(summaries, plus(3, 5)).asked, 2) << "whichever sentence carried it";
    EXPECT_EQ(factText(divided(81, 9)), "81 \u00f7 9");
    // The minus is the sign U+2212, not the ASCII hyphen.
    EXPECT_EQ(factText({Operation::Subtraction, 9, 4}), "9 \u2212 4");
}

TEST(FactTable, SessionsComeOldestFirstWhateverOrderTheyWereAddedIn)
{
    FactTableBuilder builder;
    // Added first but started later, so it moves to index 1 in the table. The key handed out here
    // must still find it after that.
    const SessionKey later = builder.addSession({"Ben", 5000, dayOf(2026, 3, 3), 60000});
    const SessionKey earlier = builder.addSession({"Ana", 1000, dayOf(2026, 3, 2), std::nullopt});
    builder.addQuestion(later, questionOf(1, right(times(2, 3), 3000)));
    builder.addQuestion(earlier, questionOf(1, right(times(2, 3), 3000)));
    builder.addQuestion(earlier, questionOf(2, passed(times(4, 3))));
    const FactTable table = builder.build();
    ASSERT_EQ(table.sessions().size(), 2u);
    EXPECT_EQ(table.sessions()[0].startedAt, 1000);
    // Addresses are compared, so the key must lead to the very element of `sessions()`, not to an
    // equal copy.
    EXPECT_EQ(&table.sessionOf(earlier), &table.sessions()[0]);
    EXPECT_EQ(&table.sessionOf(later), &table.sessions()[1]);
    EXPECT_EQ(table.children(), (std::vector<std::string>{"Ana", "Ben"}));
    EXPECT_EQ(table.sessionOf(later).child, *table.childNamed("Ben"));
    EXPECT_EQ(table.childNamed("Cy"), std::nullopt);
    EXPECT_EQ(table.sessionOf(later).practisedMs, 60000) << "the length it was given";
    // Without one: its questions' time on screen, to NEXT QUESTION (3,000 + 1,500 and 6,000).
    EXPECT_EQ(table.sessionOf(earlier).practisedMs, 10500);
    const OperationPractice& practice = table.sessionOf(earlier).of(Operation::Multiplication);
    EXPECT_EQ(practice.share, (Share{2, 1}));
    // The pass counts as asked and missed but has no pick, so it adds nothing to `picked` or to
    // the sum of first-pick times.
    EXPECT_EQ(practice.picked, 1);
    EXPECT_EQ(practice.firstPickMsSum, 3000);
}

TEST(FactTable, AQueryTakesAChildAnOperationAndDays)
{
    const FactTable table = tableOf({
        {dayOf(2026, 3, 2), {right(times(7, 8)), right(plus(2, 2))}, "Ana"},
        {dayOf(2026, 3, 3), {wrong(times(7, 8)), right(divided(81, 9))}, "Ben"},
        {dayOf(2026, 3, 4), {right(times(7, 8)), right(times(6, 7))}, "Ana"},
    });
    const ChildId ana = *table.childNamed("Ana");
    const ChildId ben = *table.childNamed("Ben");
    // Facts come by operation and then by operands, not as asked: 7 × 8 was asked first here but
    // comes last.
    EXPECT_EQ(factsOf(factSummaries(table, FactQuery().ofChild(ana))),
              (std::vector<Fact>{plus(2, 2), times(6, 7), times(7, 8)}));
    EXPECT_EQ(factsOf(factSummaries(table, FactQuery().ofChild(ben))),
              (std::vector<Fact>{times(7, 8), divided(81, 9)}));
    EXPECT_EQ(factsOf(factSummaries(
                  table, FactQuery().ofChild(ana).ofOperations(OperationSet::only(Operation::Multiplication)))),
              (std::vector<Fact>{times(6, 7), times(7, 8)}));
    // Both ends of the range are inclusive: from and until the same day gives that day's session.
    EXPECT_EQ(factsOf(factSummaries(table, FactQuery().from(dayOf(2026, 3, 3)).until(dayOf(2026, 3, 3)))),
              (std::vector<Fact>{times(7, 8), divided(81, 9)}));
    EXPECT_EQ(factsOf(factSummaries(table, FactQuery().ofChild(ana).from(dayOf(2026, 3, 3)))),
              (std::vector<Fact>{times(6, 7), times(7, 8)}));
    // The asking on 4 March falls outside, so one of Ana's two askings of 7 × 8 is left.
    EXPECT_EQ(summaryFor(factSummaries(table, FactQuery().ofChild(ana).until(dayOf(2026, 3, 3))), times(7, 8)).asked,
              1);
    EXPECT_TRUE(factSummaries(table, FactQuery().ofChild(ChildId{7})).empty()) << "no such child";
}

TEST(FactTable, AllChildrenTogetherTakeTheirAttemptsInTheOrderOfTheirSessions)
{
    const FactTable table = tableOf({
        {dayOf(2026, 3, 2), {right(times(7, 8))}, "Ana"},
        {dayOf(2026, 3, 3), {right(times(7, 8))}, "Ben"},
        {dayOf(2026, 3, 4), {wrong(times(7, 8))}, "Ana"},
        {dayOf(2026, 3, 5), {right(times(7, 8))}, "Ben"},
    });
    const FactSummary together = summaryFor(factSummaries(table, {}), times(7, 8));
    using Mark = AttemptMark;
    // The children's marks interleave by session day. Ana's askings followed by Ben's would give
    // right, wrong, right, right instead.
    EXPECT_EQ(std::vector<Mark>(together.recent.marks().begin(), together.recent.marks().end()),
              (std::vector<Mark>{Mark::RightInTime, Mark::RightInTime, Mark::Wrong, Mark::RightInTime}));
    EXPECT_EQ(together.asked, 4);
    EXPECT_EQ(together.lastAskedDay, dayOf(2026, 3, 5));
    // Taken alone, Ana's marks are right, wrong, so her latest is a miss; Ben's are two rights,
    // one short of known.
    EXPECT_EQ(summaryFor(factSummaries(table, FactQuery().ofChild(table.childNamed("Ana"))), times(7, 8)).state,
              FactState::NeedsPractice);
    EXPECT_EQ(summaryFor(factSummaries(table, FactQuery().ofChild(table.childNamed("Ben"))), times(7, 8)).state,
              FactState::GettingThere);
}

struct MedianCase {
    const char* name;
    std::vector<Asking> askings;
    std::optional<std::uint32_t> median;

    friend void PrintTo(const MedianCase& row, std::ostream* out) { *out << row.name; }
};

class MedianFirstPick : public ::testing::TestWithParam<MedianCase> {};

TEST_P(MedianFirstPick, OverTheAttemptsWithAPick)
{
    const FactTable table = tableOf({{dayOf(2026, 3, 2), GetParam().askings}});
    // The median is an optional: with no pick to time it must be empty, not 0.
    EXPECT_EQ(summaryFor(factSummaries(table, {}), times(7, 8)).medianFirstPickMs, GetParam().median);
}

constexpr Fact f = times(7, 8);

// Wrong picks are timed like right ones, and passes are skipped. The even case sorts to 2000,
// 4000, 5000, 9000, whose middle two average (4000 + 5000) / 2 = 4500.
INSTANTIATE_TEST_SUITE_P(Times, MedianFirstPick,
                         ::testing::Values(MedianCase{"One", {right(f, 4000)}, 4000},
                                           MedianCase{
                                               "OddCount", {right(f, 9000), wrong(f, 2000), right(f, 5000)}, 5000},
                                           MedianCase{"EvenCountTakesTheMiddleTwo",
                                                      {right(f, 9000), right(f, 2000), right(f, 5000), right(f, 4000)},
                                                      4500},
                                           MedianCase{"APassHasNoTime", {passed(f), right(f, 6000), passed(f)}, 6000},
                                           MedianCase{"OnlyPasses", {passed(f), passed(f)}, std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FactTable, TheLastFiveAskingsAreKeptOldestFirst)
{
    // Seven askings, so the first two drop out. The right one at 20,000 ms is then the oldest
    // kept, and is marked as slow.
    const FactTable table =
        tableOf({{dayOf(2026, 3, 2), {wrong(f), right(f), right(f, 20000), passed(f), right(f), wrong(f), right(f)}}});
    const FactSummary summary = summaryFor(factSummaries(table, {}), f);
    using Mark = AttemptMark;
    EXPECT_EQ(std::vector<Mark>(summary.recent.marks().begin(), summary.recent.marks().end()),
              (std::vector<Mark>{Mark::RightSlowly, Mark::Passed, Mark::RightInTime, Mark::Wrong, Mark::RightInTime}));
}

// Runs a test with the process's time zone set to UTC, because the day of a session depends on the
// local zone. The environment is shared by the whole process, so the former zone is put back
// afterwards for the tests that follow.
class UtcZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // Copied before `setenv`, which may invalidate the pointer from `getenv`. The optional
        // keeps an unset variable apart from one set to empty text.
        saved_ = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed variable.
        tzset();
    }
    void TearDown() override
    {
        saved_ ? setenv("TZ", saved_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(UtcZone, ASessionOfTheHistoryGivesItsDayAndItsLength)
{
    history::SessionRecord session;
    // In a zone seven or more hours ahead of UTC this moment is already 3 March, and the day
    // expected below would be wrong.
    session.startedAt = 1772470800000; // 2026-03-02 17:00 UTC
    session.outcome = history::SessionOutcome::Finished;
    session.elapsedMs = 421000;
    // Differs from the 421,000 ms elapsed, so the checks can tell which of the two a length came
    // from.
    session.endedAt = session.startedAt + 500000;
    SessionInput input = sessionInputOf(session, "Ana");
    EXPECT_EQ(input.child, "Ana");
    EXPECT_EQ(input.day, dayOf(2026, 3, 2));
    EXPECT_EQ(input.lengthMs, 421000) << "the time its results showed";
    session.outcome = history::SessionOutcome::Left;
    // `elapsedMs` is still set, but for a session that was left the length is its end less its
    // start.
    EXPECT_EQ(sessionInputOf(session, "Ana").lengthMs, 500000) << "left: to its end";
    session.outcome = history::SessionOutcome::Running;
    session.endedAt.reset();
    // With no length given, the builder adds up the questions' time on screen instead, as the
    // session test above shows.
    EXPECT_EQ(sessionInputOf(session, "Ana").lengthMs, std::nullopt) << "stopped: its questions will tell";
}

} // namespace
} // namespace quorbel::facts

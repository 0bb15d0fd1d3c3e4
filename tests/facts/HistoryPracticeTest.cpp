// Practice as a session starts: the history read beforehand on a thread of its own, mixed into the pool when it is
// ready, and the session drawn as always when it is not.
#include "facts/HistoryPractice.h"
#include "engine/PracticeRows.h"
#include "facts/PracticeMix.h"
#include "session/SessionProblems.h"

#include "FakePracticeHistory.h"
#include "FakeSteadyClock.h"
#include "PracticeHistory.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <future>

namespace quorbel::facts {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using quorbel::testing::FakeSteadyClock;
using quorbel::testing::ScriptedRandom;

// Waits on another thread end long before this on any machine; the bound only keeps a fault from hanging.
constexpr auto hangGuard = 30s;

// Enough R values for a session and its practice, the same for every session that draws them.
std::vector<double> manyDraws()
{
    // Unsigned arithmetic wraps at 64 bits, which keeps the generator going without overflow. The
    // shift leaves the upper 53 bits, and dividing by 2 to the power 53 puts each draw at 0 or
    // above and below 1.
    std::vector<double> draws;
    std::uint64_t state = 20260415;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        draws.push_back(static_cast<double>(state >> 11) / 9007199254740992.0);
    }
    return draws;
}

// A session begun on the multiplication tables 2 to 9, as NEXT begins one.
struct Session {
    // Both members are ready before this body runs, and each Session scripts the same draws. Two
    // of them therefore start with equal pools, which lets a test change one and hold the other
    // beside it as the pool without practice.
    Session()
    {
        state.operationFlags = ticked({Operation::Multiplication});
        generateProblems(state, random, LoadedSettings{{2, 9, 50}});
    }
    SessionState state;
    ScriptedRandom random{manyDraws()};
};

void expectSamePools(const ProblemPool& a, const ProblemPool& b)
{
    for (std::size_t row = 0; row < a.size(); ++row) {
        EXPECT_EQ(a[row].text, b[row].text) << "row " << row;
        EXPECT_EQ(a[row].choices, b[row].choices) << "row " << row;
        EXPECT_EQ(std::tie(a[row].operation, a[row].operandA, a[row].operandB),
                  std::tie(b[row].operation, b[row].operandA, b[row].operandB))
            << "row " << row;
    }
}

// A history with 7 × 8 missed five times, among others.
std::vector<HandMadeSession> missedFiveTimes()
{
    std::vector<HandMadeSession> sessions;
    // Five sessions, 2 to 6 March: 7 × 8 and 3 × 4 are missed in each, 6 × 6 is right in each.
    for (unsigned day = 2; day <= 6; ++day) {
        sessions.push_back({march(day), {wrong(times(7, 8)), right(times(6, 6)), wrong(times(3, 4))}});
    }
    return sessions;
}

// How the reading of the history stands at the moment the session asks for its practice.
enum class Reading { Ends, Fails, StillWaits, OutOfTime, NeverBegun };

struct DesignedCase {
    const char* what;
    PracticeSetting setting;
    std::vector<HandMadeSession> sessions;
    Reading reading = Reading::Ends;
};

// Whatever the reason for having nothing to mix in, the session must come out as if practice did
// not exist: the same rows, the same number of draws and reseeds, and no plan. A draw taken too
// many would shift whatever the session draws later, even with the pool unchanged.
TEST(HistoryPractice, LeavesTheDesignedPoolAndItsDrawsWhenThereIsNothingToMixIn)
{
    const PracticeSetting half = mixing(PracticeShare::Half);
    const DesignedCase cases[] = {
        {"practice off", {}, missedFiveTimes()},
        {"no history yet", half, {}},
        {"only facts outside the operations ticked", half, {{march(2), {wrong(divided(56, 8))}}}},
        {"only facts outside the range", half, {{march(2), {wrong(times(12, 3))}}}},
        {"the history cannot be read", half, missedFiveTimes(), Reading::Fails},
        {"the reading still waits for the history", half, missedFiveTimes(), Reading::StillWaits},
        {"the reading ran out of time", half, missedFiveTimes(), Reading::OutOfTime},
        {"no reading was begun", half, missedFiveTimes(), Reading::NeverBegun},
    };
    for (const DesignedCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto history = std::make_shared<FakePracticeHistory>(c.setting, c.sessions);
        if (c.reading == Reading::Fails) {
            history->failWith("disk I/O error");
        }
        // Failing and holding are set before the practice begins its reading, since the reading
        // runs on its own thread and could otherwise be through before the setting took effect.
        if (c.reading == Reading::StillWaits) {
            history->hold();
        }
        // Out of time: each reading of the clock 6 s after the one before, against 5 s allowed.
        auto clock = std::make_shared<FakeSteadyClock>(c.reading == Reading::OutOfTime ? 6s : 0ms);
        // With a step of 0 ms the clock stands still, so the 5 s allowed cannot run out in the
        // other cases, however slow the machine is.
        HistoryPractice practice([history] { return history; }, clock, {.within = 5s});
        if (c.reading != Reading::NeverBegun) {
            practice.prepareNextSession();
        }
        // A held reading would never end, so the test waits only until it has reached the hold;
        // mixInto then surely meets a reading under way. In the other cases it waits for the end,
        // and with no reading begun that wait must succeed too.
        if (c.reading == Reading::StillWaits) {
            history->waitUntilHolding();
        } else {
            ASSERT_TRUE(practice.waitUntilRead(hangGuard));
        }

        Session designed;
        Session practised;
        practice.mixInto(practised.state, practised.random);
        expectSamePools(practised.state.problemPool, designed.state.problemPool);
        EXPECT_EQ(practised.random.drawsTaken(), designed.random.drawsTaken());
        EXPECT_EQ(practised.random.reseeds(), designed.random.reseeds());
        EXPECT_FALSE(practice.lastPlan());
        // Lets the held reading finish, so that its thread does not keep this history beyond the
        // case.
        history->release();
    }
}

TEST(HistoryPractice, MixesAFactMissedFiveTimesIntoTheSession)
{
    auto history = std::make_shared<FakePracticeHistory>(mixing(PracticeShare::Half), missedFiveTimes());
    HistoryPractice practice([history] { return history; }, std::make_shared<FakeSteadyClock>());
    practice.prepareNextSession();
    ASSERT_TRUE(practice.waitUntilRead(hangGuard));
    Session designed;
    Session practised;
    practice.mixInto(practised.state, practised.random);

    ASSERT_TRUE(practice.lastPlan());
    const PracticePlan& plan = *practice.lastPlan();
    // 3 × 4 and 7 × 8 are level, both missed five times in five, so the smaller fact comes first.
    // The plan has 3 + 3 + 1 = 7 rows, well short of the 25 that half of 50 would allow.
    EXPECT_EQ(textsOf(plan.facts),
              (std::vector<std::string>{"3 × 4 needs practice 3", "7 × 8 needs practice 3", "6 × 6 known 1"}));
    EXPECT_GT(practised.random.drawsTaken(), designed.random.drawsTaken()) << "practice draws after the pool";
    // The pool rows that practice takes: the plan's row i goes to places[i], so a row's index in
    // `places` leads back to its fact.
    const std::vector<int> places = spreadRows(static_cast<int>(plan.rows.size()));
    int rowsOfTheFact = 0;
    for (std::size_t row = 0; row < poolRowCount; ++row) {
        const PoolRow& problem = practised.state.problemPool[row];
        const auto place = std::find(places.begin(), places.end(), static_cast<int>(row));
        if (place == places.end()) {
            EXPECT_EQ(problem.text, designed.state.problemPool[row].text) << "row " << row << " stays as drawn";
            continue;
        }
        const Fact& fact = plan.rows[static_cast<std::size_t>(place - places.begin())];
        EXPECT_EQ(std::tie(problem.operation, problem.operandA, problem.operandB),
                  std::tie(fact.operation, fact.a, fact.b));
        // Holds because only multiplication is ticked; another operation would need its own answer
        // here.
        EXPECT_EQ(problem.correctAnswer(), fact.a * fact.b);
        rowsOfTheFact += fact == times(7, 8) ? 1 : 0;
    }
    EXPECT_EQ(rowsOfTheFact, 3);

    // No second prepareNextSession comes before this, and the first mixInto has used the reading
    // up.
    Session next;
    practice.mixInto(next.state, next.random);
    EXPECT_FALSE(practice.lastPlan()) << "a reading serves one session";
}

// Ending the practice must not block on a reading that hangs. The reading shares ownership of the
// history, so the history outlives the practice and goes once the reading is let go.
TEST(HistoryPractice, AReadingStillWaitingIsLeftToEndByItself)
{
    // Declared outside the block because the history sets it when it is destroyed, which happens
    // after the block has ended.
    std::promise<void> historyGone;
    std::future<void> gone = historyGone.get_future();
    FakePracticeHistory* waiting = nullptr;
    {
        auto history = std::make_shared<FakePracticeHistory>(mixing(PracticeShare::Half), missedFiveTimes());
        waiting = history.get();
        history->hold();
        history->whenGone([&] { historyGone.set_value(); });
        // Moved in, so that the practice and the reading it begins are the owners; `waiting` only
        // points at the history and does not keep it alive.
        HistoryPractice practice([history = std::move(history)] { return history; },
                                 std::make_shared<FakeSteadyClock>());
        practice.prepareNextSession();
        // Without this wait the practice could be gone before the reading had taken hold of the
        // history, and the timeout expected below would not be certain.
        waiting->waitUntilHolding();
        Session session;
        practice.mixInto(session.state, session.random);
        EXPECT_FALSE(practice.lastPlan());
    }
    // The practice has gone without waiting; the reading it began still holds the history, until it is let go.
    EXPECT_EQ(gone.wait_for(0s), std::future_status::timeout);
    // The last use of the pointer: from here on the reading's thread may end and destroy the
    // history.
    waiting->release();
    EXPECT_EQ(gone.wait_for(hangGuard), std::future_status::ready);
}

TEST(PracticeReader, ReadsOnlyTheNewestSessions)
{
    auto history = std::make_shared<FakePracticeHistory>(
        mixing(PracticeShare::Half), std::vector<HandMadeSession>{{march(2), {wrong(times(9, 9))}},
                                                                  {march(3), {wrong(times(7, 8))}},
                                                                  {march(4), {wrong(times(6, 7))}}});
    // Two of the three sessions may be read, so 9 × 9, asked only in the oldest, must be missing
    // from the candidates.
    PracticeReader reader(history, std::make_shared<FakeSteadyClock>(), {.mostSessions = 2});
    ASSERT_TRUE(reader.waitUntilEnded(hangGuard));
    const std::optional<PracticeReading> reading = reader.take();
    ASSERT_TRUE(reading);
    std::vector<Fact> facts;
    for (const PracticeCandidate& candidate : reading->candidates) {
        facts.push_back(candidate.summary.fact);
    }
    EXPECT_EQ(textsOf(facts), (std::vector<std::string>{"6 × 7", "7 × 8"}));
}

TEST(ApplyPractice, PutsThePlansRowsAtRowsSpreadOverThePoolAndLeavesTheOthers)
{
    // The plan is made by hand and applied directly, so its rows need not be what planPractice
    // would choose. The fact at the first and last place is the same, which checks that the order
    // of rows is kept.
    PracticePlan plan{mixing(PracticeShare::Half), tablesTwoToNine, {times(7, 8), times(24, 3), times(7, 8)}, {}};
    Session designed;
    Session practised;
    EXPECT_EQ(applyPractice(practised.state.problemPool, plan, practised.random), 3);
    const std::vector<int> places{8, 25, 41};
    ASSERT_EQ(spreadRows(3), places);
    for (std::size_t row = 0; row < poolRowCount; ++row) {
        const PoolRow& problem = practised.state.problemPool[row];
        const auto place = std::find(places.begin(), places.end(), static_cast<int>(row));
        if (place == places.end()) {
            EXPECT_EQ(problem.text, designed.state.problemPool[row].text) << "row " << row;
            continue;
        }
        const Fact& fact = plan.rows[static_cast<std::size_t>(place - places.begin())];
        EXPECT_EQ(std::tie(problem.operandA, problem.operandB), std::tie(fact.a, fact.b)) << "row " << row;
    }
    // Row 25 is the second place and so holds the second planned fact, 24 × 3, told by the hours
    // of a day. The 29 characters are this opening with its last space.
    EXPECT_EQ(practised.state.problemPool[25].text.substr(0, 29), "We have 24 hours in one day. ");

    plan.rows.clear();
    // Scripted without any draws: a plan with no rows must ask for none and change no row.
    ScriptedRandom none;
    EXPECT_EQ(applyPractice(practised.state.problemPool, plan, none), 0);
    EXPECT_EQ(none.drawsTaken(), 0u);
}

} // namespace
} // namespace quorbel::facts

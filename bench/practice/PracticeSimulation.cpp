// Does practice help? A simulated child (SimulatedChild.h) plays sessions of 50 on the multiplication tables 2 to 9
// (the settings 2,9,50 with Multiplication ticked) through the program's own path: the pool built as a session
// starts (generateProblems), practice chosen from the fact table of the child's history and mixed in
// (practiceCandidates, planPractice, applyPractice), the questions asked in the quiz's order
// (chooseUnaskedProblem), every answer kept as the history keeps it. After each session the facts' states are
// those of the fact table made from the newest 400 sessions, as the practice reader reads them. Counted: the sessions
// until every fact a × b of the tables 2 to 9 (a and b from 2 to 9, 64 facts) is known, from the same start (the same
// seed for the child and for the program's random source) without practice and with each share.
//
//   practice_simulation [SEEDS [THREADS [LEARNING FORGETTING]]]
// (200 seeds, 6 threads and the model's own λ = 0.25 and δ = 0.02 unless told)
#include "SimulatedChild.h"

#include "core/ClockSeededRandom.h"
#include "engine/PracticeRows.h"
#include "facts/FactTableBuilder.h"
#include "facts/PracticeCandidate.h"
#include "facts/PracticeMix.h"
#include "facts/PracticePlan.h"
#include "quiz/logic/QuestionOrder.h"
#include "session/SessionProblems.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace quorbel::bench {
namespace {

constexpr int mostSessions = 2000; // a run that has not got there by then counts as this many
constexpr std::size_t sessionsRead = 400;
constexpr history::WallTimeMs day = 86400000;

struct PlayedSession {
    history::WallTimeMs startedAt = 0;
    std::vector<history::QuestionRecord> questions;
};

const OperationFlags multiplication = [] {
    OperationFlags flags;
    flags[static_cast<int>(Operation::Multiplication)] = 1;
    return flags;
}();
constexpr SessionSettings tables{2, 9, 50};

facts::FactTable tableOf(const std::deque<PlayedSession>& sessions)
{
    facts::FactTableBuilder builder;
    for (const PlayedSession& session : sessions) {
        const facts::SessionKey key = builder.addSession(
            {"", session.startedAt, std::chrono::local_days(std::chrono::days(session.startedAt / day)), std::nullopt});
        for (const history::QuestionRecord& question : session.questions) {
            builder.addQuestion(key, question);
        }
    }
    return builder.build();
}

bool everyFactKnown(const std::vector<facts::PracticeCandidate>& candidates)
{
    std::set<facts::Fact> known;
    for (const facts::PracticeCandidate& candidate : candidates) {
        if (candidate.summary.state == facts::FactState::Known) {
            known.insert(candidate.summary.fact);
        }
    }
    for (std::int32_t a = 2; a <= 9; ++a) {
        for (std::int32_t b = 2; b <= 9; ++b) {
            if (!known.contains({Operation::Multiplication, a, b})) {
                return false;
            }
        }
    }
    return true;
}

history::QuestionRecord recordOf(int number, const PoolRow& row, const SimulatedChild::Pick& pick)
{
    history::QuestionRecord question;
    question.number = number;
    question.operation = row.operation;
    question.operandA = row.operandA;
    question.operandB = row.operandB;
    question.correctAnswer = row.correctAnswer();
    question.picks.push_back({1, 0, pick.right, pick.firstPickMs});
    if (!pick.right) {
        question.picks.push_back({2, row.correctAnswer(), true, pick.firstPickMs + 3000});
    }
    question.nextChosenMs = question.picks.back().msSinceShown + 1500;
    return question;
}

struct Run {
    int sessions = 0;      // until every fact was known
    int practiceAsked = 0; // practice rows asked over them
};

Run play(std::uint64_t seed, std::optional<facts::PracticeShare> share, const SimulatedChild::Model& model)
{
    std::uint64_t ticks = 0;
    ClockSeededRandom random(seed, [&ticks] { return ++ticks; });
    SimulatedChild child(seed * 7919 + 1, model);
    SessionState state;
    state.operationFlags = multiplication;
    std::deque<PlayedSession> history;
    std::vector<facts::PracticeCandidate> candidates;
    Run run;
    for (int session = 1; session <= mostSessions; ++session) {
        generateProblems(state, random, LoadedSettings{tables});
        std::vector<bool> practised(poolRowCount, false);
        if (share) {
            const facts::PracticePlan plan = facts::planPractice(candidates, {true, *share, facts::OperationSet::all()},
                                                                 {state.operationFlags, state.settings});
            facts::applyPractice(state.problemPool, plan, random);
            for (const int row : spreadRows(static_cast<int>(plan.rows.size()))) {
                practised[static_cast<std::size_t>(row)] = true;
            }
        }
        PlayedSession played{static_cast<history::WallTimeMs>(session) * day, {}};
        for (int question = 1; question <= questionsInSession(state.problemsPerSession); ++question) {
            chooseUnaskedProblem(state, random);
            const PoolRow& row = state.problemPool[static_cast<std::size_t>(state.poolIndex)];
            run.practiceAsked += practised[static_cast<std::size_t>(state.poolIndex)] ? 1 : 0;
            played.questions.push_back(
                recordOf(question, row, child.answer({row.operation, row.operandA, row.operandB})));
        }
        history.push_back(std::move(played));
        if (history.size() > sessionsRead) {
            history.pop_front();
        }
        candidates = facts::practiceCandidates(tableOf(history));
        child.nextDay();
        if (everyFactKnown(candidates)) {
            run.sessions = session;
            return run;
        }
    }
    run.sessions = mostSessions;
    return run;
}

struct Spread {
    int min, q1, median, q3, max;
};

// Quartiles as the nearest ranks of the sorted values.
Spread spreadOf(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
    };
    return {values.front(), at(0.25), at(0.5), at(0.75), values.back()};
}

} // namespace
} // namespace quorbel::bench

int main(int argc, char* argv[])
{
    using namespace quorbel;
    using namespace quorbel::bench;
    const int seeds = argc > 1 ? std::stoi(argv[1]) : 200;
    const int threads = argc > 2 ? std::stoi(argv[2]) : 6;
    SimulatedChild::Model model;
    if (argc > 4) {
        model.learning = std::stod(argv[3]);
        model.forgetting = std::stod(argv[4]);
    }
    struct Variant {
        const char* name;
        std::optional<facts::PracticeShare> share;
    };
    const Variant variants[] = {{"without practice", std::nullopt},
                                {"a quarter (12 of 50)", facts::PracticeShare::Quarter},
                                {"half (25 of 50)", facts::PracticeShare::Half},
                                {"all (50 of 50)", facts::PracticeShare::All}};
    std::printf("sessions of 50 until every fact of the tables 2 to 9 is known, %d seeds, learning %.2f, forgetting "
                "%.3f a day\n",
                seeds, model.learning, model.forgetting);
    std::printf("%-22s %5s %5s %6s %5s %5s   %s\n", "", "min", "Q1", "median", "Q3", "max", "practice asked a session");
    int medianWithout = 0;
    for (const Variant& variant : variants) {
        std::vector<Run> runs(static_cast<std::size_t>(seeds));
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (int seed = next++; seed < seeds; seed = next++) {
                    runs[static_cast<std::size_t>(seed)] =
                        play(static_cast<std::uint64_t>(seed) + 1, variant.share, model);
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        std::vector<int> sessions;
        long asked = 0;
        long played = 0;
        for (const Run& run : runs) {
            sessions.push_back(run.sessions);
            asked += run.practiceAsked;
            played += run.sessions;
        }
        const Spread s = spreadOf(sessions);
        if (!variant.share) {
            medianWithout = s.median;
        }
        std::printf("%-22s %5d %5d %6d %5d %5d   %.1f", variant.name, s.min, s.q1, s.median, s.q3, s.max,
                    static_cast<double>(asked) / static_cast<double>(played));
        if (variant.share) {
            std::printf("   (median %.2f of without)", static_cast<double>(s.median) / medianWithout);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

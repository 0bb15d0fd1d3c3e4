/*
 * Generates years of daily practice as events and writes them into a history store, cached in the
 * temporary folder under a name that tells its size and layout. One function makes a single
 * session from its index and two random sources; the writer owns the store and both sources, whose
 * state runs on from session to session, so the sessions have to be made in order. Events reach
 * the store in batches.
 */
#include "GeneratedHistory.h"

#include "core/ClockSeededRandom.h"
#include "engine/ProblemGenerator.h"
#include "history/HistorySchema.h"
#include "history/Uuid.h"

#include <random>
#include <string>

namespace quorbel::history::bench {

namespace fs = std::filesystem;

namespace {

constexpr WallTimeMs firstSession = 1483290000000; // 2017-01-01 17:00 UTC
constexpr WallTimeMs day = 86400000;

// Times are in milliseconds. The chance of a right first pick is scaled by ten years, not by the
// number of sessions asked for: index 1825 gives 0.7, and from index 4563 on it is above 1, so
// that every first pick is right.
std::vector<HistoryEvent> generatedSession(int index, int questions, std::mt19937& random, IRandomSource& engine)
{
    const std::string uuid = newUuid();
    OperationFlags operations;
    for (int op = 1; op <= 4; ++op) {
        // Leaves at least two operations on: index 0 turns off 3, index 1 turns off 2, and index 2
        // turns off both 1 and 4.
        operations[op] = (index + op) % 3 != 0 ? 1 : 0;
    }
    const SessionSettings settings{1, 9 + index % 20, questions};
    const WallTimeMs start = firstSession + index * day;
    std::vector<HistoryEvent> events;
    events.push_back(SessionBegun{uuid, start, settings, operations});
    std::uniform_int_distribution<int> seconds(1000, 12000);
    std::uniform_int_distribution<int> position(1, 4);
    std::int64_t elapsed = 0;
    int right = 0;
    for (int n = 1; n <= questions; ++n) {
        const ProblemDraw draw = drawProblem(settings, operations, engine);
        const int correct = position(random);
        QuestionRecord question;
        question.number = n;
        question.sentence = draw.row.text;
        question.operation = draw.op;
        question.operandA = draw.a;
        question.operandB = draw.b;
        question.correctAnswer = draw.row.correctAnswer();
        // Rotates the choices so that the first, the right one, lands at `correct`: for 3,
        // positions 1 to 4 take choices 2, 3, 0 and 1. Adding 4 keeps the remainder from going
        // negative before the cast.
        for (int p = 1; p <= 4; ++p) {
            question.offered.at(static_cast<std::size_t>(p - 1)) =
                draw.row.choices.at(static_cast<std::size_t>((p - correct + 4) % 4));
        }
        question.correctPosition = correct;
        events.push_back(QuestionAsked{uuid, question});
        // Better with time: from about half right at the first pick to about nine in ten.
        const bool firstRight =
            std::uniform_real_distribution<double>(0, 1)(random) < 0.5 + 0.4 * index / tenYearsOfSessions;
        std::int64_t at = seconds(random);
        int order = 1;
        if (!firstRight) {
            // The next position, with 4 wrapping to 1, so it is never the right one.
            const int wrong = correct % 4 + 1;
            events.push_back(AnswerPicked{
                uuid, n, order++, {wrong, question.offered.at(static_cast<std::size_t>(wrong - 1)), false, at}});
            at += seconds(random) / 2;
        } else {
            // Counts right first picks only; a question put right at the second pick doesn't raise
            // the percentage.
            ++right;
        }
        events.push_back(AnswerPicked{
            uuid, n, order, {correct, question.offered.at(static_cast<std::size_t>(correct - 1)), true, at}});
        at += 1500;
        events.push_back(NextChosen{uuid, n, at, false});
        elapsed += at;
    }
    const double fraction = static_cast<double>(right) / questions;
    const char grade = fraction >= 0.9   ? 'A'
                       : fraction >= 0.8 ? 'B'
                       : fraction >= 0.7 ? 'C'
                       : fraction >= 0.6 ? 'D'
                                         : 'F';
    char percentage[16];
    std::snprintf(percentage, sizeof percentage, "%.2f%%", fraction * 100);
    events.push_back(ResultsShown{uuid, start + elapsed, questions, right, percentage, std::string(1, grade), elapsed});
    events.push_back(NameGiven{uuid, index % 7 == 6 ? "Robin" : "Sam"});
    return events;
}

} // namespace

void writeGeneratedHistory(const fs::path& file, int sessions, int questions)
{
    const auto store =
        HistoryStore::openOwn(file, {.now = firstSession, .childName = [] { return std::string("Sam"); }});
    // Practice on at half a session, as a grown-up may have set it: what practice's benchmark reads.
    store->setPracticeSettingText("mix share=half");
    std::mt19937 random(20170101);
    ClockSeededRandom engine(20170101);
    std::vector<HistoryEvent> batch;
    for (int index = 0; index < sessions; ++index) {
        std::vector<HistoryEvent> events = generatedSession(index, questions, random, engine);
        batch.insert(batch.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
        // Applies every 100 sessions, so that memory holds no more than that, and after the last:
        // 250 sessions go in at indexes 99, 199 and 249. Without the second condition the last 50
        // would be lost.
        if (index % 100 == 99 || index == sessions - 1) {
            store->apply(batch);
            batch.clear();
        }
    }
}

fs::path generatedHistory(int sessions, int questions)
{
    const fs::path folder = fs::temp_directory_path() / "quorbel-bench-history";
    // Named by the layout too, so that builds of other layouts keep histories of their own.
    const fs::path file = folder / ("history-" + std::to_string(sessions) + "x" + std::to_string(questions) +
                                    "-layout" + std::to_string(currentSchemaVersion) + ".sqlite");
    if (!fs::exists(file)) {
        fs::create_directories(folder);
        // Written beside the final file, so that the rename stays within one file system and an
        // interrupted run leaves nothing under the name checked above.
        const fs::path making = folder / ("making-" + std::to_string(::getpid()) + ".sqlite");
        writeGeneratedHistory(making, sessions, questions);
        // Closed, and so checkpointed, before it is given its name.
        fs::rename(making, file);
    }
    return file;
}

} // namespace quorbel::history::bench

/*
 * Simulates a school year of practice for a class and keeps it as one history file per child. A
 * pupil object turns session numbers into lists of events; its skill, random numbers and
 * weaknesses last from one session to the next, so a child's sessions come in order from one
 * object. The writer applies each child's whole year in one batch. The cached entry point writes
 * under a temporary name and renames the finished folder, so an interrupted run isn't taken for a
 * complete class.
 */
#include "GeneratedClass.h"

#include "GeneratedHistory.h"

#include "core/ClockSeededRandom.h"
#include "engine/ProblemGenerator.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/Uuid.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <tuple>

#include <unistd.h>

namespace quorbel::history::bench {

namespace fs = std::filesystem;

namespace {

constexpr WallTimeMs firstSchoolDay = 1756717200000; // 2025-09-01 09:00 UTC, a Monday
constexpr WallTimeMs day = 86400000;

// One child: a skill that grows over the year, and a weakness for each fact met.
class Pupil {
public:
    // Each child gets a seed of its own: index 0 gives 1, index 1 gives 7920. The skill is drawn
    // from the same sequence, which is why it is set in the body.
    explicit Pupil(int index) : random_(static_cast<std::uint32_t>(7919 * index + 1)), index_(index)
    {
        skill_ = std::uniform_real_distribution<double>(0.45, 0.8)(random_);
    }

    std::vector<HistoryEvent> session(int number, int sessions, IRandomSource& engine)
    {
        const std::string uuid = newUuid();
        // The weekdays, one session each, each child at a time of its own.
        const int weekday = number % 5;
        // Five sessions fill a week and the weekend is skipped: session 7 falls on day 7 / 5 * 7 +
        // 2 = 9, Wednesday 10 September. Children start ten minutes apart, so index 3 begins at
        // 09:30 UTC.
        const WallTimeMs start = firstSchoolDay + (number / 5 * 7 + weekday) * day + index_ * 600000LL;
        OperationFlags operations;
        // Always on, so that there is an operation to draw from even in session 3, where the other
        // three are off.
        operations[3] = 1;
        operations[4] = number % 3 != 0 ? 1 : 0;
        operations[1] = number % 4 == 0 ? 1 : 0;
        operations[2] = number % 5 == 0 ? 1 : 0;
        const SessionSettings settings{1, number % 2 == 0 ? 10 : 12, questionsPerSession};
        std::vector<HistoryEvent> events;
        events.push_back(SessionBegun{uuid, start, settings, operations});
        const bool leftEarly = std::uniform_int_distribution<int>(0, 24)(random_) == 0;
        const int leftAt = std::uniform_int_distribution<int>(1, questionsPerSession)(random_);
        const double growth = 0.3 * number / sessions;
        std::int64_t elapsed = 0;
        int right = 0;
        for (int n = 1; n <= questionsPerSession; ++n) {
            const ProblemDraw draw = drawProblem(settings, operations, engine);
            QuestionRecord question;
            question.number = n;
            question.sentence = draw.row.text;
            question.operation = draw.op;
            question.operandA = draw.a;
            question.operandB = draw.b;
            question.correctAnswer = draw.row.correctAnswer();
            // The choices are rotated by n % 4, so the right one, first in the row, takes each
            // position in turn. For n = 6 the position is 3, and offered.at(2) gets choice (2 + 4
            // - 2) % 4 = 0.
            question.correctPosition = 1 + n % 4;
            for (std::size_t p = 0; p < 4; ++p) {
                question.offered.at(p) = draw.row.choices.at((p + 4 - static_cast<std::size_t>(n % 4)) % 4);
            }
            events.push_back(QuestionAsked{uuid, question});
            // Checked once the question is asked, so that it stays unanswered. A session left here
            // gets neither results nor a name.
            if (leftEarly && n == leftAt) {
                events.push_back(SessionAbandoned{uuid, start + elapsed + 20000});
                return events;
            }
            // The chance of a right first pick: skill 0.6, halfway through the year, on a fact of
            // weakness 0.4, gives 0.6 + 0.15 - 0.4 = 0.35. The clamp leaves room for a slip and
            // for a lucky guess.
            const double known = std::clamp(skill_ + growth - weakness(draw.op, draw.a, draw.b), 0.05, 0.97);
            const std::int64_t reading = std::uniform_int_distribution<int>(5000, 12000)(random_);
            const std::int64_t thinking =
                static_cast<std::int64_t>((1 - known) * std::uniform_int_distribution<int>(0, 15000)(random_));
            std::int64_t at = reading + thinking;
            // A passed question adds its time but no pick, and still counts in the total behind
            // the percentage.
            if (std::uniform_int_distribution<int>(0, 49)(random_) == 0) {
                events.push_back(NextChosen{uuid, n, at, true});
                elapsed += at;
                continue;
            }
            const bool firstRight = std::uniform_real_distribution<double>(0, 1)(random_) < known;
            int order = 1;
            const int correct = question.correctPosition;
            if (!firstRight) {
                const int wrong = correct % 4 + 1;
                events.push_back(AnswerPicked{
                    uuid, n, order++, {wrong, question.offered.at(static_cast<std::size_t>(wrong - 1)), false, at}});
                at += 2500;
            } else {
                ++right;
            }
            events.push_back(AnswerPicked{
                uuid, n, order, {correct, question.offered.at(static_cast<std::size_t>(correct - 1)), true, at}});
            at += 1200;
            events.push_back(NextChosen{uuid, n, at, false});
            elapsed += at;
        }
        char percentage[16];
        std::snprintf(percentage, sizeof percentage, "%.2f%%", 100.0 * right / questionsPerSession);
        events.push_back(ResultsShown{uuid, start + elapsed, questionsPerSession, right, percentage, "B", elapsed});
        events.push_back(NameGiven{uuid, pupilName(index_)});
        return events;
    }

private:
    // Draws a fact's weakness at the first meeting and remembers it, so that the child stays weak
    // on the same facts all year. The operands' order matters: 3 and 4 is another fact than 4 and
    // 3.
    double weakness(Operation operation, std::int32_t a, std::int32_t b)
    {
        const auto key = std::tuple(static_cast<int>(operation), a, b);
        const auto found = weakness_.find(key);
        if (found != weakness_.end()) {
            return found->second;
        }
        // Most facts come easily; about one in six is hard for this child.
        const bool hard = std::uniform_int_distribution<int>(0, 5)(random_) == 0;
        const double weakness = hard ? std::uniform_real_distribution<double>(0.3, 0.6)(random_)
                                     : std::uniform_real_distribution<double>(0.0, 0.15)(random_);
        weakness_.emplace(key, weakness);
        return weakness;
    }

    std::mt19937 random_;
    int index_ = 0;
    double skill_ = 0.6;
    std::map<std::tuple<int, std::int32_t, std::int32_t>, double> weakness_;
};

} // namespace

std::string pupilName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "Pupil %02d", index + 1);
    return name;
}

void writeGeneratedClass(const fs::path& folder, int children, int sessions)
{
    for (int child = 0; child < children; ++child) {
        const fs::path childFolder = folder / pupilName(child);
        fs::create_directories(childFolder);
        const std::string name = pupilName(child);
        const auto store = HistoryStore::openOwn(childFolder / "history.sqlite",
                                                 {.now = firstSchoolDay, .childName = [name] { return name; }});
        // Made once per child, outside the session loop, or skill and weaknesses would start
        // afresh with each session.
        Pupil pupil(child);
        ClockSeededRandom engine(static_cast<std::uint64_t>(20250901 + child));
        std::vector<HistoryEvent> batch;
        for (int number = 0; number < sessions; ++number) {
            std::vector<HistoryEvent> events = pupil.session(number, sessions, engine);
            batch.insert(batch.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
        }
        store->apply(batch);
    }
}

fs::path generatedClass(int children, int sessions)
{
    const fs::path root = fs::temp_directory_path() / "quorbel-bench-history";
    // Named by the layout too, so that builds of other layouts keep classes of their own.
    const fs::path folder =
        root / ("class-" + std::to_string(children) + "x" + std::to_string(sessions) + "x" +
                std::to_string(questionsPerSession) + "-layout" + std::to_string(currentSchemaVersion));
    if (!fs::exists(folder)) {
        // The process id keeps runs at the same time out of each other's folder; leftovers under
        // the same id are cleared first.
        const fs::path making = root / ("making-class-" + std::to_string(::getpid()));
        fs::remove_all(making);
        writeGeneratedClass(making, children, sessions);
        // Each store closed, and so checkpointed, before the class is given its name.
        std::error_code taken;
        // With an error code, rename doesn't throw when another run's finished class already has
        // the name.
        fs::rename(making, folder, taken);
        if (taken) {
            fs::remove_all(making); // another run made it meanwhile
        }
    }
    return folder;
}

} // namespace quorbel::history::bench

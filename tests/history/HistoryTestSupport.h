#pragma once

#include "history/HistoryStore.h"
#include "history/IHistorySink.h"
#include "history/IWallClock.h"
#include "history/SessionRecorder.h"
#include "history/Uuid.h"

#include "FakeSteadyClock.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace quorbel::history::testing {

// A calendar clock that stands still until moved: 2026-03-02 09:00 UTC to begin with.
class FakeWallClock final : public IWallClock {
public:
    WallTimeMs now() override { return at_; }
    void advance(std::chrono::milliseconds by) { at_ += by.count(); }
    void set(WallTimeMs at) { at_ = at; }

private:
    WallTimeMs at_ = 1772442000000;
};

// Keeps the steps it takes, in order.
class RecordingSink final : public IHistorySink {
public:
    void take(HistoryEvent event) override { events.push_back(std::move(event)); }
    std::vector<HistoryEvent> events;
};

// Writes each step into a store at once, on the caller's thread.
class StoreSink final : public IHistorySink {
public:
    explicit StoreSink(HistoryStore& store) : store_(store) {}
    void take(HistoryEvent event) override { store_.apply({std::move(event)}); }

private:
    HistoryStore& store_;
};

// The permissions of a file or folder, its link's own when it is one: 0600 for one its owner alone may read and write.
inline int modeOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return static_cast<int>(status.st_mode & 07777);
}

// A problem whose sentence says its number, with the correct answer first among its choices.
inline PoolRow problemNumber(int n, Operation operation = Operation::Addition)
{
    PoolRow row;
    row.text = "Problem " + std::to_string(n) + ", with \"quotes\", commas\nand a new line";
    row.choices = {n * 10 + 1, n * 10 + 2, n * 10 + 3, n * 10 + 4};
    row.operation = operation;
    row.operandA = n;
    row.operandB = n + 1;
    return row;
}

// The numbers offered at A to D with the correct one at A.
inline std::array<std::int32_t, 4> offeredOf(const PoolRow& row)
{
    return row.choices;
}

// The steps of a whole session of `questions` questions, all answered right at the first pick after 1.5 s but
// every third one, which is first answered wrong at B; finished with its results.
inline std::vector<HistoryEvent> wholeSession(const std::string& uuid, WallTimeMs start, int questions,
                                              Operation operation = Operation::Addition)
{
    std::vector<HistoryEvent> events;
    OperationFlags operations;
    operations[static_cast<int>(operation)] = 1;
    events.push_back(SessionBegun{uuid, start, {1, 9, questions}, operations});
    int right = 0;
    for (int n = 1; n <= questions; ++n) {
        const PoolRow row = problemNumber(n, operation);
        QuestionRecord q{n,           row.text, operation, row.operandA, row.operandB, row.correctAnswer(),
                         row.choices, 1,        {},        {},           false};
        events.push_back(QuestionAsked{uuid, q});
        int order = 1;
        if (n % 3 == 0) {
            events.push_back(AnswerPicked{uuid, n, order++, {2, row.choices[1], false, 900}});
        } else {
            ++right;
        }
        events.push_back(AnswerPicked{uuid, n, order, {1, row.choices[0], true, 1500}});
        events.push_back(NextChosen{uuid, n, 2000, false});
    }
    char percentage[16];
    std::snprintf(percentage, sizeof percentage, "%.2f%%", 100.0 * right / questions);
    events.push_back(ResultsShown{uuid, start + 2000 * questions, questions, right, percentage, "F", 2000 * questions});
    return events;
}

} // namespace quorbel::history::testing

namespace quorbel::history::testing {

// A monotonic clock that stands still until moved.
class ManualSteadyClock final : public ISteadyClock {
public:
    std::chrono::steady_clock::time_point now() override { return at_; }
    void advance(std::chrono::milliseconds by) { at_ += by; }

private:
    std::chrono::steady_clock::time_point at_{std::chrono::hours(5)};
};

} // namespace quorbel::history::testing

#pragma once

#include "settings/OperationFlags.h"
#include "settings/SessionSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::history {

// Milliseconds since 1970-01-01 00:00 UTC.
using WallTimeMs = std::int64_t;

// How a session stands in its history.
enum class SessionOutcome {
    Running,  // begun and not yet ended, or its program stopped before it ended
    Finished, // it reached its results
    Left,     // left with EXIT or the key E (or its window closed) before its results
};

// How far a session went, for choosing between two copies of one session: finished, then left, then running.
constexpr int outcomeRank(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Finished:
        return 2;
    case SessionOutcome::Left:
        return 1;
    case SessionOutcome::Running:
        return 0;
    }
    return 0;
}

// One pick of a question, in the order picked.
struct PickRecord {
    int position = 1; // 1 to 4: A to D
    std::int32_t value = 0;
    bool right = false;
    std::int64_t msSinceShown = 0;

    friend bool operator==(const PickRecord&, const PickRecord&) = default;
};

// One question of a session as it was asked and answered.
struct QuestionRecord {
    int number = 1; // 1-based, in the order asked
    std::string sentence;
    Operation operation = Operation::Addition;
    std::int32_t operandA = 0;
    std::int32_t operandB = 0;
    std::int32_t correctAnswer = 0;
    std::array<std::int32_t, 4> offered{}; // at A, B, C and D
    int correctPosition = 1;               // 1 to 4
    std::vector<PickRecord> picks;
    std::optional<std::int64_t> nextChosenMs; // NEXT QUESTION, in ms since shown; none when the session ended here
    bool passed = false;                      // moved on with NEXT QUESTION without any pick

    bool firstPickRight() const { return !picks.empty() && picks.front().right; }

    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// A session's questions of one operation, summed up.
struct OperationTally {
    int asked = 0; // recorded as asked: shown, whether answered or not
    int firstPickRight = 0;
    int picked = 0; // questions with at least one pick
    // Answered with a pick or passed with NEXT QUESTION: what a share right at the first pick counts (the question on
    // the screen when a session was left is no answer, right or wrong).
    int answered = 0;
    // Over the picked questions; after the counts, so that a tally takes 24 bytes, not 32 (four of them in each
    // session held).
    std::int64_t firstPickMsSum = 0;

    friend bool operator==(const OperationTally&, const OperationTally&) = default;
};

// One session without its questions: what the list of sessions shows.
struct SessionRecord {
    std::string uuid;
    WallTimeMs startedAt = 0;
    std::optional<WallTimeMs> endedAt;
    SessionSettings settings;
    OperationFlags operations;
    SessionOutcome outcome = SessionOutcome::Running;
    std::string name;
    // Filled in at the results.
    int questionCount = 0;
    int rightFirstTry = 0;
    std::string percentage;
    std::string grade;
    std::int64_t elapsedMs = 0;
    // Worked out from the questions recorded.
    int questionsRecorded = 0;
    std::array<OperationTally, 4> tallies{}; // addition to division

    friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

// A whole session.
struct SessionWithQuestions {
    SessionRecord session;
    std::vector<QuestionRecord> questions;
};

// The record of one of the four operations, numbered 1 to 4.
inline OperationTally& tallyOf(SessionRecord& session, Operation operation)
{
    return session.tallies.at(static_cast<std::size_t>(static_cast<int>(operation) - 1));
}
inline const OperationTally& tallyOf(const SessionRecord& session, Operation operation)
{
    return session.tallies.at(static_cast<std::size_t>(static_cast<int>(operation) - 1));
}

inline constexpr std::array<Operation, 4> allOperations{Operation::Addition, Operation::Subtraction,
                                                        Operation::Multiplication, Operation::Division};

} // namespace quorbel::history

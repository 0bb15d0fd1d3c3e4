#pragma once

#include "history/HistoryRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::school {

// What a teacher asks of a class: all of it, or one pupil's, in a period [from, until) of the sessions' starts.
struct ClassQuery {
    std::string className;
    std::optional<std::string> pupil;
    std::optional<history::WallTimeMs> from;
    std::optional<history::WallTimeMs> until;
};

// A class the teacher may read.
struct SchoolClass {
    std::string name;
    int pupils = 0;
    long long sessions = 0;
    std::optional<history::WallTimeMs> lastSession;

    friend bool operator==(const SchoolClass&, const SchoolClass&) = default;
};

// A session of the class, as the list of sessions shows it, with whose it is: the pupil's login role, which the
// server vouches for, and the child's name, which the child's history gave.
struct ServerSession {
    std::int64_t id = 0; // the server's number of the session, which its askings name
    history::SessionRecord record;
    std::string pupil;
    std::string child;
};

// One pupil of the class, over the period: a row of the class's table.
struct ChildTally {
    std::string pupil;
    std::string child; // of the pupil's latest session in the class; empty before the first
    int sessions = 0;
    int questions = 0;
    int answered = 0; // questions with a pick: a question left unanswered counts in no share
    int firstPickRight = 0;
    std::int64_t firstPickMsSum = 0; // over the answered questions
    std::int64_t practisedMs = 0;
    std::optional<history::WallTimeMs> lastSession;

    friend bool operator==(const ChildTally&, const ChildTally&) = default;
};

// One fact (an operation with its two operands as asked) over the period.
struct FactTally {
    Operation operation = Operation::Addition;
    std::int32_t operandA = 0;
    std::int32_t operandB = 0;
    int asked = 0;
    int answered = 0;
    int firstPickRight = 0;
    std::optional<std::int64_t> medianFirstPickMs; // over the answered askings
    std::vector<bool> recent;                      // right at the first pick, newest first, up to recentOutcomes

    friend bool operator==(const FactTally&, const FactTally&) = default;
};

inline constexpr int recentOutcomes = 5;

// One asking of a fact that counts (answered with a pick, or passed with NEXT QUESTION), with the session it belongs
// to by the server's number of it: what a fact table of the class is made of, the same as from a class's files. Its
// first pick's right or wrong and time; none when it was passed.
struct ServerAttempt {
    std::int64_t sessionId = 0;
    int number = 1;
    Operation operation = Operation::Addition;
    std::int32_t operandA = 0;
    std::int32_t operandB = 0;
    std::optional<bool> firstPickRight;
    std::int64_t firstPickMs = 0;

    friend bool operator==(const ServerAttempt&, const ServerAttempt&) = default;
};

} // namespace quorbel::school

#pragma once

#include "history/HistoryRecords.h"

#include <string>
#include <variant>

namespace quorbel::history {

// What the recorder hands the store, one step of a session at a time. Each names its session by its UUID, so that a
// step can be written whenever the store takes it, also after others' sessions.
struct SessionBegun {
    std::string uuid;
    WallTimeMs at = 0;
    SessionSettings settings;
    OperationFlags operations;
};

struct QuestionAsked {
    std::string uuid;
    QuestionRecord question; // without picks, not yet moved on from
};

struct AnswerPicked {
    std::string uuid;
    int questionNumber = 1;
    int order = 1; // 1 for the question's first pick
    PickRecord pick;
};

struct NextChosen {
    std::string uuid;
    int questionNumber = 1;
    std::int64_t msSinceShown = 0;
    bool passed = false;
};

struct ResultsShown {
    std::string uuid;
    WallTimeMs at = 0;
    int questionCount = 0;
    int rightFirstTry = 0;
    std::string percentage;
    std::string grade;
    std::int64_t elapsedMs = 0;
};

struct NameGiven {
    std::string uuid;
    std::string name;
};

struct SessionAbandoned {
    std::string uuid;
    WallTimeMs at = 0;
};

using HistoryEvent =
    std::variant<SessionBegun, QuestionAsked, AnswerPicked, NextChosen, ResultsShown, NameGiven, SessionAbandoned>;

} // namespace quorbel::history

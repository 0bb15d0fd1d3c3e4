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

    friend bool operator==(const SessionBegun&, const SessionBegun&) = default;
};

struct QuestionAsked {
    std::string uuid;
    QuestionRecord question; // without picks, not yet moved on from

    friend bool operator==(const QuestionAsked&, const QuestionAsked&) = default;
};

struct AnswerPicked {
    std::string uuid;
    int questionNumber = 1;
    int order = 1; // 1 for the question's first pick
    PickRecord pick;

    friend bool operator==(const AnswerPicked&, const AnswerPicked&) = default;
};

struct NextChosen {
    std::string uuid;
    int questionNumber = 1;
    std::int64_t msSinceShown = 0;
    bool passed = false;

    friend bool operator==(const NextChosen&, const NextChosen&) = default;
};

struct ResultsShown {
    std::string uuid;
    WallTimeMs at = 0;
    int questionCount = 0;
    int rightFirstTry = 0;
    std::string percentage;
    std::string grade;
    std::int64_t elapsedMs = 0;

    friend bool operator==(const ResultsShown&, const ResultsShown&) = default;
};

struct NameGiven {
    std::string uuid;
    std::string name;

    friend bool operator==(const NameGiven&, const NameGiven&) = default;
};

struct SessionAbandoned {
    std::string uuid;
    WallTimeMs at = 0;

    friend bool operator==(const SessionAbandoned&, const SessionAbandoned&) = default;
};

using HistoryEvent =
    std::variant<SessionBegun, QuestionAsked, AnswerPicked, NextChosen, ResultsShown, NameGiven, SessionAbandoned>;

} // namespace quorbel::history

#pragma once

#include "history/HistoryRecords.h"

#include <cstdint>

namespace quorbel::facts {

// How a question stands at its first pick. This is the one rule behind every share right at the first pick: the
// sessions, the charts, the report and the facts all count a question through `firstPickOf`.
enum class FirstPick : std::uint8_t {
    NotAnswered, // still on screen when the session was left or stopped: no attempt at all, not a wrong answer
    Right,
    Wrong,
    Passed, // NEXT QUESTION without a pick: not right at the first pick, as the results count it
};

FirstPick firstPickOf(const history::QuestionRecord& question);

// Whether a question counts in a share right at the first pick (then it is an attempt of its fact).
constexpr bool countsForShare(FirstPick pick)
{
    return pick != FirstPick::NotAnswered;
}

inline bool countsForShare(const history::QuestionRecord& question)
{
    return countsForShare(firstPickOf(question));
}

} // namespace quorbel::facts

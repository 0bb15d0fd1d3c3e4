/*
 * Turns sessions written down by hand into a FactTable, so that a test can state a child's history
 * in a few words. Each Asking pairs a fact with how it went, and questionOf makes a full question
 * record of it. tableOf adds a session to the builder first, then that session's questions under
 * the key it got back, and builds the table at the end. Times come from fixed steps and not from a
 * clock, so the same sessions give the same times on every run.
 */
#pragma once

#include "facts/FactTable.h"
#include "facts/FactTableBuilder.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::facts::testing {

inline std::chrono::local_days dayOf(int year, unsigned month, unsigned day)
{
    // A day past the end of its month runs on into the next one: 31 April gives 1 May.
    return std::chrono::local_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

constexpr Fact times(std::int32_t a, std::int32_t b)
{
    return {Operation::Multiplication, a, b};
}
constexpr Fact divided(std::int32_t a, std::int32_t b)
{
    return {Operation::Division, a, b};
}
constexpr Fact plus(std::int32_t a, std::int32_t b)
{
    return {Operation::Addition, a, b};
}

// How a question went.
enum class Went { Right, Wrong, Passed, Unanswered };

struct Asking {
    Fact fact;
    Went went = Went::Right;
    // Read for Right and Wrong only; a question passed or unanswered gets no pick to time.
    std::int64_t firstPickMs = 4000;
};

inline Asking right(Fact fact, std::int64_t ms = 4000)
{
    return {fact, Went::Right, ms};
}
inline Asking wrong(Fact fact, std::int64_t ms = 4000)
{
    return {fact, Went::Wrong, ms};
}
inline Asking passed(Fact fact)
{
    return {fact, Went::Passed, 0};
}
inline Asking unanswered(Fact fact)
{
    return {fact, Went::Unanswered, 0};
}

// A question as the history records it: a wrong first pick is followed by the right one, as the child goes on.
inline history::QuestionRecord questionOf(int number, const Asking& asking)
{
    history::QuestionRecord question;
    question.number = number;
    question.sentence = "sentence " + std::to_string(number);
    question.operation = asking.fact.operation;
    question.operandA = asking.fact.a;
    question.operandB = asking.fact.b;
    question.correctPosition = 2;
    switch (asking.went) {
    case Went::Right:
        question.picks = {{2, 0, true, asking.firstPickMs}};
        question.nextChosenMs = asking.firstPickMs + 1500;
        break;
    case Went::Wrong:
        // With the usual 4000 ms: wrong at position 1 after 4000, right at position 2 after 6000,
        // and on to the next question at 7500.
        question.picks = {{1, 0, false, asking.firstPickMs}, {2, 0, true, asking.firstPickMs + 2000}};
        question.nextChosenMs = asking.firstPickMs + 3500;
        break;
    case Went::Passed:
        question.passed = true;
        question.nextChosenMs = 6000;
        break;
    case Went::Unanswered:
        break;
    }
    return question;
}

struct HandMadeSession {
    std::chrono::local_days day;
    std::vector<Asking> askings;
    std::string child = "Ana";
    int hour = 17;
    std::optional<std::int64_t> lengthMs = std::nullopt;
};

inline history::WallTimeMs startOf(const HandMadeSession& session)
{
    // The local day is counted as if it were UTC, so no time zone changes the result: 2 January
    // 1970 at 17 h gives 86400000 + 61200000 = 147600000.
    return static_cast<history::WallTimeMs>(session.day.time_since_epoch().count()) * 86400000 +
           session.hour * 3600000LL;
}

inline FactTable tableOf(const std::vector<HandMadeSession>& sessions)
{
    FactTableBuilder builder;
    for (const HandMadeSession& session : sessions) {
        const SessionKey key = builder.addSession({session.child, startOf(session), session.day, session.lengthMs});
        for (std::size_t i = 0; i < session.askings.size(); ++i) {
            builder.addQuestion(key, questionOf(static_cast<int>(i) + 1, session.askings[i]));
        }
    }
    return builder.build();
}

// The facts of a list of summaries, rows or entries, in its order: whatever holds its fact as `fact` or as
// `summary.fact`.
template <typename T>
std::vector<Fact> factsOf(const std::vector<T>& items)
{
    std::vector<Fact> facts;
    for (const T& item : items) {
        // Decided when the template is compiled, so the branch that does not fit T is never
        // instantiated. An item with both members would give its `summary.fact`.
        if constexpr (requires { item.summary.fact; }) {
            facts.push_back(item.summary.fact);
        } else {
            facts.push_back(item.fact);
        }
    }
    return facts;
}

} // namespace quorbel::facts::testing

/*
 * Gives the practice tests short ways to write settings, bounds and candidates, and turns facts
 * and plans into text so that a failed comparison can be read. Candidates come from hand-made
 * sessions by way of tableOf, with all children's askings taken together.
 */
#pragma once

#include "facts/PracticeCandidate.h"
#include "facts/PracticePlan.h"

#include "HandMadeHistory.h"

#include <string>
#include <vector>

namespace quorbel::facts::testing {

constexpr Fact minus(std::int32_t a, std::int32_t b)
{
    return {Operation::Subtraction, a, b};
}

// The n-th day of March 2026.
inline std::chrono::local_days march(unsigned n)
{
    return dayOf(2026, 3, n);
}

inline std::vector<PracticeCandidate> candidatesOf(const std::vector<HandMadeSession>& sessions)
{
    return practiceCandidates(tableOf(sessions));
}

inline OperationFlags ticked(std::initializer_list<Operation> operations)
{
    // The value of an Operation serves as its index into the flags; those not named keep the value
    // they start with.
    OperationFlags flags;
    for (const Operation operation : operations) {
        flags[static_cast<int>(operation)] = 1;
    }
    return flags;
}

// The multiplication tables 2 to 9, a session of 50.
inline const PracticeBounds tablesTwoToNine{ticked({Operation::Multiplication}), {2, 9, 50}};

inline PracticeSetting mixing(PracticeShare share, OperationSet operations = OperationSet::all())
{
    // The setting is switched on here; tests that want practice off pass an empty setting instead.
    return {true, share, operations};
}

// "7 × 8" for each fact, in order.
inline std::vector<std::string> textsOf(const std::vector<Fact>& facts)
{
    std::vector<std::string> texts;
    for (const Fact& fact : facts) {
        texts.push_back(factText(fact));
    }
    return texts;
}

// "7 × 8 needs practice 3" for each planned fact, in order.
inline std::vector<std::string> textsOf(const std::vector<PlannedFact>& facts)
{
    std::vector<std::string> texts;
    for (const PlannedFact& fact : facts) {
        texts.push_back(factText(fact.fact) + " " + std::string(stateName(fact.state)) + " " +
                        std::to_string(fact.rows));
    }
    return texts;
}

} // namespace quorbel::facts::testing

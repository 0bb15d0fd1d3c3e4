#pragma once

#include "history/HistoryEvent.h"
#include "history/HistoryStore.h"
#include "history/Uuid.h"

#include <string>
#include <vector>

namespace quorbel::history::testing {

// A multiplication as a child was asked it.
struct Product {
    int a;
    int b;
};

// A finished session of multiplication from 2 to 9 that asks each fact once and misses it at its first pick.
inline std::vector<HistoryEvent> missedSession(const std::string& uuid, WallTimeMs start,
                                               const std::vector<Product>& facts)
{
    OperationFlags operations;
    operations[static_cast<int>(Operation::Multiplication)] = 1;
    const int count = static_cast<int>(facts.size());
    std::vector<HistoryEvent> events{SessionBegun{uuid, start, {2, 9, count}, operations}};
    for (int n = 1; n <= count; ++n) {
        const Product fact = facts[static_cast<std::size_t>(n - 1)];
        const int product = fact.a * fact.b;
        QuestionRecord question{n,
                                std::to_string(fact.a) + " boxes of " + std::to_string(fact.b) + " pears?",
                                Operation::Multiplication,
                                fact.a,
                                fact.b,
                                product,
                                {product, product + 1, product + 2, product + 3},
                                1,
                                {},
                                {},
                                false};
        events.push_back(QuestionAsked{uuid, question});
        events.push_back(AnswerPicked{uuid, n, 1, {2, product + 1, false, 4000}});
        events.push_back(AnswerPicked{uuid, n, 2, {1, product, true, 6000}});
        events.push_back(NextChosen{uuid, n, 7000, false});
    }
    events.push_back(ResultsShown{uuid, start + 7000 * count, count, 0, "0.00%", "F", 7000 * count});
    return events;
}

// Five such sessions a day apart, the first at `firstDay`, in the store: each fact missed five times, so that each
// needs practice.
inline void writeMissedFiveTimes(HistoryStore& store, WallTimeMs firstDay, const std::vector<Product>& facts)
{
    constexpr WallTimeMs day = 86400000;
    for (int session = 0; session < 5; ++session) {
        store.apply(missedSession(newUuid(), firstDay + session * day, facts));
    }
}

} // namespace quorbel::history::testing

// Writes a child's history for the practice tests of the whole program:
//   practice_history_maker FILE SETTING A×B...
// five finished sessions of multiplication, a day apart, each asking every fact given (as "7x8") once and missed at
// its first pick; the history's practice setting SETTING ("mix share=half", "off"). Each fact so needs practice.
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/Uuid.h"

#include "HistoryTestSupport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace quorbel;
using namespace quorbel::history;

struct Product {
    int a;
    int b;
};

std::vector<HistoryEvent> missedSession(const std::string& uuid, WallTimeMs start, const std::vector<Product>& facts)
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: practice_history_maker FILE SETTING AxB...\n");
        return 2;
    }
    std::vector<Product> facts;
    for (int i = 3; i < argc; ++i) {
        Product fact{};
        if (std::sscanf(argv[i], "%dx%d", &fact.a, &fact.b) != 2) {
            std::fprintf(stderr, "not a fact: %s\n", argv[i]);
            return 2;
        }
        facts.push_back(fact);
    }
    constexpr WallTimeMs day = 86400000;
    const WallTimeMs firstDay = wallTimeNow() - 6 * day;
    const auto store = HistoryStore::openOwn(argv[1], firstDay);
    for (int session = 0; session < 5; ++session) {
        store->apply(missedSession(newUuid(), firstDay + session * day, facts));
    }
    store->setPracticeSettingText(argv[2]);
    std::printf("written\n");
    return 0;
}

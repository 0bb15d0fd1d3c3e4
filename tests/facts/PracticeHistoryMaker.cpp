// Writes a child's history for the practice tests of the whole program:
//   practice_history_maker FILE SETTING A×B...
// five finished sessions of multiplication, a day apart, each asking every fact given (as "7x8") once and missed at
// its first pick; the history's practice setting SETTING ("mix share=half", "off"). Each fact so needs practice.
#include "history/HistoryStore.h"
#include "history/LocalTime.h"

#include "MissedFacts.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace quorbel::history;
    using testing::Product;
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
    testing::writeMissedFiveTimes(*store, firstDay, facts);
    store->setPracticeSettingText(argv[2]);
    std::printf("written\n");
    return 0;
}

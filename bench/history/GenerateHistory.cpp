// Writes a generated history, or a generated class's histories, for trying the progress window by hand and for the
// start-up benchmark:
//   quorbel_generate_history FILE [SESSIONS [QUESTIONS]]
//   quorbel_generate_history --class FOLDER [CHILDREN [SESSIONS]]
#include "GeneratedClass.h"
#include "GeneratedHistory.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char* argv[])
{
    namespace bench = quorbel::history::bench;
    const bool wholeClass = argc > 1 && std::strcmp(argv[1], "--class") == 0;
    const int first = wholeClass ? 2 : 1;
    if (argc <= first || std::filesystem::exists(argv[first])) {
        std::fprintf(stderr, "usage: quorbel_generate_history NEW_FILE [SESSIONS [QUESTIONS]]\n"
                             "       quorbel_generate_history --class NEW_FOLDER [CHILDREN [SESSIONS]]\n");
        return 2;
    }
    const auto number = [&](int at, int otherwise) { return argc > at ? std::stoi(argv[at]) : otherwise; };
    if (wholeClass) {
        bench::writeGeneratedClass(argv[first], number(first + 1, bench::classSize),
                                   number(first + 2, bench::schoolYearSessions));
    } else {
        bench::writeGeneratedHistory(argv[first], number(first + 1, bench::tenYearsOfSessions),
                                     number(first + 2, bench::questionsPerSession));
    }
    return 0;
}

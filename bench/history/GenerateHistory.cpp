// Writes a generated history for trying the progress window by hand:
//   quorbel_generate_history FILE [SESSIONS [QUESTIONS]]
#include "GeneratedHistory.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2 || std::filesystem::exists(argv[1])) {
        std::fprintf(stderr, "usage: quorbel_generate_history NEW_FILE [SESSIONS [QUESTIONS]]\n");
        return 2;
    }
    const int sessions = argc > 2 ? std::stoi(argv[2]) : quorbel::history::bench::tenYearsOfSessions;
    const int questions = argc > 3 ? std::stoi(argv[3]) : quorbel::history::bench::questionsPerSession;
    quorbel::history::bench::writeGeneratedHistory(argv[1], sessions, questions);
    return 0;
}

// Feeds arbitrary bytes to the reader of CSV exports, as the text of a sessions file and of its questions file.
//
// What must hold, whatever the bytes:
// 1. readHistoryCsv either refuses them, with a reason that names the file and the line, or reads sessions each of
//    which, with its questions, is one the program writes (sessionFault and questionFault say nothing); a session's
//    tallies are those of the questions read for it; each has a child, empty or a name a history keeps
//    (childNameFault says nothing).
// 2. What it read, exported again, reads back to the very same records and children.
// 3. In that export no text cell begins with what a spreadsheet would run as a formula ("=", "+", "-", "@", a tab,
//    a CR); only the number columns may begin with "-".

#include "FuzzCheck.h"

#include "history/RecordChecks.h"
#include "progress/logic/Csv.h"
#include "progress/logic/HistoryCsv.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace quorbel;

// The columns of each file that hold numbers; every other one holds text.
const std::set<std::size_t> sessionNumbers{5, 6, 7, 9, 10, 13};
const std::set<std::size_t> questionNumbers{1, 3, 4, 6, 7, 8, 9, 10, 14};

void checkCells(const std::string& file, const std::set<std::size_t>& numbers)
{
    std::istringstream in(file);
    while (const auto record = progress::readCsvRecord(in)) {
        for (std::size_t i = 0; i < record->size(); ++i) {
            const std::string& cell = (*record)[i];
            if (!cell.empty() && numbers.count(i) == 0) {
                FUZZ_CHECK(std::string("=+-@\t\r").find(cell.front()) == std::string::npos);
            }
        }
    }
}

void checkTallies(const history::SessionWithQuestions& read)
{
    std::array<history::OperationTally, 4> tallies{};
    for (const history::QuestionRecord& question : read.questions) {
        FUZZ_CHECK(!history::questionFault(question));
        history::OperationTally& tally = tallies.at(static_cast<std::size_t>(question.operation) - 1);
        ++tally.asked;
        // Answered: with a pick, or passed (NEXT QUESTION without one, whether or not the file says passed).
        tally.answered += !question.picks.empty() || question.passed || question.nextChosenMs ? 1 : 0;
        if (!question.picks.empty()) {
            ++tally.picked;
            tally.firstPickRight += question.firstPickRight() ? 1 : 0;
            tally.firstPickMsSum += question.picks.front().msSinceShown;
        }
    }
    FUZZ_CHECK(tallies == read.session.tallies);
    FUZZ_CHECK(read.session.questionsRecorded == static_cast<int>(read.questions.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::istringstream sessionsIn(input.ConsumeRandomLengthString());
    std::istringstream questionsIn(input.ConsumeRemainingBytesAsString());
    progress::HistoryCsvBounds bounds;
    bounds.longestField = 4096;
    std::vector<history::SessionWithQuestions> read;
    std::vector<std::string> children;
    try {
        read = progress::readHistoryCsv(sessionsIn, questionsIn, bounds, &children);
    } catch (const std::runtime_error& refused) {
        const std::string why = refused.what();
        FUZZ_CHECK(why.rfind("the sessions file cannot be read at line ", 0) == 0 ||
                   why.rfind("the questions file cannot be read at line ", 0) == 0);
        return 0;
    }
    std::ostringstream sessionsOut;
    std::ostringstream questionsOut;
    progress::writeSessionsCsvHeader(sessionsOut);
    progress::writeQuestionsCsvHeader(questionsOut);
    FUZZ_CHECK(children.size() == read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        const history::SessionWithQuestions& session = read[i];
        FUZZ_CHECK(!history::sessionFault(session.session));
        FUZZ_CHECK(children[i].empty() || !history::childNameFault(children[i]));
        checkTallies(session);
        progress::writeSessionCsvRecord(sessionsOut, session.session, children[i]);
        for (const history::QuestionRecord& question : session.questions) {
            progress::writeQuestionCsvRecord(questionsOut, session.session.uuid, question);
        }
    }
    checkCells(sessionsOut.str(), sessionNumbers);
    checkCells(questionsOut.str(), questionNumbers);
    std::istringstream sessionsAgain(sessionsOut.str());
    std::istringstream questionsAgain(questionsOut.str());
    std::vector<std::string> childrenAgain;
    const auto again = progress::readHistoryCsv(sessionsAgain, questionsAgain, bounds, &childrenAgain);
    FUZZ_CHECK(again.size() == read.size());
    FUZZ_CHECK(childrenAgain == children);
    for (std::size_t i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(again[i].session == read[i].session);
        FUZZ_CHECK(again[i].questions == read[i].questions);
    }
    return 0;
}

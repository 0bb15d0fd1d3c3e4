// One rule for what counts as answered, wherever a question is counted: the history file's sums (in SQL, for every
// session and for the sessions without results alone), a CSV export's (in C++) and facts::firstPickOf on the
// question read back agree, case by case: a question on the screen when a session was left is no answer.
#include "facts/FirstPick.h"
#include "history/HistoryReader.h"
#include "history/HistoryStore.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryCsv.h"
#include "progress/logic/HistoryExport.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <array>
#include <sstream>

namespace quorbel::progress {
namespace {

using namespace quorbel::history;
using quorbel::testing::TemporaryFolder;

// caseName uses these values as indexes into its array of names, so both must keep the same order.
enum class Ending { Running, Left, Finished };

// The table at the end fills these fields by position, so a field added or moved here shifts the
// meaning of its rows.
struct AnsweredCase {
    const char* name;
    std::vector<PickRecord> picks; // of the session's one question
    // Without a value, sessionOf records no NextChosen at all, and passed then has no effect.
    std::optional<std::int64_t> nextMs;
    bool passed = false;
    // A file may say a question was passed without its moment: written by hand into it.
    bool passedWithoutMoment = false;
    // What every count must come to: answered says whether the question counts, right whether its
    // first pick was right. A wrong pick followed by the right one is answered but not right.
    bool answered = false;
    bool right = false;

    // GoogleTest finds this by its name and prints a failing row as its name.
    friend void PrintTo(const AnsweredCase& row, std::ostream* out) { *out << row.name; }
};

// Both picks fit the question that sessionOf asks, 2 × 2 with the choices 4, 5, 6, 7: 4 is the
// first choice and right, 5 the second and wrong.
const PickRecord rightPick{1, 4, true, 2500};
const PickRecord wrongPick{2, 5, false, 3000};

// Builds the session's events in the order they would happen: begun, asked, picks, next, ending.
// Running adds no ending event, so the session stays open.
std::vector<HistoryEvent> sessionOf(const AnsweredCase& row, Ending ending)
{
    OperationFlags operations;
    operations[static_cast<int>(Operation::Multiplication)] = 1;
    std::vector<HistoryEvent> events{
        SessionBegun{"s", 1772359200000, {1, 9, 5}, operations},
        QuestionAsked{"s", {1, "Question", Operation::Multiplication, 2, 2, 4, {4, 5, 6, 7}, 1, {}, {}, false}}};
    for (std::size_t i = 0; i < row.picks.size(); ++i) {
        // Picks are numbered from 1 while the vector counts from 0, hence the added one.
        events.push_back(AnswerPicked{"s", 1, static_cast<int>(i) + 1, row.picks[i]});
    }
    if (row.nextMs) {
        events.push_back(NextChosen{"s", 1, *row.nextMs, row.passed});
    }
    if (ending == Ending::Left) {
        events.push_back(SessionAbandoned{"s", 1772359260000});
    } else if (ending == Ending::Finished) {
        // The results agree with the single question: one asked, one or none right, so 100.00% or
        // 0.00%. The last number is the time between the session's two moments, 1772359260000 -
        // 1772359200000 = 60000.
        events.push_back(ResultsShown{"s", 1772359260000, 1, row.right ? 1 : 0, row.right ? "100.00%" : "0.00%",
                                      row.right ? "A" : "F", 60000});
    }
    return events;
}

// Changes the stored row by SQL, because a NextChosen event always carries a moment. The function
// returns void, as ASSERT_EQ requires; a failed open ends only this helper, not the test that
// called it.
void markPassedWithoutMoment(const std::filesystem::path& file)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "UPDATE questions SET passed = 1, next_ms = NULL", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
}

class TheAnsweredRule : public ::testing::TestWithParam<std::tuple<AnsweredCase, Ending>> {};

TEST_P(TheAnsweredRule, IsTheSameInTheFilesSumsInTheExportsAndInFirstPickOf)
{
    const auto& [row, ending] = GetParam();
    const TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    // The store is a temporary of this statement, so nothing here holds on to it when
    // markPassedWithoutMoment changes the file or the reader opens it.
    HistoryStore::openOwn(file, 0)->apply(sessionOf(row, ending));
    if (row.passedWithoutMoment) {
        markPassedWithoutMoment(file);
    }

    HistoryCollection collection;
    auto reader = HistoryReader::open(file);
    // A finished session has results, so the sums for sessions without them are asked for only
    // with the other two endings; the loop expects exactly one session from each mode.
    std::vector<HistoryReader::Tallies> modes{HistoryReader::Tallies::Every};
    if (ending != Ending::Finished) {
        modes.push_back(HistoryReader::Tallies::WithoutResults);
    }
    for (const auto mode : modes) {
        const auto sessions = reader->sessions(nullptr, mode).kept;
        ASSERT_EQ(sessions.size(), 1u);
        const OperationTally& tally = tallyOf(sessions[0], Operation::Multiplication);
        EXPECT_EQ(tally.asked, 1);
        EXPECT_EQ(tally.answered, row.answered ? 1 : 0) << "in the file's sums";
        EXPECT_EQ(tally.firstPickRight, row.right ? 1 : 0);
    }
    const std::vector<QuestionRecord> questions = reader->questionsOf("s");
    ASSERT_EQ(questions.size(), 1u);
    const facts::FirstPick pick = facts::firstPickOf(questions[0]);
    EXPECT_EQ(facts::countsForShare(pick), row.answered) << "by firstPickOf";
    EXPECT_EQ(pick == facts::FirstPick::Right, row.right);

    // The collection takes the reader over, so everything read through it directly has to come
    // before this line.
    collection.addHistory(std::move(reader));
    std::vector<const CollectedSession*> all{&collection.sessions()[0]};
    std::stringstream sessionsCsv;
    std::stringstream questionsCsv;
    exportHistoryCsv(collection, all, sessionsCsv, questionsCsv);
    // The exported text is read back from the same two streams, so the tally below comes from the
    // CSV alone and not from the file's own sums.
    const auto exported = readHistoryCsv(sessionsCsv, questionsCsv);
    ASSERT_EQ(exported.size(), 1u);
    const OperationTally& fromCsv = tallyOf(exported[0].session, Operation::Multiplication);
    EXPECT_EQ(fromCsv.answered, row.answered ? 1 : 0) << "in the export's sums";
    EXPECT_EQ(fromCsv.firstPickRight, row.right ? 1 : 0);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<AnsweredCase, Ending>>& info)
{
    static constexpr std::array<const char*, 3> endings{"Running", "Left", "Finished"};
    // Joins the two names, as in passedLeft. GoogleTest needs names that are unique and without
    // spaces; at() throws if an ending has no name in the array.
    return std::string(std::get<0>(info.param).name) + endings.at(static_cast<std::size_t>(std::get<1>(info.param)));
}

// Combine pairs each of the 7 questions with each of the 3 endings, 21 tests in all, since the
// ending must not change whether a question counts. For passedWithoutItsMoment the moment 5000 is
// stored first and then cleared in the file.
INSTANTIATE_TEST_SUITE_P(
    Questions, TheAnsweredRule,
    ::testing::Combine(
        ::testing::Values(AnsweredCase{"rightAtOnce", {rightPick}, 4000, false, false, true, true},
                          AnsweredCase{"wrongFirst", {wrongPick, rightPick}, 6000, false, false, true, false},
                          AnsweredCase{"pickedAndLeftThere", {rightPick}, std::nullopt, false, false, true, true},
                          AnsweredCase{"passed", {}, 5000, true, false, true, false},
                          AnsweredCase{"nextWithoutAPickNotMarkedPassed", {}, 5000, false, false, true, false},
                          AnsweredCase{"passedWithoutItsMoment", {}, 5000, true, true, true, false},
                          AnsweredCase{"onTheScreenWhenLeft", {}, std::nullopt, false, false, false, false}),
        ::testing::Values(Ending::Running, Ending::Left, Ending::Finished)),
    caseName);

} // namespace
} // namespace quorbel::progress

// The steps of one print through the print system, with a scripted print system: what the user is told for each
// answer, and that a print the window has stopped waiting for hands nothing more to the print system and cancels a
// job it had made, whenever the print system answers again.

#include "ScriptedPrintSystem.h"

#include "printing/logic/PrintAttempt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace quorbel {
namespace {

using namespace std::chrono_literals;
using testing::ScriptedPrintSystem;
using Ending = PrintAttempt::Ending;
using Call = ScriptedPrintSystem::Call;
using Calls = std::vector<std::string>;

// A line as the scripted print system notes it: the queue, the title in quotes, then the paper's
// media name, which is left empty when the printer does not tell its paper.
const std::string jobMade = "createJob Office \"Quorbel certificate\" na_letter_8.5x11in";

// A print attempt whose page maker notes the paper it was asked for.
struct Bench {
    // Shared with the attempt, so that a test can arrange the answers beforehand and read the
    // calls afterwards.
    std::shared_ptr<ScriptedPrintSystem> printSystem = std::make_shared<ScriptedPrintSystem>();
    std::string page = "%PDF-1.4 the page %%EOF";
    std::vector<std::string> pagesDrawn;
    // Declared last because members are initialized in order and it uses printSystem. The page
    // maker holds a pointer to this Bench, so a Bench must stay where it was made. It reads `page`
    // when called, which lets a case change the page after construction.
    PrintAttempt attempt{printSystem, "Quorbel certificate", [this](const std::optional<Paper>& paper) {
                             pagesDrawn.push_back(paper ? paper->media : "no paper");
                             return page;
                         }};
};

struct AnsweredCase {
    const char* name;
    // Runs before the attempt starts and changes only what differs from a print that succeeds.
    std::function<void(Bench&)> arrange;
    Ending ending;
    std::string queue;
    std::string detail;
    // The whole list in order, so that one call too many fails the test just as a missing one
    // does.
    Calls calls;
    std::vector<std::string> pagesDrawn;
};

// Lets GoogleTest print the row's name when a test fails.
std::ostream& operator<<(std::ostream& out, const AnsweredCase& row)
{
    return out << row.name;
}

class AnsweredPrint : public ::testing::TestWithParam<AnsweredCase> {};

TEST_P(AnsweredPrint, TellsHowItWentAndTalksToThePrintSystemNoMoreThanNeeded)
{
    const AnsweredCase& row = GetParam();
    Bench bench;
    row.arrange(bench);
    // Runs on the test's own thread and returns when the attempt is over, so no waiting is needed
    // before the checks.
    bench.attempt.run();
    EXPECT_TRUE(bench.attempt.hasEnded());
    // After the end this gives the real result; before the end it would give the attempt up, as
    // the tests further down do.
    const PrintAttempt::Result result = bench.attempt.stopWaiting();
    EXPECT_EQ(result.ending, row.ending);
    EXPECT_EQ(result.queue, row.queue);
    EXPECT_EQ(result.detail, row.detail);
    EXPECT_EQ(bench.printSystem->calls(), row.calls);
    EXPECT_EQ(bench.pagesDrawn, row.pagesDrawn);
}

// The rows follow the order of the steps: find the queue, draw the page for its paper, make the
// job, send the document. An empty page stops the attempt before createJob, so no job is left to
// cancel. With no printer, or one that refuses jobs, not even the page is drawn. A printer that
// does not tell its paper is no failure: the page maker gets no paper and the print goes on.
INSTANTIATE_TEST_SUITE_P(
    EachAnswer, AnsweredPrint,
    ::testing::Values(AnsweredCase{"printed",
                                   [](Bench&) {},
                                   Ending::Printed,
                                   "Office",
                                   "",
                                   {"defaultQueue", jobMade, "sendDocument Office 7"},
                                   {"na_letter_8.5x11in"}},
                      AnsweredCase{"no printer",
                                   [](Bench& bench) { bench.printSystem->queue.reset(); },
                                   Ending::NoPrinter,
                                   "",
                                   "",
                                   {"defaultQueue"},
                                   {}},
                      AnsweredCase{"a queue that refuses jobs",
                                   [](Bench& bench) {
                                       bench.printSystem->queue->acceptingJobs = false;
                                       // The printer's own message is handed on as the detail for
                                       // the user.
                                       bench.printSystem->queue->stateMessage = "Out of paper";
                                   },
                                   Ending::NotAccepting,
                                   "Office",
                                   "Out of paper",
                                   {"defaultQueue"},
                                   {}},
                      AnsweredCase{"a page that cannot be drawn",
                                   [](Bench& bench) { bench.page.clear(); },
                                   Ending::NotPrinted,
                                   "Office",
                                   "the page could not be drawn",
                                   {"defaultQueue"},
                                   {"na_letter_8.5x11in"}},
                      AnsweredCase{"a job refused",
                                   [](Bench& bench) {
                                       // Number 0 means that no job was made, and the text says
                                       // why. With no job there is nothing to cancel, so the calls
                                       // end at createJob.
                                       bench.printSystem->job = {0, "Forbidden"};
                                   },
                                   Ending::NotPrinted,
                                   "Office",
                                   "Forbidden",
                                   {"defaultQueue", jobMade},
                                   {"na_letter_8.5x11in"}},
                      // The job would wait in the queue without its document: it is cancelled.
                      AnsweredCase{"a document refused",
                                   [](Bench& bench) { bench.printSystem->sendFailure = "Unsupported document-format"; },
                                   Ending::NotPrinted,
                                   "Office",
                                   "Unsupported document-format",
                                   {"defaultQueue", jobMade, "sendDocument Office 7", "cancelJob Office 7"},
                                   {"na_letter_8.5x11in"}},
                      AnsweredCase{
                          "a printer that does not tell its paper",
                          [](Bench& bench) { bench.printSystem->queue->paper.reset(); },
                          Ending::Printed,
                          "Office",
                          "",
                          {"defaultQueue", "createJob Office \"Quorbel certificate\" ", "sendDocument Office 7"},
                          {"no paper"}}),
    [](const ::testing::TestParamInfo<AnsweredCase>& row) {
        // GoogleTest takes only letters, digits and underscores in a test's name, so "a job
        // refused" becomes "a_job_refused".
        std::string name = row.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

struct GivenUpCase {
    const char* name;
    // The call at which the print system stops answering until it is released.
    Call heldAt;
    // What is known of the queue at the moment of giving up: empty while the queue itself is still
    // being looked for.
    std::string queue;
    Calls callsOnceAnswered;
    // Counted at the end, after the print system has answered again.
    std::size_t pagesDrawn;
};

std::ostream& operator<<(std::ostream& out, const GivenUpCase& row)
{
    return out << row.name;
}

class GivenUpPrint : public ::testing::TestWithParam<GivenUpCase> {};

// The print system stops answering at one step; the window stops waiting; later the print system answers again.
TEST_P(GivenUpPrint, HandsNothingMoreOnAndCancelsItsJobOnceThePrintSystemAnswers)
{
    const GivenUpCase& row = GetParam();
    Bench bench;
    // Set before the worker starts, or the attempt could pass the step before the hold is in
    // place.
    bench.printSystem->holdAt(row.heldAt);
    std::thread worker([&bench] { bench.attempt.run(); });
    // Generous: only an attempt that never reaches the print system's call takes this long.
    ASSERT_TRUE(bench.printSystem->waitUntilHeld(10s));

    // Has to return while the worker is still stuck in the held call, since the release comes only
    // afterwards. It gives the attempt up but does not end it, which is why hasEnded() is still
    // false below.
    const PrintAttempt::Result told = bench.attempt.stopWaiting();
    EXPECT_EQ(told.ending, Ending::NotAnswered);
    EXPECT_EQ(told.queue, row.queue);
    EXPECT_FALSE(bench.attempt.hasEnded());

    bench.printSystem->release();
    // Joined before the lists are read: the worker fills pagesDrawn without a lock, and the late
    // cancelling happens on that thread.
    worker.join();
    EXPECT_TRUE(bench.attempt.hasEnded());
    EXPECT_EQ(bench.printSystem->calls(), row.callsOnceAnswered);
    EXPECT_EQ(bench.pagesDrawn.size(), row.pagesDrawn);
    // What the user was told stays true.
    EXPECT_EQ(bench.attempt.stopWaiting().ending, Ending::NotAnswered);
}

// Held at the queue, the attempt goes no further: no page, no job, nothing to cancel. Held at
// createJob, the page is already drawn, and the late answer brings job 7, which is cancelled
// without a document being sent. Held at sendDocument, the document has already been handed over,
// so all that remains is to cancel the job afterwards.
INSTANTIATE_TEST_SUITE_P(
    AtEachStep, GivenUpPrint,
    ::testing::Values(
        GivenUpCase{"FindingTheQueue", Call::DefaultQueue, "", {"defaultQueue"}, 0},
        GivenUpCase{"MakingTheJob", Call::CreateJob, "Office", {"defaultQueue", jobMade, "cancelJob Office 7"}, 1},
        GivenUpCase{"SendingThePage",
                    Call::SendDocument,
                    "Office",
                    {"defaultQueue", jobMade, "sendDocument Office 7", "cancelJob Office 7"},
                    1}),
    [](const ::testing::TestParamInfo<GivenUpCase>& row) { return std::string(row.param.name); });

// The page maker throws in place of returning an empty page. run() must catch it: on a worker
// thread, as in the tests above, an exception that got out would end the whole program.
TEST(PrintAttempt, AFailureInsideEndsItAsNotPrinted)
{
    auto printSystem = std::make_shared<ScriptedPrintSystem>();
    PrintAttempt attempt(printSystem, "Quorbel certificate",
                         [](const std::optional<Paper>&) -> std::string { throw std::runtime_error("out of memory"); });
    attempt.run();
    EXPECT_TRUE(attempt.hasEnded());
    const PrintAttempt::Result result = attempt.stopWaiting();
    EXPECT_EQ(result.ending, Ending::NotPrinted);
    // The exception's own text reaches the user as the detail.
    EXPECT_EQ(result.detail, "out of memory");
}

} // namespace
} // namespace quorbel

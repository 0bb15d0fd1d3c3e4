// A class's files read as the window's reading thread reads them: each whole or not at all, refused with the
// system's or the program's reason, within the bounds, stopped by a cancel; the own history read also where it
// cannot be written.
#include "progress/logic/ClassFileReading.h"

#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/Sqlite.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryExport.h"

#include "ClassFileWriting.h"
#include "ExportHeaders.h"
#include "HistoryTestSupport.h"
#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::SmallDisk;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

using testing::questionsHeader;
using testing::sessionsHeader;
using testing::writeExport;
using testing::writeHistory;

// Reads on a thread of its own, so that a reading that waits for ever fails the test instead of holding it.
ClassFilesRead readWithin(const ClassFileRequest& request, const ClassFileBounds& bounds = {},
                          const std::atomic<bool>* cancel = nullptr)
{
    // The reading thread is detached and may outlive this call, so the promise and the spare flag
    // are shared with it, and the request and bounds are copied into it. Only `cancel` is taken as
    // a bare pointer: a caller that passes a flag has to keep it alive until the reading ends.
    auto done = std::make_shared<std::promise<ClassFilesRead>>();
    std::future<ClassFilesRead> read = done->get_future();
    // The reading takes its flag by reference, so a caller without one still needs a flag to
    // exist; this one stays false.
    auto never = std::make_shared<std::atomic<bool>>(false);
    std::thread([request, bounds, cancel, done, never] {
        done->set_value(readClassFiles(
            request, cancel ? *cancel : *never, [](double) {}, bounds));
    }).detach();
    // After a minute the test gets a failure and an empty result, while the thread is left to
    // itself. Joining it would hold the test for as long as the reading waits.
    if (read.wait_for(60s) != std::future_status::ready) {
        // ADD_FAILURE records the failure without returning, since the FAIL and ASSERT macros
        // cannot be used in a function that returns a value.
        ADD_FAILURE() << "the reading did not end";
        return {};
    }
    return read.get();
}

std::string onlyRefusal(const ClassFilesRead& read)
{
    // Also checks that nothing was read beside the refusal. With none or several refusals the text
    // becomes their number, such as "(2 refusals)", which matches no expected reason and shows in
    // the failure what came instead.
    EXPECT_TRUE(read.files.empty());
    return read.refused.size() == 1 ? english(read.refused[0])
                                    : "(" + std::to_string(read.refused.size()) + " refusals)";
}

TEST(ClassFileReading, HistoryFilesAndExportsAreReadEachWholeInTheOrderAsked)
{
    TemporaryFolder folder;
    writeHistory(folder / "a.sqlite", 3);
    fs::create_directory(folder / "csv");
    const fs::path exported = writeExport(folder / "csv", 2);
    std::vector<double> shares;
    const std::atomic<bool> cancel{false};
    // Called directly because readWithin passes on no progress, and the shares are what this test
    // collects.
    const ClassFilesRead read =
        readClassFiles({{}, {folder / "a.sqlite", exported}}, cancel, [&](double share) { shares.push_back(share); });
    // The message is put together only when the check fails, and then there is a first refusal to
    // show.
    EXPECT_TRUE(read.refused.empty()) << english(read.refused.front());
    // An ASSERT, because the lines below index both files.
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[0].file, folder / "a.sqlite");
    EXPECT_EQ(read.files[0].historySessions.size(), 3u);
    // Sessions from an export stand in `exported`, those from a history file in `historySessions`;
    // each file read fills the one of its kind.
    EXPECT_EQ(read.files[1].exported.size(), 2u);
    EXPECT_EQ(read.files[1].exported[0].questions.size(), 2u);
    // Guards the call of back() below, which is undefined on an empty vector.
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1.0);
}

// One way for a file to be refused. `name` becomes part of the test's name, so it may hold only
// letters, digits and underscores. `make` builds what it needs in an empty folder and returns the
// path to ask for. `said` is a part of the expected reason, not the whole of it.
struct RefusalCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make; // the file to read
    std::string said;
};

class AClassFileThatCannotBeRead : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AClassFileThatCannotBeRead, IsRefusedAtOnceWithTheReasonAndAddsNothing)
{
    TemporaryFolder folder;
    const fs::path file = GetParam().make(folder.path());
    // Bounds small enough for tiny files to overstep them: 4 sessions against 3, a field of 1025
    // characters against 1024, 65 KiB of line ends against 64 KiB. They hold for every row, so a
    // new row must stay within the bounds it does not mean to test.
    ClassFileBounds bounds;
    bounds.csv.mostSessions = 3;
    bounds.csv.mostQuestions = 6;
    bounds.csv.longestField = 1024;
    bounds.largestExport = 64 * 1024;
    // Goes through readWithin because opening a named pipe for reading normally waits for a
    // writer, and the pipes of these rows have none.
    const std::string refused = onlyRefusal(readWithin({{}, {file}}, bounds));
    // Searched for rather than compared, since a reason may carry the path of the temporary
    // folder, which differs from run to run.
    EXPECT_NE(refused.find(GetParam().said), std::string::npos) << refused;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AClassFileThatCannotBeRead,
    ::testing::Values(
        RefusalCase{"namedPipeAsHistory",
                    [](const fs::path& folder) {
                        mkfifo((folder / "pipe.sqlite").c_str(), 0600);
                        return folder / "pipe.sqlite";
                    },
                    "pipe.sqlite is not a regular file (a named pipe)"},
        RefusalCase{"namedPipeAsSessions",
                    [](const fs::path& folder) {
                        mkfifo((folder / "Quorbel sessions x.csv").c_str(), 0600);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "Quorbel sessions x.csv is not a regular file (a named pipe)"},
        RefusalCase{"namedPipeAsQuestions",
                    [](const fs::path& folder) {
                        // The sessions file is sound here, so the refusal can come only from the
                        // pipe in the place of its questions file.
                        writeFile(folder / "Quorbel sessions x.csv", sessionsHeader);
                        mkfifo((folder / "Quorbel questions x.csv").c_str(), 0600);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "its questions file cannot be read: " + std::string("/") /* the path follows */},
        RefusalCase{"noQuestionsFile",
                    [](const fs::path& folder) {
                        // Even a sessions file with a header and no session needs its questions
                        // file beside it.
                        writeFile(folder / "Quorbel sessions x.csv", sessionsHeader);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "its questions file cannot be read: "},
        RefusalCase{"noSessionsInTheName",
                    [](const fs::path& folder) {
                        // Without "sessions" in the name there is nothing to turn into
                        // "questions", so no questions file can be looked for; the content would
                        // have been fine.
                        writeFile(folder / "class.csv", sessionsHeader);
                        return folder / "class.csv";
                    },
                    "holds \"sessions\""},
        RefusalCase{"exportTooLarge",
                    [](const fs::path& folder) {
                        // The line ends alone are 66560 bytes, over the bound of 65536, which
                        // counts both files of the export together.
                        writeFile(folder / "Quorbel sessions x.csv", sessionsHeader + std::string(65 * 1024, '\n'));
                        writeFile(folder / "Quorbel questions x.csv", questionsHeader);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "with its questions file it is 65 KiB, more than the 64 KiB Quorbel reads of one export"},
        RefusalCase{"moreSessionsThanItsBound", [](const fs::path& folder) { return writeExport(folder, 4); },
                    "holds more than 3 sessions"},
        RefusalCase{"recordOfAValueNeverWritten",
                    [](const fs::path& folder) {
                        writeFile(folder / "Quorbel sessions x.csv",
                                  sessionsHeader + "u1,Sam,2026-03-02T10:00:00.000+01:00,,finished,1,9,2,addition,2,"
                                                   "10,500.00%,A,900,Sam\r\n");
                        writeFile(folder / "Quorbel questions x.csv", questionsHeader);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "line 2: its result has 10 of 2 questions right"},
        RefusalCase{"fieldTooLong",
                    [](const fs::path& folder) {
                        // One character over the bound of 1024. The record also has too few
                        // fields, but the length is the reason expected.
                        writeFile(folder / "Quorbel sessions x.csv",
                                  sessionsHeader + "u1,\"" + std::string(1025, 'x') + "\"\r\n");
                        writeFile(folder / "Quorbel questions x.csv", questionsHeader);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "line 2: a field is longer than 1 KiB"},
        RefusalCase{"tooManyFields",
                    [](const fs::path& folder) {
                        // 40000 commas make 40001 empty fields. They take about 40 KB, below the
                        // 64 KiB bound, so the number of fields is refused and not the size.
                        writeFile(folder / "Quorbel sessions x.csv", sessionsHeader + std::string(40000, ',') + "\r\n");
                        writeFile(folder / "Quorbel questions x.csv", questionsHeader);
                        return folder / "Quorbel sessions x.csv";
                    },
                    "line 2: a record has more than 31 fields"},
        RefusalCase{"historyOfAView",
                    [](const fs::path& folder) {
                        writeHistory(folder / "v.sqlite", 1);
                        // Puts a view under the name of a table the layout has. With foreign keys
                        // on, SQLite deletes a table's rows before dropping it and checks the
                        // references to them, so they are switched off first.
                        history::SqliteDatabase(folder / "v.sqlite", history::SqliteDatabase::Mode::ReadWrite)
                            .execute("PRAGMA foreign_keys = OFF; DROP TABLE picks; CREATE VIEW picks AS SELECT 1");
                        return folder / "v.sqlite";
                    },
                    "v.sqlite: it holds a view (picks)"}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

// Runs `read` as a user who is not the file's owner, when the test runs as root (who may read anything): the reason
// it gives, or "(no reason)".
std::string asAnotherUser(const std::function<std::string()>& read)
{
    // A mode of 0 keeps out the owner too, so a user other than root can read in this process.
    // Root passes over the permission bits and would never see the refusal.
    if (::geteuid() != 0) {
        return read();
    }
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return "(no pipe)";
    }
    // Root once given up cannot be taken back, so a child process gives it up and the test keeps
    // its rights for the chmod calls and the clean-up.
    const pid_t child = ::fork();
    // The child ends with _exit, so it neither returns into the test runner nor runs its exit
    // handlers.
    if (child == 0) {
        ::close(pipe[0]);
        // The group goes first: once the user is no longer root, setgid would be refused.
        std::string said = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? read() : "(not another user)";
        (void)!::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[512];
    // Ends when read gives 0, which happens only after every writing end is closed, hence the
    // parent's own close above. Reading comes before waitpid, since a child with more to say than
    // the pipe holds would block while the parent waited for it.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

TEST(ClassFileReading, AnExportThatCannotBeOpenedSaysTheSystemsReasonForEachOfItsTwoFiles)
{
    TemporaryFolder folder;
    const fs::path sessions = writeExport(folder.path(), 1);
    // For the other user to reach the files (the history written for the export made its folder the owner's alone).
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path questions = folder / "Quorbel questions x.csv";
    // Gives its finding as text, because it may run in the forked child, where a failed check
    // would be recorded in the child's memory and lost. "(read)" stands for anything but a single
    // refusal with no file read.
    const auto refusal = [&] {
        std::atomic<bool> cancel{false};
        const ClassFilesRead read = readClassFiles({{}, {sessions}}, cancel, [](double) {});
        return read.refused.size() == 1 && read.files.empty() ? english(read.refused[0]) : std::string("(read)");
    };
    ::chmod(sessions.c_str(), 0);
    // The refusal names the sessions file alone. Its mode is put back afterwards, so that the next
    // reading can fail only at the questions file.
    EXPECT_EQ(asAnotherUser(refusal), sessions.string() + ": Permission denied");
    ::chmod(sessions.c_str(), 0644);
    ::chmod(questions.c_str(), 0);
    EXPECT_EQ(asAnotherUser(refusal),
              sessions.string() + ": its questions file cannot be read: " + questions.string() + ": Permission denied");
}

TEST(ClassFileReading, ACancelledReadingReadsNothing)
{
    TemporaryFolder folder;
    writeHistory(folder / "a.sqlite", 2);
    const fs::path exported = writeExport(folder.path(), 2);
    const std::atomic<bool> cancel{true};
    const ClassFilesRead read = readWithin({folder / "own.sqlite", {folder / "a.sqlite", exported}}, {}, &cancel);
    // Tells this empty result from that of a request in which there was nothing to read.
    EXPECT_TRUE(read.cancelled);
    EXPECT_TRUE(read.files.empty());
    EXPECT_TRUE(read.refused.empty());
}

// A class's files are read on several threads at once: what each gave stands in the order asked, a refusal among
// them at its place, and the collection keeps of two equally complete copies the one of the file asked for first.
TEST(ClassFileReading, ManyFilesReadAtOnceStandInTheOrderAskedWithARefusalAtItsPlace)
{
    TemporaryFolder folder;
    std::vector<fs::path> files;
    for (int k = 0; k < 12; ++k) {
        files.push_back(folder / ("pupil-" + std::to_string(k) + ".sqlite"));
        writeHistory(files.back(), k + 1); // session s stands in every file from the s-th on
    }
    const fs::path broken = folder / "broken.sqlite";
    writeFile(broken, std::string(4096, 'x'));
    std::vector<fs::path> asked = files;
    // Lands before pupil-5. In the result the refusal leaves no gap: files[5] is pupil-5 again,
    // which is why the loop below compares with `files` and not with `asked`.
    asked.insert(asked.begin() + 5, broken);
    std::vector<double> shares;
    const std::atomic<bool> cancel{false};
    ClassFilesRead read = readClassFiles({{}, asked}, cancel, [&](double share) { shares.push_back(share); });
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(english(read.refused[0]), broken.string() + ": it is not a history file (not an SQLite database)");
    ASSERT_EQ(read.files.size(), files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        EXPECT_EQ(read.files[k].file, files[k]);
        EXPECT_EQ(read.files[k].historySessions.size(), k + 1);
    }
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back(), 1.0);

    HistoryCollection collection;
    collection.addFiles(std::move(read.files));
    // The files hold 1 + 2 + ... + 12 = 78 sessions, which come down to 12 different ones.
    ASSERT_EQ(collection.sessions().size(), files.size());
    for (const CollectedSession& session : collection.sessions()) {
        const std::size_t s = static_cast<std::size_t>(std::stoi(session.record.uuid.substr(7, 2)));
        // `source` is the index of the file a session was kept from. Session 3 stands in files 3
        // to 11, and the copy of file 3 has to win, whichever thread finished first.
        EXPECT_EQ(session.source, s) << session.record.uuid;
    }
}

// A cancel while the files are being read together: the reading ends soon, with nothing read and nothing refused.
TEST(ClassFileReading, ACancelWhileManyFilesAreReadReadsNothing)
{
    TemporaryFolder folder;
    std::vector<fs::path> files;
    for (int k = 0; k < 16; ++k) {
        files.push_back(folder / ("pupil-" + std::to_string(k) + ".sqlite"));
        writeHistory(files.back(), 20);
    }
    files.push_back(writeExport(folder.path(), 3));
    std::atomic<bool> cancel{false};
    int told = 0;
    // Raising the flag from the progress callback puts the cancel inside the reading on every run,
    // without relying on timing.
    const ClassFilesRead read = readClassFiles({{}, files}, cancel, [&](double) {
        ++told;
        cancel = true;
    });
    EXPECT_TRUE(read.cancelled);
    // Files that were already read when the cancel came are dropped as well.
    EXPECT_TRUE(read.files.empty());
    EXPECT_TRUE(read.refused.empty());
    EXPECT_GE(told, 1);
}

TEST(ClassFileReading, TheOwnHistoryIsBroughtUpToDateAndItsNoticesTakenAsTold)
{
    TemporaryFolder folder;
    const fs::path own = folder / "Quorbel" / "history.sqlite";
    fs::create_directories(own.parent_path());
    writeFile(own, std::string(8192, '\x7f')); // damaged: moved aside, and a new one begun, with a notice
    ClassFilesRead read = readWithin({own, {}});
    ASSERT_EQ(read.files.size(), 1u) << (read.refused.empty() ? "" : english(read.refused[0]));
    EXPECT_TRUE(read.files[0].historySessions.empty());
    ASSERT_EQ(read.notices.size(), 1u);
    EXPECT_NE(read.notices[0].find("moved aside"), std::string::npos);
    // The reading above has marked the notice as told, so this second one finds none.
    EXPECT_TRUE(readWithin({own, {}}).notices.empty()) << "told once";
}

TEST(ClassFileReading, TheOwnHistoryOnADiskThatCannotBeWrittenIsReadWithItsNoticesLeftForLater)
{
    TemporaryFolder folder;
    // Declared after the folder it uses, so it is destroyed before the folder is removed.
    const SmallDisk disk(folder.path(), "4m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const fs::path own = folder / "Quorbel" / "history.sqlite";
    writeHistory(own, 3);
    // The notice has to be stored while the disk can still be written.
    history::HistoryStore::openOwn(own, 0)->addNotice(5, "A session was left incomplete.");
    ASSERT_TRUE(disk.setReadOnly(true));
    // Twice, because a notice that cannot be marked as told must come again at the next reading.
    for (int time = 0; time < 2; ++time) {
        const ClassFilesRead read = readWithin({own, {}});
        ASSERT_EQ(read.files.size(), 1u) << (read.refused.empty() ? "" : english(read.refused[0]));
        EXPECT_EQ(read.files[0].historySessions.size(), 3u);
        EXPECT_EQ(read.notices, std::vector<std::string>{"A session was left incomplete."}) << "time " << time;
    }
    ASSERT_TRUE(disk.setReadOnly(false));
    // Told once more, and this time marked, since the disk takes writes again; only the reading
    // after it is silent.
    EXPECT_EQ(readWithin({own, {}}).notices.size(), 1u);
    EXPECT_TRUE(readWithin({own, {}}).notices.empty()) << "told, once it could be marked";
}

TEST(ClassFileReading, TheQuestionsFileOfASessionsFileIsNamedLikeIt)
{
    EXPECT_EQ(questionsFileOf("/a/Quorbel sessions 2026-03-02 1.csv"),
              fs::path("/a/Quorbel questions 2026-03-02 1.csv"));
    EXPECT_EQ(questionsFileOf("/a/class sessions.CSV"), fs::path("/a/class questions.CSV"));
    // Of the two matches in the name only the last changes, and the folder called "sessions" stays
    // as it is.
    EXPECT_EQ(questionsFileOf("/sessions/SESSIONS-sessions.csv"), fs::path("/sessions/SESSIONS-questions.csv"))
        << "the last, in the name only";
    EXPECT_EQ(questionsFileOf("/a/Sessions.csv"), fs::path("/a/Questions.csv"));
    // The folder's name does not count, so there is no result at all.
    EXPECT_FALSE(questionsFileOf("/sessions/class.csv"));
}

TEST(HistoryCollection, OfTwoEquallyCompleteCopiesTheOneAddedFirstIsKept)
{
    TemporaryFolder folder;
    writeHistory(folder / "first.sqlite", 1);
    writeHistory(folder / "second.sqlite", 1);
    HistoryCollection collection;
    collection.addHistory(history::HistoryReader::open(folder / "first.sqlite"));
    collection.addHistory(history::HistoryReader::open(folder / "second.sqlite"));
    // Both files hold the same session, so the second adds nothing to the list.
    ASSERT_EQ(collection.sessions().size(), 1u);
    EXPECT_EQ(collection.sessions()[0].source, 0u);
}

} // namespace
} // namespace quorbel::progress

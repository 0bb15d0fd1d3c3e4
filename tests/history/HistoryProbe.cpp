// Works on a history file beside a test, as another program would:
//   history_probe whole-sessions FILE      writes whole sessions of 50 questions, one transaction each, until killed;
//                                          says "begin N" before and "commit N" after each
//   history_probe hold-lock FILE MS        holds the file's write lock for MS milliseconds ("locked", "released")
//   history_probe record FILE N            records N sessions through the recorder and its writer thread, as the
//                                          quiz does, and ends ("recorded", then "recovered N": the steps of pending
//                                          files it wrote)
//   history_probe record-as FILE UID       as the user UID, writes one whole session into the history ("recorded")
//   history_probe begin-session FILE       records the first two questions of a session of ten through the writer
//                                          ("begun"), then waits to be killed
#include "history/HistoryStore.h"
#include "history/HistoryWriter.h"
#include "history/SessionRecorder.h"
#include "history/Sqlite.h"
#include "history/SystemWallClock.h"
#include "history/Uuid.h"

#include "HistoryTestSupport.h"

#include <cstdio>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using namespace quorbel;
using namespace quorbel::history;

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int wholeSessions(const char* file)
{
    const auto store = HistoryStore::openOwn(file, wallTimeNow());
    for (long n = 1;; ++n) {
        const auto events = history::testing::wholeSession(newUuid(), n, 50);
        say("begin " + std::to_string(n));
        store->apply(events);
        say("commit " + std::to_string(n));
    }
}

int holdLock(const char* file, int ms)
{
    const auto store = HistoryStore::openOwn(file, wallTimeNow());
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadWrite);
    database.execute("BEGIN IMMEDIATE");
    database.execute("INSERT INTO notices (at, text) VALUES (0, 'held')");
    say("locked");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    database.execute("ROLLBACK");
    say("released");
    return 0;
}

// A session of ten questions begun, its first `questions` each answered right after 700 ms.
void playQuestions(SessionRecorder& recorder, history::testing::ManualSteadyClock& steadyClock, int questions)
{
    OperationFlags operations;
    operations[1] = 1;
    recorder.sessionStarted({1, 9, 10}, operations);
    for (int n = 1; n <= questions; ++n) {
        const PoolRow row = history::testing::problemNumber(n);
        recorder.questionShown(n, row, row.choices, Answer::A);
        steadyClock.advance(std::chrono::milliseconds(700));
        recorder.answerPicked(Answer::A);
        recorder.nextQuestionChosen();
    }
}

int record(const char* file, int sessions)
{
    SystemWallClock wallClock;
    history::testing::ManualSteadyClock steadyClock;
    std::size_t recovered = 0;
    {
        HistoryWriter writer({.file = file, .retryAfter = std::chrono::milliseconds(20)});
        SessionRecorder recorder(writer, steadyClock, wallClock);
        for (int s = 0; s < sessions; ++s) {
            playQuestions(recorder, steadyClock, 10);
            recorder.sessionFinished({10, 10, "100.00%", 'A', std::chrono::seconds(7)});
            // Spread over a while, so that the two programs' transactions interleave.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!writer.waitUntilWritten(std::chrono::seconds(20))) {
            say("not written: " + writer.status().lastFailure);
            return 1;
        }
        recovered = writer.status().recovered;
    }
    say("recorded");
    say("recovered " + std::to_string(recovered));
    return 0;
}

int recordAs(const char* file, uid_t user)
{
    if (::setgid(user) != 0 || ::setuid(user) != 0) {
        say("cannot become user " + std::to_string(user));
        return 1;
    }
    HistoryStore::openOwn(file, wallTimeNow())->apply(history::testing::wholeSession(newUuid(), wallTimeNow(), 2));
    say("recorded");
    return 0;
}

int beginSession(const char* file)
{
    SystemWallClock wallClock;
    history::testing::ManualSteadyClock steadyClock;
    HistoryWriter writer({.file = file});
    SessionRecorder recorder(writer, steadyClock, wallClock);
    playQuestions(recorder, steadyClock, 2);
    if (!writer.waitUntilWritten(std::chrono::seconds(20))) {
        say("not written: " + writer.status().lastFailure);
        return 1;
    }
    say("begun");
    for (;;) {
        ::pause();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive the test
    const std::string mode = argc > 2 ? argv[1] : "";
    try {
        if (mode == "whole-sessions") {
            return wholeSessions(argv[2]);
        }
        if (mode == "hold-lock" && argc > 3) {
            return holdLock(argv[2], std::stoi(argv[3]));
        }
        if (mode == "record" && argc > 3) {
            return record(argv[2], std::stoi(argv[3]));
        }
        if (mode == "begin-session") {
            return beginSession(argv[2]);
        }
        if (mode == "record-as" && argc > 3) {
            return recordAs(argv[2], static_cast<uid_t>(std::stoul(argv[3])));
        }
    } catch (const std::exception& failure) {
        say(std::string("failed: ") + failure.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: history_probe whole-sessions|hold-lock|record|record-as|begin-session FILE [MS|N|UID]\n");
    return 2;
}

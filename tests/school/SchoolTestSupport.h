#pragma once

#include "history/Uuid.h"
#include "school/ConnectionTarget.h"
#include "school/IUnsentSessions.h"
#include "school/SchoolAdministration.h"
#include "school/ServerConnection.h"
#include "school/ServerSchema.h"

#include "PostgresServer.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quorbel::school::testing {

using quorbel::testing::PostgresServer;

// One server for the whole test program: started at the first test that wants it, stopped at the program's end.
inline PostgresServer& sharedServer()
{
    static PostgresServer server;
    return server;
}

// A session of `questions` questions of `operation` with operands (n, n + 1), every third first answered wrong at
// B and then right at A; finished with its results, left, or still running.
inline history::SessionWithQuestions makeSession(int questions, history::SessionOutcome outcome,
                                                 history::WallTimeMs start = 1772442000000,
                                                 Operation operation = Operation::Multiplication)
{
    history::SessionWithQuestions whole;
    history::SessionRecord& session = whole.session;
    session.uuid = history::newUuid();
    session.startedAt = start;
    session.settings = {1, 9, std::max(questions, 1)};
    session.operations[static_cast<int>(operation)] = 1;
    session.outcome = outcome;
    int right = 0;
    for (int n = 1; n <= questions; ++n) {
        history::QuestionRecord question;
        question.number = n;
        question.sentence = "Question " + std::to_string(n) + " with \"quotes\", a back\\slash and ünïcödé";
        question.operation = operation;
        question.operandA = n;
        question.operandB = n + 1;
        question.correctAnswer = n * (n + 1);
        question.offered = {question.correctAnswer, question.correctAnswer + 1, question.correctAnswer + 2,
                            question.correctAnswer + 3};
        question.correctPosition = 1;
        if (n % 3 == 0) {
            question.picks.push_back({2, question.correctAnswer + 1, false, 2100 + n});
        } else {
            ++right;
        }
        question.picks.push_back({1, question.correctAnswer, true, 1500 + 10 * n});
        question.nextChosenMs = 3000 + n;
        whole.questions.push_back(question);
    }
    if (outcome != history::SessionOutcome::Running) {
        session.endedAt = start + 60000;
    }
    if (outcome == history::SessionOutcome::Finished) {
        session.questionCount = questions;
        session.rightFirstTry = right;
        session.percentage = std::to_string(questions == 0 ? 0 : 100 * right / questions) + "%";
        session.grade = "B";
        session.elapsedMs = 55000;
    }
    session.questionsRecorded = questions;
    for (const history::QuestionRecord& question : whole.questions) {
        history::OperationTally& tally = history::tallyOf(session, question.operation);
        ++tally.asked;
        ++tally.picked;
        tally.firstPickRight += question.firstPickRight() ? 1 : 0;
        tally.firstPickMsSum += question.picks.front().msSinceShown;
    }
    return whole;
}

// The local record of what was sent, in memory, as the history's table will keep it: the sessions with the copy sent
// of each. It can fail its next marks (a crash after the server's commit) and run a step before it hands a batch.
class InMemoryUnsentSessions final : public IUnsentSessions {
public:
    void add(OutgoingSession session)
    {
        std::lock_guard lock(mutex_);
        const std::string uuid = session.session.session.uuid;
        sessions_[uuid] = std::move(session);
        order_.erase(std::remove(order_.begin(), order_.end(), uuid), order_.end());
        order_.push_back(uuid);
    }

    std::vector<OutgoingSession> unsent(std::size_t most, history::WallTimeMs now) override
    {
        std::function<void(int)> hook;
        int call = 0;
        {
            std::lock_guard lock(mutex_);
            hook = beforeBatch_;
            call = ++calls_;
        }
        if (hook) {
            hook(call);
        }
        std::lock_guard lock(mutex_);
        std::vector<OutgoingSession> batch;
        for (const std::string& uuid : order_) {
            const OutgoingSession& session = sessions_.at(uuid);
            const history::SessionRecord& record = session.session.session;
            const bool ended = record.outcome != history::SessionOutcome::Running ||
                               record.startedAt < now - std::chrono::milliseconds(unfinishedSentAfter).count();
            const auto sent = sent_.find(uuid);
            if (ended && (sent == sent_.end() || moreComplete(completenessOf(session.session), sent->second))) {
                batch.push_back(session);
                if (batch.size() == most) {
                    break;
                }
            }
        }
        return batch;
    }

    void markSent(const std::vector<SentCopy>& sent) override
    {
        std::lock_guard lock(mutex_);
        if (marksToFail_ > 0) {
            --marksToFail_;
            throw std::runtime_error("the history is locked by another program");
        }
        for (const SentCopy& copy : sent) {
            sent_[copy.uuid] = copy.completeness;
        }
        ++marks_;
        changed_.notify_all();
    }

    // Sent when every session that is to be sent has its copy as complete as it is now.
    bool waitUntilAllSent(std::chrono::milliseconds timeout, std::size_t count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] {
            std::size_t sent = 0;
            for (const auto& [uuid, session] : sessions_) {
                const auto found = sent_.find(uuid);
                if (found != sent_.end() && !moreComplete(completenessOf(session.session), found->second)) {
                    ++sent;
                }
            }
            return sent >= count;
        });
    }

    void failNextMarks(int count)
    {
        std::lock_guard lock(mutex_);
        marksToFail_ = count;
    }
    void beforeEachBatch(std::function<void(int call)> hook)
    {
        std::lock_guard lock(mutex_);
        beforeBatch_ = std::move(hook);
    }
    int marks() const
    {
        std::lock_guard lock(mutex_);
        return marks_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, OutgoingSession> sessions_;
    std::vector<std::string> order_;
    std::map<std::string, Completeness> sent_;
    int marksToFail_ = 0;
    int marks_ = 0;
    int calls_ = 0;
    std::function<void(int)> beforeBatch_;
};

// A database of the test's own on the shared server, set up for Quorbel, with its classes, pupils and teachers made
// by the administrator's commands, each login with a password in a password file of the test's.
class SchoolDatabase {
public:
    SchoolDatabase()
    {
        static int count = 0;
        name_ = "school" + std::to_string(++count);
        auto admin = administrator("postgres");
        admin->runScript("CREATE DATABASE " + name_);
        auto own = administrator(name_);
        setUpServer(*own);
    }

    static PostgresServer& server() { return sharedServer(); }

    const std::string& name() const { return name_; }

    std::unique_ptr<ServerConnection> administrator(const std::string& database) const
    {
        return ServerConnection::openAdministration(server().administratorAddress(database), {},
                                                    std::chrono::seconds(60));
    }
    std::unique_ptr<ServerConnection> administrator() const { return administrator(name_); }

    // Roles belong to the server, so each test's are named after its database.
    std::string login(const std::string& who) const { return name_ + "_" + who; }

    void addClass(const std::string& name) const
    {
        auto admin = administrator();
        SchoolAdministration(*admin).addClass(name);
    }
    std::string addPupil(const std::string& who, const std::string& className)
    {
        auto admin = administrator();
        SchoolAdministration(*admin).addPupil(login(who), className, passwordOf(who));
        return login(who);
    }
    std::string addTeacher(const std::string& who, const std::vector<std::string>& classes)
    {
        auto admin = administrator();
        SchoolAdministration administration(*admin);
        administration.addTeacher(login(who), passwordOf(who));
        for (const std::string& name : classes) {
            administration.giveClass(login(who), name);
        }
        return login(who);
    }

    // The pupil's or teacher's connection, as its program makes it from the school setting and its own password file.
    ConnectionTarget target(const std::string& who) const
    {
        ConnectionTarget target;
        target.host = PostgresServer::hostName;
        target.port = server().port();
        target.database = name_;
        target.caCertificate = server().caCertificate();
        target.user = login(who);
        target.passwordFile = passwordFile(who);
        target.connectTimeout = std::chrono::seconds(20);
        target.statementTimeout = std::chrono::seconds(20);
        return target;
    }
    std::unique_ptr<ServerConnection> connect(const std::string& who) const
    {
        return ServerConnection::open(target(who));
    }

    // The password file of one login, 0600 as libpq wants it: `*:*:*:login:password`.
    std::filesystem::path passwordFile(const std::string& who) const { return folder_.path() / (who + ".pgpass"); }
    void writePasswordFile(const std::string& who, const std::string& password) const
    {
        const auto file = passwordFile(who);
        std::ofstream(file, std::ios::trunc) << "*:*:*:" << login(who) << ":" << password << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    std::string passwordOf(const std::string& who)
    {
        const std::string password = "pw-" + who + "-" + name_;
        writePasswordFile(who, password);
        return password;
    }

    long long count(const std::string& sql) const
    {
        auto admin = administrator();
        return admin->run(sql).integer(0, 0);
    }

private:
    std::string name_;
    quorbel::testing::TemporaryFolder folder_;
};

// Skips the test, with the reason, when no PostgreSQL can run on this machine; fails it when one should and does not.
#define QUORBEL_NEEDS_POSTGRES()                                                                                       \
    do {                                                                                                               \
        if (const auto why = quorbel::testing::PostgresServer::unavailable()) {                                        \
            GTEST_SKIP() << *why;                                                                                      \
        }                                                                                                              \
        ASSERT_TRUE(quorbel::school::testing::sharedServer().isReady())                                                \
            << quorbel::school::testing::sharedServer().failure();                                                     \
    } while (false)

} // namespace quorbel::school::testing

namespace quorbel::school::testing {

// A test with a database of its own, set up for Quorbel.
class SchoolServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QUORBEL_NEEDS_POSTGRES();
        database_.emplace();
    }

    SchoolDatabase& school() { return *database_; }

    // The sessions as the child's program hands them on: with the child's name.
    static std::vector<OutgoingSession> outgoing(const std::vector<history::SessionWithQuestions>& sessions,
                                                 const std::string& child)
    {
        std::vector<OutgoingSession> all;
        for (const auto& session : sessions) {
            all.push_back({session, child});
        }
        return all;
    }

private:
    std::optional<SchoolDatabase> database_;
};

} // namespace quorbel::school::testing

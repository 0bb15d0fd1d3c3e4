// The school's server with a school year of 300 pupils: 200 sessions of 50 questions each (60,000 sessions, 3 million
// questions), in 12 classes of 25, on a private PostgreSQL whose data is kept in /tmp/quorbel-bench-school between
// runs (it is loaded once, by COPY, in about a minute):
// - the teacher's views of a class (5,000 sessions, 250,000 questions): the class table, the facts, the sessions
//   list, one child's facts, a month's class table; each query's plan is printed once;
// - what telling the sender that sessions were written costs the calling thread (the quiz's user-interface thread);
// - 30 machines sending 5 sessions each at once, until all are stored.
#include "history/Uuid.h"
#include "school/AdminCommand.h"
#include "school/SchoolAdministration.h"
#include "school/SchoolReader.h"
#include "school/SchoolSender.h"
#include "school/ServerConnection.h"
#include "school/ServerSchema.h"

#include "PostgresServer.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace quorbel::school::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The kept data depends on these numbers but is loaded only once, so a change to them needs a new
// loadedMark as well; otherwise the old year stays in the folder while the code calculates with
// the new values.
constexpr int pupils = 300;
// Has to divide pupils without remainder: load() adds pupils / pupilsPerClass classes, and with
// 310 pupils className(300) would name a Class 13 that was not added.
constexpr int pupilsPerClass = 25;
constexpr int sessionsPerPupil = 200;
constexpr int questionsPerSession = 50;
constexpr int senders = 30;
constexpr const char* database = "quorbel";
constexpr const char* loadedMark = "loaded-3"; // the data's layout: a new one loads anew
// The first Monday of a school year.
constexpr history::WallTimeMs yearStart = 1788163200000;

// Holds the password file and the loaded mark beside the server's data. Deleting it makes the next
// run load the year again.
const std::filesystem::path folder = "/tmp/quorbel-bench-school";

// Pupils count from 0, so the roles run from pupil000 to pupil299.
std::string pupilName(int pupil)
{
    char name[16];
    std::snprintf(name, sizeof name, "pupil%03d", pupil);
    return name;
}
// Machines count from 1, unlike pupils: machine01 to machine30.
std::string senderName(int sender)
{
    char name[16];
    std::snprintf(name, sizeof name, "machine%02d", sender);
    return name;
}
std::string className(int pupil)
{
    // Integer division puts pupils 0 to 24 in Class 1, 25 to 49 in Class 2 and 275 to 299 in Class
    // 12, the same names that load() adds.
    return "Class " + std::to_string(pupil / pupilsPerClass + 1);
}
// Derived from the role's name, so that the roles made in load() and the password file written at
// each start agree without storing anything. Changing the rule needs a new load, since kept roles
// keep their old passwords.
std::string passwordOf(const std::string& role)
{
    return "bench-" + role;
}

// A UUID of its own for each pupil's k-th session, the same at every load.
std::string sessionUuid(int pupil, int k)
{
    // The text has 36 characters and its end mark. Pupil 3's session 100 becomes
    // 00000003-0000-4000-8000-000000000064, which lets a benchmark ask for a session without
    // looking it up.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", static_cast<unsigned>(pupil),
                  static_cast<unsigned>(k));
    return text;
}

std::string timestamp(history::WallTimeMs at)
{
    const std::time_t seconds = static_cast<std::time_t>(at / 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[96];
    // The milliseconds are what the division by 1000 dropped: 61,250 ms gives second 1 of the
    // minute and .250. The +00 states UTC, so the server's own time zone doesn't shift the moment.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d+00", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(at % 1000));
    return text;
}

// The year of one pupil, as COPY rows of the sessions and of their questions: practice four or five times a week,
// the four operations, facts of 1 to 10 of which some are hard for this pupil, a first pick that gets better over the
// year.
void pupilsYear(int pupil, long long firstSessionId, int classId, std::string& sessions, std::string& questions)
{
    // Seeded by the pupil alone. load() calls this function twice for each pupil, once for the
    // session rows and once for the question rows, and only the same draws in both calls make the
    // sessions' tallies agree with their questions.
    std::mt19937 random(static_cast<unsigned>(pupil) * 7919u + 17u);
    std::uniform_int_distribution<int> operand(1, 10);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> operationOf(1, 4);
    const std::string role = pupilName(pupil);
    const std::string child = "Child " + std::to_string(pupil);
    for (int k = 0; k < sessionsPerPupil; ++k) {
        // Sessions lie about 36 hours apart, so the last of the 200 starts some 299 days after
        // yearStart; the pupils are staggered by 61 seconds. The LL matters: from k = 17 on the
        // product no longer fits in 32 bits.
        const history::WallTimeMs start = yearStart + k * 130'000'000LL + pupil * 61'000LL;
        // Used in the question rows only. The session rows carry no id, because the server numbers
        // them itself.
        const long long id = firstSessionId + k;
        std::array<int, 4> asked{}, right{}, answered{};
        std::array<long long, 4> times{};
        int rightTotal = 0;
        long long msTotal = 0;
        for (int n = 1; n <= questionsPerSession; ++n) {
            const int operation = operationOf(random);
            const int a = operand(random);
            const int b = operand(random);
            // Which facts are hard differs from pupil to pupil but stays the same all year. For a
            // = 3 and b = 2 the sum is 27 + pupil, so the fact is hard for pupils 0, 9, 18 and so
            // on.
            const bool hard = (a * 7 + b * 3 + pupil) % 9 == 0;
            // In whole percent, rising by 0 to 24 over the year: a hard fact goes from 30 to 54,
            // another from 70 to 94. The multiplication comes before the division, or the integer
            // quotient would be 0 all year.
            const int chance = (hard ? 30 : 70) + 25 * k / sessionsPerPupil;
            const bool firstRight = percent(random) < chance;
            // From 1.2 to 7.14 seconds, and 2.5 seconds more for a hard fact.
            const long long firstMs = 1200 + 60 * percent(random) + (hard ? 2500 : 0);
            const int correct = operation == 1 ? a + b : operation == 2 ? a * b - a : operation == 3 ? a * b : a;
            // Operations count from 1, the tallies from 0.
            const std::size_t index = static_cast<std::size_t>(operation - 1);
            ++asked[index];
            // Counted for each question, right or not, because a wrong first pick is followed by
            // the right one.
            ++answered[index];
            right[index] += firstRight ? 1 : 0;
            times[index] += firstMs;
            rightTotal += firstRight ? 1 : 0;
            msTotal += firstMs;
            // One line in COPY's text format: tabs between columns, in the order of the column
            // list in load(), and arrays in braces. The right answer is offered at position 1.
            // With 12 correct, 12 to 15 are offered; a miss is written as positions {2,1}, values
            // {13,12}, right {f,t}, the second pick 1.5 seconds after the first. The texts hold no
            // tab, backslash or line break, so nothing is escaped.
            questions +=
                std::to_string(id) + '\t' + std::to_string(n) + '\t' + role + '\t' + std::to_string(classId) + '\t' +
                timestamp(start) + "\tPatty counted " + std::to_string(a) + " lobsters. Beth counted " +
                std::to_string(b) + " lobsters. What do they make together?\t" + std::to_string(operation) + '\t' +
                std::to_string(a) + '\t' + std::to_string(b) + '\t' + std::to_string(correct) + "\t{" +
                std::to_string(correct) + ',' + std::to_string(correct + 1) + ',' + std::to_string(correct + 2) + ',' +
                std::to_string(correct + 3) + "}\t1\t" +
                (firstRight ? "{1}\t{" + std::to_string(correct) + "}\t{t}\t{" + std::to_string(firstMs) + "}"
                            : "{2,1}\t{" + std::to_string(correct + 1) + ',' + std::to_string(correct) + "}\t{f,t}\t{" +
                                  std::to_string(firstMs) + ',' + std::to_string(firstMs + 1500) + "}") +
                '\t' + (firstRight ? "t" : "f") + '\t' + std::to_string(firstMs) + '\t' +
                std::to_string(firstMs + 2000) + "\tf\n";
        }
        // Writes the four tallies as a PostgreSQL array, such as {12,13,11,14}.
        const auto array = [](const auto& values) {
            return "{" + std::to_string(values[0]) + "," + std::to_string(values[1]) + "," + std::to_string(values[2]) +
                   "," + std::to_string(values[3]) + "}";
        };
        // Also in the order of its column list in load(). The percentage is twice the right
        // answers because a session has 50 questions (40 right give 80%); that factor and the
        // literal 50s go with questionsPerSession. The certificate name is an empty text, not
        // null, which COPY would want as \N.
        sessions += sessionUuid(pupil, k) + '\t' + role + '\t' + std::to_string(classId) + '\t' + child + '\t' +
                    timestamp(start) + '\t' + timestamp(start + 420'000) + "\t1\t10\t50\t15\tfinished\t\t50\t" +
                    std::to_string(rightTotal) + '\t' + std::to_string(rightTotal * 2) + "%\tB\t420000\t50\t50\t" +
                    std::to_string(rightTotal) + '\t' + std::to_string(msTotal) + '\t' + array(asked) + '\t' +
                    array(right) + '\t' + array(answered) + '\t' + array(times) + '\n';
    }
}

void writePasswordFile(const std::filesystem::path& file, const std::vector<std::string>& roles)
{
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& role : roles) {
        // The fields are host, port, database, user and password. The stars match any server, so
        // the file still fits when the port is another one.
        out << "*:*:*:" << role << ":" << passwordOf(role) << "\n";
    }
    // Closed first, so that the lines are on their way to the file before its mode changes. libpq
    // ignores a password file that group or others may read, hence the 0600 below.
    out.close();
    ::chmod(file.c_str(), 0600);
}

// The server, with the school year loaded once into its kept folder.
class BenchServer {
public:
    BenchServer() : server_({"shared_buffers = 512MB", "max_connections = 200"}, folder)
    {
        // Nothing can be measured without a server, so the whole program ends here, not just one
        // benchmark.
        if (!server_.isReady()) {
            std::cerr << "No server: " << server_.failure() << "\n";
            std::exit(1);
        }
        // Each role that target() is asked for has to be in this list, since its password is found
        // through the file alone.
        std::vector<std::string> roles{"teacher01"};
        for (int pupil = 0; pupil < pupils; ++pupil) {
            roles.push_back(pupilName(pupil));
        }
        for (int sender = 1; sender <= senders; ++sender) {
            roles.push_back(senderName(sender));
        }
        writePasswordFile(passwordFile(), roles);
        if (!std::filesystem::exists(folder / loadedMark)) {
            load();
            // Written after load() has returned. A load that was broken off leaves no mark, and
            // the next run starts again from an empty database.
            std::ofstream(folder / loadedMark) << "loaded\n";
        }
        // A year loaded at an earlier version of the schema is brought up to date (its indexes), as a school's is.
        setUpServer(*administrator());
    }

    std::filesystem::path passwordFile() const { return folder / "roles.pgpass"; }

    // How a teacher, pupil or sender reaches the server. The password isn't part of it: the target
    // names the role and the file that holds the role's line.
    ConnectionTarget target(const std::string& role) const
    {
        ConnectionTarget target;
        target.host = quorbel::testing::PostgresServer::hostName;
        target.port = server_.port();
        target.database = database;
        target.caCertificate = server_.caCertificate();
        target.user = role;
        target.passwordFile = passwordFile();
        target.connectTimeout = 20s;
        target.statementTimeout = 20s;
        return target;
    }

    // A new connection at each call, owned by the caller. The name is a parameter because the
    // benchmark's database can't be dropped or created from inside itself.
    std::unique_ptr<ServerConnection> administrator(const std::string& name = database) const
    {
        return ServerConnection::openAdministration(server_.administratorAddress(name), {}, std::chrono::minutes(30));
    }

private:
    void load()
    {
        const auto started = Clock::now();
        std::cerr << "Loading a school year into " << folder << " once...\n";
        {
            auto postgres = administrator("postgres");
            // Dropped and created by two separate calls, from the server's own postgres database:
            // PostgreSQL refuses DROP DATABASE inside a transaction block, and several statements
            // sent together count as one. IF EXISTS covers the very first load.
            postgres->runScript(std::string("DROP DATABASE IF EXISTS ") + database);
            postgres->runScript(std::string("CREATE DATABASE ") + database);
        }
        auto admin = administrator();
        setUpServer(*admin);
        SchoolAdministration administration(*admin);
        // The classes come before the pupils, because a pupil is added to a class by its name.
        for (int number = 1; number <= pupils / pupilsPerClass; ++number) {
            administration.addClass("Class " + std::to_string(number));
        }
        // The sending machines get a class of their own, so that their sessions can be deleted
        // between rounds without touching the school year.
        administration.addClass("Senders");
        for (int pupil = 0; pupil < pupils; ++pupil) {
            administration.addPupil(pupilName(pupil), className(pupil), passwordOf(pupilName(pupil)));
        }
        for (int sender = 1; sender <= senders; ++sender) {
            administration.addPupil(senderName(sender), "Senders", passwordOf(senderName(sender)));
        }
        administration.addTeacher("teacher01", passwordOf("teacher01"));
        administration.giveClass("teacher01", "Class 1");
        administration.giveClass("teacher01", "Senders");
        // One entry for each pupil, not each class. The ids are read back from the server and not
        // assumed to be 1 to 12.
        std::vector<int> classIds;
        for (int pupil = 0; pupil < pupils; ++pupil) {
            classIds.push_back(static_cast<int>(
                admin->run("SELECT id FROM quorbel.classes WHERE name = $1", {className(pupil)}).integer(0, 0)));
        }
        const auto classIdOf = [&](int pupil) { return classIds[static_cast<std::size_t>(pupil)]; };

        // The administrator is the server's superuser: the questions' foreign key is checked once at the end, not
        // row by row.
        admin->run("SET session_replication_role = replica");
        int pupil = 0;
        // The callback adds one pupil's 200 rows at a time and returns false once none are left,
        // so the whole year is never held in memory as one text.
        admin->copyIn("COPY quorbel.sessions (uuid, pupil, class_id, child, started_at, ended_at, smallest, largest, "
                      "problems, operations, outcome, certificate_name, question_count, right_first_try, "
                      "percentage, grade, elapsed_ms, questions_recorded, answered, first_pick_right, "
                      "first_pick_ms_sum, tally_asked, tally_right, tally_answered, tally_ms) FROM STDIN",
                      [&](std::string& chunk) {
                          if (pupil == pupils) {
                              return false;
                          }
                          std::string ignored;
                          // The first id is 0 because it would show only in the question rows,
                          // which are thrown away here.
                          pupilsYear(pupil, 0, classIdOf(pupil), chunk, ignored);
                          ++pupil;
                          return true;
                      });
        // The identities were handed out in the order copied, from 1.
        if (admin->run("SELECT min(id), max(id) FROM quorbel.sessions").integer(0, 1) !=
            static_cast<long long>(pupils) * sessionsPerPupil) {
            std::cerr << "The sessions were not numbered as copied\n";
            std::exit(1);
        }
        pupil = 0;
        admin->copyIn("COPY quorbel.questions (session_id, number, pupil, class_id, started_at, sentence, operation, "
                      "operand_a, operand_b, correct_answer, offered, correct_position, pick_positions, pick_values, "
                      "pick_right, pick_ms, first_pick_right, first_pick_ms, next_ms, passed) FROM STDIN",
                      [&](std::string& chunk) {
                          if (pupil == pupils) {
                              return false;
                          }
                          std::string ignored;
                          // Pupil 0 owns the ids 1 to 200, pupil 2 the ids 401 to 600. This time
                          // the session rows are the ones thrown away.
                          pupilsYear(pupil, 1 + static_cast<long long>(pupil) * sessionsPerPupil, classIdOf(pupil),
                                     ignored, chunk);
                          ++pupil;
                          return true;
                      });
        // Back to the normal setting, so that foreign keys are checked again for what this
        // connection does later.
        admin->run("SET session_replication_role = origin");
        // Stands in for the foreign key checks skipped during the copy. Pupil, class and start are
        // compared as well as the id, since each question row repeats them from its session.
        const long long orphans = admin
                                      ->run("SELECT count(*) FROM quorbel.questions q WHERE NOT EXISTS "
                                            "(SELECT 1 FROM quorbel.sessions s WHERE s.id = q.session_id "
                                            "AND s.pupil = q.pupil AND s.class_id = q.class_id "
                                            "AND s.started_at = q.started_at)")
                                      .integer(0, 0);
        if (orphans != 0) {
            std::cerr << orphans << " questions belong to no session\n";
            std::exit(1);
        }
        // Gives the planner its statistics and marks the pages as visible to all before anything
        // is measured; without it the first readings could come from poor plans.
        admin->runScript("VACUUM ANALYZE");
        std::cerr << "Loaded in " << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count()
                  << " s\n";
    }

    quorbel::testing::PostgresServer server_;
};

// Built at the first call and shared by the benchmarks. The library may run a benchmark function
// several times to settle its iterations, and each run has to find the same server. The first call
// can include the load, so it belongs outside a timed loop.
BenchServer& benchServer()
{
    static BenchServer server;
    return server;
}

// The three empty values leave the child, the beginning and the end of the period open.
const ClassQuery wholeClass{"Class 1", std::nullopt, std::nullopt, std::nullopt};

void printPlans()
{
    // Kept between calls because each teacher benchmark comes through here, and more than once.
    static bool printed = false;
    if (printed) {
        return;
    }
    printed = true;
    auto teacher = ServerConnection::open(benchServer().target("teacher01"));
    const SchoolReader reader(benchServer().target("teacher01"));
    const int classId =
        static_cast<int>(teacher->run("SELECT id FROM quorbel.classes WHERE name = 'Class 1'").integer(0, 0));
    for (const auto& statement : reader.statements(wholeClass, classId)) {
        // ANALYZE really runs the statement, so the plan shows true times and row counts. It runs
        // in the teacher's role with the reader's own SQL and parameters.
        const QueryResult plan = teacher->run("EXPLAIN (ANALYZE, BUFFERS) " + statement.sql, statement.parameters);
        for (int row = 0; row < plan.rows(); ++row) {
            // Each row of the answer is one line of the plan. It goes to the error stream, apart
            // from the results on standard output.
            std::cerr << plan.text(row, 0) << "\n";
        }
        std::cerr << "\n";
    }
}

// The common frame of the teacher's benchmarks: read makes one call on the reader and returns how
// many rows came back. That number is reported, so an empty answer can't pass for a fast one.
template <typename Read>
void teacherReads(benchmark::State& state, Read read)
{
    printPlans();
    SchoolReader reader(benchServer().target("teacher01"));
    std::size_t rows = 0;
    rows = read(reader); // the connection made, before the time counts
    for (auto _ : state) {
        rows = read(reader);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void TeacherClassTable(benchmark::State& state)
{
    teacherReads(state, [](SchoolReader& reader) { return reader.children(wholeClass).size(); });
}
// Real time, because the work is done in the server's process, and the CPU time of this one would
// leave it out.
BENCHMARK(TeacherClassTable)->Unit(benchmark::kMillisecond)->UseRealTime();

void TeacherFactsView(benchmark::State& state)
{
    teacherReads(state, [](SchoolReader& reader) { return reader.facts(wholeClass).size(); });
}
BENCHMARK(TeacherFactsView)->Unit(benchmark::kMillisecond)->UseRealTime();

void TeacherSessionsList(benchmark::State& state)
{
    teacherReads(state, [](SchoolReader& reader) { return reader.sessions(wholeClass).size(); });
}
BENCHMARK(TeacherSessionsList)->Unit(benchmark::kMillisecond)->UseRealTime();

void TeacherOneChildsFacts(benchmark::State& state)
{
    teacherReads(state, [](SchoolReader& reader) {
        // Pupil 7 is in Class 1, the school class given to teacher01; an index from 25 on would
        // belong to another class.
        return reader.facts({"Class 1", pupilName(7), std::nullopt, std::nullopt}).size();
    });
}
BENCHMARK(TeacherOneChildsFacts)->Unit(benchmark::kMillisecond)->UseRealTime();

void TeacherClassTableOfAMonth(benchmark::State& state)
{
    teacherReads(state, [](SchoolReader& reader) {
        // Days 90 to 120 of the year. With a session about every 36 hours that is some 20 for each
        // child, about 500 of the class's 5,000.
        return reader.children({"Class 1", std::nullopt, yearStart + 90 * 86'400'000LL, yearStart + 120 * 86'400'000LL})
            .size();
    });
}
BENCHMARK(TeacherClassTableOfAMonth)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the window reads to make the class's fact table: every asking that counts, a school year's 250,000.
void TeacherClassAttempts(benchmark::State& state)
{
    teacherReads(state, [](SchoolReader& reader) { return reader.attempts(wholeClass).size(); });
}
BENCHMARK(TeacherClassAttempts)->Unit(benchmark::kMillisecond)->UseRealTime();

void TeacherOneSessionsQuestions(benchmark::State& state)
{
    // Both numbers count from 0: the fourth pupil's 101st session, built by the same rule that
    // load() used.
    teacherReads(state, [](SchoolReader& reader) { return reader.questionsOf(sessionUuid(3, 100)).size(); });
}
BENCHMARK(TeacherOneSessionsQuestions)->Unit(benchmark::kMillisecond)->UseRealTime();

// The local record of one machine: sessions to send, and a wait until all are sent.
class MachineRecord final : public IUnsentSessions {
public:
    // Wakes nobody, since the one wait is for an empty list and adding can't bring that about.
    void add(OutgoingSession session)
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(session));
    }
    // Hands out copies of the oldest sessions and removes none, so one that could not be stored is
    // still here for the next try. With 5 waiting, a most of 2 gives the first two and a most of
    // 10 gives all five. The time is not used.
    std::vector<OutgoingSession> unsent(std::size_t most, history::WallTimeMs) override
    {
        std::lock_guard lock(mutex_);
        return {waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(std::min(most, waiting_.size()))};
    }
    void markSent(const std::vector<SentCopy>& sent) override
    {
        std::lock_guard lock(mutex_);
        // Goes by number, not by identity: the sent sessions have to be the ones at the front, as
        // unsent() gave them out, and no more than are waiting. Sessions added meanwhile stand at
        // the back and are untouched.
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(sent.size()));
        changed_.notify_all();
    }
    bool waitUntilEmpty(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        // The condition is tested before the first wait, so a list emptied earlier returns true at
        // once. False means that the time ran out with sessions still waiting.
        return changed_.wait_for(lock, timeout, [&] { return waiting_.empty(); });
    }

private:
    // Guards waiting_, which the benchmark fills and watches while the sender takes from it.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<OutgoingSession> waiting_;
};

// A finished session of 50 multiplications, each right at the first pick. The operands follow from
// the start time, but the UUID is new at each call, so no two sessions share one.
history::SessionWithQuestions newSession(history::WallTimeMs start)
{
    std::mt19937 random(static_cast<unsigned>(start));
    history::SessionWithQuestions whole;
    whole.session.uuid = history::newUuid();
    whole.session.startedAt = start;
    whole.session.endedAt = start + 400'000;
    whole.session.settings = {1, 10, questionsPerSession};
    whole.session.operations[3] = 1;
    whole.session.outcome = history::SessionOutcome::Finished;
    whole.session.questionCount = questionsPerSession;
    whole.session.percentage = "80%";
    whole.session.grade = "B";
    for (int n = 1; n <= questionsPerSession; ++n) {
        history::QuestionRecord question;
        question.number = n;
        question.operation = Operation::Multiplication;
        question.operandA = static_cast<std::int32_t>(random() % 10 + 1);
        question.operandB = static_cast<std::int32_t>(random() % 10 + 1);
        question.correctAnswer = question.operandA * question.operandB;
        question.sentence = "Patty has " + std::to_string(question.operandA) + " bags of " +
                            std::to_string(question.operandB) + " apples. How many apples has she?";
        question.offered = {question.correctAnswer, question.correctAnswer + 1, question.correctAnswer + 2,
                            question.correctAnswer + 3};
        question.picks.push_back({1, question.correctAnswer, true, 1800});
        question.nextChosenMs = 2500;
        whole.questions.push_back(question);
    }
    whole.session.questionsRecorded = questionsPerSession;
    return whole;
}

// What the quiz's user-interface thread spends telling the sender that a session was written.
void SessionsWrittenOnTheCallingThread(benchmark::State& state)
{
    // Left empty, so the sender has no session to send and the call itself is what gets measured.
    auto record = std::make_shared<MachineRecord>();
    SchoolSender::Options options;
    options.target = benchServer().target(senderName(1));
    options.className = "Senders";
    SchoolSender sender(options, record);
    std::chrono::nanoseconds longest{0};
    for (auto _ : state) {
        const auto before = Clock::now();
        sender.sessionsWritten();
        // The library reports a mean, which would hide a single long stall; on a user-interface
        // thread that stall is what the child would notice.
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - before));
    }
    state.counters["longest_us"] = static_cast<double>(longest.count()) / 1000.0;
}
BENCHMARK(SessionsWrittenOnTheCallingThread)->Unit(benchmark::kMicrosecond);

// 30 machines, each with a new sender, 5 sessions of 50 questions waiting: from their start until all 150 are
// stored. Their sessions are deleted between the rounds.
void ThirtyMachinesSendingAtOnce(benchmark::State& state)
{
    auto admin = benchServer().administrator();
    // Day 300, just after the last loaded session. It runs on through all the rounds, so each new
    // session starts a second after the one before.
    history::WallTimeMs start = yearStart + 300 * 86'400'000LL;
    for (auto _ : state) {
        state.PauseTiming();
        // Done before each round and not after it: this also clears what an earlier run left in
        // the kept database, and the last round's sessions remain for the count at the end.
        admin->run("DELETE FROM quorbel.sessions WHERE class_id = (SELECT id FROM quorbel.classes "
                   "WHERE name = 'Senders')");
        std::vector<std::shared_ptr<MachineRecord>> records;
        for (int machine = 1; machine <= senders; ++machine) {
            records.push_back(std::make_shared<MachineRecord>());
            for (int k = 0; k < 5; ++k) {
                records.back()->add({newSession(start += 1000), senderName(machine)});
            }
        }
        state.ResumeTiming();
        std::vector<std::unique_ptr<SchoolSender>> machines;
        for (int machine = 1; machine <= senders; ++machine) {
            SchoolSender::Options options;
            options.target = benchServer().target(senderName(machine));
            options.className = "Senders";
            options.firstRetry = 100ms;
            // Machines count from 1, the records from 0. The record is shared, so the sender and
            // this function both keep it alive.
            machines.push_back(std::make_unique<SchoolSender>(options, records[static_cast<std::size_t>(machine - 1)]));
        }
        // Waiting for one after the other adds no time: a record that is already empty returns at
        // once, so the loop ends with the slowest machine.
        for (const auto& record : records) {
            if (!record->waitUntilEmpty(60s)) {
                state.SkipWithError("not all sessions were stored within a minute");
            }
        }
        state.PauseTiming();
        // Taking down the 30 senders is kept out of the measured time. The clock is started again
        // afterwards because the library expects it to be running when a round ends.
        machines.clear();
        state.ResumeTiming();
    }
    // Each round began with a deletion, so this counts the last round alone: 30 × 5 = 150 when all
    // arrived.
    const long long stored =
        admin
            ->run("SELECT count(*) FROM quorbel.sessions s JOIN quorbel.classes c ON c.id = s.class_id "
                  "WHERE c.name = 'Senders'")
            .integer(0, 0);
    state.counters["stored"] = static_cast<double>(stored);
}
// A fixed number of rounds, since each one needs a costly preparation that isn't timed and the
// library would otherwise choose the number itself.
BENCHMARK(ThirtyMachinesSendingAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace quorbel::school::bench

BENCHMARK_MAIN();

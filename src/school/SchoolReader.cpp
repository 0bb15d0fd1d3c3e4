/*
 * Reads a class's results from the school's server for a teacher: sessions, questions, tallies per
 * child and per fact, and single attempts. Each read goes through reading(), which opens the
 * connection when there is none or it is broken, and drops a broken one after a failure. The reads
 * that take a ClassQuery first turn its class name into an id, then run a statement built here
 * with the five parameters of parametersOf(). Rows are unpacked by column number, so the order of
 * a SELECT list and the code that reads it must change together. Every list has a row limit.
 */
#include "school/SchoolReader.h"

#include "school/ServerConnection.h"
#include "school/ServerTime.h"

#include <algorithm>

namespace quorbel::school {

namespace {

// $1 the class, $2 the pupil or NULL, $3 and $4 the period's bounds or NULL. Each statement is planned with its
// values (an unnamed statement), so that a bound not given costs nothing.
std::string periodCondition()
{
    return "class_id = $1::integer AND ($2::name IS NULL OR pupil = $2::name) AND ($3::bigint IS NULL OR started_at "
           ">= " +
           timeOfMs("$3") + ") AND ($4::bigint IS NULL OR started_at < " + timeOfMs("$4") + ")";
}

// Newest first, so that the limit cuts off the oldest sessions. sessions() reads the columns by
// position.
std::string sessionsSql()
{
    return "SELECT id, uuid, " + msOfTime("started_at") + ", " + msOfTime("ended_at") +
           ", smallest, largest, problems, operations, outcome, certificate_name, question_count, right_first_try, "
           "percentage, grade, elapsed_ms, questions_recorded, tally_asked, tally_right, tally_answered, tally_ms, "
           "pupil, child FROM quorbel.sessions WHERE " +
           periodCondition() + " ORDER BY started_at DESC LIMIT $5::integer";
}

// Time practised is elapsed_ms for a finished session, end minus start for one ended otherwise,
// and 0 for one without an end: left after starting at 1,000 ms and ending at 61,000, it adds
// 60,000. The union brings in pupils of the class with no session in the period, whose counts
// become 0 and whose last start stays NULL, and keeps those who have sessions but no place in the
// class now. The child's name comes from the pupil's latest session in the class, whatever the
// period.
std::string childrenSql()
{
    return "WITH chosen AS (SELECT pupil, started_at, questions_recorded, answered, first_pick_right, "
           "first_pick_ms_sum, CASE WHEN outcome = 'finished' THEN elapsed_ms WHEN ended_at IS NOT NULL THEN " +
           msOfTime("ended_at") + " - " + msOfTime("started_at") +
           " ELSE 0 END AS practised FROM quorbel.sessions WHERE " + periodCondition() +
           "), per_pupil AS (SELECT pupil, count(*) AS sessions, sum(questions_recorded) AS questions, "
           "sum(answered) AS answered, sum(first_pick_right) AS right_first, sum(first_pick_ms_sum) AS ms, "
           "sum(practised) AS practised, max(started_at) AS last FROM chosen GROUP BY pupil), "
           "everyone AS (SELECT pupil FROM per_pupil UNION SELECT pupil FROM quorbel.pupils "
           "WHERE class_id = $1::integer AND ($2::name IS NULL OR pupil = $2::name)) "
           "SELECT e.pupil, coalesce((SELECT s.child FROM quorbel.sessions s WHERE s.pupil = e.pupil "
           "AND s.class_id = $1::integer ORDER BY s.started_at DESC LIMIT 1), ''), coalesce(p.sessions, 0), "
           "coalesce(p.questions, 0), coalesce(p.answered, 0), coalesce(p.right_first, 0), coalesce(p.ms, 0), "
           "coalesce(p.practised, 0), " +
           msOfTime("p.last") +
           " FROM everyone e LEFT JOIN per_pupil p ON p.pupil = e.pupil ORDER BY e.pupil LIMIT $5::integer";
}

// count(*) takes every question on the fact, count(first_pick_ms) just those with a first pick.
// percentile_disc gives a time that really occurred, not a mean of two: of 800, 900, 1200 and 3000
// it gives 900. The array holds the outcomes of first picks, newest first, and the slice keeps the
// first recentOutcomes of them.
std::string factsSql()
{
    return "SELECT operation, operand_a, operand_b, count(*), count(first_pick_ms), "
           "count(*) FILTER (WHERE first_pick_right), percentile_disc(0.5) WITHIN GROUP (ORDER BY first_pick_ms), "
           "(array_agg(first_pick_right ORDER BY started_at DESC, number DESC) "
           "FILTER (WHERE first_pick_ms IS NOT NULL))[1:" +
           std::to_string(recentOutcomes) + "] FROM quorbel.questions WHERE " + periodCondition() +
           " GROUP BY operation, operand_a, operand_b ORDER BY operation, operand_a, operand_b LIMIT $5::integer";
}

// Through the index of the class's questions by fact alone, in binary form and packed into three bigints a row, as
// the server sends each value apart (a third of the values, two thirds of the bytes of a row of seven): the session's
// number; the operands, a in the high half and b in the low; and the rest, from the lowest bit: right at the first
// pick (1 bit), the operation (3), the question's number (12; at most 1000), and the first pick's time in ms plus one
// (0 when it was passed; held below 2^40 ms).
std::string attemptsSql()
{
    return "SELECT session_id, (operand_a::bigint << 32) | (operand_b::bigint & 4294967295), "
           "(CASE WHEN first_pick_ms IS NULL THEN 0 ELSE least(first_pick_ms, 1099511627774) + 1 END << 16) "
           "| (number::bigint << 4) | (operation::bigint << 1) | CASE WHEN first_pick_right THEN 1 ELSE 0 END "
           "FROM quorbel.questions WHERE " +
           periodCondition() + " AND (first_pick_ms IS NOT NULL OR passed) LIMIT $5::integer";
}

const char* const questionsSql =
    "SELECT q.number, q.sentence, q.operation, q.operand_a, q.operand_b, q.correct_answer, q.offered, "
    "q.correct_position, q.pick_positions, q.pick_values, q.pick_right, q.pick_ms, q.next_ms, q.passed "
    "FROM quorbel.questions q JOIN quorbel.sessions s ON s.id = q.session_id "
    "WHERE s.uuid = $1::uuid ORDER BY q.number LIMIT 1000";

constexpr int mostChildren = 10'000;
constexpr int mostFacts = 100'000;
// Multiplied by the limit on sessions to give one limit for all attempts together: 200 sessions
// allow 20,000 rows, however they are spread over the sessions.
constexpr long long attemptsPerSession = 100;

// The range is checked before the cast, so a number outside 1 to 4 becomes Addition rather than a
// value the enumeration does not name.
Operation operationOf(std::int64_t number)
{
    return number >= 1 && number <= 4 ? static_cast<Operation>(number) : Operation::Addition;
}

// Operation n is held in bit n - 1, while the flags are indexed by n itself: a mask of 5, binary
// 101, turns on operations 1 and 3 and leaves 2 off.
OperationFlags operationsOfMask(std::int64_t mask)
{
    OperationFlags operations;
    for (const Operation operation : history::allOperations) {
        operations[static_cast<int>(operation)] = (mask >> (static_cast<int>(operation) - 1)) & 1 ? 1 : 0;
    }
    return operations;
}

// Any text other than "finished" and "left" counts as still running.
history::SessionOutcome outcomeOf(const std::string& text)
{
    if (text == "finished") {
        return history::SessionOutcome::Finished;
    }
    return text == "left" ? history::SessionOutcome::Left : history::SessionOutcome::Running;
}

// The order is that of $1 to $5 in the statements. A pupil or bound not given stays an empty
// optional, the NULL that periodCondition() tests for.
std::vector<Parameter> parametersOf(const ClassQuery& query, int classId, long long most)
{
    const auto optionalNumber = [](const std::optional<history::WallTimeMs>& time) {
        return time ? Parameter(std::to_string(*time)) : std::nullopt;
    };
    return {std::to_string(classId), query.pupil, optionalNumber(query.from), optionalNumber(query.until),
            std::to_string(most)};
}

// NULL becomes 0, and a value too large for 32 bits is held at the nearest limit instead of
// wrapping: 3,000,000,000 gives 2,147,483,647.
std::int32_t narrowed(std::optional<std::int64_t> value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value.value_or(0), INT32_MIN, INT32_MAX));
}

} // namespace

// Nothing is opened here; the first read or connect() does that. The interrupt is kept as a plain
// pointer and handed to each opening, so it must stay valid as long as the reader may connect.
SchoolReader::SchoolReader(ConnectionTarget target, std::size_t mostSessions, const Wakeup* interrupt)
    : target_(std::move(target)), mostSessions_(mostSessions), interrupt_(interrupt)
{
}

SchoolReader::~SchoolReader() = default;

ServerConnection& SchoolReader::connection()
{
    if (!connection_ || connection_->broken()) {
        // Let go before the new one is opened: if opening throws, connection_ is left empty and
        // the next call tries afresh.
        connection_.reset();
        connection_ = ServerConnection::open(target_, interrupt_);
    }
    return *connection_;
}

// Runs one read on an open connection. A failed read is not repeated; the exception goes on to the
// caller, and the next read opens a new connection if this one broke. An error that leaves the
// connection whole, such as a class not given to the account, keeps it for later reads.
// Interrupted is not a SchoolError and passes the catch by, but connection() tests for a broken
// connection anyway.
template <typename Read>
auto SchoolReader::reading(Read read)
{
    try {
        return read(connection());
    } catch (const SchoolError&) {
        if (connection_ && connection_->broken()) {
            connection_.reset();
        }
        throw;
    }
}

// Called from inside a read, so it uses the connection already open there. A class that does not
// exist and one hidden from the account both give no row, and both are reported as NoRight.
int SchoolReader::classId(const std::string& name)
{
    // A teacher's role sees only the classes it was given.
    const QueryResult found = connection().run("SELECT id FROM quorbel.classes WHERE name = $1", {name});
    if (found.rows() == 0) {
        throw SchoolError(FailureKind::NoRight,
                          "the account " + connection().user() + " was not given the class \"" + name + "\" to read");
    }
    return found.integer32(0, 0);
}

void SchoolReader::connect()
{
    // The read does nothing: getting as far as calling it means the connection was opened, and a
    // failure to open is thrown from here.
    reading([](ServerConnection&) { return 0; });
}

std::vector<SchoolClass> SchoolReader::classes()
{
    return reading([&](ServerConnection& server) {
        // max over no sessions is NULL, so a class nobody has practised in gets an empty last
        // start, read as optional below.
        const QueryResult rows = server.run(
            "SELECT c.name, (SELECT count(*) FROM quorbel.pupils p WHERE p.class_id = c.id), "
            "(SELECT count(*) FROM quorbel.sessions s WHERE s.class_id = c.id), "
            "(SELECT " +
            msOfTime("max(s.started_at)") +
            " FROM quorbel.sessions s WHERE s.class_id = c.id) FROM quorbel.classes c ORDER BY c.name LIMIT 1000");
        std::vector<SchoolClass> classes;
        for (int row = 0; row < rows.rows(); ++row) {
            classes.push_back(
                {rows.text(row, 0), rows.integer32(row, 1), rows.integer(row, 2), rows.optionalInteger(row, 3)});
        }
        return classes;
    });
}

std::vector<ServerSession> SchoolReader::sessions(const ClassQuery& query)
{
    return reading([&](ServerConnection& server) {
        const int id = classId(query.className);
        const QueryResult rows =
            server.run(sessionsSql(), parametersOf(query, id, static_cast<long long>(mostSessions_)));
        std::vector<ServerSession> sessions;
        sessions.reserve(static_cast<std::size_t>(rows.rows()));
        for (int row = 0; row < rows.rows(); ++row) {
            ServerSession session;
            session.id = rows.integer(row, 0);
            history::SessionRecord& record = session.record;
            record.uuid = rows.text(row, 1);
            record.startedAt = rows.integer(row, 2);
            record.endedAt = rows.optionalInteger(row, 3);
            record.settings = {rows.integer32(row, 4), rows.integer32(row, 5), rows.integer32(row, 6)};
            record.operations = operationsOfMask(rows.integer(row, 7));
            record.outcome = outcomeOf(rows.text(row, 8));
            record.name = rows.text(row, 9);
            record.questionCount = rows.integer32(row, 10);
            record.rightFirstTry = rows.integer32(row, 11);
            record.percentage = rows.text(row, 12);
            record.grade = rows.text(row, 13);
            record.elapsedMs = rows.integer(row, 14);
            record.questionsRecorded = rows.integer32(row, 15);
            const auto asked = rows.integers(row, 16);
            const auto right = rows.integers(row, 17);
            const auto answered = rows.integers(row, 18);
            const auto times = rows.integers(row, 19);
            // The tallies arrive as four parallel arrays, one element for each operation. The loop
            // stops at the shortest, so an array of another length than expected is not read past
            // its end, and tallies not reached keep their defaults.
            for (std::size_t i = 0; i < record.tallies.size() && i < asked.size() && i < right.size() &&
                                    i < answered.size() && i < times.size();
                 ++i) {
                record.tallies[i] = {.asked = narrowed(asked[i]),
                                     .firstPickRight = narrowed(right[i]),
                                     .picked = narrowed(answered[i]),
                                     .firstPickMsSum = times[i].value_or(0)};
            }
            session.pupil = rows.text(row, 20);
            session.child = rows.text(row, 21);
            sessions.push_back(std::move(session));
        }
        return sessions;
    });
}

// A uuid with no questions visible to this account gives an empty list, not an exception.
std::vector<history::QuestionRecord> SchoolReader::questionsOf(const std::string& uuid)
{
    return reading([&](ServerConnection& server) {
        const QueryResult rows = server.run(questionsSql, {uuid});
        std::vector<history::QuestionRecord> questions;
        for (int row = 0; row < rows.rows(); ++row) {
            history::QuestionRecord question;
            question.number = rows.integer32(row, 0);
            question.sentence = rows.text(row, 1);
            question.operation = operationOf(rows.integer(row, 2));
            question.operandA = rows.integer32(row, 3);
            question.operandB = rows.integer32(row, 4);
            question.correctAnswer = rows.integer32(row, 5);
            const auto offered = rows.integers(row, 6);
            for (std::size_t i = 0; i < question.offered.size() && i < offered.size(); ++i) {
                question.offered[i] = narrowed(offered[i]);
            }
            question.correctPosition = rows.integer32(row, 7);
            const auto positions = rows.integers(row, 8);
            const auto values = rows.integers(row, 9);
            const auto rights = rows.booleans(row, 10);
            const auto times = rows.integers(row, 11);
            // Pick i is put together from element i of four arrays; elements beyond the shortest
            // array are left out, so no pick is half filled.
            for (std::size_t i = 0; i < positions.size() && i < values.size() && i < rights.size() && i < times.size();
                 ++i) {
                question.picks.push_back(
                    {narrowed(positions[i]), narrowed(values[i]), rights[i], times[i].value_or(0)});
            }
            question.nextChosenMs = rows.optionalInteger(row, 12);
            question.passed = rows.boolean(row, 13);
            questions.push_back(std::move(question));
        }
        return questions;
    });
}

std::vector<ChildTally> SchoolReader::children(const ClassQuery& query)
{
    return reading([&](ServerConnection& server) {
        const int id = classId(query.className);
        const QueryResult rows = server.run(childrenSql(), parametersOf(query, id, mostChildren));
        std::vector<ChildTally> children;
        for (int row = 0; row < rows.rows(); ++row) {
            // The values follow the order of the SELECT at the end of childrenSql(). The last
            // start is optional because a pupil listed without sessions in the period has none.
            children.push_back({rows.text(row, 0), rows.text(row, 1), rows.integer32(row, 2), rows.integer32(row, 3),
                                rows.integer32(row, 4), rows.integer32(row, 5), rows.integer(row, 6),
                                rows.integer(row, 7), rows.optionalInteger(row, 8)});
        }
        return children;
    });
}

std::vector<FactTally> SchoolReader::facts(const ClassQuery& query)
{
    return reading([&](ServerConnection& server) {
        const int id = classId(query.className);
        const QueryResult rows = server.run(factsSql(), parametersOf(query, id, mostFacts));
        std::vector<FactTally> facts;
        facts.reserve(static_cast<std::size_t>(rows.rows()));
        for (int row = 0; row < rows.rows(); ++row) {
            // The median time is optional: a fact that was asked but never picked has no times to
            // take it from.
            facts.push_back({operationOf(rows.integer(row, 0)), rows.integer32(row, 1), rows.integer32(row, 2),
                             rows.integer32(row, 3), rows.integer32(row, 4), rows.integer32(row, 5),
                             rows.optionalInteger(row, 6), rows.booleans(row, 7)});
        }
        return facts;
    });
}

std::vector<ServerAttempt> SchoolReader::attempts(const ClassQuery& query)
{
    return reading([&](ServerConnection& server) {
        const int id = classId(query.className);
        // Binary form is asked for because the rows are three bigints read with binary(); the
        // other reads take the default form. The statement sets no order, so callers cannot count
        // on one.
        const QueryResult rows = server.run(
            attemptsSql(), parametersOf(query, id, static_cast<long long>(mostSessions_) * attemptsPerSession),
            ResultForm::Binary);
        std::vector<ServerAttempt> attempts;
        attempts.reserve(static_cast<std::size_t>(rows.rows()));
        for (int row = 0; row < rows.rows(); ++row) {
            ServerAttempt attempt;
            attempt.sessionId = rows.binary(row, 0);
            // Unsigned, so that the shift brings zeros into the high half when operand_a is
            // negative. Going through uint32 to int32 restores each sign: a low half of 0xfffffffe
            // is read as -2.
            const auto operands = static_cast<std::uint64_t>(rows.binary(row, 1));
            attempt.operandA = static_cast<std::int32_t>(static_cast<std::uint32_t>(operands >> 32));
            attempt.operandB = static_cast<std::int32_t>(static_cast<std::uint32_t>(operands & 0xffffffffU));
            const auto rest = static_cast<std::uint64_t>(rows.binary(row, 2));
            attempt.operation = operationOf(static_cast<std::int64_t>((rest >> 1) & 0x7U));
            attempt.number = static_cast<int>((rest >> 4) & 0xfffU);
            // Undoes the packing: 98369621 >> 16 is 1501, so the pick took 1500 ms; the lowest bit
            // is 1, so it was right; the bits between gave operation 2 and question 5 above. Zero
            // means the question was passed without a pick, and both first-pick fields keep their
            // defaults.
            if (const std::uint64_t msAndOne = rest >> 16; msAndOne > 0) {
                attempt.firstPickRight = (rest & 1U) != 0;
                attempt.firstPickMs = static_cast<std::int64_t>(msAndOne - 1);
            }
            attempts.push_back(std::move(attempt));
        }
        return attempts;
    });
}

// Gives the SQL and parameters of the four class reads without running them; the caller supplies
// the class's id, so the server is not asked. The reads build the same pairs for themselves, so a
// limit changed in one place must be changed in the other.
std::vector<SchoolReader::Statement> SchoolReader::statements(const ClassQuery& query, int classId) const
{
    return {{sessionsSql(), parametersOf(query, classId, static_cast<long long>(mostSessions_))},
            {childrenSql(), parametersOf(query, classId, mostChildren)},
            {factsSql(), parametersOf(query, classId, mostFacts)},
            {attemptsSql(), parametersOf(query, classId, static_cast<long long>(mostSessions_) * attemptsPerSession)}};
}

} // namespace quorbel::school

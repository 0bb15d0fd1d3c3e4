/*
 * Writes a batch of sessions and their questions to PostgreSQL in one transaction. storeSessions
 * looks up the class, then takes the sessions in UUID order: it tries the insert and, when the
 * UUID is already there, the conditional update, which decides in SQL whether the copy sent
 * replaces the stored one. Both statements draw on the parameter list from sessionParameters, so
 * its order and the placeholder numbers must change together. The questions follow as one JSON
 * array, tied to the row id that either statement returned, after the old ones are deleted if a
 * copy was replaced.
 */
#include "school/SessionUpload.h"

#include "school/ServerConnection.h"
#include "school/ServerText.h"
#include "school/ServerTime.h"

#include <algorithm>

namespace quorbel::school {

namespace {

// The session's columns in the order of $3 to $24 of both statements below ($1 the UUID, $2 the class).
const std::string insertSession =
    "INSERT INTO quorbel.sessions (uuid, class_id, child, started_at, ended_at, smallest, largest, problems, "
    "operations, outcome, certificate_name, question_count, right_first_try, percentage, grade, elapsed_ms, "
    "questions_recorded, answered, first_pick_right, first_pick_ms_sum, tally_asked, tally_right, tally_answered, "
    "tally_ms) VALUES ($1::uuid, $2::integer, $3, " +
    timeOfMs("$4") + ", " + timeOfMs("$5") +
    ", $6::integer, $7::integer, $8::integer, $9::smallint, $10, $11, $12::integer, $13::integer, $14, $15, "
    "$16::bigint, $17::integer, $18::integer, $19::integer, $20::bigint, $21::integer[], $22::integer[], "
    "$23::integer[], $24::bigint[]) "
    "ON CONFLICT (uuid) DO NOTHING RETURNING id";

// Only the pupil's own copy, and only when the one sent is more complete ($25 the outcome's rank).
const std::string replaceSession =
    "UPDATE quorbel.sessions SET child = $3, ended_at = " + timeOfMs("$5") +
    ", smallest = $6::integer, "
    "largest = $7::integer, problems = $8::integer, operations = $9::smallint, outcome = $10, certificate_name = $11, "
    "question_count = $12::integer, right_first_try = $13::integer, percentage = $14, grade = $15, "
    "elapsed_ms = $16::bigint, questions_recorded = $17::integer, answered = $18::integer, "
    "first_pick_right = $19::integer, first_pick_ms_sum = $20::bigint, tally_asked = $21::integer[], "
    "tally_right = $22::integer[], tally_answered = $23::integer[], tally_ms = $24::bigint[], received_at = now() "
    "WHERE uuid = $1::uuid AND pupil = session_user AND $2::integer IS NOT NULL AND started_at = " +
    timeOfMs("$4") +
    " AND "
    "(CASE outcome WHEN 'finished' THEN 2 WHEN 'left' THEN 1 ELSE 0 END, questions_recorded, certificate_name <> '') "
    "< ($25::integer, $17::integer, $11 <> '') "
    "RETURNING id";

// Needed after a replacing update: insertQuestions merely adds rows, so the old copy's questions
// would otherwise stay beside the new ones.
constexpr const char* removeQuestions = "DELETE FROM quorbel.questions WHERE session_id = $1::bigint";

// The questions as one JSON array: one statement a session, whatever its length. Pupil, class and start come from
// the session's row.
constexpr const char* insertQuestions =
    "INSERT INTO quorbel.questions (session_id, pupil, class_id, started_at, number, sentence, operation, operand_a, "
    "operand_b, correct_answer, offered, correct_position, pick_positions, pick_values, pick_right, pick_ms, "
    "first_pick_right, first_pick_ms, next_ms, passed) "
    "SELECT s.id, s.pupil, s.class_id, s.started_at, q.number, q.sentence, q.operation, q.operand_a, q.operand_b, "
    "q.correct_answer, q.offered, q.correct_position, q.pick_positions, q.pick_values, q.pick_right, q.pick_ms, "
    "q.first_pick_right, q.first_pick_ms, q.next_ms, q.passed "
    "FROM quorbel.sessions s, jsonb_to_recordset($2::jsonb) AS q(number smallint, sentence text, operation smallint, "
    "operand_a integer, operand_b integer, correct_answer integer, offered integer[], correct_position smallint, "
    "pick_positions smallint[], pick_values integer[], pick_right boolean[], pick_ms bigint[], "
    "first_pick_right boolean, first_pick_ms bigint, next_ms bigint, passed boolean) "
    "WHERE s.id = $1::bigint";

// The words are data, not display text: replaceSession ranks stored rows by 'finished' and 'left'
// and takes anything else as lowest, so changing a word here would alter which copy wins.
std::string outcomeText(history::SessionOutcome outcome)
{
    switch (outcome) {
    case history::SessionOutcome::Finished:
        return "finished";
    case history::SessionOutcome::Left:
        return "left";
    case history::SessionOutcome::Running:
        return "running";
    }
    return "running";
}

// One bit for each selected operation, bit 0 for the enumerator of value 1: with values 1 and 3
// selected, 1 | 4 gives 5. The values must start at 1, as 0 would shift by -1.
int operationMask(const OperationFlags& operations)
{
    int mask = 0;
    for (const Operation operation : history::allOperations) {
        if (operations.isSelected(operation)) {
            mask |= 1 << (static_cast<int>(operation) - 1);
        }
    }
    return mask;
}

// Braces make a PostgreSQL array literal, brackets a JSON array: {3,0,1} or [3,0,1]. An empty
// vector gives {} or [], which is an empty array and not NULL.
template <typename Number>
std::string arrayText(const std::vector<Number>& numbers, bool json = false)
{
    std::string text = json ? "[" : "{";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    return text + (json ? "]" : "}");
}

// std::to_string would write 1 and 0 here, while JSON's booleans are the words true and false.
std::string booleansJson(const std::vector<bool>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::string(values[i] ? "true" : "false");
    }
    return text + "]";
}

// The keys must match the column names insertQuestions gives to jsonb_to_recordset: a key without
// a column is ignored and a column without a key becomes NULL, neither with an error.
std::string questionsJson(const std::vector<history::QuestionRecord>& questions)
{
    std::string json = "[";
    for (const history::QuestionRecord& question : questions) {
        std::vector<int> positions;
        std::vector<std::int32_t> values;
        std::vector<bool> rights;
        std::vector<std::int64_t> times;
        for (const history::PickRecord& pick : question.picks) {
            positions.push_back(pick.position);
            values.push_back(pick.value);
            rights.push_back(pick.right);
            times.push_back(pick.msSinceShown);
        }
        const std::vector<std::int32_t> offered(question.offered.begin(), question.offered.end());
        if (json.size() > 1) {
            json += ',';
        }
        // A question without a pick gets empty arrays and null for both first-pick columns, which
        // keeps it apart from a wrong first pick, stored as false. The sentence is cleaned before
        // it is quoted, since jsonb takes no NUL character.
        json += "{\"number\":" + std::to_string(question.number) +
                ",\"sentence\":" + jsonString(serverText(question.sentence, 2000)) +
                ",\"operation\":" + std::to_string(static_cast<int>(question.operation)) +
                ",\"operand_a\":" + std::to_string(question.operandA) +
                ",\"operand_b\":" + std::to_string(question.operandB) +
                ",\"correct_answer\":" + std::to_string(question.correctAnswer) +
                ",\"offered\":" + arrayText(offered, true) +
                ",\"correct_position\":" + std::to_string(question.correctPosition) +
                ",\"pick_positions\":" + arrayText(positions, true) + ",\"pick_values\":" + arrayText(values, true) +
                ",\"pick_right\":" + booleansJson(rights) + ",\"pick_ms\":" + arrayText(times, true) +
                ",\"first_pick_right\":" +
                (question.picks.empty()         ? "null"
                 : question.picks.front().right ? "true"
                                                : "false") +
                ",\"first_pick_ms\":" +
                (question.picks.empty() ? "null" : std::to_string(question.picks.front().msSinceShown)) +
                ",\"next_ms\":" + (question.nextChosenMs ? std::to_string(*question.nextChosenMs) : "null") +
                ",\"passed\":" + (question.passed ? "true" : "false") + "}";
    }
    return json + "]";
}

// Element i is placeholder $(i+1), from the UUID at $1 to the outcome's rank at $25. The rank must
// stay last, because storeSessions takes it off the end for the insert. The tallies are counted
// here from the question records, while questionCount and rightFirstTry are passed on as the
// session holds them.
std::vector<Parameter> sessionParameters(const OutgoingSession& outgoing, int classId)
{
    const history::SessionRecord& session = outgoing.session.session;
    std::vector<std::int32_t> asked(4), right(4), answered(4);
    std::vector<std::int64_t> times(4);
    for (const history::QuestionRecord& question : outgoing.session.questions) {
        // Operations 1 to 4 use indexes 0 to 3; a value outside that range is counted at the
        // nearer end, which keeps the index inside the vectors.
        const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(question.operation), 1, 4) - 1);
        ++asked[index];
        // Only the first pick counts. Three questions of operation 2, one unanswered, one right at
        // 1500 ms and one wrong at 2500 ms, give asked 3, answered 2, right 1 and times 4000 at
        // index 1.
        if (!question.picks.empty()) {
            ++answered[index];
            right[index] += question.picks.front().right ? 1 : 0;
            times[index] += question.picks.front().msSinceShown;
        }
    }
    const auto sum = [](const auto& values) {
        long long total = 0;
        for (const auto value : values) {
            total += value;
        }
        return std::to_string(total);
    };
    return {
        session.uuid,
        std::to_string(classId),
        serverText(outgoing.child, 200),
        std::to_string(session.startedAt),
        session.endedAt ? Parameter(std::to_string(*session.endedAt)) : std::nullopt,
        std::to_string(session.settings.smallest),
        std::to_string(session.settings.largest),
        std::to_string(std::clamp(session.settings.problemsPerSession, 0, 1000)),
        std::to_string(operationMask(session.operations)),
        outcomeText(session.outcome),
        serverText(session.name, 200),
        std::to_string(session.questionCount),
        std::to_string(session.rightFirstTry),
        serverText(session.percentage, 20),
        serverText(session.grade, 20),
        std::to_string(session.elapsedMs),
        std::to_string(outgoing.session.questions.size()),
        sum(answered),
        sum(right),
        sum(times),
        arrayText(asked),
        arrayText(right),
        arrayText(answered),
        arrayText(times),
        std::to_string(history::outcomeRank(session.outcome)),
    };
}

} // namespace

BatchStored storeSessions(ServerConnection& pupil, const std::string& className,
                          const std::vector<OutgoingSession>& sessions)
{
    BatchStored result;
    // Returns before the class is looked up, so an empty batch succeeds even for an account that
    // is no pupil of it.
    if (sessions.empty()) {
        return result;
    }
    // Always in the order of their UUIDs, so that two machines storing the same sessions at once never wait on
    // each other in a circle.
    std::vector<const OutgoingSession*> ordered;
    for (const OutgoingSession& session : sessions) {
        ordered.push_back(&session);
    }
    std::sort(ordered.begin(), ordered.end(), [](const OutgoingSession* a, const OutgoingSession* b) {
        return a->session.session.uuid < b->session.session.uuid;
    });

    ServerTransaction transaction(pupil);
    // A pupil's role sees only the classes it belongs to.
    const QueryResult found = pupil.run("SELECT id FROM quorbel.classes WHERE name = $1", {className});
    if (found.rows() == 0) {
        throw SchoolError(FailureKind::NoRight,
                          "the account " + pupil.user() + " is no pupil of the class \"" + className + "\"");
    }
    const int classId = found.integer32(0, 0);
    for (const OutgoingSession* session : ordered) {
        std::vector<Parameter> parameters = sessionParameters(*session, classId);
        // The insert has placeholders only up to $24, so the rank is held back until the update
        // needs it.
        const Parameter rank = parameters.back();
        parameters.pop_back();
        QueryResult inserted = pupil.run(insertSession, parameters);
        bool replacing = false;
        // With ON CONFLICT DO NOTHING, RETURNING gives no row when the UUID is taken, so an empty
        // result means a conflict and not a failure.
        if (inserted.rows() == 0) {
            parameters.push_back(rank);
            inserted = pupil.run(replaceSession, parameters);
            // No row means another pupil's session, a different start, or a stored copy at least
            // as complete. Completeness compares rank first, then questions recorded, then whether
            // there is a certificate name: a stored 'left' with 12 questions yields to a copy of
            // rank 2 with 10, but not to the same copy sent again.
            if (inserted.rows() == 0) {
                ++result.alreadyThere;
                continue;
            }
            replacing = true;
        }
        const std::string id = inserted.text(0, 0);
        // The update sets no class, so a replaced session keeps the one it was first stored under,
        // and insertQuestions copies that class from the row to the new questions.
        if (replacing) {
            pupil.run(removeQuestions, {id});
            ++result.replaced;
        } else {
            ++result.stored;
        }
        if (!session->session.questions.empty()) {
            pupil.run(insertQuestions, {id, questionsJson(session->session.questions)});
        }
    }
    // Must come after the last session's questions: an exception thrown earlier skips it, and the
    // counts are returned only once it has succeeded.
    transaction.commit();
    return result;
}

} // namespace quorbel::school

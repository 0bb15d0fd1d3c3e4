#include "history/HistorySchema.h"

#include "history/RecordChecks.h"
#include "history/Sqlite.h"

#include <sqlite3.h>

#include <array>
#include <string>
#include <string_view>

namespace quorbel::history {

namespace {

// The first layout. A session's operations are a mask: 1 addition, 2 subtraction, 4 multiplication, 8 division.
constexpr std::string_view version1 = R"sql(
CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL UNIQUE,
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    smallest INTEGER NOT NULL,
    largest INTEGER NOT NULL,
    problems INTEGER NOT NULL,
    operations INTEGER NOT NULL,
    outcome TEXT NOT NULL DEFAULT 'running' CHECK (outcome IN ('running', 'finished', 'left')),
    name TEXT NOT NULL DEFAULT '',
    question_count INTEGER NOT NULL DEFAULT 0,
    right_first_try INTEGER NOT NULL DEFAULT 0,
    percentage TEXT NOT NULL DEFAULT '',
    grade TEXT NOT NULL DEFAULT '',
    elapsed_ms INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE questions (
    session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
    number INTEGER NOT NULL,
    sentence TEXT NOT NULL,
    operation INTEGER NOT NULL CHECK (operation BETWEEN 1 AND 4),
    operand_a INTEGER NOT NULL,
    operand_b INTEGER NOT NULL,
    correct_answer INTEGER NOT NULL,
    offered_a INTEGER NOT NULL,
    offered_b INTEGER NOT NULL,
    offered_c INTEGER NOT NULL,
    offered_d INTEGER NOT NULL,
    correct_position INTEGER NOT NULL CHECK (correct_position BETWEEN 1 AND 4),
    next_ms INTEGER,
    passed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (session_id, number)
) WITHOUT ROWID;
CREATE TABLE picks (
    session_id INTEGER NOT NULL,
    question_number INTEGER NOT NULL,
    pick_order INTEGER NOT NULL,
    position INTEGER NOT NULL CHECK (position BETWEEN 1 AND 4),
    value INTEGER NOT NULL,
    right INTEGER NOT NULL,
    ms INTEGER NOT NULL,
    PRIMARY KEY (session_id, question_number, pick_order),
    FOREIGN KEY (session_id, question_number) REFERENCES questions(session_id, number) ON DELETE CASCADE
) WITHOUT ROWID;
)sql";

// Each question's first pick, kept beside it so that the charts and the list read one table, with an index that
// holds all they read; sessions by their start for the list, newest first; and the notices to tell the user.
constexpr std::string_view version2 = R"sql(
ALTER TABLE questions ADD COLUMN first_pick_right INTEGER;
ALTER TABLE questions ADD COLUMN first_pick_ms INTEGER;
UPDATE questions SET
    first_pick_right = (SELECT p.right FROM picks p WHERE p.session_id = questions.session_id
                        AND p.question_number = questions.number AND p.pick_order = 1),
    first_pick_ms = (SELECT p.ms FROM picks p WHERE p.session_id = questions.session_id
                     AND p.question_number = questions.number AND p.pick_order = 1);
CREATE INDEX questions_by_operation ON questions(session_id, operation, first_pick_right, first_pick_ms);
CREATE INDEX sessions_by_start ON sessions(started_at);
CREATE TABLE notices (
    id INTEGER PRIMARY KEY,
    at INTEGER NOT NULL,
    text TEXT NOT NULL,
    shown INTEGER NOT NULL DEFAULT 0
);
)sql";

// The history's profile, a value a key (childNameKey, practiceSettingKey), which travels with the file; and what was
// sent to a school's server, a row a session: the copy the server has committed, so that a more complete one is sent
// again, and everything once more to another server.
constexpr std::string_view version3 = R"sql(
CREATE TABLE profile (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE sent_to_server (
    session_id INTEGER PRIMARY KEY REFERENCES sessions(id) ON DELETE CASCADE,
    server TEXT NOT NULL,
    outcome TEXT NOT NULL,
    questions INTEGER NOT NULL,
    named INTEGER NOT NULL,
    sent_at INTEGER NOT NULL
);
)sql";

constexpr std::array<std::string_view, currentSchemaVersion> steps{version1, version2, version3};

} // namespace

int schemaVersionOf(SqliteDatabase& database)
{
    return static_cast<int>(database.singleInteger("PRAGMA user_version"));
}

void migrateTo(SqliteDatabase& database, int version, const ProfileDefaults& defaults)
{
    SqliteTransaction transaction(database);
    const int found = schemaVersionOf(database);
    if (found > currentSchemaVersion) {
        throw SqliteError(SQLITE_CANTOPEN, "the history was written by a later version of Quorbel (layout " +
                                               std::to_string(found) + ")");
    }
    if (found >= version) {
        return;
    }
    for (int next = found + 1; next <= version; ++next) {
        database.execute(steps.at(static_cast<std::size_t>(next - 1)));
    }
    if (found < 3 && version >= 3 && defaults.childName) {
        if (const std::string child = defaults.childName(); !childNameFault(child)) {
            SqliteStatement name = database.prepare("INSERT INTO profile (key, value) VALUES (?1, ?2)");
            name.bind(1, childNameKey).bind(2, child).run();
        }
    }
    database.execute("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
}

void migrateToCurrent(SqliteDatabase& database, const ProfileDefaults& defaults)
{
    migrateTo(database, currentSchemaVersion, defaults);
}

} // namespace quorbel::history

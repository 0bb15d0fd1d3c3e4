#pragma once

namespace quorbel::history {

class SqliteDatabase;

// The history's layout, by version (SQLite's user_version): 0 is an empty file, 1 the first layout (sessions,
// questions, picks), 2 adds each question's first pick (for the charts and their index) and the notices that the
// progress window tells the user about.
inline constexpr int currentSchemaVersion = 2;

// Brings the database up to the current layout, one version after the other, in one transaction. Throws
// SqliteError; a file of a later layout than this program knows is refused, and left as it is.
void migrateToCurrent(SqliteDatabase& database);

// Brings an empty database up to `version` only: for testing the migration from older versions.
void migrateTo(SqliteDatabase& database, int version);

int schemaVersionOf(SqliteDatabase& database);

} // namespace quorbel::history

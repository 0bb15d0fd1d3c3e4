#pragma once

#include <functional>
#include <string>

namespace quorbel::history {

class SqliteDatabase;

// The history's layout, by version (SQLite's user_version): 0 is an empty file, 1 the first layout (sessions,
// questions, picks), 2 adds each question's first pick (for the charts and their index) and the notices that the
// progress window tells the user about, 3 the history's profile (the child's name, the practice setting) and the
// record of the sessions sent to a school's server.
inline constexpr int currentSchemaVersion = 3;
// The oldest layout a copy from another machine is read in: one that machine's program has not brought up to date.
inline constexpr int oldestReadSchemaVersion = 2;

// The keys of the profile's rows.
inline constexpr const char* childNameKey = "child_name";
inline constexpr const char* practiceSettingKey = "practice";

// What a new or migrated history is given as it gets its profile.
struct ProfileDefaults {
    // The child's name, asked only as the profile is made; none is kept when there is no function, or it gives
    // an empty name or one the history does not keep (childNameFault).
    std::function<std::string()> childName;
};

// Brings the database up to the current layout, one version after the other, in one transaction. Throws
// SqliteError; a file of a later layout than this program knows is refused, and left as it is.
void migrateToCurrent(SqliteDatabase& database, const ProfileDefaults& defaults = {});

// Brings an empty database up to `version` only: for testing the migration from older versions.
void migrateTo(SqliteDatabase& database, int version, const ProfileDefaults& defaults = {});

int schemaVersionOf(SqliteDatabase& database);

} // namespace quorbel::history

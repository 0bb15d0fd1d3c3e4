#pragma once

#include <optional>
#include <string>

namespace quorbel::history {

class SqliteDatabase;

// Why a database's layout is not the one this program makes (HistorySchema) at that version, read from its
// sqlite_schema and its tables' and indexes' own descriptions before any of its rows: a view or a trigger where the
// program makes none, a virtual table, a table or index missing or more, a column of another name, type, key or
// constraint, an index on other columns or on a part of its table only. None when it is the program's own layout of
// that version (oldestReadSchemaVersion to currentSchemaVersion).
std::optional<std::string> layoutFault(SqliteDatabase& database, int version);

} // namespace quorbel::history

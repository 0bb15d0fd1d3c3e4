#include "history/LayoutCheck.h"

#include "history/HistorySchema.h"
#include "history/Sqlite.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace quorbel::history {

namespace {

// The layout as lines, one for each table, column, index and indexed column, sorted. SQLite's own statistics
// tables are left out: they change no result.
std::vector<std::string> describe(SqliteDatabase& database)
{
    std::vector<std::string> lines;
    std::vector<std::string> tables;
    SqliteStatement entries = database.prepare(
        "SELECT type, name, tbl_name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_stat%' ESCAPE '\\'");
    while (entries.step()) {
        lines.push_back("the " + entries.text(0) + " " + entries.text(1) + " of " + entries.text(2));
        if (entries.text(0) == "table") {
            tables.push_back(entries.text(1));
        }
    }
    for (const std::string& table : tables) {
        SqliteStatement columns =
            database.prepare("SELECT name, type, \"notnull\", pk, hidden FROM pragma_table_xinfo(?1)");
        columns.bind(1, table);
        while (columns.step()) {
            lines.push_back("the column " + table + "." + columns.text(0) + " " + columns.text(1) +
                            (columns.integer(2) ? " NOT NULL" : "") +
                            (columns.integer(3) ? " key " + std::to_string(columns.integer(3)) : "") +
                            (columns.integer(4) ? " hidden" : ""));
        }
        SqliteStatement indexes =
            database.prepare("SELECT name, \"unique\", origin, partial FROM pragma_index_list(?1)");
        indexes.bind(1, table);
        while (indexes.step()) {
            const std::string index = indexes.text(0);
            lines.push_back("the index " + index + " of " + table + (indexes.integer(1) ? " unique" : "") +
                            " made by " + indexes.text(2) + (indexes.integer(3) ? " partial" : ""));
            SqliteStatement keys = database.prepare("SELECT seqno, cid, coalesce(name, '(an expression)'), \"desc\", "
                                                    "coll, key FROM pragma_index_xinfo(?1)");
            keys.bind(1, index);
            while (keys.step()) {
                lines.push_back("the index " + index + "'s " + std::to_string(keys.integer(0) + 1) + ". column " +
                                keys.text(2) + " (" + std::to_string(keys.integer(1)) + ")" +
                                (keys.integer(3) ? " descending" : "") + " " + keys.text(4) +
                                (keys.integer(5) ? "" : " kept"));
            }
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The schema's entries as SQLite keeps them, each with the statement that made it, in order. SQLite makes all it knows
// of a table or index from that statement, so two databases with the same entries have the same layout.
std::vector<std::string> entriesOf(SqliteDatabase& database)
{
    std::vector<std::string> entries;
    SqliteStatement rows = database.prepare(
        "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_stat%' "
        "ESCAPE '\\' ORDER BY type, name");
    while (rows.step()) {
        entries.push_back(rows.text(0) + " " + rows.text(1) + " " + rows.text(2) + "\n" + rows.text(3));
    }
    return entries;
}

// The layout of one version as the program makes it, in memory: its entries at the first file read of that version,
// its lines only for a file whose entries are not those (made by another program, or brought up to date by another
// SQLite), which few are. Both are made once, whichever reading thread asks first.
class ProgramLayout {
public:
    const std::vector<std::string>& entries(int version)
    {
        std::call_once(entriesMade_, [&] { entries_ = entriesOf(*made(version)); });
        return entries_;
    }

    const std::vector<std::string>& lines(int version)
    {
        std::call_once(linesMade_, [&] { lines_ = describe(*made(version)); });
        return lines_;
    }

private:
    static std::unique_ptr<SqliteDatabase> made(int version)
    {
        auto memory = std::make_unique<SqliteDatabase>(":memory:", SqliteDatabase::Mode::ReadWrite);
        migrateTo(*memory, version);
        return memory;
    }

    std::once_flag entriesMade_;
    std::once_flag linesMade_;
    std::vector<std::string> entries_;
    std::vector<std::string> lines_;
};

// Each layout read.
ProgramLayout& programLayout(int version)
{
    static std::array<ProgramLayout, currentSchemaVersion - oldestReadSchemaVersion + 1> layouts;
    return layouts.at(static_cast<std::size_t>(version - oldestReadSchemaVersion));
}

} // namespace

std::optional<std::string> layoutFault(SqliteDatabase& database, int version)
{
    // Views, triggers and virtual tables first, by their entries alone: nothing of them is run.
    SqliteStatement entries = database.prepare("SELECT type, name, substr(sql, 1, 20) FROM sqlite_schema");
    while (entries.step()) {
        const std::string type = entries.text(0);
        if (type == "view" || type == "trigger" ||
            (type == "table" && entries.text(2).rfind("CREATE VIRTUAL", 0) == 0)) {
            return "it holds a " + std::string(type == "table" ? "virtual table" : type) + " (" + entries.text(1) +
                   "), which Quorbel never makes";
        }
    }
    // A file the program made holds the very statements it makes; any other is compared column by column, as one
    // brought up to date by another SQLite may word them otherwise.
    ProgramLayout& layout = programLayout(version);
    if (entriesOf(database) == layout.entries(version)) {
        return std::nullopt;
    }
    const std::vector<std::string> found = describe(database);
    const std::vector<std::string>& expected = layout.lines(version);
    for (const std::string& line : expected) {
        if (!std::binary_search(found.begin(), found.end(), line)) {
            return "its layout is not the one Quorbel makes: it lacks " + line;
        }
    }
    for (const std::string& line : found) {
        if (!std::binary_search(expected.begin(), expected.end(), line)) {
            return "its layout is not the one Quorbel makes: it has " + line;
        }
    }
    return std::nullopt;
}

} // namespace quorbel::history

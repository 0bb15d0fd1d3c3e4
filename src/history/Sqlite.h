#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorbel::history {

// A failure reported by SQLite, with its primary result code (SQLITE_BUSY, SQLITE_FULL, SQLITE_NOTADB, ...).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    // The file is not a database, or is damaged: moving it aside is the only way on.
    bool isCorruption() const;
    bool isBusy() const;
    // The file, its folder or its disk cannot be written; the disk is full; the file (or the log beside it) cannot
    // be opened.
    bool isReadOnly() const;
    bool isFull() const;
    bool isUnopenable() const;

private:
    int code_;
};

class SqliteStatement;

// One connection to a database file. Every failure throws SqliteError.
class SqliteDatabase {
public:
    // ReadOnly: opened so that nothing is written through it (SQLite's mode=ro). Unchanging: read as a file no one
    // writes (no lock, no shared memory, no log beside it), for one on a read-only disk.
    enum class Mode { ReadOnly, ReadWrite, Unchanging };

    SqliteDatabase(const std::filesystem::path& file, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void execute(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    std::int64_t singleInteger(std::string_view sql);
    void setBusyTimeout(int milliseconds);
    // Instead of the busy timeout: called each time a statement finds another connection's lock, with the number of
    // times it has waited for this one; true to wait and try again, false to fail with SQLITE_BUSY.
    void setBusyHandler(std::function<bool(int waited)> handler);
    // Closing leaves the write-ahead log as it is, neither written into the file nor removed: for a damaged file
    // that is moved aside with its log.
    void keepLogOnClose();
    std::int64_t lastInsertRowId() const;
    int changes() const;

    // Throws for a result code that is not a success.
    void check(int result) const;

    // For the settings of a connection this class has no words for (limits, a progress handler).
    sqlite3* handle() const { return handle_; }

private:
    sqlite3* handle_ = nullptr;
    std::function<bool(int)> busyHandler_;
    friend class SqliteStatement;
};

// A prepared statement; bind from 1, columns from 0.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, const std::optional<std::int64_t>& value);
    SqliteStatement& bindNull(int index);

    // True while a row is there to read.
    bool step();
    // Runs a statement that returns no rows, then makes it ready to run again.
    void run();
    void reset();

    std::int64_t integer(int column) const;
    int integer32(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL: what the value is as stored.
    int type(int column) const;

private:
    SqliteDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

// A transaction that is rolled back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database, bool immediate = true);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void commit();

private:
    SqliteDatabase& database_;
    bool open_ = true;
};

} // namespace quorbel::history

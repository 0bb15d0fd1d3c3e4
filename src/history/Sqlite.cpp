/*
 * Wraps SQLite's C interface in owning types for a connection, a prepared statement and a
 * transaction, and turns failed result codes into SqliteError, whose predicates sort them by
 * cause. A statement is prepared on a connection, bound, stepped and then read column by column.
 * Statements and transactions keep a reference to their connection object, so it has to outlive
 * them. Connections are opened without SQLite's own mutex: one connection, with its statements,
 * must not be used by two threads at once.
 */
#include "history/Sqlite.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <utility>

namespace quorbel::history {

bool SqliteError::isCorruption() const
{
    // An extended code carries its primary code in the low eight bits: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT. Without the mask the comparison would miss it.
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool SqliteError::isBusy() const
{
    const int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool SqliteError::isReadOnly() const
{
    return (code_ & 0xff) == SQLITE_READONLY;
}

bool SqliteError::isFull() const
{
    return (code_ & 0xff) == SQLITE_FULL;
}

bool SqliteError::isUnopenable() const
{
    return (code_ & 0xff) == SQLITE_CANTOPEN;
}

namespace {

// "file:" and the path with every byte but the unreserved ones percent-encoded, then the parameters.
std::string fileUri(const std::filesystem::path& file, const char* parameters)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : file.string()) {
        // Unsigned first: a negative char is undefined for isalnum, and shifted it would index
        // before the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            // A space (0x20) becomes %20. A '?' or '#' left as it is would end the path early and
            // turn the rest into parameters or a fragment.
            uri += '%';
            uri += digits[byte >> 4];
            uri += digits[byte & 0x0f];
        }
    }
    return uri + "?" + parameters;
}

// Before SQLite is first used in the program: no connection takes its page cache's first twenty pages (some 90 KiB)
// at once, whether it reads them or not; each page is taken as it is read, and given back with the rest. A class's
// thirty readers stay open for their sessions' questions, each having read only its sessions. And SQLite keeps no
// count of the memory it takes: the count is kept under one lock for every connection of the program, which the
// threads reading a class's files together would each wait for at every allocation.
void configureSqlite()
{
    // A function's static is initialised once even when several threads open connections together,
    // and the others wait for it. SQLite takes these settings only before it is initialised, so
    // this has to come before the first open.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

} // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode)
{
    configureSqlite();
    // NOFOLLOW makes SQLite refuse a name with a symbolic link in it; the openAt path of
    // prepareStoreFile has its folder's links resolved already.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    std::string name = file.string();
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = fileUri(file, "mode=ro");
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::Unchanging:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // SQLite then looks for no changes either: a file altered while open this way can give
        // wrong rows or a false report of damage.
        name = fileUri(file, "immutable=1");
        break;
    }
    const int result = sqlite3_open_v2(name.c_str(), &handle_, flags, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the detailed error and has to
        // be closed; it is null when memory ran out. Message and code are read before the close,
        // and the close happens here because the destructor does not run for a constructor that
        // throws.
        const std::string message = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(result);
        const int code = handle_ ? sqlite3_extended_errcode(handle_) : result;
        sqlite3_close(handle_);
        handle_ = nullptr;
        throw SqliteError(code, file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(handle_, 1);
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(handle_);
}

void SqliteDatabase::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqliteError(result, sqlite3_errmsg(handle_));
    }
}

void SqliteDatabase::execute(std::string_view sql)
{
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string statements(sql);
    char* message = nullptr;
    const int result = sqlite3_exec(handle_, statements.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errstr(result);
        sqlite3_free(message);
        throw SqliteError(sqlite3_extended_errcode(handle_), text);
    }
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql)
{
    return SqliteStatement(*this, sql);
}

std::int64_t SqliteDatabase::singleInteger(std::string_view sql)
{
    SqliteStatement statement(*this, sql);
    // A missing row is an error, but a NULL in the row reads as 0.
    if (!statement.step()) {
        throw SqliteError(SQLITE_MISMATCH, "no row: " + std::string(sql));
    }
    return statement.integer(0);
}

void SqliteDatabase::setBusyTimeout(int milliseconds)
{
    check(sqlite3_busy_timeout(handle_, milliseconds));
}

void SqliteDatabase::setBusyHandler(std::function<bool(int waited)> handler)
{
    // SQLite keeps one busy handler for a connection, so this replaces a timeout and a later
    // setBusyTimeout replaces this. The pointer to this object stays good because a connection can
    // be neither copied nor moved.
    busyHandler_ = std::move(handler);
    check(sqlite3_busy_handler(
        handle_,
        [](void* self, int waited) {
            // An exception must not unwind through SQLite's C code. It counts as a refusal to
            // wait, so the statement fails with SQLITE_BUSY.
            try {
                return static_cast<SqliteDatabase*>(self)->busyHandler_(waited) ? 1 : 0;
            } catch (...) {
                return 0;
            }
        },
        this));
}

void SqliteDatabase::keepLogOnClose()
{
    check(sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

std::int64_t SqliteDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(handle_);
}

int SqliteDatabase::changes() const
{
    return sqlite3_changes(handle_);
}

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) : database_(database)
{
    // Only the first statement in the text is compiled and whatever follows it is ignored, whereas
    // execute runs them all.
    database_.check(sqlite3_prepare_v3(database_.handle_, sql.data(), static_cast<int>(sql.size()),
                                       SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

// The source is left with a null statement, which finalize ignores, so the statement is finalised
// once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr))
{
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    database_.check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT has SQLite copy the bytes at once, so the caller's text may go after the
    // bind. A view whose data() is null binds NULL, not an empty text.
    database_.check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::optional<std::int64_t>& value)
{
    return value ? bind(index, *value) : bindNull(index);
}

SqliteStatement& SqliteStatement::bindNull(int index)
{
    database_.check(sqlite3_bind_null(statement_, index));
    return *this;
}

bool SqliteStatement::step()
{
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // Code and message are read before the reset, as later calls on the connection may overwrite
    // them. The reset ends the failed run but keeps the bindings.
    const int code = sqlite3_extended_errcode(database_.handle_);
    const std::string message = sqlite3_errmsg(database_.handle_);
    sqlite3_reset(statement_);
    throw SqliteError(code, message);
}

void SqliteStatement::run()
{
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset()
{
    sqlite3_reset(statement_);
    // sqlite3_reset alone keeps the old values; cleared, a parameter not bound before the next run
    // is NULL.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

int SqliteStatement::integer32(int column) const
{
    const std::int64_t value = integer(column);
    // A value outside int becomes 0 rather than wrapping: 2147483648 gives 0, not -2147483648.
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

std::optional<std::int64_t> SqliteStatement::optionalInteger(int column) const
{
    if (isNull(column)) {
        return std::nullopt;
    }
    return integer(column);
}

std::string SqliteStatement::text(int column) const
{
    // The text is asked for before its length, since this call may convert the value and so change
    // its byte count. NULL gives an empty string; isNull tells the two apart.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// To be asked before text() or integer() reads the column: once SQLite has converted a value, its
// type is undefined.
int SqliteStatement::type(int column) const
{
    return sqlite3_column_type(statement_, column);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database, bool immediate) : database_(database)
{
    // IMMEDIATE takes the write lock here, so another writer is met at the start and not halfway
    // through the changes. A plain BEGIN takes no lock until a statement needs one.
    database_.execute(immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction()
{
    if (open_) {
        try {
            database_.execute("ROLLBACK");
        } catch (const SqliteError&) {
            // A failed statement may have rolled the transaction back already.
        }
    }
}

void SqliteTransaction::commit()
{
    database_.execute("COMMIT");
    // Reached only when COMMIT succeeded. After a COMMIT that throws, as on SQLITE_BUSY, the flag
    // is still set and the destructor rolls back.
    open_ = false;
}

} // namespace quorbel::history

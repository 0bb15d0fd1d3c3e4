/*
 * Opens an SQLite history file, checks its form, and reads sessions, questions, profile and
 * notices out of it as records. Opening goes from the plain file header through limits, settings
 * and layout to a ready reader. A reading call then puts a Watch on the connection, so that the
 * reader's one Budget can stop a statement that runs too long or is cancelled. Row turns columns
 * into typed values or throws RowFault. A faulty session is left out with a reason, while a fault
 * among questions read in full, or an SQLite error, ends the call in a RefusedInput.
 */
#include "history/HistoryReader.h"

#include "files/RegularFile.h"
#include "history/HistorySchema.h"
#include "history/LayoutCheck.h"
#include "history/RecordChecks.h"
#include "history/RefusedInput.h"
#include "history/Sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

namespace quorbel::history {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// No value the program writes comes near this (a name of 32767 characters is at most 96 KiB).
constexpr int largestValue = 256 * 1024;
// How many of the reasons a file's sessions were left out for are told.
constexpr std::size_t reasonsTold = 5;

// A row that is not one the program writes: the reason.
struct RowFault {
    // Worded to finish a sentence the catcher begins, as in "session 12: its end is not a whole
    // number", so it names neither the row nor the file.
    UserText why;
};

// "its start is not a whole number": a column's fault, the column named as the program names its value.
RowFault columnFault(TextSource fault, TextSource column)
{
    return {UserText(fault).arg(UserText(column))};
}

// The values of a row, each as the type the program writes it in, or a RowFault.
class Row {
public:
    // Keeps a reference to the statement and copies nothing: each call reads the row the statement
    // stands on at that moment, so a Row must not outlive its statement.
    explicit Row(const SqliteStatement& statement) : row_(statement) {}

    // The stored type is asked for before the value, because SQLite converts on reading: the text
    // "12abc" would come back as 12 and a NULL as 0, and neither could be told from a real number
    // afterwards.
    std::int64_t whole(int column, TextSource what) const
    {
        if (row_.type(column) != SQLITE_INTEGER) {
            throw columnFault(QUORBEL_TEXT("HistoryReading", "its %1 is not a whole number"), what);
        }
        return row_.integer(column);
    }
    std::int32_t whole32(int column, TextSource what) const
    {
        const std::int64_t value = whole(column, what);
        // Tested while still 64 bits wide: 3000000000 is refused here, where a bare cast would
        // turn it into -1294967296.
        if (value < INT32_MIN || value > INT32_MAX) {
            throw columnFault(QUORBEL_TEXT("HistoryReading", "its %1 is beyond 32 bits"), what);
        }
        return static_cast<std::int32_t>(value);
    }
    // NULL is the one value accepted besides a whole number; a text or a fraction still throws
    // through whole().
    std::optional<std::int64_t> optionalWhole(int column, TextSource what) const
    {
        return row_.isNull(column) ? std::nullopt : std::optional<std::int64_t>(whole(column, what));
    }
    bool flag(int column, TextSource what) const
    {
        const std::int64_t value = whole(column, what);
        if (value != 0 && value != 1) {
            throw columnFault(QUORBEL_TEXT("HistoryReading", "its %1 is neither yes nor no"), what);
        }
        return value == 1;
    }
    std::string text(int column, TextSource what) const
    {
        // A number stored in a text column is refused too, though SQLite would readily hand it
        // over as digits.
        if (row_.type(column) != SQLITE_TEXT) {
            throw columnFault(QUORBEL_TEXT("HistoryReading", "its %1 is not a text"), what);
        }
        return row_.text(column);
    }
    Operation operation(int column) const
    {
        const std::int64_t number = whole(column, QUORBEL_TEXT("HistoryColumns", "operation"));
        // The range is held before the cast, since the number goes on to choose a tally or a flag
        // by its value.
        if (number < 1 || number > 4) {
            throw RowFault{
                UserText(QUORBEL_TEXT("HistoryReading", "its operation is numbered %1")).arg(UserText::number(number))};
        }
        return static_cast<Operation>(number);
    }

private:
    const SqliteStatement& row_;
};

// Bit n - 1 of the mask stands for the operation numbered n. A mask of 5, binary 0101, sets the
// flags of operations 1 and 3 and clears those of 2 and 4. 15 is all four bits; 0 passes this
// check and leaves all four flags at 0.
OperationFlags operationsOfMask(std::int64_t mask)
{
    if (mask < 0 || mask > 15) {
        throw RowFault{QUORBEL_TEXT("HistoryReading", "its operations are not any of the four")};
    }
    OperationFlags operations;
    for (const Operation operation : allOperations) {
        operations[static_cast<int>(operation)] = (mask >> (static_cast<int>(operation) - 1)) & 1 ? 1 : 0;
    }
    return operations;
}

// The words must match exactly, letter case included; anything else makes the session one to leave
// out rather than falling back to some default outcome.
SessionOutcome outcomeOfText(const std::string& text)
{
    if (text == "finished") {
        return SessionOutcome::Finished;
    }
    if (text == "left") {
        return SessionOutcome::Left;
    }
    if (text == "running") {
        return SessionOutcome::Running;
    }
    throw RowFault{QUORBEL_TEXT("HistoryReading", "its outcome is none that Quorbel records")};
}

// The column numbers follow the SELECT in readSessions, so the two must change together. Column 0,
// the id, is read there separately, because it is needed to name the session even when this
// function throws. The tallies by operation are not filled here but from the question rows
// afterwards.
SessionRecord sessionOfRow(const Row& row)
{
    SessionRecord session;
    session.uuid = row.text(1, QUORBEL_TEXT("HistoryColumns", "tag"));
    session.startedAt = row.whole(2, QUORBEL_TEXT("HistoryColumns", "start"));
    session.endedAt = row.optionalWhole(3, QUORBEL_TEXT("HistoryColumns", "end"));
    session.settings = {row.whole32(4, QUORBEL_TEXT("HistoryColumns", "smallest number")),
                        row.whole32(5, QUORBEL_TEXT("HistoryColumns", "largest number")),
                        row.whole32(6, QUORBEL_TEXT("HistoryColumns", "number of problems"))};
    session.operations = operationsOfMask(row.whole(7, QUORBEL_TEXT("HistoryColumns", "operations")));
    session.outcome = outcomeOfText(row.text(8, QUORBEL_TEXT("HistoryColumns", "outcome")));
    session.name = row.text(9, QUORBEL_TEXT("HistoryColumns", "name"));
    session.questionCount = row.whole32(10, QUORBEL_TEXT("HistoryColumns", "number of questions"));
    session.rightFirstTry = row.whole32(11, QUORBEL_TEXT("HistoryColumns", "number right"));
    session.percentage = row.text(12, QUORBEL_TEXT("HistoryColumns", "percentage"));
    session.grade = row.text(13, QUORBEL_TEXT("HistoryColumns", "grade"));
    session.elapsedMs = row.whole(14, QUORBEL_TEXT("HistoryColumns", "time"));
    return session;
}

// Shared by questionsOf and forEachQuestion, whose queries must therefore call the questions table
// q. questionOfRow reads these columns by position, from number at 1 to passed at 13; the
// session_id at 0 is for forEachQuestion, which needs it to match picks.
constexpr const char* questionColumns =
    "q.session_id, q.number, q.sentence, q.operation, q.operand_a, q.operand_b, q.correct_answer, q.offered_a, "
    "q.offered_b, q.offered_c, q.offered_d, q.correct_position, q.next_ms, q.passed";

// The picks stay empty: they are rows of another table, which the caller adds before it calls
// checkQuestion.
QuestionRecord questionOfRow(const Row& row)
{
    QuestionRecord question;
    question.number = row.whole32(1, QUORBEL_TEXT("HistoryColumns", "number"));
    question.sentence = row.text(2, QUORBEL_TEXT("HistoryColumns", "sentence"));
    question.operation = row.operation(3);
    question.operandA = row.whole32(4, QUORBEL_TEXT("HistoryColumns", "first operand"));
    question.operandB = row.whole32(5, QUORBEL_TEXT("HistoryColumns", "second operand"));
    question.correctAnswer = row.whole32(6, QUORBEL_TEXT("HistoryColumns", "right answer"));
    // Columns 7 to 10 hold the answers offered in places A to D, so column 9 goes to offered[2].
    for (int position = 0; position < 4; ++position) {
        question.offered.at(static_cast<std::size_t>(position)) =
            row.whole32(7 + position, QUORBEL_TEXT("HistoryColumns", "answer offered"));
    }
    question.correctPosition = row.whole32(11, QUORBEL_TEXT("HistoryColumns", "place of the right answer"));
    question.nextChosenMs = row.optionalWhole(12, QUORBEL_TEXT("HistoryColumns", "time to NEXT QUESTION"));
    question.passed = row.flag(13, QUORBEL_TEXT("HistoryColumns", "passing"));
    return question;
}

// The four columns of a pick stand side by side in both queries, but start at different places:
// first is 1 in questionsOf, and 2 in forEachQuestion, where the session comes before the question
// number.
PickRecord pickOfRow(const Row& row, int first)
{
    return {row.whole32(first, QUORBEL_TEXT("HistoryColumns", "pick's place")),
            row.whole32(first + 1, QUORBEL_TEXT("HistoryColumns", "pick's answer")),
            row.flag(first + 2, QUORBEL_TEXT("HistoryColumns", "pick's rightness")),
            row.whole(first + 3, QUORBEL_TEXT("HistoryColumns", "pick's time"))};
}

// To be called once the question's picks are in place, since the question is judged as a whole. It
// turns a fault into the same RowFault that a badly typed column gives, so that callers handle
// both in one place.
void checkQuestion(const QuestionRecord& question)
{
    if (const auto fault = questionFault(question)) {
        throw RowFault{std::move(*fault)};
    }
}

// Holds the connection down before anything in the file's schema is looked at, since a schema can
// carry triggers, views and expressions of its own. It must run before configure(), whose settings
// already read the schema.
void guard(SqliteDatabase& database)
{
    sqlite3* handle = database.handle();
    // Each option is set to 0, that is off; the null pointer says the resulting state is not
    // wanted back.
    for (const int option : {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                             SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION}) {
        database.check(sqlite3_db_config(handle, option, 0, nullptr));
    }
    database.check(sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
    // A class's thirty readers stay open for their sessions' questions: each without the few hundred KiB of SQLite's
    // own allocator for small things, which a reader that waits has no use for.
    database.check(sqlite3_db_config(handle, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0));
    // Before the schema is first read, so that its statements are held to these too.
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, largestValue);
    // The statements in this code have to fit within these limits as well. The widest result here
    // is the 15 columns of the sessions query against a limit of 64, so a query that grows past a
    // limit needs the limit raised with it. sqlite3_limit reports no error but returns the former
    // value, which is why nothing is checked.
    sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, 64 * 1024);
    sqlite3_limit(handle, SQLITE_LIMIT_COLUMN, 64);
    sqlite3_limit(handle, SQLITE_LIMIT_EXPR_DEPTH, 64);
    sqlite3_limit(handle, SQLITE_LIMIT_COMPOUND_SELECT, 4);
    sqlite3_limit(handle, SQLITE_LIMIT_FUNCTION_ARG, 8);
    // With no attached database allowed, an ATTACH fails and the connection stays with the one
    // file it was opened on.
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(handle, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
}

// The settings that read the schema: after guard and the progress handler. The cache is held to SQLite's usual
// 2 MiB whatever the file's header asks for.
void configure(SqliteDatabase& database)
{
    // A negative cache_size counts KiB instead of pages, so -2000 means 2000 KiB at any page size.
    // With mmap_size 0 the file is read by ordinary read calls, so one cut short meanwhile gives
    // an error to report instead of a fault in mapped memory.
    database.execute("PRAGMA query_only = ON; PRAGMA trusted_schema = OFF; PRAGMA cell_size_check = ON; "
                     "PRAGMA cache_size = -2000; PRAGMA mmap_size = 0");
}

std::optional<UserText> sqliteHeaderFault(files::RegularFile& file)
{
    if (file.size() == 0) {
        return UserText(QUORBEL_TEXT("HistoryReading", "it is empty"));
    }
    char header[16] = {};
    std::size_t got = 0;
    // A read may give fewer bytes than asked for, so it is repeated until all 16 are there; an
    // error or the end of the file stops the loop, and the shorter count is then refused below.
    while (got < sizeof header) {
        const long read = file.read(header + got, sizeof header - got);
        if (read <= 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    // The literal has 15 characters and its closing zero byte, which together are the 16 bytes an
    // SQLite file begins with; memcmp compares that zero too.
    if (got < sizeof header || std::memcmp(header, "SQLite format 3", sizeof header) != 0) {
        return UserText(QUORBEL_TEXT("HistoryReading", "it is not a history file (not an SQLite database)"));
    }
    return std::nullopt;
}

RefusedInput refusalOf(const fs::path& file, UserText why)
{
    return RefusedInput(files::aboutFile(file, std::move(why)));
}

} // namespace

// Shared between the running call and SQLite's progress handler. The two flags outlast the Watch
// that led to them, so that refuse() can still tell after the unwinding why a statement was
// interrupted. limit is kept only to be named in that message.
struct HistoryReader::Budget {
    Clock::time_point deadline = Clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
    std::chrono::milliseconds limit{0};
    bool overTime = false;
    bool cancelled = false;

    // Sets both flags afresh at each call, so they give the state at the latest look. A null
    // cancel means the call cannot be cancelled. Relaxed order is enough, as the flag passes no
    // other data between threads.
    bool isSpent()
    {
        cancelled = cancel && cancel->load(std::memory_order_relaxed);
        overTime = Clock::now() > deadline;
        return cancelled || overTime;
    }
    // A non-zero return makes SQLite break off the running statement with SQLITE_INTERRUPT. It is
    // static because SQLite calls it through a plain function pointer and hands the Budget back as
    // void*.
    static int onProgress(void* self) { return static_cast<Budget*>(self)->isSpent() ? 1 : 0; }
};

// The time one call may take, with the progress handler that holds every statement of the call to it.
class HistoryReader::Watch {
public:
    // Starts the budget anew, which also clears the flags an earlier call left, and only then
    // installs the handler. SQLite asks it about every 100 steps of its virtual machine. A
    // connection has one handler, so Watches on the same reader must not overlap: the inner one
    // would take the outer one's handler away as it ends.
    Watch(HistoryReader& reader, std::chrono::milliseconds limit, const std::atomic<bool>* cancel)
        : handle_(reader.database_.handle())
    {
        *reader.budget_ = {Clock::now() + limit, cancel, limit, false, false};
        sqlite3_progress_handler(handle_, 100, &Budget::onProgress, reader.budget_.get());
    }
    // Zero steps and a null function remove the handler. The handle is kept by value, so this also
    // works in open(), where the reader has by then been moved into the return value.
    ~Watch() { sqlite3_progress_handler(handle_, 0, nullptr, nullptr); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    sqlite3* handle_;
};

// Reads through a connection that belongs to someone else and must outlive the reader. Neither
// guard() nor configure() is applied to it, and the layout version is taken at once.
HistoryReader::HistoryReader(SqliteDatabase& database, fs::path file, const Bounds& bounds)
    : database_(database), file_(std::move(file)), bounds_(bounds), budget_(std::make_unique<Budget>()),
      version_(schemaVersionOf(database))
{
}

// Used by open(). owned_ has to be declared before database_, which is bound to what it points to.
// version_ is not set here: reading it touches the file's contents, which open() allows only under
// a Watch.
HistoryReader::HistoryReader(std::unique_ptr<SqliteDatabase> owned, fs::path file, const Bounds& bounds)
    : owned_(std::move(owned)), database_(*owned_), file_(std::move(file)), bounds_(bounds),
      budget_(std::make_unique<Budget>())
{
}

// Defined here, where Budget is a complete type, as the unique_ptr needs in order to delete it.
HistoryReader::~HistoryReader() = default;

// Never returns: it picks the most telling reason and throws. Cancelling and running over time
// come first, because SQLite reports both merely as an interruption, and only the budget knows
// which it was. A failure none of the cases covers keeps its own message.
void HistoryReader::refuse(const std::exception& failure) const
{
    UserText why = UserText::verbatim(failure.what());
    if (budget_->cancelled) {
        why = QUORBEL_TEXT("HistoryReading", "reading it was cancelled");
    } else if (budget_->overTime) {
        why = UserText(QUORBEL_TEXT("HistoryReading", "reading it took longer than %1 s, more than any history of "
                                                      "Quorbel's needs"))
                  .arg(UserText::number(budget_->limit.count() / 1000));
    } else if (const auto* sqlite = dynamic_cast<const SqliteError*>(&failure)) {
        // The low byte is the primary result code; the bits above it only refine it.
        // SQLITE_CORRUPT_VTAB, for instance, is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
        switch (sqlite->code() & 0xff) {
        case SQLITE_TOOBIG:
            why = UserText(QUORBEL_TEXT("HistoryReading", "it holds a value larger than %1 KiB"))
                      .arg(UserText::number(largestValue / 1024));
            break;
        case SQLITE_NOMEM:
            why = QUORBEL_TEXT("HistoryReading", "reading it needs more memory than there is");
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            why = UserText(QUORBEL_TEXT("HistoryReading", "it is damaged (%1)")).arg(std::string(failure.what()));
            break;
        default:
            break;
        }
    }
    throw refusalOf(file_, std::move(why));
}

// Returns a reader whose header, layout version and tables have been checked, or throws
// RefusedInput. The plain file opened first stays open throughout, so that it can be compared with
// what SQLite opened by name. The Watch here lasts for the opening only; later calls set their
// own.
std::unique_ptr<HistoryReader> HistoryReader::open(const fs::path& file, const Bounds& bounds,
                                                   const std::atomic<bool>* cancel, Sharing sharing)
{
    files::RegularFile regular(file);
    if (!regular.isOpen()) {
        throw RefusedInput(*regular.refusal());
    }
    if (std::optional<UserText> fault = sqliteHeaderFault(regular)) {
        throw refusalOf(file, std::move(*fault));
    }
    // SQLite opens the file again by its name, and the files beside it that it keeps a log in: by the real name,
    // without following a link, so that what it opens is the file just checked, and nothing beside it that could
    // hold it up.
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error) {
        throw refusalOf(file, UserText::verbatim(error.message()));
    }
    // Whether a log lies beside the file that may hold changes not yet in it. Of the three names,
    // only "-shm" has an s after the dash: it is an index to the write-ahead log without data of
    // its own, so it does not count, while "-wal" and "-journal" do.
    bool logBeside = false;
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::path beside = real;
        beside += companion;
        if (std::optional<UserText> fault = files::irregularFileAt(beside)) {
            throw RefusedInput(std::move(*fault));
        }
        logBeside = logBeside || (companion[1] != 's' && fs::exists(beside, error));
    }
    // The modes are tried in this order. A copy without a log beside it goes straight to
    // Unchanging; with one, reading normally comes first so that the log is taken into account.
    std::vector<SqliteDatabase::Mode> modes{SqliteDatabase::Mode::ReadOnly, SqliteDatabase::Mode::Unchanging};
    if (sharing == Sharing::Copy && !logBeside) {
        modes.erase(modes.begin());
    }
    std::unique_ptr<HistoryReader> reader;
    for (const auto mode : modes) {
        try {
            auto database = std::make_unique<SqliteDatabase>(real, mode);
            // Starts as 1, so that if SQLite cannot answer the question and leaves the variable
            // alone, the file is refused as replaced. The second test compares the name with the
            // file whose header was read, which SQLite knows nothing about.
            int moved = 1;
            sqlite3_file_control(database->handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
            if (moved != 0 || !regular.isNamedBy(real)) {
                throw refusalOf(file, QUORBEL_TEXT("HistoryReading", "it was replaced while it was being opened"));
            }
            guard(*database);
            // The reader is made before its version is known, because the Watch needs its budget
            // and the first statements on the schema must already run under the Watch.
            reader.reset(new HistoryReader(std::move(database), file, bounds));
            const Watch watch(*reader, bounds.openingTime, cancel);
            configure(reader->database_);
            const int version = schemaVersionOf(reader->database_);
            // A copy from a machine whose program is not yet up to date is read in its own layout: the one before
            // the current one differs only by the tables beside the sessions.
            if (version < oldestReadSchemaVersion || version > currentSchemaVersion) {
                throw refusalOf(file, UserText(QUORBEL_TEXT("HistoryReading",
                                                            "the history has layout %1, this program reads layouts "
                                                            "%2 to %3"))
                                          .arg(UserText::number(version))
                                          .arg(UserText::number(oldestReadSchemaVersion))
                                          .arg(UserText::number(currentSchemaVersion)));
            }
            reader->version_ = version;
            if (const auto fault = layoutFault(reader->database_, version)) {
                throw refusalOf(file, UserText::verbatim(*fault));
            }
            // The handler is asked only while statements run, and not at all in a short one, so a
            // limit passed or a cancel made in between is noticed here. The SqliteError thrown
            // leads to refuse(), which finds the reason in the budget.
            if (reader->budget_->isSpent()) {
                throw SqliteError(SQLITE_INTERRUPT, "interrupted");
            }
            return reader;
        } catch (const RefusedInput&) {
            throw;
        } catch (const SqliteError& failure) {
            // A file in write-ahead-log mode on a disk that cannot be written (a copy on a memory stick set
            // read-only): with no program writing it, it is read as it lies.
            if ((failure.code() & 0xff) == SQLITE_CANTOPEN && mode != modes.back()) {
                continue;
            }
            // Without a reader the failure came from opening the database itself, and there is no
            // budget to ask for a better reason.
            if (reader) {
                reader->refuse(failure);
            }
            throw refusalOf(file, UserText::verbatim(failure.what()));
        }
    }
    throw refusalOf(file, QUORBEL_TEXT("HistoryReading", "it cannot be opened"));
}

HistoryReader::Sessions HistoryReader::sessions(const std::atomic<bool>* cancel, Tallies which)
{
    return readSessions(cancel, nullptr, which);
}

// Empty both when no session has this UUID and when it has one that had to be left out; the
// reasons are not passed on.
std::optional<SessionRecord> HistoryReader::sessionOf(const std::string& uuid)
{
    Sessions read = readSessions(nullptr, &uuid, Tallies::Every);
    if (read.kept.empty()) {
        return std::nullopt;
    }
    return std::move(read.kept.front());
}

// A null uuid means all sessions. With one given, the same checks run on that session alone, and
// which has no effect on the questions chosen.
HistoryReader::Sessions HistoryReader::readSessions(const std::atomic<bool>* cancel, const std::string* uuid,
                                                    Tallies which)
{
    Sessions read;
    try {
        const Watch watch(*this, bounds_.openingTime, cancel);
        // One read transaction, so that the sessions and their questions are of one moment.
        SqliteTransaction transaction(database_, false);
        // The sessions in the file's order, each with whether it is still kept: those left out are dropped at the
        // end, the rest moved up in the same list, which then is the one read.
        std::vector<SessionRecord> rows;
        // usable, ids and rows run in step, one entry for each session row read, and byId leads
        // from a session's id to its index in them.
        std::vector<char> usable;
        std::vector<std::int64_t> ids;
        std::unordered_map<std::int64_t, std::size_t> byId;
        // Each session left out is counted, but only the first few reasons are kept: with eight
        // left out, leftOut is 8 and reasons holds 5.
        const auto leaveOut = [&](std::int64_t id, UserText why) {
            ++read.leftOut;
            if (read.reasons.size() < reasonsTold) {
                read.reasons.push_back(UserText(QUORBEL_TEXT("HistoryReading", "session %1: %2"))
                                           .arg(UserText::number(id))
                                           .arg(std::move(why)));
            }
        };
        // Room for them all at once: grown step by step, the lists would stand twice in memory as they grow.
        const auto expected = uuid ? std::size_t{1}
                                   : static_cast<std::size_t>(std::clamp<std::int64_t>(
                                         database_.singleInteger("SELECT count(*) FROM sessions"), 0,
                                         static_cast<std::int64_t>(bounds_.mostSessions)));
        // The count comes from the file, so it was clamped to between 0 and mostSessions before
        // any memory is set aside for it.
        rows.reserve(expected);
        usable.reserve(expected);
        ids.reserve(expected);
        byId.reserve(expected);
        SqliteStatement sessionRows = database_.prepare(
            std::string("SELECT id, uuid, started_at, ended_at, smallest, largest, problems, operations, outcome, "
                        "name, question_count, right_first_try, percentage, grade, elapsed_ms FROM sessions ") +
            (uuid ? "WHERE uuid = ?1 " : "") + "ORDER BY started_at DESC, id DESC");
        if (uuid) {
            sessionRows.bind(1, *uuid);
        }
        while (sessionRows.step()) {
            if (rows.size() == bounds_.mostSessions) {
                throw refusalOf(file_, UserText(QUORBEL_TEXT("HistoryReading", "it holds more than %1 sessions, more "
                                                                               "than Quorbel reads from one file"))
                                           .arg(UserText::number(static_cast<std::int64_t>(bounds_.mostSessions))));
            }
            const std::int64_t id = sessionRows.integer(0);
            // Taken before the row is added, so rows.size() is the index the session is about to
            // get.
            byId.emplace(id, rows.size());
            ids.push_back(id);
            try {
                rows.push_back(sessionOfRow(Row(sessionRows)));
                usable.push_back(1);
            } catch (const RowFault& fault) {
                // An empty record holds the place, or the indexes in byId would point one too far
                // for every session after it.
                rows.emplace_back();
                usable.push_back(0);
                leaveOut(id, fault.why);
            }
        }
        // The questions summed up by operation, each question's values held to what is written: a first pick's
        // rightness nothing, 0 or 1, its time nothing or a whole number of ms within bounds, both or neither. A
        // question answered is one with a first pick or passed, or one NEXT QUESTION left without a pick even where
        // the file does not say it was passed: the rule of facts::firstPickOf. Summed here as the rows come, in the
        // order of the questions' key: grouped and checked in SQL, the same sums took three times as long.
        SqliteStatement questionRows = database_.prepare(
            std::string("SELECT session_id, operation, first_pick_right, first_pick_ms, "
                        "first_pick_ms IS NOT NULL OR passed = 1 OR next_ms IS NOT NULL FROM questions ") +
            (uuid                               ? "WHERE session_id IN (SELECT id FROM sessions WHERE uuid = ?1) "
             : which == Tallies::WithoutResults ? "WHERE session_id IN (SELECT id FROM sessions WHERE outcome <> "
                                                  "'finished') "
                                                : "") +
            "ORDER BY session_id");
        // Only the query for one session has the ?1 to bind. Without a UUID,
        // Tallies::WithoutResults leaves finished sessions out of this query, so their tallies
        // stay as they were made.
        if (uuid) {
            questionRows.bind(1, *uuid);
        }
        // Each of a session's four operations may count up to mostQuestions, hence the 4. This
        // total also bounds rows that belong to no session kept, which are skipped below and so
        // never reach the limit of a tally.
        const std::uint64_t mostQuestionRows = 4ull * written::mostQuestions * bounds_.mostSessions;
        std::uint64_t questionsRead = 0;
        while (questionRows.step()) {
            if (++questionsRead > mostQuestionRows) {
                throw refusalOf(file_,
                                UserText(QUORBEL_TEXT("HistoryReading", "it holds more questions than %1 sessions ask"))
                                    .arg(UserText::number(static_cast<std::int64_t>(bounds_.mostSessions))));
            }
            const auto found = questionRows.type(0) == SQLITE_INTEGER ? byId.find(questionRows.integer(0)) : byId.end();
            if (found == byId.end() || !usable[found->second]) {
                continue;
            }
            SessionRecord& session = rows[found->second];
            try {
                OperationTally& tally = tallyOf(session, Row(questionRows).operation(1));
                const int rightType = questionRows.type(2);
                const int msType = questionRows.type(3);
                const bool rightWritten =
                    rightType == SQLITE_NULL ||
                    (rightType == SQLITE_INTEGER && (questionRows.integer(2) == 0 || questionRows.integer(2) == 1));
                const bool msWritten =
                    msType == SQLITE_NULL || (msType == SQLITE_INTEGER && questionRows.integer(3) >= 0 &&
                                              questionRows.integer(3) <= written::longestMs);
                // The two columns must be empty together or filled together: a rightness of 1 with
                // no time is a fault, and so is a time of 1200 with no rightness.
                if (!rightWritten || !msWritten || (rightType == SQLITE_NULL) != (msType == SQLITE_NULL) ||
                    tally.asked == written::mostQuestions) {
                    throw RowFault{
                        QUORBEL_TEXT("RecordChecks", "its questions' first picks hold values Quorbel does not write")};
                }
                // Say an addition is picked right after 2000 ms, another wrong after 3000 ms and a
                // third passed without a pick. The tally then has asked 3, picked 2,
                // firstPickRight 1, firstPickMsSum 5000 and answered 3, so a mean time is to be
                // taken over picked and not over asked.
                ++tally.asked;
                ++session.questionsRecorded;
                if (msType == SQLITE_INTEGER) {
                    tally.firstPickRight += static_cast<int>(questionRows.integer(2));
                    ++tally.picked;
                    tally.firstPickMsSum += questionRows.integer(3);
                }
                tally.answered += questionRows.integer(4) != 0 ? 1 : 0;
            } catch (const RowFault& fault) {
                // From here on the session's other questions are skipped, so it is counted as left
                // out only once.
                usable[found->second] = 0;
                leaveOut(found->first, fault.why);
            }
        }
        if (budget_->isSpent()) {
            throw SqliteError(SQLITE_INTERRUPT, "interrupted");
        }
        // The pages read are not needed again before a session's questions are, which read their own.
        sqlite3_db_release_memory(database_.handle());
        // Its indexes stop being true once the rows are moved up below, and its memory is free for
        // use before then.
        byId = {};
        // next is where the next kept session goes. With five rows of which 1 and 3 drop out, row
        // 0 stays, row 2 moves to 1 and row 4 to 2; next ends at 3 and everything from there is
        // erased. The order stays newest first, and a row already in its place is not moved onto
        // itself.
        std::size_t next = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!usable[i]) {
                continue;
            }
            if (const auto fault = sessionFault(rows[i])) {
                leaveOut(ids[i], std::move(*fault));
            } else if (next++ != i) {
                rows[next - 1] = std::move(rows[i]);
            }
        }
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(next), rows.end());
        read.kept = std::move(rows);
    } catch (const RefusedInput&) {
        throw;
    } catch (const SqliteError& failure) {
        refuse(failure);
    }
    return read;
}

// All or nothing, unlike the list of sessions: one faulty question or pick refuses the whole
// answer. A UUID that is not in the file gives an empty list.
std::vector<QuestionRecord> HistoryReader::questionsOf(const std::string& uuid)
{
    std::vector<QuestionRecord> questions;
    try {
        const Watch watch(*this, bounds_.sessionTime, nullptr);
        SqliteTransaction transaction(database_, false);
        SqliteStatement rows = database_.prepare(std::string("SELECT ") + questionColumns +
                                                 " FROM questions q JOIN sessions s ON s.id = q.session_id "
                                                 "WHERE s.uuid = ?1 ORDER BY q.number");
        rows.bind(1, uuid);
        // Leads from a question's number to its index in the list, for the picks, which come from
        // a second query.
        std::unordered_map<int, std::size_t> byNumber;
        while (rows.step()) {
            if (questions.size() == written::mostQuestions) {
                throw RowFault{UserText(QUORBEL_TEXT("HistoryReading", "it has more than %1 questions"))
                                   .arg(UserText::number(written::mostQuestions))};
            }
            QuestionRecord question = questionOfRow(Row(rows));
            byNumber.emplace(question.number, questions.size());
            questions.push_back(std::move(question));
        }
        SqliteStatement picks = database_.prepare(
            "SELECT p.question_number, p.position, p.value, p.right, p.ms FROM picks p "
            "JOIN sessions s ON s.id = p.session_id WHERE s.uuid = ?1 ORDER BY p.question_number, p.pick_order");
        picks.bind(1, uuid);
        while (picks.step()) {
            const Row row(picks);
            // A pick whose question was not read is passed over without a fault.
            if (const auto found = byNumber.find(row.whole32(0, QUORBEL_TEXT("HistoryColumns", "question")));
                found != byNumber.end()) {
                std::vector<PickRecord>& of = questions[found->second].picks;
                if (of.size() == written::mostPicks) {
                    throw RowFault{UserText(QUORBEL_TEXT("HistoryReading", "a question has more than %1 picks"))
                                       .arg(UserText::number(static_cast<std::int64_t>(written::mostPicks)))};
                }
                of.push_back(pickOfRow(row, 1));
            }
        }
        // Only now does each question have all its picks, so it could not be checked as it was
        // read.
        for (const QuestionRecord& question : questions) {
            checkQuestion(question);
        }
    } catch (const RowFault& fault) {
        throw refusalOf(
            file_,
            UserText(QUORBEL_TEXT("HistoryReading", "the questions of this session are not as Quorbel writes them: %1"))
                .arg(fault.why));
    } catch (const SqliteError& failure) {
        refuse(failure);
    }
    return questions;
}

// Holds one question at a time instead of the whole file. visit runs inside the transaction and
// its time counts against the limit; it must not call this reader, since a second Watch would
// reset the budget and remove the handler. A fault can turn up late, when earlier questions have
// already been visited, so a caller has to be ready to discard what it gathered.
void HistoryReader::forEachQuestion(const std::function<void(const std::string&, const QuestionRecord&)>& visit,
                                    const std::atomic<bool>* cancel)
{
    try {
        const Watch watch(*this, bounds_.openingTime, cancel);
        SqliteTransaction transaction(database_, false);
        std::unordered_map<std::int64_t, std::string> uuids;
        SqliteStatement sessionRows = database_.prepare("SELECT id, uuid FROM sessions");
        while (sessionRows.step()) {
            if (uuids.size() == bounds_.mostSessions) {
                throw RowFault{UserText(QUORBEL_TEXT("HistoryReading", "it holds more than %1 sessions"))
                                   .arg(UserText::number(static_cast<std::int64_t>(bounds_.mostSessions)))};
            }
            const Row row(sessionRows);
            uuids.emplace(row.whole(0, QUORBEL_TEXT("HistoryColumns", "id")),
                          row.text(1, QUORBEL_TEXT("HistoryColumns", "tag")));
        }
        // Both in key order, walked side by side: each question takes the picks that follow it.
        SqliteStatement rows = database_.prepare(std::string("SELECT ") + questionColumns +
                                                 " FROM questions q ORDER BY q.session_id, q.number");
        SqliteStatement picks = database_.prepare("SELECT session_id, question_number, position, value, right, ms "
                                                  "FROM picks ORDER BY session_id, question_number, pick_order");
        // True while picks stands on a row not yet used; its columns may be read only then, which
        // is why both loops below test it first.
        bool pickWaiting = picks.step();
        while (rows.step()) {
            const Row row(rows);
            QuestionRecord question = questionOfRow(row);
            const std::int64_t session = row.whole(0, QUORBEL_TEXT("HistoryColumns", "session"));
            const auto pickIs = [&](auto compare) {
                const Row pick(picks);
                const std::int64_t at = pick.whole(0, QUORBEL_TEXT("HistoryColumns", "pick's session"));
                return compare(at, pick.whole32(1, QUORBEL_TEXT("HistoryColumns", "pick's question")));
            };
            // Drops picks that belong before this question, whose own question is missing. At
            // question 2 of session 3, with picks waiting for (3, 1), (3, 2) and (4, 1), the first
            // is dropped here, the second taken below and the third left waiting. This relies on
            // both queries sorting by session and then number.
            while (pickWaiting && pickIs([&](std::int64_t at, int number) {
                       return at < session || (at == session && number < question.number);
                   })) {
                pickWaiting = picks.step();
            }
            while (pickWaiting &&
                   pickIs([&](std::int64_t at, int number) { return at == session && number == question.number; })) {
                if (question.picks.size() == written::mostPicks) {
                    throw RowFault{UserText(QUORBEL_TEXT("HistoryReading", "a question has more than %1 picks"))
                                       .arg(UserText::number(static_cast<std::int64_t>(written::mostPicks)))};
                }
                question.picks.push_back(pickOfRow(Row(picks), 2));
                pickWaiting = picks.step();
            }
            checkQuestion(question);
            visit(uuids[session], question);
        }
    } catch (const RowFault& fault) {
        throw refusalOf(file_,
                        UserText(QUORBEL_TEXT("HistoryReading", "its questions are not as Quorbel writes them: %1"))
                            .arg(fault.why));
    } catch (const SqliteError& failure) {
        refuse(failure);
    }
}

// Gives an empty profile for layouts before 3. A value that is wrong does not refuse the file: its
// reason goes into passedOver and the other value is still read.
HistoryProfile HistoryReader::profile()
{
    HistoryProfile profile;
    if (version_ < 3) {
        return profile;
    }
    try {
        const Watch watch(*this, bounds_.sessionTime, nullptr);
        SqliteStatement rows = database_.prepare("SELECT key, value FROM profile WHERE key IN (?1, ?2) LIMIT 2");
        rows.bind(1, childNameKey).bind(2, practiceSettingKey);
        while (rows.step()) {
            // The query lets only the two keys through, so a row that is not the name is the
            // practice setting.
            const bool isName = rows.text(0) == childNameKey;
            if (rows.type(1) != SQLITE_TEXT) {
                profile.passedOver.push_back(
                    isName ? QUORBEL_TEXT("HistoryReading", "the child's name is not a text")
                           : QUORBEL_TEXT("HistoryReading", "the practice setting is not a text"));
                continue;
            }
            std::string value = rows.text(1);
            if (const auto fault = isName ? childNameFault(value) : practiceTextFault(value)) {
                profile.passedOver.push_back(std::move(*fault));
            } else {
                (isName ? profile.childName : profile.practiceSetting) = std::move(value);
            }
        }
    } catch (const SqliteError& failure) {
        refuse(failure);
    }
    return profile;
}

// Returns the oldest notices first, without marking them as shown. Malformed ones are dropped
// silently but still count towards the limit: if 3 of the 20 rows read are malformed, 17 notices
// come back.
std::vector<std::string> HistoryReader::unshownNotices()
{
    constexpr int mostNotices = 20;
    std::vector<std::string> notices;
    try {
        const Watch watch(*this, bounds_.sessionTime, nullptr);
        SqliteStatement rows = database_.prepare("SELECT text FROM notices WHERE shown = 0 ORDER BY id LIMIT ?1");
        rows.bind(1, mostNotices);
        while (rows.step()) {
            if (rows.type(0) == SQLITE_TEXT && !noticeFault(rows.text(0))) {
                notices.push_back(rows.text(0));
            }
        }
    } catch (const SqliteError& failure) {
        refuse(failure);
    }
    return notices;
}

} // namespace quorbel::history

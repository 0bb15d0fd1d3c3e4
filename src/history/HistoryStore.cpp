/*
 * Keeps sessions, their questions and picks, notices, a small profile and a record of what was
 * sent to a server in one SQLite file. A store comes either from openOwn, which prepares, checks
 * and migrates the file and begins a new one in place of a damaged one, or from openForReading,
 * which changes no layout. Events then go through apply, which hands each to the write overload
 * for its type, all in one transaction. Sessions are named by uuid outside the database and by
 * integer id between its tables. Most reading is passed on to a HistoryReader built for the call.
 */
#include "history/HistoryStore.h"

#include "history/HistoryReader.h"
#include "history/HistorySchema.h"
#include "history/RecordChecks.h"
#include "history/Sqlite.h"
#include "history/StoreFiles.h"
#include "settings/UserFolders.h"

#include <sqlite3.h>

#include <stdexcept>

namespace quorbel::history {

namespace fs = std::filesystem;

namespace {

// Sets one bit for each selected operation, at the operation's number less one, as the sessions
// table expects: addition (1) and division (4) give 1 | 8 = 9. No selection gives 0.
int operationMask(const OperationFlags& operations)
{
    int mask = 0;
    for (const Operation operation : allOperations) {
        if (operations.isSelected(operation)) {
            mask |= 1 << (static_cast<int>(operation) - 1);
        }
    }
    return mask;
}

void configure(SqliteDatabase& database)
{
    database.setBusyTimeout(HistoryStore::busyTimeoutMs);
    database.execute("PRAGMA foreign_keys = ON");
}

// A damaged page found anywhere in the file, as SQLite reports one.
void checkWholeFile(SqliteDatabase& database)
{
    // The argument 1 ends the check at the first problem found; a sound file gives the single row
    // "ok". quick_check does not compare the indexes with their tables, which makes it faster than
    // integrity_check.
    SqliteStatement check = database.prepare("PRAGMA quick_check(1)");
    if (check.step() && check.text(0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "the history file is damaged: " + check.text(0));
    }
}

void checkAndMigrate(SqliteDatabase& database, bool wholeFile, const ProfileDefaults& defaults)
{
    // Reading the layout's version reads the file's header: a file that is not a database fails here, and reading
    // the layout itself fails for a damaged one. A layout this program does not know is left as it is.
    database.singleInteger("SELECT count(*) FROM sqlite_schema");
    if (wholeFile) {
        checkWholeFile(database);
    }
    // For a later layout this call throws before it changes anything. It has to come before the
    // switch to WAL below, which would write to the file.
    if (schemaVersionOf(database) > currentSchemaVersion) {
        migrateToCurrent(database);
    }
    // SQLite cannot change into or out of WAL mode within a transaction, so this comes before the
    // migration, which runs in one.
    database.execute("PRAGMA journal_mode = WAL");
    // In WAL mode a commit is safe from a crash of the program; only a power cut may lose the last ones.
    database.execute("PRAGMA synchronous = NORMAL");
    migrateToCurrent(database, defaults);
}

// Opens the file at the place prepareStoreFile gives, which need not be the path passed in, and
// brings it to the current layout. Notices are appended to the caller's list, because the table
// for them may not exist until the migration is done.
std::unique_ptr<SqliteDatabase> openAndMigrate(const fs::path& file, const HistoryStore::OwnOpening& opening,
                                               std::vector<StoreNotice>& notices)
{
    PreparedStore prepared = prepareStoreFile(file, opening.now);
    notices.insert(notices.end(), prepared.notices.begin(), prepared.notices.end());
    auto database = std::make_unique<SqliteDatabase>(prepared.openAt, SqliteDatabase::Mode::ReadWrite);
    configure(*database);
    if (opening.busyWait) {
        database->setBusyHandler(opening.busyWait);
    }
    ProfileDefaults defaults{opening.childName};
    // The account's name is only a fallback, and the function is called only if the migration
    // passes from below layout 3 to it; a history that already has its profile never asks.
    if (!defaults.childName) {
        defaults.childName = [] { return childNameOfAccount(userAccount()); };
    }
    try {
        checkAndMigrate(*database, opening.checkWholeFile, defaults);
    } catch (const SqliteError& failure) {
        // Closing would otherwise write the log into the damaged file, or remove it, before it is moved aside.
        if (failure.isCorruption()) {
            database->keepLogOnClose();
        }
        // Unwinding destroys the database object before openOwn handles the error, so this
        // connection no longer holds the file when it is moved aside.
        throw;
    }
    return database;
}

} // namespace

// The statements that write events, prepared once and used again for each event. They need the
// current layout, since first_pick_right and first_pick_ms come with layout 2. An event for an
// unknown uuid matches no session and writes nothing, without an error. The inserts use OR IGNORE,
// so an event applied twice keeps the row first written.
struct HistoryStore::Statements {
    explicit Statements(SqliteDatabase& database)
        : beginSession(database.prepare(
              "INSERT OR IGNORE INTO sessions (uuid, started_at, smallest, largest, problems, operations) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")),
          addQuestion(database.prepare(
              "INSERT OR IGNORE INTO questions (session_id, number, sentence, operation, operand_a, operand_b, "
              "correct_answer, offered_a, offered_b, offered_c, offered_d, correct_position) "
              "SELECT id, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12 FROM sessions WHERE uuid = ?1")),
          addPick(database.prepare(
              "INSERT OR IGNORE INTO picks (session_id, question_number, pick_order, position, value, right, ms) "
              "SELECT q.session_id, q.number, ?3, ?4, ?5, ?6, ?7 FROM questions q "
              "JOIN sessions s ON s.id = q.session_id WHERE s.uuid = ?1 AND q.number = ?2")),
          setFirstPick(database.prepare("UPDATE questions SET first_pick_right = ?3, first_pick_ms = ?4 "
                                        "WHERE session_id = (SELECT id FROM sessions WHERE uuid = ?1) AND number = ?2 "
                                        "AND first_pick_right IS NULL")),
          moveOn(database.prepare("UPDATE questions SET next_ms = ?3, passed = ?4 "
                                  "WHERE session_id = (SELECT id FROM sessions WHERE uuid = ?1) AND number = ?2")),
          finish(database.prepare("UPDATE sessions SET outcome = 'finished', ended_at = ?2, question_count = ?3, "
                                  "right_first_try = ?4, percentage = ?5, grade = ?6, elapsed_ms = ?7 "
                                  "WHERE uuid = ?1")),
          name(database.prepare("UPDATE sessions SET name = ?2 WHERE uuid = ?1")),
          leave(database.prepare(
              "UPDATE sessions SET outcome = 'left', ended_at = ?2 WHERE uuid = ?1 AND outcome = 'running'"))
    {
    }

    SqliteStatement beginSession;
    SqliteStatement addQuestion;
    SqliteStatement addPick;
    SqliteStatement setFirstPick;
    SqliteStatement moveOn;
    SqliteStatement finish;
    SqliteStatement name;
    SqliteStatement leave;

    void write(const SessionBegun& event)
    {
        beginSession.bind(1, event.uuid)
            .bind(2, event.at)
            .bind(3, event.settings.smallest)
            .bind(4, event.settings.largest)
            .bind(5, event.settings.problemsPerSession)
            .bind(6, operationMask(event.operations))
            .run();
    }
    void write(const QuestionAsked& event)
    {
        const QuestionRecord& q = event.question;
        addQuestion.bind(1, event.uuid)
            .bind(2, q.number)
            .bind(3, q.sentence)
            .bind(4, static_cast<int>(q.operation))
            .bind(5, q.operandA)
            .bind(6, q.operandB)
            .bind(7, q.correctAnswer);
        // Parameters 8 to 11 take the answers offered at A to D, from array indexes 0 to 3; the
        // correct position follows as 12.
        for (int position = 0; position < 4; ++position) {
            addQuestion.bind(8 + position, q.offered.at(static_cast<std::size_t>(position)));
        }
        addQuestion.bind(12, q.correctPosition).run();
    }
    void write(const AnswerPicked& event)
    {
        addPick.bind(1, event.uuid)
            .bind(2, event.questionNumber)
            .bind(3, event.order)
            .bind(4, event.pick.position)
            .bind(5, event.pick.value)
            .bind(6, event.pick.right ? 1 : 0)
            .bind(7, event.pick.msSinceShown)
            .run();
        // Copies the first pick to its question, where the charts' index finds it. A wrong first
        // pick after 2300 ms stores 0 and 2300; picks of order 2 and up leave that alone. The
        // statement's IS NULL condition keeps the stored values if the same pick is applied again.
        if (event.order == 1) {
            setFirstPick.bind(1, event.uuid)
                .bind(2, event.questionNumber)
                .bind(3, event.pick.right ? 1 : 0)
                .bind(4, event.pick.msSinceShown)
                .run();
        }
    }
    void write(const NextChosen& event)
    {
        moveOn.bind(1, event.uuid)
            .bind(2, event.questionNumber)
            .bind(3, event.msSinceShown)
            .bind(4, event.passed ? 1 : 0)
            .run();
    }
    // Sets the outcome to finished whatever it was, so results also replace an earlier "left". The
    // other direction is closed: the leave statement changes only a session still running.
    void write(const ResultsShown& event)
    {
        finish.bind(1, event.uuid)
            .bind(2, event.at)
            .bind(3, event.questionCount)
            .bind(4, event.rightFirstTry)
            .bind(5, event.percentage)
            .bind(6, event.grade)
            .bind(7, event.elapsedMs)
            .run();
    }
    void write(const NameGiven& event) { name.bind(1, event.uuid).bind(2, event.name).run(); }
    void write(const SessionAbandoned& event) { leave.bind(1, event.uuid).bind(2, event.at).run(); }
};

HistoryStore::HistoryStore(fs::path file, std::unique_ptr<SqliteDatabase> database)
    : file_(std::move(file)), database_(std::move(database))
{
}

// Defined here, where Statements is a complete type, as the unique_ptr holding it needs for its
// deletion.
HistoryStore::~HistoryStore() = default;

std::unique_ptr<HistoryStore> HistoryStore::openOwn(const fs::path& file, WallTimeMs now,
                                                    std::optional<fs::path>* movedAside)
{
    return openOwn(file, OwnOpening{.now = now, .movedAside = movedAside});
}

std::unique_ptr<HistoryStore> HistoryStore::openOwn(const fs::path& file, const OwnOpening& opening)
{
    std::vector<StoreNotice> notices;
    std::unique_ptr<SqliteDatabase> database;
    std::optional<fs::path> aside;
    try {
        database = openAndMigrate(file, opening, notices);
    } catch (const SqliteError& failure) {
        // Only corruption justifies setting the file aside. Other errors, such as a history of a
        // later layout, go to the caller and the file stays where it is.
        if (!failure.isCorruption()) {
            throw;
        }
        aside = moveStoreAside(file, opening.now);
        // With the damaged file still in place a new one cannot be begun, so the first error is
        // thrown on.
        if (!aside) {
            throw;
        }
        // Replaces what the failed attempt collected, since those notices were about the file now
        // moved away. The second attempt may append its own.
        notices = {{"The history file could not be read: it was moved aside as " + aside->filename().string() +
                        " and a new one was begun.",
                    false}};
        database = openAndMigrate(
            file, {.now = opening.now, .busyWait = opening.busyWait, .childName = opening.childName}, notices);
    }
    std::unique_ptr<HistoryStore> store(new HistoryStore(file, std::move(database)));
    // The notices are written only now that the migration has made sure of their table.
    for (const StoreNotice& notice : notices) {
        if (notice.once) {
            store->addNoticeOnce(opening.now, notice.text);
        } else {
            store->addNotice(opening.now, notice.text);
        }
    }
    if (opening.movedAside) {
        *opening.movedAside = aside;
    }
    return store;
}

std::unique_ptr<HistoryStore> HistoryStore::openForReading(const fs::path& file)
{
    auto database = std::make_unique<SqliteDatabase>(file, SqliteDatabase::Mode::ReadOnly);
    configure(*database);
    int version = 0;
    try {
        version = schemaVersionOf(*database);
    } catch (const SqliteError& failure) {
        // The low byte is SQLite's primary result code; the higher bits only detail it. The
        // extended code 526, for example, is 14 + 2 * 256, and 526 & 0xff gives 14,
        // SQLITE_CANTOPEN.
        if ((failure.code() & 0xff) != SQLITE_CANTOPEN) {
            throw;
        }
        // A file in write-ahead-log mode on a disk that cannot be written (a copy on a memory stick set read-only):
        // with no program writing it, it is read as it lies.
        database = std::make_unique<SqliteDatabase>(file, SqliteDatabase::Mode::Unchanging);
        configure(*database);
        version = schemaVersionOf(*database);
    }
    // Reading never migrates, so both older and later layouts are refused here.
    if (version != currentSchemaVersion) {
        // An older copy is read as it is on its own machine: brought up to date there first. Here, a copy of it.
        throw SqliteError(SQLITE_CANTOPEN, file.string() + ": the history has layout " + std::to_string(version) +
                                               ", this program reads layout " + std::to_string(currentSchemaVersion));
    }
    return std::unique_ptr<HistoryStore>(new HistoryStore(file, std::move(database)));
}

int HistoryStore::schemaVersion()
{
    return schemaVersionOf(*database_);
}

// Writes all the events or none, as the commit comes after the last one. Order matters: a question
// needs its session's row and a pick its question's, otherwise the insert selects nothing and the
// event is lost silently.
void HistoryStore::apply(const std::vector<HistoryEvent>& events)
{
    // Prepared at the first write, so a store used only for reading never compiles them.
    if (!statements_) {
        statements_ = std::make_unique<Statements>(*database_);
    }
    SqliteTransaction transaction(*database_);
    for (const HistoryEvent& event : events) {
        std::visit([this](const auto& step) { statements_->write(step); }, event);
    }
    transaction.commit();
}

std::vector<SessionRecord> HistoryStore::sessions()
{
    return HistoryReader(*database_, file_).sessions().kept;
}

std::vector<QuestionRecord> HistoryStore::questionsOf(const std::string& uuid)
{
    return HistoryReader(*database_, file_).questionsOf(uuid);
}

void HistoryStore::forEachQuestion(const std::function<void(const std::string&, const QuestionRecord&)>& visit)
{
    HistoryReader(*database_, file_).forEachQuestion(visit);
}

// Returns the notices not yet shown, oldest first, and marks them shown, so a second call gives
// only newer ones. Reading and marking share a transaction; otherwise a notice added by another
// connection in between could be marked without being returned.
std::vector<std::string> HistoryStore::takeNotices()
{
    SqliteTransaction transaction(*database_);
    std::vector<std::string> notices;
    SqliteStatement rows = database_->prepare("SELECT text FROM notices WHERE shown = 0 ORDER BY id");
    while (rows.step()) {
        notices.push_back(rows.text(0));
    }
    database_->execute("UPDATE notices SET shown = 1 WHERE shown = 0");
    transaction.commit();
    return notices;
}

void HistoryStore::addNotice(WallTimeMs at, const std::string& text)
{
    SqliteStatement insert = database_->prepare("INSERT INTO notices (at, text) VALUES (?1, ?2)");
    insert.bind(1, at).bind(2, text).run();
}

// Compares with every notice kept, shown ones included, so a text already told is not told again,
// even at a later start.
void HistoryStore::addNoticeOnce(WallTimeMs at, const std::string& text)
{
    SqliteStatement insert = database_->prepare(
        "INSERT INTO notices (at, text) SELECT ?1, ?2 WHERE NOT EXISTS (SELECT 1 FROM notices WHERE text = ?2)");
    insert.bind(1, at).bind(2, text).run();
}

std::optional<std::string> HistoryStore::childName()
{
    return HistoryReader(*database_, file_).profile().childName;
}

std::optional<std::string> HistoryStore::practiceSettingText()
{
    return HistoryReader(*database_, file_).profile().practiceSetting;
}

namespace {

// These words must match the CHECK on sessions.outcome and the CASE in unsentSessions, which ranks
// a word it does not know like "running".
const char* outcomeText(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Finished:
        return "finished";
    case SessionOutcome::Left:
        return "left";
    case SessionOutcome::Running:
        return "running";
    }
    return "running";
}

} // namespace

void HistoryStore::setChildName(const std::string& name)
{
    updateProfile(name, std::nullopt);
}

void HistoryStore::setPracticeSettingText(const std::string& text)
{
    updateProfile(std::nullopt, text);
}

// Writes the values given and leaves the row of an absent one untouched. Both are checked before
// the transaction begins, so one faulty value means neither is stored, and the caller gets
// std::invalid_argument instead of a SqliteError.
void HistoryStore::updateProfile(const std::optional<std::string>& childName,
                                 const std::optional<std::string>& practiceText)
{
    for (const auto& fault : {childName ? childNameFault(*childName) : std::nullopt,
                              practiceText ? practiceTextFault(*practiceText) : std::nullopt}) {
        if (fault) {
            throw std::invalid_argument(english(*fault));
        }
    }
    SqliteTransaction transaction(*database_);
    SqliteStatement upsert = database_->prepare("INSERT OR REPLACE INTO profile (key, value) VALUES (?1, ?2)");
    if (childName) {
        upsert.bind(1, childNameKey).bind(2, *childName).run();
    }
    if (practiceText) {
        upsert.bind(1, practiceSettingKey).bind(2, *practiceText).run();
    }
    transaction.commit();
}

// Lists, oldest first, the sessions the server lacks or holds in a less complete copy. Running
// ones count only if started before runningSentIfBefore. Sessions marked as sent drop out of the
// list, so skip must count only those still in it.
std::vector<std::string> HistoryStore::unsentSessions(const std::string& server, WallTimeMs runningSentIfBefore,
                                                      std::size_t most, std::size_t skip)
{
    // How complete a copy is, ranked as the school's server ranks the copies it keeps.
    const auto rankOf = [](const std::string& table) {
        return "CASE " + table + ".outcome WHEN 'finished' THEN 2 WHEN 'left' THEN 1 ELSE 0 END";
    };
    SqliteTransaction transaction(*database_, false);
    // The row values compare from left to right: outcome, then questions, then whether named. A
    // copy sent as (1, 8, 0) is outdone by (2, 10, 0), and that by (2, 10, 1) once a name is
    // given. A record for another server fails the join, so its session counts as unsent.
    SqliteStatement rows = database_->prepare(
        "SELECT s.uuid FROM sessions s LEFT JOIN sent_to_server t ON t.session_id = s.id AND t.server = ?1 "
        "WHERE (s.outcome <> 'running' OR s.started_at < ?2) AND (t.session_id IS NULL OR (" +
        rankOf("s") + ", (SELECT count(*) FROM questions q WHERE q.session_id = s.id), s.name <> '') > (" +
        rankOf("t") + ", t.questions, t.named)) ORDER BY s.started_at, s.id LIMIT ?3 OFFSET ?4");
    rows.bind(1, server)
        .bind(2, runningSentIfBefore)
        .bind(3, static_cast<std::int64_t>(most))
        .bind(4, static_cast<std::int64_t>(skip));
    std::vector<std::string> uuids;
    while (rows.step()) {
        uuids.push_back(rows.text(0));
    }
    return uuids;
}

// Records the copy that was sent, as the caller describes it, and not the session as it stands
// now: what was added meanwhile still makes it more complete and due again. One row is kept a
// session, so marking it for another server replaces the former record.
void HistoryStore::markSent(const std::string& server, const std::vector<SentSession>& sent, WallTimeMs at)
{
    SqliteTransaction transaction(*database_);
    SqliteStatement mark = database_->prepare(
        "INSERT OR REPLACE INTO sent_to_server (session_id, server, outcome, questions, named, sent_at) "
        "SELECT id, ?2, ?3, ?4, ?5, ?6 FROM sessions WHERE uuid = ?1");
    for (const SentSession& copy : sent) {
        mark.bind(1, copy.uuid)
            .bind(2, server)
            .bind(3, outcomeText(copy.outcome))
            .bind(4, copy.questions)
            .bind(5, copy.named ? 1 : 0)
            .bind(6, at)
            .run();
    }
    transaction.commit();
}

std::optional<SessionRecord> HistoryStore::session(const std::string& uuid)
{
    return HistoryReader(*database_, file_).sessionOf(uuid);
}

// Sessions without an end, oldest first, which may include one whose program stopped early. The
// questions are counted from their rows, because question_count stays 0 until the results.
std::vector<HistoryStore::RunningSession> HistoryStore::runningSessions()
{
    SqliteTransaction transaction(*database_, false);
    std::vector<RunningSession> sessions;
    SqliteStatement rows = database_->prepare(
        "SELECT uuid, started_at, problems, (SELECT count(*) FROM questions q WHERE q.session_id = s.id) "
        "FROM sessions s WHERE outcome = 'running' ORDER BY started_at, id");
    while (rows.step()) {
        sessions.push_back({rows.text(0), rows.integer(1), rows.integer32(2), rows.integer32(3)});
    }
    return sessions;
}

} // namespace quorbel::history

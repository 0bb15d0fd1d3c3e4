#pragma once

#include "history/HistoryEvent.h"
#include "history/HistoryRecords.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::history {

class SqliteDatabase;

// A history file: SQLite in write-ahead-log mode, so that readers never wait for a writer and two copies of the
// program can both record (each waits its turn up to the busy timeout). Every failure throws SqliteError,
// std::filesystem::filesystem_error, or std::runtime_error when something that is no file is in the history's way.
class HistoryStore {
public:
    // How long a statement waits for another program's transaction before it gives up.
    static constexpr int busyTimeoutMs = 2000;

    // How a store waits for another program's transaction instead: called with the number of times it has waited
    // for this one, true to wait and try again.
    using BusyWait = std::function<bool(int waited)>;

    struct OwnOpening {
        WallTimeMs now = 0;
        // After a damaged page was met: the whole file is checked, not only its layout.
        bool checkWholeFile = false;
        // None: the busy timeout.
        BusyWait busyWait{};
        // Set to where a damaged file was moved aside, when it was.
        std::optional<std::filesystem::path>* movedAside = nullptr;
        // The child's name a new history, or one brought up to the layout with a profile, is given: when none is
        // handed in, the user's account's (childNameOfAccount), looked up only then.
        std::function<std::string()> childName{};
    };

    // Opens the user's own history for recording and reading, making it (folder 0700, file 0600) when it is not
    // there, making it the user's alone when it is (`prepareStoreFile`) and bringing its layout up to date. A file
    // that is not a database, or is damaged, is moved aside and a new one begun, with a notice of it.
    static std::unique_ptr<HistoryStore> openOwn(const std::filesystem::path& file, const OwnOpening& opening);
    static std::unique_ptr<HistoryStore> openOwn(const std::filesystem::path& file, WallTimeMs now,
                                                 std::optional<std::filesystem::path>* movedAside = nullptr);
    // Opens someone's history for reading only, as it is: a class's files, copied from other machines.
    static std::unique_ptr<HistoryStore> openForReading(const std::filesystem::path& file);

    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const std::filesystem::path& file() const { return file_; }
    int schemaVersion();

    // Writes the steps in one transaction: all of them or, on a failure, none.
    void apply(const std::vector<HistoryEvent>& events);

    // Read as HistoryReader reads a history, with its checks, which throw RefusedInput:
    // every session, newest first, with its questions summed up by operation (those it leaves out are not there);
    std::vector<SessionRecord> sessions();
    // one session's questions with their picks, in the order asked;
    std::vector<QuestionRecord> questionsOf(const std::string& uuid);
    // every question of every session, session by session in the order they were recorded.
    void forEachQuestion(const std::function<void(const std::string& uuid, const QuestionRecord&)>& visit);

    // Notices not yet shown to the user (a damaged file moved aside), oldest first; they count as shown from now.
    std::vector<std::string> takeNotices();
    void addNotice(WallTimeMs at, const std::string& text);
    // The same unless a notice of that text was ever added: for what stays so until someone changes it.
    void addNoticeOnce(WallTimeMs at, const std::string& text);

    // The history's profile, read with the checks of HistoryReader::profile: the child's name, and the text of the
    // practice setting; none when it keeps none. Setting one that the history does not keep (RecordChecks'
    // childNameFault, practiceTextFault) throws std::invalid_argument with the fault.
    std::optional<std::string> childName();
    void setChildName(const std::string& name);
    std::optional<std::string> practiceSettingText();
    void setPracticeSettingText(const std::string& text);
    // Sets those given in one transaction: both, or, when either is refused or the writing fails, neither.
    void updateProfile(const std::optional<std::string>& childName, const std::optional<std::string>& practiceText);

    // The record of what was sent to a school's server, which a server names ("host:port/database"): the sessions
    // whose copy on that server is missing or less complete than the session now is (finished before left before
    // running, then more questions, then named by the certificate before not), ended or begun before
    // `runningSentIfBefore`, oldest first; `most` of them, after the first `skip`.
    std::vector<std::string> unsentSessions(const std::string& server, WallTimeMs runningSentIfBefore, std::size_t most,
                                            std::size_t skip = 0);
    // A copy of a session as the server committed it.
    struct SentSession {
        std::string uuid;
        SessionOutcome outcome = SessionOutcome::Running;
        int questions = 0;
        bool named = false;
    };
    // Records the copies the server committed, in one transaction; a session no longer there is passed over.
    void markSent(const std::string& server, const std::vector<SentSession>& sent, WallTimeMs at);
    // One session as sessions() reads it; none when it is not there or not one the program writes.
    std::optional<SessionRecord> session(const std::string& uuid);

    // The sessions begun and never finished or left, oldest first.
    struct RunningSession {
        std::string uuid;
        WallTimeMs startedAt = 0;
        int problems = 0; // the session's settings
        int questionsRecorded = 0;
    };
    std::vector<RunningSession> runningSessions();

private:
    HistoryStore(std::filesystem::path file, std::unique_ptr<SqliteDatabase> database);
    struct Statements;

    std::filesystem::path file_;
    std::unique_ptr<SqliteDatabase> database_;
    std::unique_ptr<Statements> statements_;
};

} // namespace quorbel::history

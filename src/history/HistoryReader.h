#pragma once

#include "core/UserText.h"
#include "history/HistoryRecords.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::history {

class SqliteDatabase;

// What reading one history file may cost at most.
struct HistoryReadBounds {
    // More sessions than twenty a day for thirteen years: no child's history holds them.
    std::size_t mostSessions = 100000;
    // For opening the file and checking it, and then for reading its sessions, each.
    std::chrono::milliseconds openingTime{20000};
    // For one session's questions, read when it is chosen.
    std::chrono::milliseconds sessionTime{5000};
};

// What a history keeps of itself: the child's name and the practice setting's line. A value the program would not
// write (RecordChecks) is passed over, with the reason; a file of layout 2, from a machine whose program has not
// brought it up to date, keeps neither.
struct HistoryProfile {
    std::optional<std::string> childName;
    std::optional<std::string> practiceSetting;
    std::vector<UserText> passedOver;
};

// Reads a history file as the untrusted input it may be: a class's files copied from other machines, and the user's
// own as well. It never writes to the file. Every record it hands out passes the checks of what the program writes
// (RecordChecks); what does not is left out with the reason, and what one file may cost is bounded. Every refusal
// throws RefusedInput, naming the file and saying why.
class HistoryReader {
public:
    using Bounds = HistoryReadBounds;

    // The sessions a file holds that this program could have written, newest first; the others are left out, with
    // the reasons of the first few.
    struct Sessions {
        std::vector<SessionRecord> kept;
        std::size_t leftOut = 0;
        std::vector<UserText> reasons;
    };

    // Whether others may write the file while it is read: a copy (a class's file, which nothing writes) is read as
    // an unchanging file when no log lies beside it, so that nothing is written beside it either; a live history
    // (the user's own, which the quiz may be writing) is read as SQLite reads a database read-only.
    enum class Sharing { Copy, Live };

    // Opens a regular file that begins as an SQLite database does, read-only (SQLite's mode=ro, or as an unchanging
    // file as above and where a read-only disk gives no other way), with no trust in its schema (defensive, no
    // triggers, no views, no functions of its schema), a progress handler that ends a statement past the time or once
    // `cancel` is set, bounds on the size of a value and of the statements its schema may hold; then checks its layout
    // (layoutFault). `cancel` is only looked at during the call.
    static std::unique_ptr<HistoryReader> open(const std::filesystem::path& file, const Bounds& bounds = {},
                                               const std::atomic<bool>* cancel = nullptr,
                                               Sharing sharing = Sharing::Copy);
    // Reads through a connection that the caller opened and keeps: the user's own store, which the program wrote.
    HistoryReader(SqliteDatabase& database, std::filesystem::path file, const Bounds& bounds = {});
    ~HistoryReader();
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Which sessions `sessions` sums up by operation: every one, or only those that did not reach their results,
    // whose rows in a list show what their questions hold (a finished session shows its results). Summing up every
    // session reads every question; the others are a few sessions' questions, read by their key.
    enum class Tallies { Every, WithoutResults };

    Sessions sessions(const std::atomic<bool>* cancel = nullptr, Tallies tallies = Tallies::Every);
    // The session of this UUID with its questions summed up, as sessions() reads it; none when there is none, or it
    // is not one the program writes.
    std::optional<SessionRecord> sessionOf(const std::string& uuid);
    HistoryProfile profile();
    int schemaVersion() const { return version_; }
    // One session's questions with their picks, in the order asked. A question outside what the program writes
    // refuses them all.
    std::vector<QuestionRecord> questionsOf(const std::string& uuid);
    // Every question of every session, session by session in the order they were recorded, with the same checks.
    // Once `cancel` is set the reading stops soon, refused as interrupted.
    void forEachQuestion(const std::function<void(const std::string& uuid, const QuestionRecord&)>& visit,
                         const std::atomic<bool>* cancel = nullptr);
    // The notices the program left for the user and has not shown yet, oldest first; left as they are.
    std::vector<std::string> unshownNotices();

private:
    struct Budget;
    class Watch;
    HistoryReader(std::unique_ptr<SqliteDatabase> owned, std::filesystem::path file, const Bounds& bounds);
    [[noreturn]] void refuse(const std::exception& failure) const;
    Sessions readSessions(const std::atomic<bool>* cancel, const std::string* uuid, Tallies which);

    std::unique_ptr<SqliteDatabase> owned_;
    SqliteDatabase& database_;
    std::filesystem::path file_;
    Bounds bounds_;
    std::unique_ptr<Budget> budget_;
    int version_ = 0;
};

} // namespace quorbel::history

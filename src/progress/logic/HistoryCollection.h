#pragma once

#include "history/HistoryReader.h"
#include "history/HistoryRecords.h"
#include "progress/logic/ClassFileReading.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorbel::progress {

// An export's questions as read, by session.
using ExportedQuestions = std::unordered_map<std::string, std::vector<history::QuestionRecord>>;

// A session of the collection, with the file it came from and the child whose history it is.
struct CollectedSession {
    history::SessionRecord record;
    std::size_t source = 0;
    std::string child;
};

// Several histories in one view, as a teacher gathers a class's: history files and CSV exports, each session once
// by its UUID. Where two files hold the same session, the more complete copy is kept (finished before left before
// unfinished, then the one with more questions, then the one added first).
class HistoryCollection {
public:
    HistoryCollection();
    ~HistoryCollection();
    HistoryCollection(HistoryCollection&&) noexcept;
    HistoryCollection& operator=(HistoryCollection&&) noexcept;

    // Adds a history file's sessions as its reader read them (those it kept), each the child's of its profile; the
    // reader stays for their questions.
    void addHistory(std::unique_ptr<history::HistoryReader> reader, std::vector<history::SessionRecord> sessions,
                    history::HistoryProfile profile, std::string child);
    // Adds a history file, reading its sessions and its profile now; a history that names no child is the one of
    // its file's name (childNamedAfterFile).
    void addHistory(std::unique_ptr<history::HistoryReader> reader);
    // Adds an export's sessions, each of its child (`children` in the same order); one without (an export made
    // before the child's column) is the child of the file's name.
    void addSessions(const std::filesystem::path& file, std::vector<history::SessionWithQuestions> sessions,
                     const std::vector<std::string>& children = {});
    // Adds the files of one reading in one step, as many adds would, in their order (a class's thirty files: the
    // collection is worked out once for them all).
    void addFiles(std::vector<ReadClassFile> files);
    // Each add is whole or, when it throws (out of memory), leaves the collection as it was.

    // Newest first.
    const std::vector<CollectedSession>& sessions() const { return sessions_; }
    std::vector<std::filesystem::path> files() const;
    const std::filesystem::path& fileOf(const CollectedSession& session) const;
    // What a history file added (by its place in files()) says of itself; nothing for an export.
    const history::HistoryProfile& profileOf(std::size_t source) const;
    // A history file's profile as it is now (the grown-up changed the child's name or the practice setting of the own
    // history), its sessions kept in the collection now of `child`.
    void setProfileOf(std::size_t source, history::HistoryProfile profile, const std::string& child);

    // Where a source's questions are, for a thread of its own to read them without the collection: a history file
    // by its name (read again through a reader of that thread's own), an export's questions as read (shared, and
    // never changed). One for each file, in the order added, as `CollectedSession::source` counts them.
    struct SourceQuestions {
        std::filesystem::path file;
        std::shared_ptr<const ExportedQuestions> exported; // none for a history file
    };
    std::vector<SourceQuestions> sourceQuestions() const;

    std::vector<history::QuestionRecord> questionsOf(const CollectedSession& session) const;
    // The questions of the sessions kept, file by file; only those of sessions `wanted` accepts, if it is given.
    void forEachQuestion(const std::function<void(const std::string& uuid, const history::QuestionRecord&)>& visit,
                         const std::function<bool(const std::string& uuid)>& wanted = {}) const;

private:
    struct Source;
    struct Addition;
    void merge(std::vector<Addition> additions);

    std::vector<std::unique_ptr<Source>> sources_;
    std::vector<CollectedSession> sessions_;
    std::unordered_map<std::string, std::size_t> byUuid_;
};

} // namespace quorbel::progress

/*
 * Gathers the sessions of many files, histories and CSV exports alike, into one list with each
 * uuid once, newest first. Each way of adding turns its files into additions, which a single merge
 * takes in. Three members must agree: the list of sources, the sessions, which name their source
 * by its index, and the map from uuid to a session's place in the list. Questions are not copied
 * into the sessions but fetched from the source that the kept copy came from.
 */
#include "progress/logic/HistoryCollection.h"

#include "history/HistoryReader.h"
#include "progress/logic/ChildOfFile.h"

#include <malloc.h>

#include <algorithm>
#include <tuple>

namespace quorbel::progress {

namespace {

bool moreComplete(const history::SessionRecord& candidate, const history::SessionRecord& kept)
{
    // The outcome decides first, and the number of questions only between equal outcomes. The
    // comparison is strict, so of two equal copies the one already kept stays.
    return std::tuple(history::outcomeRank(candidate.outcome), candidate.questionsRecorded) >
           std::tuple(history::outcomeRank(kept.outcome), kept.questionsRecorded);
}

// Sorts stably by their places, then moves each into its own along the cycles of the order: a stable sort of the
// sessions themselves would take a buffer of half of them besides (a class's, over a MiB).
template <typename Less>
void sortInPlace(std::vector<CollectedSession>& sessions, Less less)
{
    std::vector<std::size_t> order(sessions.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Only the indices move here; the sessions stay put, so the comparison can go on reading them.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return less(sessions[a], sessions[b]); });
    // order[i] is the session that belongs at i; each place is filled once, from the next place of its cycle.
    for (std::size_t start = 0; start < order.size(); ++start) {
        // Either the session was in its place from the start or an earlier cycle has filled it.
        if (order[start] == start) {
            continue;
        }
        // One session is held aside to free a place, and the cycle closes by putting it down. With
        // the order 2, 0, 1: the first is held, place 0 takes from 2, place 2 takes from 1, and
        // place 1 gets the one held.
        CollectedSession held = std::move(sessions[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            sessions[at] = std::move(sessions[from]);
            order[at] = at;
            at = from;
        }
        sessions[at] = std::move(held);
        order[at] = at;
    }
}

} // namespace

// A source has either a reader, for a history, or exported questions, for an export. Fetching
// questions tests the reader first and takes the other for granted without it.
struct HistoryCollection::Source {
    std::filesystem::path file;
    std::unique_ptr<history::HistoryReader> reader;
    history::HistoryProfile profile;
    std::shared_ptr<const ExportedQuestions> exported; // of a CSV export
};

// Defaulted here, after Source is defined, because destroying or moving the owned sources needs
// the whole type.
HistoryCollection::HistoryCollection() = default;
HistoryCollection::~HistoryCollection() = default;
HistoryCollection::HistoryCollection(HistoryCollection&&) noexcept = default;
HistoryCollection& HistoryCollection::operator=(HistoryCollection&&) noexcept = default;

// What one file adds: its source, and its sessions each with its child.
struct HistoryCollection::Addition {
    std::unique_ptr<Source> source;
    std::vector<history::SessionRecord> records;
    // Takes the session's index in the records, so the records must keep their order until the
    // merge has asked.
    std::function<std::string(std::size_t)> childOf;
};

namespace {

template <typename Addition, typename Source>
Addition historyAddition(std::unique_ptr<history::HistoryReader> reader, std::vector<history::SessionRecord> sessions,
                         history::HistoryProfile profile, std::string child)
{
    auto source = std::make_unique<Source>();
    // The path is taken while the reader is still at hand; the next line moves it away.
    source->file = reader->file();
    source->reader = std::move(reader);
    source->profile = std::move(profile);
    return {std::move(source), std::move(sessions), [child = std::move(child)](std::size_t) { return child; }};
}

template <typename Addition, typename Source>
Addition exportAddition(const std::filesystem::path& file, std::vector<history::SessionWithQuestions> sessions,
                        std::vector<std::string> children)
{
    auto source = std::make_unique<Source>();
    source->file = file;
    auto questions = std::make_shared<ExportedQuestions>();
    std::vector<history::SessionRecord> records;
    records.reserve(sessions.size());
    for (history::SessionWithQuestions& session : sessions) {
        (*questions)[session.session.uuid] = std::move(session.questions);
        // The record is moved only now, since its uuid was needed as the key for its questions.
        records.push_back(std::move(session.session));
    }
    source->exported = std::move(questions);
    std::string unnamed = childNamedAfterFile(file);
    return {std::move(source), std::move(records),
            [children = std::move(children), unnamed = std::move(unnamed)](std::size_t i) {
                // A list of children shorter than the sessions, or an empty name in it, falls back
                // on the name made from the file.
                return i < children.size() && !children[i].empty() ? children[i] : unnamed;
            }};
}

} // namespace

void HistoryCollection::addHistory(std::unique_ptr<history::HistoryReader> reader,
                                   std::vector<history::SessionRecord> sessions, history::HistoryProfile profile,
                                   std::string child)
{
    std::vector<Addition> additions;
    additions.push_back(historyAddition<Addition, Source>(std::move(reader), std::move(sessions), std::move(profile),
                                                          std::move(child)));
    merge(std::move(additions));
}

void HistoryCollection::addHistory(std::unique_ptr<history::HistoryReader> reader)
{
    // Everything wanted from the reader is fetched before it is handed on. The child's name comes
    // from the profile or, if that has none, from the file.
    std::vector<history::SessionRecord> sessions = reader->sessions().kept;
    history::HistoryProfile profile = reader->profile();
    std::string child = profile.childName.value_or(childNamedAfterFile(reader->file()));
    addHistory(std::move(reader), std::move(sessions), std::move(profile), std::move(child));
}

void HistoryCollection::addSessions(const std::filesystem::path& file,
                                    std::vector<history::SessionWithQuestions> sessions,
                                    const std::vector<std::string>& children)
{
    std::vector<Addition> additions;
    additions.push_back(exportAddition<Addition, Source>(file, std::move(sessions), children));
    merge(std::move(additions));
}

void HistoryCollection::addFiles(std::vector<ReadClassFile> files)
{
    std::vector<Addition> additions;
    additions.reserve(files.size());
    for (ReadClassFile& file : files) {
        // A file with a reader is a history; without one it is taken as an export.
        additions.push_back(
            file.history ? historyAddition<Addition, Source>(std::move(file.history), std::move(file.historySessions),
                                                             std::move(file.profile), std::move(file.child))
                         : exportAddition<Addition, Source>(file.file, std::move(file.exported),
                                                            std::move(file.exportedChildren)));
    }
    merge(std::move(additions));
    // The readers' lists, just let go of, were made on the reading threads, each in memory of its own that this
    // thread does not reuse: given back to the system (a class's thirty files, some 2 MiB).
    malloc_trim(0);
}

const history::HistoryProfile& HistoryCollection::profileOf(std::size_t source) const
{
    return sources_.at(source)->profile;
}

void HistoryCollection::setProfileOf(std::size_t source, history::HistoryProfile profile, const std::string& child)
{
    // An unknown source throws here, before anything has changed. Below, only sessions kept from
    // this source are renamed; a session whose better copy came from another file keeps that
    // file's child.
    sources_.at(source)->profile = std::move(profile);
    for (CollectedSession& session : sessions_) {
        if (session.source == source) {
            session.child = child;
        }
    }
}

void HistoryCollection::merge(std::vector<Addition> additions)
{
    // Worked out aside and then swapped in, so that a failure on the way changes nothing; copied once for all the
    // files of one step, as a class's thirty files are.
    std::vector<CollectedSession> sessions = sessions_;
    std::unordered_map<std::string, std::size_t> byUuid = byUuid_;
    std::size_t adding = 0;
    for (const Addition& addition : additions) {
        adding += addition.records.size();
    }
    sessions.reserve(sessions.size() + adding);
    byUuid.reserve(sessions.size() + adding);
    // The index that the addition's source will have once it is appended below. Both loops must go
    // through the additions in the same order, or sessions would point to the wrong file.
    std::size_t index = sources_.size();
    for (Addition& addition : additions) {
        for (std::size_t i = 0; i < addition.records.size(); ++i) {
            history::SessionRecord& record = addition.records[i];
            const auto found = byUuid.find(record.uuid);
            if (found == byUuid.end()) {
                // The uuid is entered before the record is moved away, and the list's size is the
                // place the session is about to take.
                byUuid.emplace(record.uuid, sessions.size());
                sessions.push_back({std::move(record), index, addition.childOf(i)});
            } else if (moreComplete(record, sessions[found->second].record)) {
                // The better copy takes over the same place, so the map stays right. Source and
                // child change with it: with equal outcomes, a copy of 12 questions replaces one
                // of 8, and its questions are then read from its own file.
                sessions[found->second] = {std::move(record), index, addition.childOf(i)};
            }
        }
        // What was moved from is let go of before the rest is worked out.
        addition.records = {};
        ++index;
    }
    // Newest first; one history file's sessions come in that order already, and keep their places.
    const auto newerFirst = [](const CollectedSession& a, const CollectedSession& b) {
        return a.record.startedAt > b.record.startedAt;
    };
    // Sessions that started at the same time count as sorted in either order.
    if (!std::is_sorted(sessions.begin(), sessions.end(), newerFirst)) {
        sortInPlace(sessions, newerFirst);
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            // Sorting has moved the sessions, so each place in the map is set anew; without a sort
            // the places entered above still hold.
            byUuid[sessions[i].record.uuid] = i;
        }
    }
    // The last step that can fail. With the room made, appending the sources only moves pointers,
    // and the swaps do not throw, so the three members change together or not at all.
    sources_.reserve(sources_.size() + additions.size());
    for (Addition& addition : additions) {
        sources_.push_back(std::move(addition.source));
    }
    sessions_.swap(sessions);
    byUuid_.swap(byUuid);
}

std::vector<std::filesystem::path> HistoryCollection::files() const
{
    std::vector<std::filesystem::path> files;
    for (const auto& source : sources_) {
        files.push_back(source->file);
    }
    return files;
}

const std::filesystem::path& HistoryCollection::fileOf(const CollectedSession& session) const
{
    return sources_.at(session.source)->file;
}

std::vector<HistoryCollection::SourceQuestions> HistoryCollection::sourceQuestions() const
{
    std::vector<SourceQuestions> sources;
    for (const auto& source : sources_) {
        // In the order of the sources, so that a session's source index fits this list too. A
        // history's entry has no exported questions.
        sources.push_back({source->file, source->exported});
    }
    return sources;
}

std::vector<history::QuestionRecord> HistoryCollection::questionsOf(const CollectedSession& session) const
{
    const Source& source = *sources_.at(session.source);
    if (source.reader) {
        return source.reader->questionsOf(session.record.uuid);
    }
    const auto found = source.exported->find(session.record.uuid);
    // A session the export holds no questions for gives an empty list, not an error.
    return found == source.exported->end() ? std::vector<history::QuestionRecord>{} : found->second;
}

void HistoryCollection::forEachQuestion(
    const std::function<void(const std::string&, const history::QuestionRecord&)>& visit,
    const std::function<bool(const std::string&)>& wanted) const
{
    for (std::size_t index = 0; index < sources_.size(); ++index) {
        // A session found in several files is visited only from the one its kept copy came from,
        // so no question comes twice on that account. An empty `wanted` lets every session
        // through.
        const auto keptHere = [&](const std::string& uuid) {
            const auto found = byUuid_.find(uuid);
            return found != byUuid_.end() && sessions_[found->second].source == index && (!wanted || wanted(uuid));
        };
        const Source& source = *sources_[index];
        if (source.reader) {
            // The answer for the last uuid is remembered, so a run of questions from one session
            // costs one lookup and one call of `wanted`.
            std::string lastUuid;
            bool lastKept = false;
            source.reader->forEachQuestion([&](const std::string& uuid, const history::QuestionRecord& question) {
                if (uuid != lastUuid) {
                    lastUuid = uuid;
                    lastKept = keptHere(uuid);
                }
                if (lastKept) {
                    visit(uuid, question);
                }
            });
            continue;
        }
        for (const auto& [uuid, questions] : *source.exported) {
            // Here the questions are already grouped by session, so asking once for each is
            // enough.
            if (keptHere(uuid)) {
                for (const history::QuestionRecord& question : questions) {
                    visit(uuid, question);
                }
            }
        }
    }
}

} // namespace quorbel::progress

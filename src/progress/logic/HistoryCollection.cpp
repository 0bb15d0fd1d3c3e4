#include "progress/logic/HistoryCollection.h"

#include "history/HistoryReader.h"
#include "progress/logic/ChildOfFile.h"

#include <algorithm>
#include <tuple>

namespace quorbel::progress {

namespace {

int outcomeRank(history::SessionOutcome outcome)
{
    switch (outcome) {
    case history::SessionOutcome::Finished:
        return 2;
    case history::SessionOutcome::Left:
        return 1;
    case history::SessionOutcome::Running:
        return 0;
    }
    return 0;
}

bool moreComplete(const history::SessionRecord& candidate, const history::SessionRecord& kept)
{
    return std::tuple(outcomeRank(candidate.outcome), candidate.questionsRecorded) >
           std::tuple(outcomeRank(kept.outcome), kept.questionsRecorded);
}

} // namespace

struct HistoryCollection::Source {
    std::filesystem::path file;
    std::unique_ptr<history::HistoryReader> reader;
    history::HistoryProfile profile;
    std::unordered_map<std::string, std::vector<history::QuestionRecord>> questions; // of a CSV export
};

HistoryCollection::HistoryCollection() = default;
HistoryCollection::~HistoryCollection() = default;
HistoryCollection::HistoryCollection(HistoryCollection&&) noexcept = default;
HistoryCollection& HistoryCollection::operator=(HistoryCollection&&) noexcept = default;

void HistoryCollection::addHistory(std::unique_ptr<history::HistoryReader> reader,
                                   std::vector<history::SessionRecord> sessions, history::HistoryProfile profile,
                                   std::string child)
{
    auto source = std::make_unique<Source>();
    source->file = reader->file();
    source->reader = std::move(reader);
    source->profile = std::move(profile);
    merge(std::move(source), std::move(sessions), [&child](std::size_t) { return child; });
}

void HistoryCollection::addHistory(std::unique_ptr<history::HistoryReader> reader)
{
    std::vector<history::SessionRecord> sessions = reader->sessions().kept;
    history::HistoryProfile profile = reader->profile();
    std::string child = profile.childName.value_or(childNamedAfterFile(reader->file()));
    addHistory(std::move(reader), std::move(sessions), std::move(profile), std::move(child));
}

void HistoryCollection::addSessions(const std::filesystem::path& file,
                                    std::vector<history::SessionWithQuestions> sessions,
                                    const std::vector<std::string>& children)
{
    auto source = std::make_unique<Source>();
    source->file = file;
    std::vector<history::SessionRecord> records;
    records.reserve(sessions.size());
    for (history::SessionWithQuestions& session : sessions) {
        source->questions[session.session.uuid] = std::move(session.questions);
        records.push_back(std::move(session.session));
    }
    const std::string unnamed = childNamedAfterFile(file);
    merge(std::move(source), std::move(records),
          [&](std::size_t i) { return i < children.size() && !children[i].empty() ? children[i] : unnamed; });
}

const history::HistoryProfile& HistoryCollection::profileOf(std::size_t source) const
{
    return sources_.at(source)->profile;
}

void HistoryCollection::merge(std::unique_ptr<Source> source, std::vector<history::SessionRecord> records,
                              const std::function<std::string(std::size_t)>& childOf)
{
    // Worked out aside and then swapped in, so that a failure on the way changes nothing.
    const std::size_t index = sources_.size();
    std::vector<CollectedSession> sessions = sessions_;
    std::unordered_map<std::string, std::size_t> byUuid = byUuid_;
    sessions.reserve(sessions.size() + records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        history::SessionRecord& record = records[i];
        const auto found = byUuid.find(record.uuid);
        if (found == byUuid.end()) {
            byUuid.emplace(record.uuid, sessions.size());
            sessions.push_back({std::move(record), index, childOf(i)});
        } else if (moreComplete(record, sessions[found->second].record)) {
            sessions[found->second] = {std::move(record), index, childOf(i)};
        }
    }
    std::stable_sort(sessions.begin(), sessions.end(), [](const CollectedSession& a, const CollectedSession& b) {
        return a.record.startedAt > b.record.startedAt;
    });
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        byUuid[sessions[i].record.uuid] = i;
    }
    sources_.push_back(std::move(source));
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

std::vector<history::QuestionRecord> HistoryCollection::questionsOf(const CollectedSession& session) const
{
    const Source& source = *sources_.at(session.source);
    if (source.reader) {
        return source.reader->questionsOf(session.record.uuid);
    }
    const auto found = source.questions.find(session.record.uuid);
    return found == source.questions.end() ? std::vector<history::QuestionRecord>{} : found->second;
}

void HistoryCollection::forEachQuestion(
    const std::function<void(const std::string&, const history::QuestionRecord&)>& visit,
    const std::function<bool(const std::string&)>& wanted) const
{
    for (std::size_t index = 0; index < sources_.size(); ++index) {
        const auto keptHere = [&](const std::string& uuid) {
            const auto found = byUuid_.find(uuid);
            return found != byUuid_.end() && sessions_[found->second].source == index && (!wanted || wanted(uuid));
        };
        const Source& source = *sources_[index];
        if (source.reader) {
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
        for (const auto& [uuid, questions] : source.questions) {
            if (keptHere(uuid)) {
                for (const history::QuestionRecord& question : questions) {
                    visit(uuid, question);
                }
            }
        }
    }
}

} // namespace quorbel::progress

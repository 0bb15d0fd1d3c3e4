/*
 * Makes a fact table away from the collection, in two steps. First the collection's sessions are
 * copied out, grouped by the file each was kept from; then each file's sessions are entered in a
 * builder, and its questions are added under the keys the builder gave. A file that fails is noted
 * and the rest go on, while a cancel gives up the whole table.
 */
#include "progress/logic/FactTableMaking.h"

#include "facts/FactTableBuilder.h"

#include <unordered_map>

namespace quorbel::progress {

namespace {

// Thrown to leave all the loops at once. It is no std::exception, so it cannot be taken for a
// file's failure.
struct Cancelled {};

// Adds a file's questions to the builder, each to its session's key.
void addQuestions(const FactSource& source, const std::unordered_map<std::string, facts::SessionKey>& keys,
                  facts::FactTableBuilder& builder, const std::atomic<bool>& cancel,
                  const history::HistoryReadBounds& bounds)
{
    if (source.exported) {
        // Goes by the sessions wanted, not by the export's, so a session whose better copy was
        // kept from another file is passed over.
        for (const auto& [uuid, key] : keys) {
            if (cancel.load(std::memory_order_relaxed)) {
                throw Cancelled{};
            }
            if (const auto found = source.exported->find(uuid); found != source.exported->end()) {
                for (const history::QuestionRecord& question : found->second) {
                    builder.addQuestion(key, question);
                }
            }
        }
        return;
    }
    const auto reader = history::HistoryReader::open(source.file, bounds, &cancel, source.sharing);
    // The key is looked up only when the uuid changes, not for each question. The pointer stays
    // good because the map is not changed during the reading.
    std::string lastUuid;
    const facts::SessionKey* key = nullptr;
    reader->forEachQuestion(
        [&](const std::string& uuid, const history::QuestionRecord& question) {
            if (uuid != lastUuid) {
                lastUuid = uuid;
                const auto found = keys.find(uuid);
                key = found == keys.end() ? nullptr : &found->second;
            }
            if (key != nullptr) {
                builder.addQuestion(*key, question);
            }
        },
        &cancel);
}

} // namespace

FactSources factSourcesOf(const HistoryCollection& collection, const std::filesystem::path& ownHistory)
{
    const std::vector<HistoryCollection::SourceQuestions> questions = collection.sourceQuestions();
    // One source for each file, in the collection's order and even without sessions, because a
    // session names its source by that index.
    FactSources sources(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        sources[i].file = questions[i].file;
        sources[i].exported = questions[i].exported;
        if (!ownHistory.empty() && questions[i].file == ownHistory) {
            sources[i].sharing = history::HistoryReader::Sharing::Live;
        }
    }
    for (const CollectedSession& session : collection.sessions()) {
        sources.at(session.source).sessions.push_back({session.record, session.child});
    }
    return sources;
}

MadeFactTable makeFactTable(const FactSources& sources, const std::atomic<bool>& cancel,
                            const std::function<void(double)>& progress, const history::HistoryReadBounds& bounds)
{
    MadeFactTable made;
    std::size_t total = 0;
    for (const FactSource& source : sources) {
        total += source.sessions.size();
    }
    facts::FactTableBuilder builder;
    std::size_t done = 0;
    try {
        for (const FactSource& source : sources) {
            // A file whose sessions were all kept from other files is not even opened.
            if (source.sessions.empty()) {
                continue;
            }
            std::unordered_map<std::string, facts::SessionKey> keys;
            for (const FactSource::Session& session : source.sessions) {
                // The sessions go in first: a question can only be added under a key the builder
                // has given.
                keys.emplace(session.record.uuid,
                             builder.addSession(facts::sessionInputOf(session.record, session.child)));
            }
            try {
                addQuestions(source, keys, builder, cancel, bounds);
            } catch (const Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                // The text of a bad_alloc names no file, so the message is put together here.
                made.leftOut.push_back(source.file.string() +
                                       ": reading its questions needs more memory than there is");
            } catch (const std::exception& failure) {
                made.leftOut.push_back(failure.what());
            }
            // Reading may also end early on a cancel without throwing Cancelled, or fail because
            // of it; this check keeps such a half-read file from passing for a finished one.
            if (cancel.load()) {
                throw Cancelled{};
            }
            done += source.sessions.size();
            // Progress goes by sessions, not files: after the first of two files with 30 and 10
            // sessions it is 0.75.
            progress(total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
        }
        made.table = builder.build();
    } catch (const Cancelled&) {
        return {{}, {}, true};
    }
    return made;
}

} // namespace quorbel::progress

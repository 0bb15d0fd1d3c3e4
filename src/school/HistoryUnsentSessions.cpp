/*
 * Hands out, in batches, the sessions of the local history that one server has not had yet, and
 * notes in the same history which ones it got. unsent and markSent share one store, opened at
 * first need, and both pass it the server's key, so what was sent is recorded for each server by
 * itself.
 */
#include "school/HistoryUnsentSessions.h"

#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/RefusedInput.h"

namespace quorbel::school {

HistoryUnsentSessions::HistoryUnsentSessions(std::filesystem::path historyFile, std::string server)
    : file_(std::move(historyFile)), server_(std::move(server))
{
}

HistoryUnsentSessions::~HistoryUnsentSessions() = default;

// Null while the history file is missing or cannot be looked at; nothing is remembered then, so
// the next call tries again.
history::HistoryStore* HistoryUnsentSessions::store(history::WallTimeMs now)
{
    if (!store_) {
        std::error_code error;
        if (!std::filesystem::exists(file_, error)) {
            return nullptr;
        }
        store_ = history::HistoryStore::openOwn(file_, now);
    }
    return store_.get();
}

std::vector<OutgoingSession> HistoryUnsentSessions::unsent(std::size_t most, history::WallTimeMs now)
{
    std::vector<OutgoingSession> batch;
    history::HistoryStore* const history = store(now);
    if (history == nullptr || most == 0) {
        return batch;
    }
    const std::string child = history->childName().value_or(std::string());
    const history::WallTimeMs unfinishedBefore = now - std::chrono::milliseconds(unfinishedSentAfter).count();
    // Those the checks leave out are passed over, and the next after them looked at.
    for (std::size_t skip = 0; batch.size() < most;) {
        const std::vector<std::string> uuids =
            history->unsentSessions(server_, unfinishedBefore, most - batch.size(), skip);
        if (uuids.empty()) {
            break;
        }
        // Counts the sessions looked at, not those taken: with `most` 10, if 2 of the first 10 are
        // left out, the next query asks for 2 after those 10.
        skip += uuids.size();
        for (const std::string& uuid : uuids) {
            std::optional<history::SessionRecord> session = history->session(uuid);
            if (!session) {
                continue;
            }
            try {
                // questionsOf throws before push_back runs, so a refused session leaves the batch
                // as it was.
                batch.push_back({{std::move(*session), history->questionsOf(uuid)}, child});
            } catch (const history::RefusedInput&) {
                // Questions the program never writes: the session is not sent.
            }
        }
    }
    return batch;
}

void HistoryUnsentSessions::markSent(const std::vector<SentCopy>& sent)
{
    const history::WallTimeMs now = history::wallTimeNow();
    history::HistoryStore* const history = store(now);
    if (history == nullptr) {
        return;
    }
    std::vector<history::HistoryStore::SentSession> copies;
    copies.reserve(sent.size());
    for (const SentCopy& copy : sent) {
        // Records the outcome and counts of the copy that was sent, not what the history holds by
        // now.
        copies.push_back({copy.uuid, copy.completeness.outcome, copy.completeness.questions, copy.completeness.named});
    }
    history->markSent(server_, copies, now);
}

} // namespace quorbel::school

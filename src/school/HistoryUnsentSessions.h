#pragma once

#include "school/IUnsentSessions.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quorbel::history {
class HistoryStore;
}

namespace quorbel::school {

// The local record of what went to a school's server, kept in the user's own history (its table sent_to_server):
// the history opened on the sender's thread with a connection of its own, as the quiz's writer opens it, which its
// write-ahead log lets read while the writer writes. A history not yet made has nothing to send, and is not made.
// Sessions the history holds that the program would not have written (RecordChecks) are never sent.
class HistoryUnsentSessions final : public IUnsentSessions {
public:
    // `server` names the server as serverKey does.
    HistoryUnsentSessions(std::filesystem::path historyFile, std::string server);
    ~HistoryUnsentSessions() override;
    HistoryUnsentSessions(const HistoryUnsentSessions&) = delete;
    HistoryUnsentSessions& operator=(const HistoryUnsentSessions&) = delete;

    std::vector<OutgoingSession> unsent(std::size_t most, history::WallTimeMs now) override;
    void markSent(const std::vector<SentCopy>& sent) override;

private:
    history::HistoryStore* store(history::WallTimeMs now);

    std::filesystem::path file_;
    std::string server_;
    std::unique_ptr<history::HistoryStore> store_;
};

} // namespace quorbel::school

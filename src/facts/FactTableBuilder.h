#pragma once

#include "facts/FactTable.h"
#include "history/HistoryRecords.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorbel::facts {

// Gathers sessions and their questions in any order, as a class's files are read (off the user-interface thread,
// once), and makes the table of them.
class FactTableBuilder {
public:
    SessionKey addSession(SessionInput session);
    // A question of a session added before. One never answered is no attempt and is left out, and so is one of no
    // operation known (from a damaged file).
    void addQuestion(SessionKey session, const history::QuestionRecord& question);

    // The table; the builder is empty afterwards.
    FactTable build();

    std::size_t bytesUsed() const;

private:
    struct FactHash {
        std::size_t operator()(const Fact& fact) const;
    };
    struct Pending {
        PractisedSession session; // its child a place in children_, until they are in order
        std::optional<std::int64_t> lengthMs;
        std::int64_t questionMsSum = 0;
    };
    struct PendingAttempt {
        std::uint32_t session = 0; // a key, until the table's sessions are in order
        std::uint32_t fact = 0;    // in facts_, until they are in order
        std::uint32_t firstPickMs = 0;
        std::uint16_t question = 0;
        FirstPick pick = FirstPick::Right;
    };

    std::uint32_t childOf(const std::string& name);
    std::uint32_t factOf(const Fact& fact);

    std::vector<std::string> children_;
    std::unordered_map<std::string, std::uint32_t> childByName_;
    std::vector<Fact> facts_;
    std::unordered_map<Fact, std::uint32_t, FactHash> factByValue_;
    std::vector<Pending> sessions_;
    std::vector<PendingAttempt> attempts_;
};

} // namespace quorbel::facts

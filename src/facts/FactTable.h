#pragma once

#include "facts/Attempt.h"
#include "facts/Fact.h"
#include "facts/FactQuery.h"
#include "facts/PractisedSession.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::facts {

// The number `FactTableBuilder::addSession` gave a session.
using SessionKey = std::uint32_t;

// Every attempt of every fact of a class's (or one child's) sessions, made once by `FactTableBuilder` and then only
// read: one table may be read from several threads at once. The attempts lie in runs, one a child and fact, each
// oldest first, 12 bytes an attempt.
class FactTable {
public:
    // The children by name; a `ChildId` is a place in it.
    const std::vector<std::string>& children() const { return children_; }
    std::optional<ChildId> childNamed(std::string_view name) const;
    // Oldest first.
    const std::vector<PractisedSession>& sessions() const { return sessions_; }
    const PractisedSession& sessionOf(SessionKey key) const { return sessions_.at(sessionOfKey_.at(key)); }
    // Every fact with an attempt, in order.
    const std::vector<Fact>& facts() const { return facts_; }
    std::size_t attemptCount() const { return attempts_.size(); }

    // Each fact that the query takes and that has attempts in it, in the order of facts, with those attempts oldest
    // first (all children's together, when the query names none).
    void forEachFact(const FactQuery& query,
                     const std::function<void(const Fact& fact, std::span<const Attempt> attempts)>& visit) const;

    // The memory the table holds, in bytes.
    std::size_t bytesUsed() const;

private:
    friend class FactTableBuilder;

    // The attempts of one child and one fact: attempts_[begin, end).
    struct Run {
        ChildId child = 0;
        std::uint32_t fact = 0;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    std::vector<std::string> children_;
    std::vector<Fact> facts_;
    std::vector<PractisedSession> sessions_;
    std::vector<std::uint32_t> sessionOfKey_;
    std::vector<Attempt> attempts_;
    std::vector<Run> runs_;                 // by child, then fact
    std::vector<std::uint32_t> runsByFact_; // places in runs_, by fact, then child
};

} // namespace quorbel::facts

#pragma once

#include "facts/Share.h"
#include "history/HistoryRecords.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quorbel::facts {

using ChildId = std::uint32_t;

// A session as it is handed to the table: whose it is (the child of its history file), when it started, on which
// local day (worked out once by the caller, as the session list does), and how long it lasted where that is known.
struct SessionInput {
    std::string child;
    history::WallTimeMs startedAt = 0;
    std::chrono::local_days day{};
    std::optional<std::int64_t> lengthMs; // none: the sum of its questions' times on screen
};

// From a session of the history: its day in the local calendar, its length from its results, else from its end.
SessionInput sessionInputOf(const history::SessionRecord& session, std::string child);

// A session's questions of one operation as they count.
struct OperationPractice {
    Share share;
    int picked = 0;                  // answered with a pick (not passed)
    std::int64_t firstPickMsSum = 0; // over those

    friend bool operator==(const OperationPractice&, const OperationPractice&) = default;
};

// A session of the table: what the class table and the charts read.
struct PractisedSession {
    history::WallTimeMs startedAt = 0;
    std::chrono::local_days day{};
    ChildId child = 0;
    std::int64_t practisedMs = 0;
    std::array<OperationPractice, 4> operations{}; // addition to division

    const OperationPractice& of(Operation operation) const
    {
        return operations.at(static_cast<std::size_t>(static_cast<int>(operation) - 1));
    }
    OperationPractice& of(Operation operation)
    {
        return operations.at(static_cast<std::size_t>(static_cast<int>(operation) - 1));
    }
};

} // namespace quorbel::facts

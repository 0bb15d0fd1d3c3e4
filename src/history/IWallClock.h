#pragma once

#include "history/HistoryRecords.h"

namespace quorbel::history {

// The calendar clock a history is stamped with: when a session began and ended.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual WallTimeMs now() = 0;
};

} // namespace quorbel::history

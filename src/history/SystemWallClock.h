/*
 * Answers each request for the time with a fresh call of wallTimeNow.
 */
#pragma once

#include "history/IWallClock.h"
#include "history/LocalTime.h"

namespace quorbel::history {

class SystemWallClock final : public IWallClock {
public:
    WallTimeMs now() override { return wallTimeNow(); }
};

} // namespace quorbel::history

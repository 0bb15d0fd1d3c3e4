#pragma once

#include "history/HistoryRecords.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel::history {

// A moment as the local calendar and clock show it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int utcOffsetMinutes = 0; // east of Greenwich positive

    std::chrono::year_month_day date() const;
};

LocalDateTime toLocal(WallTimeMs at);

// "2026-03-01"
std::string isoDate(const LocalDateTime& time);
// "2026-03-01 15:04"
std::string dateAndMinute(const LocalDateTime& time);
// ISO 8601 with the local offset and milliseconds: "2026-03-01T15:04:05.123+01:00". It reads back to the same
// moment wherever it is read.
std::string isoTimestamp(WallTimeMs at);
std::optional<WallTimeMs> parseIsoTimestamp(std::string_view text);

// Milliseconds of the system's clock now.
WallTimeMs wallTimeNow();

} // namespace quorbel::history

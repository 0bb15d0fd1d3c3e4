/*
 * Converts between milliseconds since 1970 in UTC and the local calendar. The way out goes through
 * toLocal, which splits a moment using the machine's time zone and keeps that zone's offset, so
 * isoTimestamp can print both. The way back uses the offset written in the text and never the
 * machine's zone, so a timestamp means the same moment wherever it is parsed.
 */
#include "history/LocalTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace quorbel::history {

namespace {

// Rounds down where plain division rounds toward zero, so moments before 1970 land in the right
// second: -1 by 1000 gives 0 - 1 = -1. Expects a positive divisor.
std::int64_t floorDivide(std::int64_t value, std::int64_t by)
{
    return value / by - ((value % by) < 0 ? 1 : 0);
}

// Days from 1970-01-01 to a civil date (the proleptic Gregorian calendar).
std::int64_t daysFromCivil(int year, int month, int day)
{
    const std::chrono::sys_days days =
        std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                    std::chrono::day(static_cast<unsigned>(day)));
    return days.time_since_epoch().count();
}

// Reads a field of fixed width. Comparing where the parse stopped with the field's end refuses one
// that is only partly a number, such as "1x".
bool readNumber(std::string_view text, std::size_t at, std::size_t digits, int& value)
{
    if (at + digits > text.size()) {
        return false;
    }
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    return error == std::errc() && end == begin + digits;
}

} // namespace

std::chrono::year_month_day LocalDateTime::date() const
{
    return {std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
            std::chrono::day(static_cast<unsigned>(day))};
}

LocalDateTime toLocal(WallTimeMs at)
{
    const std::time_t seconds = static_cast<std::time_t>(floorDivide(at, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, and gives the offset in seconds, so 3600
    // becomes 60 minutes. The milliseconds are what the rounded-down seconds leave over, never
    // negative: -1 gives -1 + 1000 = 999.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(at - floorDivide(at, 1000) * 1000),
            static_cast<int>(local.tm_gmtoff / 60)};
}

std::string isoDate(const LocalDateTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    return text;
}

std::string dateAndMinute(const LocalDateTime& time)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
    return text;
}

std::string isoTimestamp(WallTimeMs at)
{
    const LocalDateTime time = toLocal(at);
    // The sign is printed on its own, so the division and remainder below work on a positive
    // number: -90 minutes gives 1 and 30, printed as "-01:30".
    const int offset = time.utcOffsetMinutes < 0 ? -time.utcOffsetMinutes : time.utcOffsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second, time.millisecond, time.utcOffsetMinutes < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return text;
}

std::optional<WallTimeMs> parseIsoTimestamp(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SS.mmm+HH:MM, or Z for the offset
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // The length test must stay first: it keeps the fixed indexes after it in range. 24 is the 23
    // characters up to the milliseconds plus at least one for the zone.
    if (text.size() < 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != '.' || !readNumber(text, 0, 4, year) || !readNumber(text, 5, 2, month) ||
        !readNumber(text, 8, 2, day) || !readNumber(text, 11, 2, hour) || !readNumber(text, 14, 2, minute) ||
        !readNumber(text, 17, 2, second) || !readNumber(text, 20, 3, millisecond)) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    const std::string_view zone = text.substr(23);
    if (zone != "Z") {
        int offsetHours = 0, offsetRest = 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
            !readNumber(zone, 1, 2, offsetHours) || !readNumber(zone, 4, 2, offsetRest)) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-01:30" is -90, not -60 + 30.
        offsetMinutes = (offsetHours * 60 + offsetRest) * (zone[0] == '-' ? -1 : 1);
    }
    const std::chrono::year_month_day date(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day)));
    // Days the month lacks, such as 30 February, are refused. Second 60 is let through for leap
    // seconds and counts as the first second of the next minute.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    // Local time runs ahead of UTC by the offset, so it is taken away: 15:04 at +01:00 is 14:04
    // UTC.
    const std::int64_t seconds =
        daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
    return seconds * 1000 + millisecond;
}

WallTimeMs wallTimeNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace quorbel::history

#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace quorbel::testing {

// What sound_probe says after each effect: "done MS SAMPLES ATTEMPTS GIVENUP AVAILABLE". -1 where it said nothing.
struct EffectReport {
    long long milliseconds = -1;
    long long samplesQueued = -1;
    int attempts = -1;
    int givenUp = -1;
    int available = -1;
};

inline std::ostream& operator<<(std::ostream& out, const EffectReport& r)
{
    return out << r.milliseconds << " ms, " << r.samplesQueued << " samples queued, " << r.attempts << " tries, "
               << r.givenUp << " given up, available " << r.available;
}

// The report in one of the probe's lines; a line that is not a report fails the test.
inline EffectReport reportOf(const std::optional<std::string>& line)
{
    EffectReport report;
    if (!line)
        return report;
    std::istringstream words{*line};
    std::string done;
    words >> done >> report.milliseconds >> report.samplesQueued >> report.attempts >> report.givenUp >>
        report.available;
    EXPECT_EQ(done, "done") << *line;
    return report;
}

} // namespace quorbel::testing

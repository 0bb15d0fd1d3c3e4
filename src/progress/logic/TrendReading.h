#pragma once

#include "core/UserText.h"
#include "progress/logic/TrendSeries.h"

#include <chrono>
#include <optional>
#include <string>

namespace quorbel::progress {

enum class TrendDirection { Rising, Falling, Steady, TooLittleData };

// The fewest answers each end of a line needs before its words tell a trend.
inline constexpr int answersForATrend = 20;
// The least change, in percentage points, that counts as a rise or a fall.
inline constexpr double changeForATrend = 5.0;

// A grown-up's reading of one line. Its two numbers are the shares right at the first pick over the first third of
// the points and over the last third (with two or three points: the first and the last point), each weighed by its
// questions. It is a rise or a fall when they differ by at least 5 points and by more than twice the standard error
// of the difference, so more than chance would make; too little data with fewer than two points or fewer than 20
// answers at either end.
struct TrendReading {
    Operation operation = Operation::Addition;
    TrendDirection direction = TrendDirection::TooLittleData;
    facts::Share from;
    facts::Share to;
    int answered = 0; // all the line's answers
    TrendStep step = TrendStep::Week;
    int steps = 0;        // weeks, months, ... from the first point to the last, both included
    bool endsNow = false; // today falls in the last point's step
};

TrendReading readingOf(const TrendLine& line, TrendStep step, std::optional<std::chrono::local_days> today = {});

// "multiplication: 54 % → 66 % right at the first pick over the last three months, getting better", to be written in
// the program's language; readingText writes it in English.
UserText readingWords(const TrendReading& reading);
std::string readingText(const TrendReading& reading);

} // namespace quorbel::progress

#pragma once

#include "core/UserText.h"

#include <chrono>
#include <string>

namespace quorbel {

// The share of the session's questions answered right at the first pick, as a floating-point division.
// `total` is at least 1.
double fractionRight(int correctFirstTry, int total);

// The fraction in the pattern "0.00%": times 100, at least one digit before the point, exactly two after it
// (a half rounded away from zero) and a percent sign. 0.7 gives "70.00%", 2/3 gives "66.67%".
std::string percentageText(double fraction);
// The same number as a decimal to write in the program's language ("70.00", "70,00"), without the percent sign.
UserText percentageNumber(double fraction);

// The letter grade of the unrounded fraction: "F" below 0.6, "D" from 0.6, "C" from 0.7, "B" from 0.8 and "A"
// from 0.9, compared in double precision.
char gradeFor(double fraction);

// A session's length as "hh:mm:ss", in whole seconds (a part second is dropped). Hours past 23 are shown as they
// are ("25:03:10"); a negative length, which a monotonic clock cannot give, shows as "00:00:00".
std::string elapsedTimeText(std::chrono::steady_clock::duration elapsed);

} // namespace quorbel

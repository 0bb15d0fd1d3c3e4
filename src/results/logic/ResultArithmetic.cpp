#include "results/logic/ResultArithmetic.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace quorbel {

namespace {

constexpr int significantDigits = 15;

std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// |percent| in hundredths, a half rounded away from zero. The number is first written with 15 significant
// digits, as it reads in decimal, so that a value that reads .xx5 rounds up even where its nearest double lies a
// hair below it (0.01005 × 100 is held as 1.00499999999999989...).
std::uint64_t hundredthsOf(double percent)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(percent),
                                       std::chars_format::scientific, significantDigits - 1);
    assert(written.ec == std::errc());
    // "d.dddddddddddddde±xx": the digits as one whole number, and the power of ten of the first digit.
    std::uint64_t digits = 0;
    const char* position = text.data();
    for (; *position != 'e'; ++position) {
        if (*position != '.') {
            digits = digits * 10 + static_cast<std::uint64_t>(*position - '0');
        }
    }
    int exponent = 0;
    const char* exponentStart = position + 1;
    if (*exponentStart == '+') {
        ++exponentStart;
    }
    std::from_chars(exponentStart, written.ptr, exponent);

    // The hundredths are digits × 10^(exponent - 12).
    const int shift = significantDigits - 3 - exponent;
    if (shift <= 0) {
        return digits * powerOfTen(-shift);
    }
    if (shift > 18) {
        return 0;
    }
    return (digits + 5 * powerOfTen(shift - 1)) / powerOfTen(shift);
}

} // namespace

double fractionRight(int correctFirstTry, int total)
{
    assert(total >= 1);
    return static_cast<double>(correctFirstTry) / static_cast<double>(total);
}

std::string percentageText(double fraction)
{
    const double percent = fraction * 100.0;
    assert(std::isfinite(percent) && std::fabs(percent) < 1e12);
    const std::uint64_t hundredths = hundredthsOf(percent);
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%s%llu.%02llu%%", percent < 0 && hundredths != 0 ? "-" : "",
                  static_cast<unsigned long long>(hundredths / 100), static_cast<unsigned long long>(hundredths % 100));
    return text.data();
}

UserText percentageNumber(double fraction)
{
    const double percent = fraction * 100.0;
    assert(std::isfinite(percent) && std::fabs(percent) < 1e12);
    const auto hundredths = static_cast<std::int64_t>(hundredthsOf(percent));
    return UserText::decimal(percent < 0 ? -hundredths : hundredths, 2);
}

char gradeFor(double fraction)
{
    // Five tests one after another, each later one overwriting the earlier.
    char grade = 'F';
    if (fraction >= 0.6) {
        grade = 'D';
    }
    if (fraction >= 0.7) {
        grade = 'C';
    }
    if (fraction >= 0.8) {
        grade = 'B';
    }
    if (fraction >= 0.9) {
        grade = 'A';
    }
    return grade;
}

std::string elapsedTimeText(std::chrono::steady_clock::duration elapsed)
{
    using namespace std::chrono;
    const long long totalSeconds = std::max<long long>(0, duration_cast<seconds>(elapsed).count());
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", totalSeconds / 3600, totalSeconds / 60 % 60,
                  totalSeconds % 60);
    return text.data();
}

} // namespace quorbel

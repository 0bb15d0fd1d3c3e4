#pragma once

#include <string>

namespace quorbel {

// How the system writes a number, as far as reading a typed reply needs it. Every text is UTF-8. A default
// NumberFormat is the C locale's: ASCII digits, "." as the decimal point, no grouping.
struct NumberFormat {
    std::string decimalPoint = ".";
    // Empty when whole numbers are written without grouping.
    std::string groupSeparator{};
    // Digits in the group just before the decimal point, and in each group before that (3 and 3 for 1,234,567;
    // 3 and 2 for the Indian 12,34,567).
    int lastGroupSize = 3;
    int higherGroupSize = 3;
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    // What stands between a number and its power of ten, as the "e" of 1e3.
    std::string exponent = "e";
    // The digit zero; the other nine follow it in order (U+0660 for the Arabic-Indic digits).
    char32_t zeroDigit = U'0';
};

} // namespace quorbel

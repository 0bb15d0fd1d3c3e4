// Feeds three arbitrary replies to the reply rule and the limits of the three RE-INITIAL input boxes, read in the
// C locale's format and in the formats of a few locales that write numbers differently (Germany, Egypt, India,
// Sweden).
//
// What must hold, whatever the replies:
// 1. After the limits, 3 <= largest <= 999, 2 <= smallest <= largest and 1 <= problems per session <= 50,
//    whether a reply was a number or not, in every format.
// 2. The line saved for them reads back as the same three numbers, and the generator can use them.
// 3. replyValue in the C format agrees with the C library's strtod (in the C locale) on every reply made of
//    digits, signs, points and exponent letters only: it reads a value exactly when strtod reads the whole reply,
//    and that value is strtod's number rounded down and held to 32 bits (a number too large for a double is held
//    at the nearest end, one too close to zero gives 0 or, when negative, -1).
// 4. Such a reply written in a locale's own digits, signs, decimal point and exponent reads in that locale's
//    format as it does in the C format.
// 5. The C form counts in every format where it cannot be misread: such a reply reads the same in every format as
//    in the C format, except where "." groups digits (Germany): there it reads either as in the C format or as
//    the same reply without its points.

#include "FuzzCheck.h"

#include "settings/ReplyLimits.h"
#include "settings/ReplyValue.h"
#include "settings/SessionSettings.h"
#include "settings/SettingsFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace quorbel;

bool isCBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const std::string& reply)
{
    std::size_t begin = 0;
    std::size_t end = reply.size();
    while (begin < end && isCBlank(reply[begin]))
        ++begin;
    while (end > begin && isCBlank(reply[end - 1]))
        --end;
    return reply.substr(begin, end - begin);
}

// Digits, signs, points and exponent letters only.
bool isCReply(const std::string& number)
{
    return number.find_first_not_of("0123456789+-.eE") == std::string::npos;
}

std::int32_t heldFloor(double x)
{
    const double down = std::floor(x);
    if (down < -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    if (down >= 2147483648.0)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(down);
}

void compareWithStrtod(const std::string& reply)
{
    const std::string number = trimmed(reply);
    if (!isCReply(number))
        return; // strtod also reads hexadecimal, "inf" and "nan", which are no replies
    errno = 0;
    char* end = nullptr;
    const double x = std::strtod(number.c_str(), &end);
    const bool whole = !number.empty() && end == number.c_str() + number.size();
    const auto value = replyValue(reply);
    FUZZ_CHECK(value.has_value() == whole);
    if (!whole)
        return;
    if (errno != ERANGE) {
        FUZZ_CHECK(*value == heldFloor(x));
    } else if (std::isinf(x)) {
        FUZZ_CHECK(*value == heldFloor(x));
    } else {
        FUZZ_CHECK(*value == (std::signbit(x) ? -1 : 0));
    }
}

struct Locale {
    NumberFormat format;
    const char* digits[10];
};

NumberFormat germanFormat()
{
    NumberFormat f;
    f.decimalPoint = ",";
    f.groupSeparator = ".";
    f.exponent = "E";
    return f;
}

const std::vector<Locale>& locales()
{
    static const std::vector<Locale> all = [] {
        std::vector<Locale> made(4);
        made[0].format = germanFormat();
        NumberFormat& egypt = made[1].format;
        egypt.decimalPoint = "\u066B";
        egypt.groupSeparator = "\u066C";
        egypt.negativeSign = "\u061C-";
        egypt.positiveSign = "\u061C+";
        egypt.exponent = "\u0627\u0633";
        egypt.zeroDigit = U'\u0660';
        NumberFormat& india = made[2].format;
        india.groupSeparator = ",";
        india.higherGroupSize = 2;
        india.exponent = "E";
        NumberFormat& sweden = made[3].format;
        sweden.decimalPoint = ",";
        sweden.groupSeparator = "\u00A0";
        sweden.negativeSign = "\u2212";
        sweden.exponent = "\u00D710^";
        const char* const arabicIndic[10] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                             "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
        const char* const ascii[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (std::size_t i = 0; i < made.size(); ++i)
            for (int d = 0; d < 10; ++d)
                made[i].digits[d] = i == 1 ? arabicIndic[d] : ascii[d];
        return made;
    }();
    return all;
}

// A reply of C characters written in the locale's own.
std::string localized(const std::string& number, const Locale& locale)
{
    std::string written;
    for (const char c : number) {
        if (c >= '0' && c <= '9')
            written += locale.digits[c - '0'];
        else if (c == '.')
            written += locale.format.decimalPoint;
        else if (c == '-')
            written += locale.format.negativeSign;
        else if (c == '+')
            written += locale.format.positiveSign;
        else
            written += locale.format.exponent; // e or E
    }
    return written;
}

void compareAcrossFormats(const std::string& reply)
{
    const std::string number = trimmed(reply);
    if (!isCReply(number))
        return;
    const auto inC = replyValue(reply);
    for (const Locale& locale : locales())
        FUZZ_CHECK(replyValue(localized(number, locale), locale.format) == inC);
    std::string withoutPoints = number;
    std::erase(withoutPoints, '.');
    for (const Locale& locale : locales()) {
        const auto value = replyValue(reply, locale.format);
        if (locale.format.groupSeparator != ".")
            FUZZ_CHECK(value == inC);
        else
            FUZZ_CHECK(value == inC || value == replyValue(withoutPoints));
    }
}

void checkLimits(const std::string (&replies)[3], const NumberFormat& format)
{
    const std::int32_t largest = limitLargest(replyValue(replies[0], format));
    const std::int32_t smallest = limitSmallest(replyValue(replies[1], format), largest);
    const std::int32_t problems = limitProblemsPerSession(replyValue(replies[2], format));
    FUZZ_CHECK(largest >= 3 && largest <= 999);
    FUZZ_CHECK(smallest >= 2 && smallest <= largest);
    FUZZ_CHECK(problems >= 1 && problems <= 50);

    const SessionSettings settings{smallest, largest, problems};
    FUZZ_CHECK(parseSettingsText(formatSettingsLine(settings)) == settings);
    FUZZ_CHECK(isUsableForProblems(settings));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string replies[3] = {input.ConsumeRandomLengthString(), input.ConsumeRandomLengthString(),
                                    input.ConsumeRemainingBytesAsString()};

    checkLimits(replies, NumberFormat{});
    for (const Locale& locale : locales())
        checkLimits(replies, locale.format);

    for (const std::string& reply : replies) {
        compareWithStrtod(reply);
        compareAcrossFormats(reply);
    }
    return 0;
}

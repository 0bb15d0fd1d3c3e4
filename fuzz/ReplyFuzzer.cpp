// Feeds three arbitrary replies to the reply rule and the limits of the three RE-INITIAL input boxes.
//
// What must hold, whatever the replies:
// 1. After the limits, 3 <= largest <= 999, 2 <= smallest <= largest and 1 <= problems per session <= 50,
//    whether a reply was a number or not.
// 2. The line saved for them reads back as the same three numbers, and the generator can use them.
// 3. replyValue agrees with the C library's strtod (in the C locale) on every reply made of digits, signs,
//    points and exponent letters only: it reads a value exactly when strtod reads the whole reply, and that value
//    is strtod's number rounded down and held to 32 bits (a number too large for a double is held at the
//    nearest end, one too close to zero gives 0 or, when negative, -1).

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
    if (number.find_first_not_of("0123456789+-.eE") != std::string::npos)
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

    const std::int32_t largest = limitLargest(replyValue(replies[0]));
    const std::int32_t smallest = limitSmallest(replyValue(replies[1]), largest);
    const std::int32_t problems = limitProblemsPerSession(replyValue(replies[2]));
    FUZZ_CHECK(largest >= 3 && largest <= 999);
    FUZZ_CHECK(smallest >= 2 && smallest <= largest);
    FUZZ_CHECK(problems >= 1 && problems <= 50);

    const SessionSettings settings{smallest, largest, problems};
    FUZZ_CHECK(parseSettingsText(formatSettingsLine(settings)) == settings);
    FUZZ_CHECK(isUsableForProblems(settings));

    for (const std::string& reply : replies)
        compareWithStrtod(reply);
    return 0;
}

#pragma once

#include <string>
#include <string_view>

namespace quorbel::school {

// Times travel as milliseconds since 1970 (history::WallTimeMs) and are kept as timestamptz, exactly both ways: the
// interval arithmetic is in whole microseconds, and extract() gives a numeric.
inline std::string timeOfMs(std::string_view parameter)
{
    return "(timestamptz 'epoch' + " + std::string(parameter) + "::bigint * interval '1 millisecond')";
}

inline std::string msOfTime(std::string_view column)
{
    return "(extract(epoch FROM " + std::string(column) + ") * 1000)::bigint";
}

} // namespace quorbel::school

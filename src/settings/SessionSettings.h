#pragma once

#include <cstdint>

namespace quorbel {

// The three numbers that shape a session, as the settings file holds them.
struct SessionSettings {
    std::int32_t smallest = 1;
    std::int32_t largest = 9;
    std::int32_t problemsPerSession = 50;

    friend bool operator==(const SessionSettings&, const SessionSettings&) = default;
};

// What a session uses when the settings file cannot be read.
inline constexpr SessionSettings defaultSessionSettings{};

} // namespace quorbel

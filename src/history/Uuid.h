#pragma once

#include <string>

namespace quorbel::history {

// A random (version 4) UUID in its usual text form, from the system's random source.
std::string newUuid();

// Whether the text has that form: 8-4-4-4-12 lower-case hexadecimal digits.
bool isUuid(const std::string& text);

} // namespace quorbel::history

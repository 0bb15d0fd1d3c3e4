#pragma once

#include <stdexcept>

namespace quorbel::history {

// A file, or a part of one, that the program does not take: not of its own making, beyond what it reads from one
// file, or not to be opened. The text says why and names the file.
class RefusedInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorbel::history

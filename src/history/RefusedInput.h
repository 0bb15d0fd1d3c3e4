#pragma once

#include "core/UserText.h"

#include <stdexcept>
#include <string>

namespace quorbel::history {

// A file, or a part of one, that the program does not take: not of its own making, beyond what it reads from one
// file, or not to be opened. The reason says why and names the file: a text for the user, which what() writes in
// English and a window in its language.
class RefusedInput : public std::runtime_error {
public:
    explicit RefusedInput(UserText reason) : std::runtime_error(english(reason)), reason_(std::move(reason)) {}
    // A reason shown as it stands in every language.
    explicit RefusedInput(const std::string& reason) : RefusedInput(UserText::verbatim(reason)) {}

    const UserText& reason() const { return reason_; }

private:
    UserText reason_;
};

} // namespace quorbel::history

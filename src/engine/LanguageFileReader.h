#pragma once

#include "LanguageCatalogue.h"

#include <stdexcept>
#include <string_view>

namespace quorbel {

// A language file that cannot be used: the message names the file and the line and says what is wrong, for the
// translator who wrote it.
class LanguageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a language file: its text, and the name it goes by in messages. Everything is checked before a sentence
// is made from it: every key and every word of a placeholder known, the names, the items and each operation's
// templates all there, and every form a template asks for there for every name, item and count it may be filled
// with; so composing a sentence from what it returns never fails. Throws LanguageFileError.
LanguageCatalogue readLanguageFile(std::string_view text, std::string_view fileName);

} // namespace quorbel

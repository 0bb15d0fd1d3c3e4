#pragma once

#include "LanguageCatalogue.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorbel {

// The language a session's word problems are written in: one of the language files built into the program
// (src/engine/word-problems), English unless chosen otherwise. A small value, cheap to copy.
class WordProblemLanguage {
public:
    // English.
    WordProblemLanguage();

    // The language of that code ("de"), if the program has it.
    static std::optional<WordProblemLanguage> withCode(std::string_view code);
    // Every language the program has, English first.
    static std::vector<WordProblemLanguage> all();
    // Whether the program has the language of that code. Reads only the "language:" line of each file, not the
    // files whole, so that the windows can choose their language as the program starts at no cost.
    static bool has(std::string_view code);

    std::string_view code() const { return catalogue().code; }
    const LanguageCatalogue& catalogue() const;

    friend bool operator==(const WordProblemLanguage&, const WordProblemLanguage&) = default;

private:
    explicit WordProblemLanguage(std::size_t index) : index_(index) {}

    std::size_t index_;
};

} // namespace quorbel

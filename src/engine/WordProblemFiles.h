#pragma once

#include <span>
#include <string_view>

namespace quorbel {

// A language file of the word problems as the build put it into the program.
struct WordProblemFile {
    std::string_view name; // its file name, "de.txt"
    std::string_view text;
};

// Every file of src/engine/word-problems, in the order of their names (made by EmbedWordProblemFiles.cmake).
std::span<const WordProblemFile> wordProblemFiles();

} // namespace quorbel

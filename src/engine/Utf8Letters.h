#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbel {

// The letters of UTF-8 text as the language files and the spelling rules need them: code points one by one,
// whether one is a letter, and its capital and small forms. Letters are the Latin ones (ASCII, Latin-1 and
// Latin Extended-A: the letters of the western and central European languages); other scripts count as letters
// too but have no case here.

// The code point that begins at position, which moves past it. A byte that begins no valid sequence is U+FFFD
// and is passed alone, so that any text can be walked.
char32_t nextCodePoint(std::string_view text, std::size_t& position);

void appendCodePoint(std::string& text, char32_t codePoint);

bool isLetter(char32_t codePoint);
char32_t capitalOf(char32_t codePoint);
char32_t smallOf(char32_t codePoint);

// The text with its first letter as a capital (the rest as it is).
std::string withCapitalFirst(std::string_view text);
// The text in small letters.
std::string inSmallLetters(std::string_view text);

} // namespace quorbel

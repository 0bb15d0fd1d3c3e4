#pragma once

#include "LanguageCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// Reads one sentence template: literal text with placeholders in braces, each a list of words parted by spaces:
// NAME, FRIEND, ITEM, ITEM2 or one of the language's nouns (the noun or name written; in parentheses it is not
// written but the words agree with it), A or B (the operand's number written, and the noun's number taken from
// it), sg or pl (the number, when no operand gives it), one of the language's cases, and its agreeing words.
// The words are written in the order given, parted by one space. Throws std::invalid_argument saying what is
// wrong.
SentenceTemplate readSentenceTemplate(std::string_view text, const LanguageCatalogue& language);

// What a template asks for that the language does not have (a word's form for some item's gender and number, a
// column for them), or nothing: checked for every name, item and number the template may be filled with.
std::optional<std::string> missingFormOf(const SentenceTemplate& sentence, const LanguageCatalogue& language);

} // namespace quorbel

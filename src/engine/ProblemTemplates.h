#pragma once

#include "settings/OperationFlags.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorbel {

// The English sentences composed from the program's first tables of templates, names and items (WordTables.h).
// The program composes its sentences from the language files (composeWordProblem); these stay as the reference
// that the English file, word-problems/en.txt, must give character for character (tests/engine), and for the
// previews and tests that fill a template with values of their own.

// The values a sentence template is filled with.
struct TemplateValues {
    std::string_view name;    // NAME: PersonNames[K1]
    std::string_view friend_; // FRIEND: PersonNames[K2]
    std::string_view item;    // ITEM: ItemWords[K1], begins with a space
    std::string_view item2;   // ITEM2: ItemWords[K2]
    std::int32_t a = 0;       // first operand, after the operation's adjustments
    std::int32_t b = 0;       // second operand
};

// The template that the drawn number T (0 to 10) selects for the operation, with the
// placeholders {NAME}, {FRIEND}, {ITEM}, {ITEM2}, {A} and {B}.
std::string_view problemTemplate(Operation op, int templateNumber);

// The question sentence of template T filled with the values.
std::string composeSentence(Operation op, int templateNumber, const TemplateValues& values);

} // namespace quorbel

#pragma once

#include "LanguageCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorbel {

// What a word problem is filled with: the index that picks NAME and ITEM (K1), the one that picks FRIEND and ITEM2
// (K2), and the operands as the sentence shows them.
struct WordProblemValues {
    std::size_t first = 0;
    std::size_t second = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
};

// The question sentence of template T of the operation in the language, filled with the values, its nouns and
// agreeing words in the forms their number, gender and case ask for, and the language's spelling rules applied.
std::string composeWordProblem(const LanguageCatalogue& language, Operation op, int templateNumber,
                               const WordProblemValues& values);

} // namespace quorbel

#pragma once

#include "SpellingRules.h"
#include "settings/OperationFlags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorbel {

// How many templates each operation has, in the order of Operation: addition, subtraction, multiplication,
// division. The generator gives template numbers their roles (multiplication's 8 to 10 fix the first operand to
// 24, 100 and 4, division's 2 divides by 4), so every language has them in the same places.
inline constexpr std::array<std::size_t, 4> templatesPerOperation{8, 9, 11, 11};

// How many names and items a language has: one drawn index picks a name and its item.
inline constexpr std::size_t wordTableSize = 23;

enum class GrammaticalNumber { Singular = 0, Plural = 1 };

// A noun: its gender (none in a language without) and its form for each number and case.
struct Noun {
    std::optional<std::size_t> gender;
    std::array<std::vector<std::string>, 2> forms; // [number][case]

    const std::string& form(GrammaticalNumber number, std::size_t grammaticalCase) const
    {
        return forms[static_cast<std::size_t>(number)].at(grammaticalCase);
    }
};

struct Person {
    std::string name;
    std::optional<std::size_t> gender;
};

// A word that agrees with the noun or person it goes with (an article, a pronoun, an adjective): its form for
// each case and column of the language's agreement table; an empty form is one the word does not have.
struct AgreeingWord {
    std::string key;
    std::vector<std::vector<std::string>> forms; // [case][column]
};

enum class Operand { A, B };

// One placeholder of a template: what it writes, in order (the operand's number, the noun or name, agreeing
// words), and what they agree with.
struct Placeholder {
    enum class Head { None, Name, Friend, Item, Item2, Noun };
    struct Part {
        enum class Kind { Count, Head, Word };
        Kind kind = Kind::Head;
        std::size_t word = 0; // in LanguageCatalogue::words
    };

    Head head = Head::None;
    std::size_t noun = 0; // in LanguageCatalogue::nouns, for Head::Noun
    std::optional<Operand> count;
    std::optional<GrammaticalNumber> number;
    std::size_t grammaticalCase = 0;
    std::vector<Part> parts;
    std::string written; // as the template writes it, for messages
};

// A sentence template: literal text and placeholders in turn.
struct SentenceTemplate {
    std::vector<std::variant<std::string, Placeholder>> pieces;
    int line = 0; // in its language file
};

// Everything one language's word problems are made of, as its language file gives it.
struct LanguageCatalogue {
    std::string fileName;
    std::string code;                 // as the system's language settings name it: "de"
    std::string dictionary;           // the hunspell dictionary its spelling is checked with, or "none"
    std::vector<std::string> cases;   // the first is a placeholder's case unless it names one
    std::vector<std::string> genders; // none in a language without
    std::vector<std::string> columns; // of the agreement table
    // The column of each gender and number; the last row is for a noun or person without gender.
    std::vector<std::array<std::optional<std::size_t>, 2>> columnOf;
    std::vector<std::uint64_t> singularCounts; // counts, without their sign, that take the singular
    std::vector<Person> names;                 // wordTableSize of them
    std::vector<Noun> items;                   // wordTableSize of them
    std::vector<Noun> nouns;                   // the other counted words of the templates
    std::vector<AgreeingWord> words;
    std::array<std::vector<SentenceTemplate>, 4> templates; // by operation, templatesPerOperation of each
    SpellingRules spelling;

    GrammaticalNumber numberFor(std::int64_t count) const;
    std::optional<std::size_t> column(std::optional<std::size_t> gender, GrammaticalNumber number) const;
    // The template that the drawn number selects: past the last, the last.
    const SentenceTemplate& templateFor(Operation op, int templateNumber) const;
};

} // namespace quorbel

/*
 * Builds a word problem's sentence by walking a template's pieces in order, copying literal text
 * and having PlaceholderWriter append each placeholder's words. For a placeholder the grammatical
 * number is settled first, and the noun and the words that agree with it then take their forms
 * from it. The spelling rules run last, over the finished sentence.
 */
#include "SentenceComposer.h"

#include <stdexcept>

namespace quorbel {
namespace {

// Holds references only, so the catalogue and the values must outlive it; composeWordProblem keeps
// it as a local for one sentence.
class PlaceholderWriter {
public:
    PlaceholderWriter(const LanguageCatalogue& language, const WordProblemValues& values)
        : language_(language), values_(values)
    {
    }

    void write(std::string& out, const Placeholder& placeholder) const
    {
        // The count is found before the number because the number may depend on it, and both hold
        // for all parts of the placeholder.
        const std::optional<std::int32_t> count = countOf(placeholder);
        const GrammaticalNumber number = numberOf(placeholder, count);
        bool first = true;
        for (const Placeholder::Part& part : placeholder.parts) {
            if (!first)
                out += ' ';
            first = false;
            switch (part.kind) {
            case Placeholder::Part::Kind::Count:
                // Relies on the placeholder having an operand: without one, count is empty and
                // must not be read.
                out += std::to_string(*count);
                break;
            case Placeholder::Part::Kind::Head:
                out += headText(placeholder, number);
                break;
            case Placeholder::Part::Kind::Word:
                out += wordForm(placeholder, part.word, number);
                break;
            }
        }
    }

private:
    std::optional<std::int32_t> countOf(const Placeholder& placeholder) const
    {
        if (!placeholder.count)
            return std::nullopt;
        return *placeholder.count == Operand::A ? values_.a : values_.b;
    }

    bool headIsPerson(const Placeholder& placeholder) const
    {
        return placeholder.head == Placeholder::Head::Name || placeholder.head == Placeholder::Head::Friend;
    }

    GrammaticalNumber numberOf(const Placeholder& placeholder, std::optional<std::int32_t> count) const
    {
        // A number fixed in the template wins over the count, and the count over the default: one
        // person, but several things.
        if (placeholder.number)
            return *placeholder.number;
        if (count)
            return language_.numberFor(*count);
        return headIsPerson(placeholder) ? GrammaticalNumber::Singular : GrammaticalNumber::Plural;
    }

    const Person& person(const Placeholder& placeholder) const
    {
        // The indexes come from the draw: K1 runs from 0 to 21, but K2 reaches 22 (K1 21 and a
        // draw of 0 give 21 + 1 + 0), so the names need 23 entries. With fewer, at() throws.
        return language_.names.at(placeholder.head == Placeholder::Head::Name ? values_.first : values_.second);
    }

    const Noun& noun(const Placeholder& placeholder) const
    {
        switch (placeholder.head) {
        case Placeholder::Head::Item:
            return language_.items.at(values_.first);
        case Placeholder::Head::Item2:
            return language_.items.at(values_.second);
        default:
            // Every head other than the two items lands here, persons included, so callers ask
            // headIsPerson first.
            return language_.nouns.at(placeholder.noun);
        }
    }

    std::optional<std::size_t> genderOf(const Placeholder& placeholder) const
    {
        return headIsPerson(placeholder) ? person(placeholder).gender : noun(placeholder).gender;
    }

    const std::string& headText(const Placeholder& placeholder, GrammaticalNumber number) const
    {
        // A name is written the same whatever the number and case.
        if (headIsPerson(placeholder))
            return person(placeholder).name;
        return noun(placeholder).form(number, placeholder.grammaticalCase);
    }

    // The reader has checked that every form a template can ask for is there.
    const std::string& wordForm(const Placeholder& placeholder, std::size_t word, GrammaticalNumber number) const
    {
        // The word agrees with its head: the head's gender and the number pick the column, the
        // placeholder's case picks the row.
        const std::optional<std::size_t> column = language_.column(genderOf(placeholder), number);
        if (!column)
            throw std::logic_error("no column for a word of " + placeholder.written);
        return language_.words.at(word).forms.at(placeholder.grammaticalCase).at(*column);
    }

    const LanguageCatalogue& language_;
    const WordProblemValues& values_;
};

} // namespace

std::string composeWordProblem(const LanguageCatalogue& language, Operation op, int templateNumber,
                               const WordProblemValues& values)
{
    const SentenceTemplate& sentence = language.templateFor(op, templateNumber);
    const PlaceholderWriter writer(language, values);
    std::string text;
    // Room for a usual sentence up front, to save regrowing; a longer one still fits.
    text.reserve(192);
    for (const auto& piece : sentence.pieces) {
        if (const auto* literal = std::get_if<std::string>(&piece))
            text += *literal;
        else
            writer.write(text, std::get<Placeholder>(piece));
    }
    // The rules need the whole sentence, since a word from literal text may change with the sound
    // of the word a placeholder puts after it.
    return applySpellingRules(language.spelling, std::move(text));
}

} // namespace quorbel

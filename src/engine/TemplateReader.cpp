/*
 * Turns the text of a sentence template into literal strings and parsed placeholders, and checks
 * that a language has the word forms these can ask for. readSentenceTemplate cuts the text at its
 * braces and hands the inside of each pair to a new PlaceholderReader, which takes the words one
 * by one and then checks their combination. Mistakes in the writing throw std::invalid_argument,
 * while missingFormOf works on the finished template and returns what it finds as text. It tries
 * the genders and numbers a placeholder's head can have against each agreeing word.
 */
#include "TemplateReader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quorbel {
namespace {

// Only the space parts words, and a run of spaces gives no empty word; a blank text gives an empty
// list. The views point into the text, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t begin = text.find_first_not_of(' ', position);
        if (begin == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        position = end;
    }
    return words;
}

template <typename Items>
std::optional<std::size_t> indexOf(const Items& items, std::string_view wanted, auto keyOf)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (keyOf(items[i]) == wanted)
            return i;
    return std::nullopt;
}

[[noreturn]] void reject(std::string_view placeholder, const std::string& why)
{
    throw std::invalid_argument("{" + std::string(placeholder) + "}: " + why);
}

std::optional<Placeholder::Head> headNamed(std::string_view word)
{
    if (word == "NAME")
        return Placeholder::Head::Name;
    if (word == "FRIEND")
        return Placeholder::Head::Friend;
    if (word == "ITEM")
        return Placeholder::Head::Item;
    if (word == "ITEM2")
        return Placeholder::Head::Item2;
    return std::nullopt;
}

// Reads one placeholder, given without its braces. The result builds up in the members over the
// calls to take, so a reader serves for one read only, and the text and language must outlive it.
class PlaceholderReader {
public:
    PlaceholderReader(std::string_view text, const LanguageCatalogue& language) : text_(text), language_(language) {}

    Placeholder read()
    {
        result_.written = "{" + std::string(text_) + "}";
        const std::vector<std::string_view> words = wordsOf(text_);
        if (words.empty())
            reject(text_, "an empty placeholder");
        // The checks on combinations wait until every word is taken, since a head may stand after
        // the words that agree with it.
        for (std::string_view word : words)
            take(word);
        if (!hasHead_ && std::any_of(result_.parts.begin(), result_.parts.end(), [](const Placeholder::Part& part) {
                return part.kind == Placeholder::Part::Kind::Word;
            }))
            reject(text_, "its words agree with nothing: name a noun, NAME, FRIEND, ITEM or ITEM2");
        // A count alone passes: {A} has no head but only writes its operand, so nothing has to
        // agree.
        if (!hasHead_ && (hasCase_ || result_.number))
            reject(text_, "a case or number goes with a noun or a name");
        const bool person = result_.head == Placeholder::Head::Name || result_.head == Placeholder::Head::Friend;
        if (person && result_.count)
            reject(text_, "a name is not counted");
        return result_;
    }

private:
    // Tries the meanings in a fixed order: head, operand, number, case, agreeing word. A word that
    // fits two of them gets the earlier one, so a noun spelled like a case is read as the noun.
    void take(std::string_view word)
    {
        // "(ITEM)" has six characters and gives the four of "ITEM". "()" is too short to count as
        // hidden and is looked up as it stands.
        const bool hidden = word.size() > 2 && word.front() == '(' && word.back() == ')';
        const std::string_view name = hidden ? word.substr(1, word.size() - 2) : word;
        if (takeHead(name, hidden))
            return;
        if (hidden)
            reject(text_, "only a noun or a name goes in parentheses, not '" + std::string(name) + "'");
        if (word == "A" || word == "B") {
            if (result_.count)
                reject(text_, "one operand at most");
            result_.count = word == "A" ? Operand::A : Operand::B;
            // Parts keep the order of writing. A number or a case adds none, as it only sets a
            // field of the placeholder.
            result_.parts.push_back({Placeholder::Part::Kind::Count});
        } else if (word == "sg" || word == "pl") {
            if (result_.number)
                reject(text_, "one number at most");
            result_.number = word == "sg" ? GrammaticalNumber::Singular : GrammaticalNumber::Plural;
        } else if (const auto grammaticalCase =
                       indexOf(language_.cases, word, [](const std::string& c) { return c; })) {
            if (hasCase_)
                reject(text_, "one case at most");
            hasCase_ = true;
            result_.grammaticalCase = *grammaticalCase;
        } else if (const auto agreeing = indexOf(language_.words, word, [](const AgreeingWord& w) { return w.key; })) {
            result_.parts.push_back({Placeholder::Part::Kind::Word, *agreeing});
        } else {
            reject(text_, "'" + std::string(word) + "' is no word of this language's placeholders (a noun, an " +
                              "agreeing word or a case of the file, NAME, FRIEND, ITEM, ITEM2, A, B, sg or pl)");
        }
    }

    // Returns false, with nothing changed, when the name is no head, so that take can try its
    // other meanings. A noun is found by the first entry of its forms[0], after the fixed names
    // have been tried.
    bool takeHead(std::string_view name, bool hidden)
    {
        std::optional<Placeholder::Head> head = headNamed(name);
        std::optional<std::size_t> noun;
        if (!head) {
            noun = indexOf(language_.nouns, name, [](const Noun& n) { return std::string_view(n.forms[0].at(0)); });
            if (noun)
                head = Placeholder::Head::Noun;
        }
        if (!head)
            return false;
        if (hasHead_)
            reject(text_, "one noun or name at most");
        hasHead_ = true;
        result_.head = *head;
        // The index means something only when the head is a noun; for the other heads it stays 0.
        result_.noun = noun.value_or(0);
        if (!hidden)
            result_.parts.push_back({Placeholder::Part::Kind::Head});
        return true;
    }

    std::string_view text_;
    const LanguageCatalogue& language_;
    Placeholder result_;
    bool hasHead_ = false;
    bool hasCase_ = false;
};

// The genders the head of a placeholder can have, with a name for messages.
std::vector<std::pair<std::optional<std::size_t>, std::string>> gendersOfHead(const Placeholder& placeholder,
                                                                              const LanguageCatalogue& language)
{
    std::vector<std::pair<std::optional<std::size_t>, std::string>> genders;
    switch (placeholder.head) {
    case Placeholder::Head::None:
        break;
    case Placeholder::Head::Name:
    case Placeholder::Head::Friend:
        for (const Person& person : language.names)
            genders.emplace_back(person.gender, "the name '" + person.name + "'");
        break;
    case Placeholder::Head::Item:
    case Placeholder::Head::Item2:
        for (const Noun& item : language.items)
            genders.emplace_back(item.gender, "the item '" + item.forms[1].at(0) + "'");
        break;
    case Placeholder::Head::Noun: {
        const Noun& noun = language.nouns.at(placeholder.noun);
        genders.emplace_back(noun.gender, "the noun '" + noun.forms[0].at(0) + "'");
        break;
    }
    }
    return genders;
}

// An explicit sg or pl wins over a count. With neither, a person is singular and anything else
// plural, so {ITEM} asks for plural forms alone.
std::vector<GrammaticalNumber> numbersOf(const Placeholder& placeholder, const LanguageCatalogue& language)
{
    if (placeholder.number)
        return {*placeholder.number};
    if (placeholder.count) {
        if (language.singularCounts.empty())
            return {GrammaticalNumber::Plural};
        return {GrammaticalNumber::Singular, GrammaticalNumber::Plural};
    }
    const bool person = placeholder.head == Placeholder::Head::Name || placeholder.head == Placeholder::Head::Friend;
    return {person ? GrammaticalNumber::Singular : GrammaticalNumber::Plural};
}

std::string numberName(GrammaticalNumber number)
{
    return number == GrammaticalNumber::Singular ? "singular" : "plural";
}

std::string caseName(const LanguageCatalogue& language, std::size_t grammaticalCase)
{
    return language.cases.empty() ? std::string() : " " + language.cases.at(grammaticalCase);
}

// Stops at the first gap. A placeholder without a head has no genders to try and so passes
// unchecked.
std::optional<std::string> missingFormOf(const Placeholder& placeholder, const LanguageCatalogue& language)
{
    for (const auto& [gender, what] : gendersOfHead(placeholder, language)) {
        for (const GrammaticalNumber number : numbersOf(placeholder, language)) {
            for (const Placeholder::Part& part : placeholder.parts) {
                if (part.kind != Placeholder::Part::Kind::Word)
                    continue;
                const AgreeingWord& word = language.words.at(part.word);
                const std::string asked = numberName(number) + caseName(language, placeholder.grammaticalCase);
                const std::optional<std::size_t> column = language.column(gender, number);
                if (!column)
                    return "no column of 'forms' holds the " + asked + " for " + what;
                const std::vector<std::string>& ofCase = word.forms.at(placeholder.grammaticalCase);
                // An empty row means the word lacks the whole case; it is tested first because at
                // would throw on it.
                if (ofCase.empty() || ofCase.at(*column).empty())
                    return "'" + word.key + "' has no " + asked + " form for " + what;
            }
        }
    }
    return std::nullopt;
}

} // namespace

SentenceTemplate readSentenceTemplate(std::string_view text, const LanguageCatalogue& language)
{
    SentenceTemplate sentence;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('{', position);
        const std::size_t stray = text.find('}', position);
        // find gives npos, the largest value, for an absent brace, so a '}' with no '{' after it
        // is caught too. With neither present the two are equal and the rest is literal.
        if (stray < open)
            throw std::invalid_argument("a '}' without its '{'");
        if (open == std::string_view::npos) {
            sentence.pieces.emplace_back(std::string(text.substr(position)));
            break;
        }
        if (open > position)
            sentence.pieces.emplace_back(std::string(text.substr(position, open - position)));
        const std::size_t close = text.find('}', open);
        const std::size_t nextOpen = text.find('{', open + 1);
        // A second '{' before the '}' is refused as well, so placeholders do not nest: "{A {B}"
        // fails here.
        if (close == std::string_view::npos || nextOpen < close)
            throw std::invalid_argument("a '{' without its '}'");
        sentence.pieces.emplace_back(PlaceholderReader(text.substr(open + 1, close - open - 1), language).read());
        position = close + 1;
    }
    return sentence;
}

// Reports only the first placeholder with a gap, headed by its text as written.
std::optional<std::string> missingFormOf(const SentenceTemplate& sentence, const LanguageCatalogue& language)
{
    for (const auto& piece : sentence.pieces) {
        if (const auto* placeholder = std::get_if<Placeholder>(&piece)) {
            if (auto missing = missingFormOf(*placeholder, language))
                return placeholder->written + ": " + *missing;
        }
    }
    return std::nullopt;
}

} // namespace quorbel

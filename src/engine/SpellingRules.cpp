#include "SpellingRules.h"

#include "Utf8Letters.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace quorbel {
namespace {

bool isApostrophe(char32_t codePoint)
{
    return codePoint == U'\'' || codePoint == U'\u2019';
}

// Letters and apostrophes make up words: "orange" in "l'orange" is no word of its own.
bool isWordCharacter(char32_t codePoint)
{
    return isLetter(codePoint) || isApostrophe(codePoint);
}

bool wordCharacterAt(std::string_view text, std::size_t position)
{
    return position < text.size() && isWordCharacter(nextCodePoint(text, position));
}

bool wordCharacterBefore(std::string_view text, std::size_t position)
{
    if (position == 0)
        return false;
    std::size_t start = position - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return isWordCharacter(nextCodePoint(text, start));
}

std::string_view firstWordOf(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end;
        if (!isWordCharacter(nextCodePoint(text, next)))
            break;
        end = next;
    }
    return text.substr(0, end);
}

bool beginsWithSound(std::string_view word, const WordSound& sound)
{
    // A beginning is a few letters: the first fifteen bytes of the word are enough, and need no allocation.
    const std::string small = inSmallLetters(word.substr(0, 15));
    const auto begins = [&](const std::string& beginning) { return small.starts_with(beginning); };
    for (const std::string& exception : sound.exceptions)
        if (begins(exception))
            return false;
    for (const std::string& beginning : sound.beginnings)
        if (begins(beginning))
            return true;
    return false;
}

bool endsWithApostrophe(std::string_view text)
{
    return text.ends_with('\'') || text.ends_with("\u2019");
}

// What replaces a word: the new text, and how many bytes after the word it takes with it.
struct Rewrite {
    std::string_view text;
    std::size_t takenAfter = 0;
};

// Each whole-word occurrence of words, in small letters or with a capital first letter, that decide rewrites
// (seeing the text after it), replaced; a capital stays a capital.
template <typename Decide>
std::string rewriteWords(const std::string& sentence, const std::string& words, Decide decide)
{
    const std::string capital = withCapitalFirst(words);
    std::string out;
    std::size_t copied = 0;
    // Each search goes on from where it found its last occurrence.
    std::size_t small = sentence.find(words);
    std::size_t big = sentence.find(capital);
    while (small != std::string::npos || big != std::string::npos) {
        const bool isBig = big < small;
        std::size_t position = isBig ? big : small;
        const std::size_t end = position + (isBig ? capital.size() : words.size());
        std::optional<Rewrite> rewrite;
        if (!wordCharacterBefore(sentence, position) && !wordCharacterAt(sentence, end))
            rewrite = decide(std::string_view(sentence).substr(end));
        if (rewrite) {
            out.append(sentence, copied, position - copied);
            out += isBig ? withCapitalFirst(rewrite->text) : std::string(rewrite->text);
            position = end + rewrite->takenAfter;
            copied = position;
        } else {
            ++position;
        }
        if (small < position)
            small = sentence.find(words, position);
        if (big < position)
            big = sentence.find(capital, position);
    }
    if (copied == 0)
        return sentence;
    out.append(sentence, copied);
    return out;
}

std::string applyWordBeforeSound(const std::string& sentence, const WordBeforeSound& rule, const WordSound& sound)
{
    return rewriteWords(sentence, rule.word, [&](std::string_view after) -> std::optional<Rewrite> {
        if (!after.starts_with(' ') || !beginsWithSound(firstWordOf(after.substr(1)), sound))
            return std::nullopt;
        return Rewrite{rule.replacement, endsWithApostrophe(rule.replacement) ? 1u : 0u};
    });
}

std::string applyContraction(const std::string& sentence, const Contraction& rule)
{
    return rewriteWords(sentence, rule.words,
                        [&](std::string_view) -> std::optional<Rewrite> { return Rewrite{rule.replacement}; });
}

// Each plain space before one of the marks as a no-break space, in one pass.
std::string keepOnTheLineBefore(const std::string& sentence, const std::vector<std::string>& marks)
{
    const auto markAt = [&](std::size_t position) {
        return std::any_of(marks.begin(), marks.end(),
                           [&](const std::string& mark) { return sentence.compare(position, mark.size(), mark) == 0; });
    };
    std::string out;
    std::size_t copied = 0;
    for (std::size_t space = sentence.find(' '); space != std::string::npos; space = sentence.find(' ', space + 1)) {
        if (markAt(space + 1)) {
            out.append(sentence, copied, space - copied);
            out += "\u00A0";
            copied = space + 1;
        }
    }
    if (copied == 0)
        return sentence;
    out.append(sentence, copied);
    return out;
}

bool isSpace(char32_t codePoint)
{
    return codePoint == U' ' || codePoint == U'\u00A0' || codePoint == U'\u202F';
}

bool spaceAt(std::string_view text, std::size_t position)
{
    return position < text.size() && isSpace(nextCodePoint(text, position));
}

// The first letter from position on as a capital, past spaces and opening marks ("¿", "¡", quotation marks); a
// number first leaves the sentence as it is.
void capitaliseFrom(std::string& sentence, std::size_t position)
{
    while (position < sentence.size()) {
        const std::size_t begin = position;
        const char32_t codePoint = nextCodePoint(sentence, position);
        if (codePoint >= U'0' && codePoint <= U'9')
            return;
        if (isLetter(codePoint)) {
            std::string capital;
            appendCodePoint(capital, capitalOf(codePoint));
            sentence.replace(begin, position - begin, capital);
            return;
        }
    }
}

// A capital for the first letter of the text and of every sentence after a full stop, question or exclamation
// mark and a space.
std::string capitaliseSentenceStarts(std::string sentence)
{
    capitaliseFrom(sentence, 0);
    for (std::size_t end = sentence.find_first_of(".?!"); end != std::string::npos;
         end = sentence.find_first_of(".?!", end + 1)) {
        if (spaceAt(sentence, end + 1))
            capitaliseFrom(sentence, end + 1);
    }
    return sentence;
}

} // namespace

std::string applySpellingRules(const SpellingRules& rules, std::string sentence)
{
    if (rules.empty())
        return sentence;
    for (const WordBeforeSound& rule : rules.wordsBeforeSounds)
        sentence = applyWordBeforeSound(sentence, rule, rules.sounds.at(rule.sound));
    for (const Contraction& rule : rules.contractions)
        sentence = applyContraction(sentence, rule);
    if (!rules.noBreakSpaceBefore.empty())
        sentence = keepOnTheLineBefore(sentence, rules.noBreakSpaceBefore);
    if (rules.capitalSentenceStarts)
        sentence = capitaliseSentenceStarts(std::move(sentence));
    return sentence;
}

} // namespace quorbel

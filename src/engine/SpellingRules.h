#pragma once

#include <string>
#include <vector>

namespace quorbel {

// Words that begin with a sound, as a language's spelling rules name it ("vowel" in French, "i" in Spanish): the
// beginnings, in small letters, that make it, and the beginnings that look like it but do not (a French word with
// an aspirated h, a Spanish "hie").
struct WordSound {
    std::string name;
    std::vector<std::string> beginnings;
    std::vector<std::string> exceptions;
};

// A word written otherwise before a word that begins with a sound: French "de" as "d'" before a vowel, Spanish
// "y" as "e" before an i. A replacement that ends in an apostrophe is joined to the next word.
struct WordBeforeSound {
    std::string word;
    std::string replacement;
    std::size_t sound = 0; // in SpellingRules::sounds
};

// Words always written together as one: Spanish "de el" as "del".
struct Contraction {
    std::string words;
    std::string replacement;
};

// The rules of a language's spelling that hold across the joints of a sentence once its template is filled in,
// applied in this order to the whole sentence.
struct SpellingRules {
    std::vector<WordSound> sounds;
    std::vector<WordBeforeSound> wordsBeforeSounds;
    std::vector<Contraction> contractions;
    // Marks that a no-break space keeps on the line of the word before (French "?", "!", ":", ";"): a plain
    // space before one becomes U+00A0.
    std::vector<std::string> noBreakSpaceBefore;
    // The first letter of every sentence a capital (after the sentence's opening marks, as Spanish "¿").
    bool capitalSentenceStarts = false;

    bool empty() const
    {
        return wordsBeforeSounds.empty() && contractions.empty() && noBreakSpaceBefore.empty() &&
               !capitalSentenceStarts;
    }
};

// The sentence with the rules applied. The rules' words match in small letters and with a capital first letter,
// which the replacement then keeps.
std::string applySpellingRules(const SpellingRules& rules, std::string sentence);

} // namespace quorbel

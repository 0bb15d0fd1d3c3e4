#include "engine/SpellingRules.h"
#include "engine/Utf8Letters.h"

#include <gtest/gtest.h>

#include <string>

namespace quorbel {
namespace {

TEST(Utf8Letters, CapitalAndSmallLettersOfTheLatinBlocks)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"a", "A"}, {"z", "Z"}, {"é", "É"}, {"à", "À"}, {"ü", "Ü"}, {"ñ", "Ñ"}, {"þ", "Þ"},
        {"ÿ", "Ÿ"}, {"œ", "Œ"}, {"ā", "Ā"}, {"ł", "Ł"}, {"ž", "Ž"}, {"ő", "Ő"},
    };
    for (const auto& [small, capital] : pairs) {
        EXPECT_EQ(withCapitalFirst(small), capital) << small;
        EXPECT_EQ(inSmallLetters(capital), small) << capital;
    }
    // Letters without a pair, and what is no letter, stay as they are.
    for (const char* same : {"ß", "ĸ", "ŉ", "÷", "¿", "1", "'"}) {
        EXPECT_EQ(withCapitalFirst(same), same);
        EXPECT_EQ(inSmallLetters(same), same);
    }
}

TEST(Utf8Letters, TellsLettersFromMarks)
{
    std::size_t position = 0;
    for (const char* letter : {"a", "Z", "é", "ß", "œ", "ж"}) {
        position = 0;
        EXPECT_TRUE(isLetter(nextCodePoint(letter, position))) << letter;
    }
    for (const char* mark : {"'", "-", "7", "\u00A0", "¿", "«", "\u2019", "\u202F", "€", "×"}) {
        position = 0;
        EXPECT_FALSE(isLetter(nextCodePoint(mark, position))) << mark;
    }
}

TEST(Utf8Letters, ABrokenSequenceIsWalkedByteByByte)
{
    const std::string broken = "a\xC3(\xE2\x82";
    std::size_t position = 0;
    std::string copied;
    while (position < broken.size())
        appendCodePoint(copied, nextCodePoint(broken, position));
    EXPECT_EQ(position, broken.size());
    EXPECT_EQ(copied, "a\uFFFD(\uFFFD\uFFFD");
    // Changing the case keeps a broken byte as it is.
    const std::string brokenThenA = std::string("\xC3") + "A";
    EXPECT_EQ(inSmallLetters(brokenThenA), std::string("\xC3") + "a");
    EXPECT_EQ(withCapitalFirst(std::string("\xC3") + "a"), std::string("\xC3") + "a");
}

SpellingRules frenchLike()
{
    SpellingRules rules;
    rules.sounds.push_back({"vowel", {"a", "e", "é", "i", "o", "u", "h", "œ"}, {"haricot"}});
    rules.wordsBeforeSounds = {{"de", "d'", 0}, {"le", "l'", 0}, {"la", "l'", 0}, {"que", "qu'", 0}};
    rules.contractions = {{"de le", "du"}, {"de les", "des"}};
    rules.noBreakSpaceBefore = {"?", "!"};
    rules.capitalSentenceStarts = true;
    return rules;
}

struct RuleCase {
    const char* written;
    const char* spelled;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.written;
}

class FrenchLikeRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FrenchLikeRules, SpellTheSentence)
{
    EXPECT_EQ(applySpellingRules(frenchLike(), GetParam().written), GetParam().spelled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrenchLikeRules,
    ::testing::Values(
        // An elided word joins the next; the rule's sound decides, in small or capital letters.
        RuleCase{"combien de oranges", "Combien d'oranges"}, RuleCase{"combien de poires", "Combien de poires"},
        RuleCase{"plus que Emma", "Plus qu'Emma"}, RuleCase{"de Œufs", "D'Œufs"},
        RuleCase{"le prix de la image", "Le prix de l'image"}, RuleCase{"de herbes", "D'herbes"},
        // A word that begins as an exception keeps the word before whole.
        RuleCase{"de haricots et le haricot", "De haricots et le haricot"},
        // Only whole words: "dent", "lent", "ide" are not "de" or "le", and a number is no vowel.
        RuleCase{"une dent orange", "Une dent orange"}, RuleCase{"ide ours", "Ide ours"},
        RuleCase{"de 8 oranges", "De 8 oranges"}, RuleCase{"aujourd'hui de", "Aujourd'hui de"},
        // Elision comes before contraction: "de l'abricot" stays, "de le citron" is "du citron".
        RuleCase{"le prix de le abricot", "Le prix de l'abricot"},
        RuleCase{"le prix de le citron", "Le prix du citron"}, RuleCase{"De les pommes", "Des pommes"},
        RuleCase{"de lesquels", "De lesquels"},
        // A no-break space before ? and !, only where a plain space stood.
        RuleCase{"vraiment ? oui !", "Vraiment\u00A0? Oui\u00A0!"}, RuleCase{"vraiment?", "Vraiment?"},
        // Capitals after a full stop, question or exclamation mark and a space, past opening marks; not after a
        // comma, nor in a number, nor where a number begins the sentence.
        RuleCase{"elle vend. il achète", "Elle vend. Il achète"},
        RuleCase{"« oui », dit-elle. ¿qué? ¡no!", "« Oui », dit-elle. ¿Qué? ¡No!"},
        RuleCase{"si tu as 3 euros, ¿cuántos?", "Si tu as 3 euros, ¿cuántos?"},
        RuleCase{"il a 3.5 kilos", "Il a 3.5 kilos"}, RuleCase{"7 pommes. élève", "7 pommes. Élève"}));

TEST(SpellingRules, ARuleWordWithACapitalKeepsItInItsReplacement)
{
    SpellingRules rules = frenchLike();
    rules.capitalSentenceStarts = false;
    EXPECT_EQ(applySpellingRules(rules, "x De oranges, Le abricot, De le citron"), "x D'oranges, L'abricot, Du citron");
}

TEST(SpellingRules, NoRulesLeaveTheSentenceAsItIs)
{
    const std::string english = " Each school bus has 7 students.  she later sold  lobsters ?";
    EXPECT_EQ(applySpellingRules(SpellingRules{}, english), english);
}

TEST(SpellingRules, ASoundRuleWithoutApostropheKeepsTheSpace)
{
    SpellingRules spanish;
    spanish.sounds.push_back({"i", {"i", "í", "hi"}, {"hie", "hia"}});
    spanish.wordsBeforeSounds = {{"y", "e", 0}};
    EXPECT_EQ(applySpellingRules(spanish, "Ana y Irene, Ana y Hugo, agua y hielo, pan y higos, Ana y Ínigo"),
              "Ana e Irene, Ana y Hugo, agua y hielo, pan e higos, Ana e Ínigo");
}

} // namespace
} // namespace quorbel

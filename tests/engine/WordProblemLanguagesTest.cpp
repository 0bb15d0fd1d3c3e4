/*
 * Checks that word problems are well formed in each language and that the language changes the
 * text of a problem but not its numbers. The first tests read the language files and look
 * languages up by code. Sentences in German, French and Spanish are then composed directly from
 * fixed indices and operands, with no random source involved, and compared in full with the
 * expected text. The last two tests go through the generator instead: they feed the same random
 * draws to it once per language and compare the result with the English one. These rest on one
 * rule, that choosing a language must neither use up a draw nor alter what a draw means.
 */
#include "engine/LanguageFileReader.h"
#include "engine/ProblemGenerator.h"
#include "engine/SentenceComposer.h"
#include "engine/WordProblemFiles.h"
#include "engine/WordProblemLanguage.h"

#include "core/ClockSeededRandom.h"

#include "DrawScript.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorbel {
namespace {

using testing::Script;
using testing::ScriptedRandom;

// Parses each file straight from its text, without going through WordProblemLanguage, so a fault
// is reported against the file itself rather than against a later lookup.
TEST(WordProblemLanguage, EveryFileOfTheProgramReadsWithoutFault)
{
    // EXPECT rather than ASSERT lets the loop go on after a faulty file, so one run lists all the
    // files that throw. The streamed name tells them apart in the output.
    for (const WordProblemFile& file : wordProblemFiles())
        EXPECT_NO_THROW(readLanguageFile(file.text, file.name)) << file.name;
}

// The order of the steps matters here: the first code is looked at while the list is still in the
// order of all(), and the list is sorted only afterwards for the checks that need sorted input.
TEST(WordProblemLanguage, EachFileIsALanguageOfItsOwnEnglishFirstAndByDefault)
{
    // Holds strings of its own, so that sorting rearranges only this copy and compares the codes
    // by their characters.
    std::vector<std::string> codes;
    for (const WordProblemLanguage& language : WordProblemLanguage::all())
        codes.emplace_back(language.code());
    // Equal counts here and the absence of duplicates below together show that each file has a
    // code to itself. Either check alone would miss a case: two files sharing a code still give
    // equal counts.
    ASSERT_EQ(codes.size(), wordProblemFiles().size());
    // Must come before the sort, which would move "de" ahead of "en".
    EXPECT_EQ(codes.front(), "en");
    // Both adjacent_find and binary_search below depend on this. Unsorted, two equal codes could
    // stand apart and go unnoticed, and binary_search would have no defined result.
    std::sort(codes.begin(), codes.end());
    // adjacent_find returns the end when no two neighbours are equal, so reaching the end means
    // that no code occurs twice.
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << "two files of one language";
    // Only these codes are required by name. A further language file may be added without touching
    // this list, as long as its code is new.
    for (const char* code : {"de", "es", "fr"})
        EXPECT_TRUE(std::binary_search(codes.begin(), codes.end(), code)) << code;
    // A default-constructed language is English, which is what lets drawProblem and
    // buildProblemPool be compared below with and without a language argument.
    EXPECT_EQ(WordProblemLanguage().code(), "en");
    EXPECT_EQ(WordProblemLanguage::withCode("fr")->code(), "fr");
    // An unknown code gives an empty result, not a fall back to English, so a caller has to test
    // the result before using it. The empty code is treated like any other unknown one.
    EXPECT_FALSE(WordProblemLanguage::withCode("c"));
    EXPECT_FALSE(WordProblemLanguage::withCode(""));
}

// One sentence as a teacher of the language checked it: the template, the indices of NAME and ITEM (K1) and of
// FRIEND and ITEM2 (K2), the operands as shown, and what the rule under test makes of them.
struct CheckedSentence {
    // The code handed to WordProblemLanguage::withCode, for example "de". A code without a
    // language makes the case fail before a sentence is composed.
    const char* language;
    Operation op;
    // Counts from 0 within the operation, so the same number means a different sentence under
    // addition than under division.
    int templateNumber;
    // One index picks both words: 18 in German gives Lina and Teddybär together. To test an item
    // with a certain gender or first sound, a case has to take the name that shares its index.
    std::size_t k1;
    // Still has to be given where the template mentions neither FRIEND nor ITEM2. The cases below
    // use k1 + 1 throughout.
    std::size_t k2;
    // Which operand comes first in the sentence depends on the template. In German, multiplication
    // template 1 with 3 and 2 buys 3 eggs at 2 euros each, while template 3 with 2 and 5 buys 5
    // apples at 2 euros each.
    std::int32_t a;
    std::int32_t b;
    const char* sentence;
    // Only labels the case in the test output and is not compared with anything, so the sentence
    // has to show the rule by itself.
    const char* rule;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as CheckedSentence. Without it a failing case would be shown as the raw bytes of
// the struct. The output reads, for example, "de: plural for 0 and 2".
void PrintTo(const CheckedSentence& c, std::ostream* out)
{
    *out << c.language << ": " << c.rule;
}

// Empty because a case carries all it needs. The three instantiations below share this one
// fixture, and their prefixes German, French and Spanish keep the test names apart.
class CheckedSentences : public ::testing::TestWithParam<CheckedSentence> {};

// Calls the composer directly with the indices and operands of the case, so a failure points to
// the language file or the composer and not to how a problem is drawn.
TEST_P(CheckedSentences, AreWhatTheGeneratorWrites)
{
    const CheckedSentence& c = GetParam();
    const auto language = WordProblemLanguage::withCode(c.language);
    // Has to stop the test, not merely note the failure, because the next line dereferences the
    // result.
    ASSERT_TRUE(language);
    // The braces are filled by position, as k1, k2, a, b. Swapping the two indices or the two
    // operands would still compile and would only show up as a wrong sentence.
    EXPECT_EQ(composeWordProblem(language->catalogue(), c.op, c.templateNumber, {c.k1, c.k2, c.a, c.b}), c.sentence);
}

// Short names that keep the tables below readable. They belong inside this namespace: at global
// scope, div could clash with the C library function of that name.
constexpr auto add = Operation::Addition;
constexpr auto sub = Operation::Subtraction;
constexpr auto mul = Operation::Multiplication;
constexpr auto div = Operation::Division;

// German: names Anna 0, Ben 1, Emma 2, Paul 3, Lena 6, Leon 5, Emilia 16, Lina 18, Max 19, Tim 21; items Apfel 0
// (m), Birne 1 (f), Orange 3, Ei 6 (n), Keks 7, Ball 16, Teddybär 18 (m, weak), Kerze 21.
INSTANTIATE_TEST_SUITE_P(
    German, CheckedSentences,
    ::testing::Values(
        CheckedSentence{"de", add, 0, 0, 1, 7, 1,
                        "Gestern hat Anna 7 Äpfel gesehen. Heute hat sie 1 Apfel gesehen. Wie viele Äpfel hat sie an "
                        "beiden Tagen zusammen gesehen?",
                        "plural for 7, singular for 1, the pronoun of a girl's name"},
        CheckedSentence{"de", add, 4, 1, 2, 0, 2,
                        "Ben hat 0 Birnen. Emma hat 2 Birnen. Wie viele Birnen haben die beiden zusammen?",
                        "plural for 0 and 2"},
        CheckedSentence{"de", add, 7, 1, 2, 3, 4,
                        "Ben hat 3 Birnen. Von seiner Oma bekommt er noch 4 Birnen dazu. Wie viele Birnen hat er "
                        "jetzt?",
                        "the owner's word and the pronoun of a boy's name"},
        CheckedSentence{"de", sub, 1, 18, 19, 7, 1,
                        "Lina hat 7 Teddybären. Sie schenkt Max 1 Teddybären. Wie viele Teddybären hat Lina jetzt "
                        "noch?",
                        "a weak noun's accusative singular; a pronoun beginning a sentence"},
        CheckedSentence{"de", sub, 3, 0, 1, 5, 2,
                        "Anna hat 5 Äpfel. Ben hat 2 Äpfel. Wie viele Äpfel braucht Ben noch, damit er genauso viele "
                        "hat wie Anna?",
                        "the pronoun of FRIEND"},
        CheckedSentence{"de", sub, 5, 6, 7, 9, 4,
                        "Lena kauft Eier für 9 Euro. Danach kauft Lena Kekse für 4 Euro. Wie viel mehr Geld hat Lena "
                        "für die Eier ausgegeben?",
                        "the article of a plural in the accusative; Euro's plural"},
        CheckedSentence{"de", mul, 1, 6, 7, 3, 2,
                        "Lena kauft 3 Eier. Jedes Ei kostet 2 Euro. Wie viel muss sie bezahlen?",
                        "jeder with a neuter noun, a capital at the sentence's start"},
        CheckedSentence{"de", mul, 1, 1, 2, 3, 2,
                        "Ben kauft 3 Birnen. Jede Birne kostet 2 Euro. Wie viel muss er bezahlen?",
                        "jeder with a feminine noun"},
        CheckedSentence{"de", mul, 3, 0, 1, 2, 5,
                        "Anna möchte 5 Äpfel kaufen. Ein Apfel kostet 2 Euro. Wie viel muss sie an der Kasse "
                        "bezahlen?",
                        "ein with a masculine noun"},
        CheckedSentence{"de", mul, 4, 18, 19, 6, 3,
                        "Lina verkauft auf dem Flohmarkt 6 Teddybären. Sie verkauft jeden Teddybären für 3 Euro. Wie "
                        "viel Geld bekommt sie?",
                        "jeder and a weak noun in the accusative"},
        CheckedSentence{"de", mul, 5, 3, 4, 4, 3,
                        "Paul läuft jeden Tag 4 Runden um den Sportplatz. Wie viele Runden läuft er in 3 Tagen?",
                        "the dative plural of Tag"},
        CheckedSentence{"de", mul, 8, 0, 1, 24, 3, "Ein Tag hat 24 Stunden. Wie viele Stunden vergehen in 3 Tagen?",
                        "24 hours in a day"},
        CheckedSentence{"de", mul, 9, 0, 1, 100, 2, "Ein Euro hat 100 Cent. Wie viele Cent bekommst du für 2 Euro?",
                        "100 cents in a euro, du"},
        CheckedSentence{"de", mul, 10, 0, 1, 4, 0,
                        "Eine Stunde hat 4 Viertelstunden. Wie viele Viertelstunden vergehen in 0 Stunden?",
                        "4 quarters of an hour in an hour"},
        CheckedSentence{"de", div, 2, 0, 1, 28, 4,
                        "Eine Stunde hat 4 Viertelstunden. Wie viele Stunden sind 28 Viertelstunden?",
                        "hours from quarters of an hour"},
        CheckedSentence{"de", div, 4, 6, 7, 12, 2,
                        "Lena hat mit Eiern 12 Euro verdient. Sie hat jedes Ei für 2 Euro verkauft. Wie viele Eier hat "
                        "sie verkauft?",
                        "the dative plural of an item without a count"},
        CheckedSentence{"de", div, 5, 21, 22, 12, 3, "Tim kauft 3 Kerzen für 12 Euro. Wie viel kostet eine Kerze?",
                        "ein with a feminine noun"},
        CheckedSentence{"de", div, 8, 0, 1, 12, 3,
                        "Du hast 12 Äpfel und legst sie in Reihen mit je 3 Äpfeln. Wie viele Reihen bekommst du?",
                        "the dative plural after a count, du"},
        CheckedSentence{"de", div, 0, 3, 4, 12, 3,
                        "Paul hat 12 Orangen. Er möchte die Orangen gerecht unter seinen Freunden aufteilen. Er hat 3 "
                        "Freunde. Wie viele Orangen bekommt jeder Freund?",
                        "the owner's word before a dative plural"},
        CheckedSentence{"de", div, 6, 16, 17, 10, 2,
                        "Emilia verkauft 2 Bälle für insgesamt 10 Euro. Wie viel Geld bekommt sie für jeden Ball?",
                        "jeder in the accusative with a masculine noun"}));

// French: names Léa 0, Lucas 1, Emma 2, Louis 3, Chloé 4, Gabriel 5, Inès 6, Jules 7, Jade 12, Ethan 19; items
// pomme 0, poire 1, orange 3 (f), citron 4, abricot 5, œuf 6, gâteau 7, caillou 12, haricot 19 (aspirated h).
INSTANTIATE_TEST_SUITE_P(
    French, CheckedSentences,
    ::testing::Values(
        CheckedSentence{"fr", add, 0, 3, 4, 0, 1,
                        "Hier, Louis a vu 0 orange. Aujourd'hui, il a vu 1 orange. Combien d'oranges Louis a-t-il vues "
                        "en tout\u00A0?",
                        "singular for 0 and 1, elision of de, the participle agreeing with a feminine item, the "
                        "no-break space before ?"},
        CheckedSentence{"fr", add, 0, 4, 5, 2, 7,
                        "Hier, Chloé a vu 2 citrons. Aujourd'hui, elle a vu 7 citrons. Combien de citrons Chloé "
                        "a-t-elle vus en tout\u00A0?",
                        "plural for 2 and 7, the participle with a masculine item, elle"},
        CheckedSentence{
            "fr", add, 0, 19, 20, 2, 3,
            "Hier, Ethan a vu 2 haricots. Aujourd'hui, il a vu 3 haricots. Combien de haricots Ethan a-t-il "
            "vus en tout\u00A0?",
            "no elision before an aspirated h"},
        CheckedSentence{"fr", add, 7, 6, 7, 2, 3,
                        "Inès a 2 œufs. Sa grand-mère lui donne encore 3 œufs. Combien d'œufs Inès a-t-elle "
                        "maintenant\u00A0?",
                        "elision before œ"},
        CheckedSentence{
            "fr", sub, 0, 1, 2, 5, 3,
            "Lucas vend 5 poires. Emma vend 3 poires. Combien de poires Lucas vend-il de plus qu'Emma\u00A0?",
            "elision of que before a name"},
        CheckedSentence{"fr", sub, 0, 0, 1, 5, 3,
                        "Léa vend 5 pommes. Lucas vend 3 pommes. Combien de pommes Léa vend-elle de plus que "
                        "Lucas\u00A0?",
                        "no elision before a consonant"},
        CheckedSentence{"fr", sub, 1, 0, 1, 5, 2,
                        "Léa a 5 pommes. Elle donne 2 pommes à Lucas. Combien de pommes reste-t-il à Léa\u00A0?",
                        "a pronoun beginning a sentence"},
        CheckedSentence{"fr", mul, 3, 3, 4, 2, 6,
                        "Louis veut acheter 6 oranges. À la boutique, le prix de l'orange est de 2 euros. Combien "
                        "Louis doit-il payer en tout\u00A0?",
                        "elision of la"},
        CheckedSentence{"fr", mul, 3, 4, 5, 3, 2,
                        "Chloé veut acheter 2 citrons. À la boutique, le prix du citron est de 3 euros. Combien Chloé "
                        "doit-elle payer en tout\u00A0?",
                        "de le as du"},
        CheckedSentence{"fr", mul, 3, 5, 6, 3, 2,
                        "Gabriel veut acheter 2 abricots. À la boutique, le prix de l'abricot est de 3 euros. Combien "
                        "Gabriel doit-il payer en tout\u00A0?",
                        "elision of le before the contraction"},
        CheckedSentence{"fr", mul, 3, 19, 20, 3, 2,
                        "Ethan veut acheter 2 haricots. À la boutique, le prix du haricot est de 3 euros. Combien "
                        "Ethan doit-il payer en tout\u00A0?",
                        "de le as du before an aspirated h"},
        CheckedSentence{"fr", mul, 4, 0, 1, 6, 2,
                        "Léa vend 6 pommes à la fête de l'école, 2 euros chacune. Combien d'argent gagne-t-elle\u00A0?",
                        "chacun agreeing with a feminine item"},
        CheckedSentence{"fr", mul, 4, 7, 8, 6, 2,
                        "Jules vend 6 gâteaux à la fête de l'école, 2 euros chacun. Combien d'argent gagne-t-il\u00A0?",
                        "a plural in x, chacun with a masculine item"},
        CheckedSentence{"fr", mul, 6, 0, 1, 0, 2,
                        "Chaque bus scolaire transporte 0 élève. Notre école a 2 bus. Combien d'élèves les bus "
                        "transportent-ils en tout\u00A0?",
                        "singular for 0, a plural like the singular"},
        CheckedSentence{"fr", mul, 9, 0, 1, 100, 0,
                        "Un euro vaut 100 centimes. Combien de centimes as-tu avec 0 euro\u00A0?",
                        "100 centimes in a euro, tu"},
        CheckedSentence{"fr", mul, 10, 0, 1, 4, 3,
                        "Une heure compte 4 quarts d'heure. Combien de quarts d'heure y a-t-il en 3 heures\u00A0?",
                        "4 quarters of an hour in an hour"},
        CheckedSentence{"fr", div, 2, 0, 1, 28, 4,
                        "Une heure compte 4 quarts d'heure. Combien d'heures y a-t-il dans 28 quarts d'heure\u00A0?",
                        "hours from quarters of an hour"},
        CheckedSentence{
            "fr", div, 4, 0, 1, 12, 3,
            "Léa gagne 12 euros grâce à la vente des pommes. Elle les vend 3 euros pièce. Combien de pommes "
            "vend-elle\u00A0?",
            "de les as des"},
        CheckedSentence{"fr", div, 5, 0, 1, 12, 3,
                        "Léa achète 3 pommes pour 12 euros. Quel est le prix d'une pomme\u00A0?",
                        "un agreeing with a feminine item, elision of de before it"},
        CheckedSentence{"fr", div, 5, 12, 13, 12, 3,
                        "Jade achète 3 cailloux pour 12 euros. Quel est le prix d'un caillou\u00A0?",
                        "a plural in x, un with a masculine item"}));

// Spanish: names Lucía 0, Hugo 1, Sofía 2, Martín 3, Martina 4, Pablo 5, Irene 6, Leo 13; items manzana 0 (f),
// pera 1, plátano 2 (m), limón 4, fresa 5, huevo 6, lápiz 13.
INSTANTIATE_TEST_SUITE_P(
    Spanish, CheckedSentences,
    ::testing::Values(
        CheckedSentence{"es", add, 0, 0, 1, 1, 0,
                        "Ayer Lucía vio 1 manzana. Hoy ha visto 0 manzanas. ¿Cuántas manzanas ha visto en total?",
                        "singular for 1, plural for 0, cuántas with a feminine item and a capital after ¿"},
        CheckedSentence{"es", add, 0, 2, 3, 7, 2,
                        "Ayer Sofía vio 7 plátanos. Hoy ha visto 2 plátanos. ¿Cuántos plátanos ha visto en total?",
                        "cuántos with a masculine item"},
        CheckedSentence{"es", add, 2, 5, 6, 3, 4,
                        "Pablo encuentra 3 fresas e Irene encuentra 4 fresas. ¿Cuántas fresas encuentran en total?",
                        "y as e before i"},
        CheckedSentence{"es", add, 2, 0, 1, 3, 4,
                        "Lucía encuentra 3 manzanas y Hugo encuentra 4 manzanas. ¿Cuántas manzanas encuentran en "
                        "total?",
                        "y before another sound"},
        CheckedSentence{"es", sub, 3, 2, 3, 5, 2,
                        "Sofía tiene 5 plátanos. Martín tiene 2 plátanos. ¿Cuántos plátanos le faltan a Martín para "
                        "tener tantos como Sofía?",
                        "tantos agreeing with a masculine item"},
        CheckedSentence{"es", sub, 6, 0, 1, 5, 3,
                        "Lucía compra manzanas por 5 euros. Hugo compra las mismas manzanas por solo 3 euros. ¿Cuánto "
                        "más ha pagado Lucía?",
                        "the article and mismo agreeing with a feminine item"},
        CheckedSentence{"es", sub, 6, 4, 5, 5, 3,
                        "Martina compra limones por 5 euros. Pablo compra los mismos limones por solo 3 euros. ¿Cuánto "
                        "más ha pagado Martina?",
                        "the article and mismo with a masculine item, limón's plural"},
        CheckedSentence{
            "es", sub, 5, 0, 1, 9, 4,
            "Lucía compra manzanas por 9 euros. Luego Lucía compra peras por 4 euros. ¿Cuánto dinero más ha "
            "gastado Lucía en las manzanas?",
            "the plural article"},
        CheckedSentence{"es", mul, 3, 2, 3, 3, 4,
                        "Sofía quiere comprar 4 plátanos. El precio del plátano es de 3 euros. ¿Cuánto tiene que pagar "
                        "en total?",
                        "de el as del"},
        CheckedSentence{"es", mul, 3, 0, 1, 3, 4,
                        "Lucía quiere comprar 4 manzanas. El precio de la manzana es de 3 euros. ¿Cuánto tiene que "
                        "pagar en total?",
                        "de la stays"},
        CheckedSentence{"es", div, 4, 13, 14, 12, 3,
                        "Leo ha ganado 12 euros vendiendo lápices. Los ha vendido a 3 euros cada uno. ¿Cuántos lápices "
                        "ha vendido?",
                        "lo and uno with a masculine item, a capital at the sentence's start, lápiz's plural"},
        CheckedSentence{"es", div, 4, 0, 1, 12, 3,
                        "Lucía ha ganado 12 euros vendiendo manzanas. Las ha vendido a 3 euros cada una. ¿Cuántas "
                        "manzanas ha vendido?",
                        "lo and uno with a feminine item"},
        CheckedSentence{"es", div, 0, 4, 5, 12, 3,
                        "Martina tiene 12 limones y quiere repartirlos a partes iguales entre sus amigos. Tiene 3 "
                        "amigos. ¿Cuántos limones recibe cada amigo?",
                        "a pronoun joined to its verb"},
        CheckedSentence{
            "es", div, 3, 6, 7, 10, 2,
            "Irene quiere comprar huevos. Cada huevo cuesta 2 euros e Irene tiene 10 euros. ¿Cuántos huevos "
            "puede comprar?",
            "y as e before NAME"},
        CheckedSentence{"es", mul, 9, 0, 1, 100, 3,
                        "Un euro tiene 100 céntimos. Si tienes 3 euros, ¿cuántos céntimos tienes?",
                        "100 céntimos in a euro, tú, no capital after a comma"},
        CheckedSentence{"es", mul, 5, 0, 1, 4, 2,
                        "Lucía da 4 vueltas al parque cada día. ¿Cuántas vueltas da en 2 días?",
                        "cuánto agreeing with a noun of the file"},
        CheckedSentence{"es", mul, 6, 0, 1, 7, 2,
                        "Cada autobús escolar lleva 7 niños. Mi colegio tiene 2 autobuses. ¿Cuántos niños llevan los "
                        "autobuses en total?",
                        "autobús's plural"},
        CheckedSentence{"es", mul, 8, 0, 1, 24, 0, "Un día tiene 24 horas. ¿Cuántas horas hay en 0 días?",
                        "24 hours in a day, plural for 0"},
        CheckedSentence{"es", div, 2, 0, 1, 28, 4,
                        "Una hora tiene 4 cuartos de hora. ¿Cuántas horas hay en 28 cuartos de hora?",
                        "hours from quarters of an hour"},
        CheckedSentence{"es", div, 5, 2, 3, 12, 3, "Sofía compra 3 plátanos por 12 euros. ¿Cuánto cuesta cada uno?",
                        "uno with a masculine item"}));

// The answer of the operands 5 and 3 as drawn, for each operation and template.
std::int32_t answerOf(Operation op, int templateNumber)
{
    // Works the answers out independently of the generator, so the test below can hold the two
    // against each other. Addition gives 5 + 3 = 8 and subtraction 5 - 3 = 2 in every template.
    switch (op) {
    case Operation::Addition:
        return 8;
    case Operation::Subtraction:
        return 2;
    case Operation::Multiplication:
        // Templates 8, 9 and 10 put a fixed amount in place of the drawn 5 and keep the 3: 24
        // hours * 3 = 72, 100 cents * 3 = 300 and 4 quarters of an hour * 3 = 12. The others
        // multiply the operands as drawn, 5 * 3 = 15.
        return templateNumber == 8 ? 72 : templateNumber == 9 ? 300 : templateNumber == 10 ? 12 : 15;
    case Operation::Division:
        // A drawn operand is itself the answer here, so the result is a whole number and not 5 /
        // 3. It is the first one, 5, except in template 2, which asks for the hours in a number of
        // quarters and answers with the second one, 3.
        return templateNumber == 2 ? 3 : 5;
    }
    // Reached only by a value that is none of the four enumerators. Without it such a value would
    // run off the end of a function that has to return something, which is undefined behaviour.
    return 0;
}

// Switches on all four operations, so that neither the scripted nor the seeded draws below are
// limited to some of them.
OperationFlags allOperations()
{
    OperationFlags flags;
    // The flags are indexed by operation number, which starts at 1. These are the same numbers
    // that the next test casts to Operation and gives to its script.
    for (int op = 1; op <= 4; ++op)
        flags[op] = 1;
    return flags;
}

// Runs 4 operations with 11 templates each, 44 scripts in all. Each script is played once without
// a language as the reference and then once more for each language, English included.
TEST(WordProblemLanguages, TheSameScriptDrawsTheSameProblemInEveryLanguage)
{
    // The script and the generator have to be given the same settings, because the script works
    // out from them which draws lead to the wanted operands.
    constexpr SessionSettings defaults{1, 9, 50};
    for (int op = 1; op <= 4; ++op) {
        for (int t = 0; t <= 10; ++t) {
            // Relies on the enumerators having the values 1 to 4 in the order addition,
            // subtraction, multiplication, division. Reordering the enum would pair a script with
            // the wrong answer from answerOf.
            const auto operation = static_cast<Operation>(op);
            // Turns the wanted outcome into the list of raw draws that leads to it. The choices
            // are built around the correct answer, which is why answerOf has to be known before
            // anything is drawn.
            const std::vector<double> script = Script(defaults)
                                                   .operand(5)
                                                   .operand(3)
                                                   .names(20, 3)
                                                   .operation(op)
                                                   .templateNumber(t)
                                                   .plainChoices(answerOf(operation, t))
                                                   .draws();
            // No language is passed to the generator in this pass, so the reference also covers
            // the default that callers get when they leave it out.
            ScriptedRandom englishRandom(script);
            const ProblemDraw english = drawProblem(defaults, allOperations(), englishRandom);
            // These two checks stop the test because everything after them is measured against
            // this problem. A draw left over would mean that the script no longer matches the
            // steps of the generator, and comparing languages on such a basis would say nothing.
            ASSERT_EQ(englishRandom.drawsLeft(), 0u);
            // Confirms answerOf as well as the generator: for multiplication template 9, for
            // example, both have to arrive at 300.
            ASSERT_EQ(english.row.correctAnswer(), answerOf(operation, t));
            for (const WordProblemLanguage& language : WordProblemLanguage::all()) {
                // Adds a line such as "fr operation 3 template 8" to any failure up to the end of
                // this loop body, since the checks below do not say which of the many combinations
                // they belong to.
                SCOPED_TRACE(std::string(language.code()) + " operation " + std::to_string(op) + " template " +
                             std::to_string(t));
                // Each language gets a source of its own that starts at the first draw. The one
                // used for English is already spent.
                ScriptedRandom random(script);
                const ProblemDraw p = drawProblem(defaults, allOperations(), random, language);
                // A language that drew too little would leave something here. In the generator,
                // that would shift all the problems that follow.
                EXPECT_EQ(random.drawsLeft(), 0u);
                // Compared with the English problem and not with 5 and 3, because some templates
                // replace a drawn operand with a fixed amount.
                EXPECT_EQ(p.a, english.a);
                EXPECT_EQ(p.b, english.b);
                EXPECT_EQ(p.k1, 20);
                // The scripted names(20, 3) lead to the indices 20 and 1, so the second number
                // given to the script is not itself the index.
                EXPECT_EQ(p.k2, 1);
                EXPECT_EQ(p.op, operation);
                EXPECT_EQ(p.templateNumber, t);
                // The wrong answers have to agree too, not just the correct one.
                EXPECT_EQ(p.row.choices, english.row.choices);
                EXPECT_EQ(p.row.operandA, english.row.operandA);
                EXPECT_EQ(p.row.operandB, english.row.operandB);
                // The one field that is not compared with English. It has to be what the composer
                // writes from this language's catalogue for the same indices and operands, which
                // ties the generator to the sentences checked above.
                EXPECT_EQ(p.row.text, composeWordProblem(language.catalogue(), operation, t, {20, 1, p.a, p.b}));
            }
        }
    }
}

// Complements the scripted test: a whole pool is built from one continuous random stream, so a
// language that took a single draw too many would also upset the rows after it.
TEST(WordProblemLanguages, ASeededPoolHasTheSameNumbersInEveryLanguage)
{
    const SessionSettings wide{-20, 400, 50};
    // A fixed seed repeats its sequence, so each source made with 7 below starts from the same
    // point as this one.
    ClockSeededRandom englishRandom(7);
    const ProblemPool english = buildProblemPool(wide, allOperations(), englishRandom);
    // Taken after the pool is built, this value marks how far the stream has advanced. It catches
    // a difference in the number of draws even at the very end of the pool, where no later row
    // would show it.
    const double englishNext = englishRandom.next();
    for (const WordProblemLanguage& language : WordProblemLanguage::all()) {
        // Made anew for each language. Carrying one source over would start the second language in
        // the middle of the stream.
        ClockSeededRandom random(7);
        const ProblemPool pool = buildProblemPool(wide, allOperations(), random, language);
        EXPECT_EQ(random.next(), englishNext) << language.code();
        for (std::size_t row = 0; row < pool.size(); ++row) {
            // The row number in the message helps to find the cause: when the streams drift apart,
            // the first row reported is the place to look, and later ones may only be
            // consequences.
            EXPECT_EQ(pool[row].operation, english[row].operation) << language.code() << " row " << row;
            EXPECT_EQ(pool[row].operandA, english[row].operandA) << language.code() << " row " << row;
            EXPECT_EQ(pool[row].operandB, english[row].operandB) << language.code() << " row " << row;
            EXPECT_EQ(pool[row].choices, english[row].choices) << language.code() << " row " << row;
            // English is left out because it would be compared with itself. For the others a
            // different text shows that the language really reached the composer; without this
            // check, a pool that ignored its language argument would pass all the comparisons of
            // numbers above.
            if (language.code() != "en") {
                EXPECT_NE(pool[row].text, english[row].text) << language.code() << " row " << row;
            }
        }
    }
}

} // namespace
} // namespace quorbel

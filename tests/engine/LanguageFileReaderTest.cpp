/*
 * Reads whole language files, built in memory, and checks either the sentence composed from them
 * or the complaint they raise. A small valid language is the starting point: each test changes a
 * part of it, turns it into text and hands that to the reader. The composing cases go on to build
 * addition template 0 from the catalogue read. The fault cases expect an error that names the
 * file, the line and the reason, and they work out the line from the same text the reader got.
 * Changes must therefore be made before the text is built.
 */
#include "engine/LanguageFileReader.h"
#include "engine/SentenceComposer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quorbel {
namespace {

using ::testing::HasSubstr;

// A small language file in the manner of German: four items and two names, repeated to fill the tables, and one
// template (addition 0) under test; the other templates are "{NAME}".
struct SmallLanguage {
    // The fault cases cut into this string by searching for its exact wording and replacing a
    // fixed number of characters, such as the 12 of "language: xx", so a change here has to be
    // carried over to them.
    std::string grammar = "language: xx\ndictionary: none\ncases: nom akk dat\ngenders: m f n\n"
                          "forms: m | f | n | pl\nsingular counts: 1\nsentence capitals: yes\n";
    // Singular, plural and gender, then just the forms that differ. A case not listed takes the
    // plain form: the plural dative of Apfel is Äpfeln, while that of Birne stays Birnen.
    std::vector<std::string> items{"Apfel | Äpfel | m | pl dat: Äpfeln", "Birne | Birnen | f", "Ei | Eier | n",
                                   "Bär | Bären | m | sg akk: Bären | sg dat: Bären"};
    std::vector<std::string> names{"Anna | f", "Ben | m"};
    // The forms of a word stand in the order of the grammar's "forms:" line, here m, f, n and
    // plural; "-" says that there is none, so "ein" has no plural.
    std::string words = "noun: Tag | Tage | m | pl dat: Tagen\n"
                        "word ein, nom: ein | eine | ein | -\nword ein, akk: einen | eine | ein | -\n"
                        "word ein, dat: einem | einer | einem | -\n"
                        "word er, nom: er | sie | es | sie\nword er, akk: ihn | sie | es | sie\n"
                        "word er, dat: ihm | ihr | ihm | ihnen\n";
    std::string firstTemplate = "{NAME} hat {A ITEM akk}.";
    // Eight is the number the reader demands for addition; the fault cases set 7 and 9 to miss it
    // on either side.
    std::size_t additionTemplates = 8;
    bool quoted = true;

    std::string quote() const { return quoted ? "\"" : ""; }

    // The templates come last, so a line that a test appends to the grammar or the words is read
    // before them, and the file's last line is a division template.
    std::string text() const
    {
        std::string file = grammar;
        // The lists are repeated in turn until the table is full: with two names, even places hold
        // Anna and odd ones Ben. The items likewise repeat every four places.
        for (std::size_t i = 0; i < wordTableSize; ++i)
            file += "name: " + names[i % names.size()] + "\n";
        for (std::size_t i = 0; i < wordTableSize; ++i)
            file += "item: " + items[i % items.size()] + "\n";
        file += words;
        const char* operations[] = {"addition", "subtraction", "multiplication", "division"};
        for (std::size_t op = 0; op < 4; ++op) {
            const std::size_t count = op == 0 ? additionTemplates : templatesPerOperation[op];
            // Numbers each operation's templates from 0 without a gap, as the reader requires.
            for (std::size_t t = 0; t < count; ++t)
                file += std::string(operations[op]) + " " + std::to_string(t) + ": " + quote() +
                        (op == 0 && t == 0 ? firstTemplate : "{NAME}") + quote() + "\n";
        }
        return file;
    }
};

// Since every call reads the file anew, a fault in the pattern under test surfaces here as an
// exception.
std::string firstSentence(const SmallLanguage& small, WordProblemValues values)
{
    return composeWordProblem(readLanguageFile(small.text(), "small.txt"), Operation::Addition, 0, values);
}

struct ComposeCase {
    const char* what;
    const char* pattern;
    // In order: the place of NAME and ITEM, the place of FRIEND and ITEM2, then the operands A and
    // B. So {0, 1, 0, 2} means Apfel and Birne, counted 0 and 2.
    WordProblemValues values;
    const char* sentence;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const ComposeCase& c, std::ostream* out)
{
    *out << c.what;
}

class SmallLanguageSentence : public ::testing::TestWithParam<ComposeCase> {};

// Takes a pattern through reader and composer. For "mit {A ITEM dat}, mit {B ITEM2 dat}" with {0,
// 1, 3, 3}, both counts are 3 and take the plural; Apfel has a dative plural of its own, Birne
// falls back to Birnen, and the grammar's sentence capitals turn the first "mit" into "Mit".
TEST_P(SmallLanguageSentence, IsComposedByTheData)
{
    SmallLanguage small;
    small.firstTemplate = GetParam().pattern;
    EXPECT_EQ(firstSentence(small, GetParam().values), GetParam().sentence);
}

// Item 0 Apfel (m), 1 Birne (f), 2 Ei (n), 3 Bär (m, weak); name 0 Anna (f), 1 Ben (m).
INSTANTIATE_TEST_SUITE_P(
    Placeholders, SmallLanguageSentence,
    ::testing::Values(
        ComposeCase{"plural by count", "{A ITEM} und {B ITEM2}", {0, 1, 0, 2}, "0 Äpfel und 2 Birnen"},
        ComposeCase{"singular for 1 and -1", "{A ITEM}, {B ITEM2}", {0, 1, 1, -1}, "1 Apfel, -1 Birne"},
        ComposeCase{"a case form and the plain one",
                    "mit {A ITEM dat}, mit {B ITEM2 dat}",
                    {0, 1, 3, 3},
                    "Mit 3 Äpfeln, mit 3 Birnen"},
        ComposeCase{"a weak noun's singular cases",
                    "{A ITEM akk}, {A ITEM dat}, {A ITEM}",
                    {3, 0, 1, 0},
                    "1 Bären, 1 Bären, 1 Bär"},
        ComposeCase{"an article by gender and case", "{ein ITEM sg akk}", {2, 0, 0, 0}, "Ein Ei"},
        ComposeCase{"the article's case form", "für {ein ITEM sg akk}", {3, 0, 0, 0}, "Für einen Bären"},
        ComposeCase{"an item without a count is plural", "wie viele {ITEM}?", {1, 0, 0, 0}, "Wie viele Birnen?"},
        ComposeCase{"a hidden name gives the pronoun's gender",
                    "{er (NAME)} und {er (FRIEND) dat}",
                    {0, 1, 0, 0},
                    "Sie und ihm"},
        ComposeCase{"a hidden item", "{er (ITEM) sg} kostet", {2, 0, 0, 0}, "Es kostet"},
        ComposeCase{"another noun of the file, counted", "in {B Tag dat}", {0, 0, 0, 1}, "In 1 Tag"},
        ComposeCase{"an operand alone", "{A} und {B}", {0, 0, -12, 1234567}, "-12 und 1234567"},
        ComposeCase{
            "several words in one placeholder, written in order", "{ein er (ITEM) sg}", {1, 0, 0, 0}, "Eine sie"},
        ComposeCase{"a placeholder joined to its word", "x{er (NAME)}y", {1, 0, 0, 0}, "Xery"}));

TEST(LanguageFileReader, ReadsAFileWithAByteOrderMarkWindowsLineEndsAndComments)
{
    SmallLanguage small;
    small.firstTemplate = "{A ITEM}";
    std::string text = small.text();
    // The byte order mark must be the very first bytes. A comment, an empty line and an indented
    // comment follow, all ahead of the first key.
    std::string windows = "\xEF\xBB\xBF# a comment\r\n\r\n   # an indented one\r\n";
    for (const char c : text)
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(composeWordProblem(readLanguageFile(windows, "small.txt"), Operation::Addition, 0, {0, 0, 2, 0}),
              "2 Äpfel");
}

TEST(LanguageFileReader, KeepsATemplatesBlanksAsTheyStand)
{
    SmallLanguage small;
    // The 22 characters are "sentence capitals: yes". With capitals off, filling in the
    // placeholders is the one change left to the composer, so the blanks can be compared exactly.
    small.grammar.replace(small.grammar.find("sentence capitals: yes"), 22, "sentence capitals: no");
    small.firstTemplate = " Each  {ITEM}:  {A}; ";
    EXPECT_EQ(firstSentence(small, {1, 0, 5, 0}), " Each  Birnen:  5; ");
}

TEST(LanguageFileReader, ThePastTheLastTemplateNumberSelectsTheLast)
{
    SmallLanguage small;
    const LanguageCatalogue language = readLanguageFile(small.text(), "small.txt");
    // Addition has templates 0 to 7, so 10 gives number 7. Addresses are compared because both
    // templates hold the same text, "{NAME}", and comparing that would not tell them apart.
    EXPECT_EQ(&language.templateFor(Operation::Addition, 10), &language.templateFor(Operation::Addition, 7));
    EXPECT_EQ(&language.templateFor(Operation::Division, 99), &language.templateFor(Operation::Division, 10));
    EXPECT_EQ(&language.templateFor(Operation::Division, -1), &language.templateFor(Operation::Division, 0));
}

struct FaultCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must capture nothing; each changes the
    // small language in place.
    void (*change)(SmallLanguage&);
    const char* lineHolding; // a text of the line the message names, or "" for the file's last line
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.what;
}

class FaultyLanguageFile : public ::testing::TestWithParam<FaultCase> {};

std::size_t lineNumberOf(const std::string& text, const std::string& holding)
{
    const std::size_t at = holding.empty() ? text.size() - 1 : text.find(holding);
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST_P(FaultyLanguageFile, IsRefusedWithItsLineAndWhy)
{
    SmallLanguage small;
    GetParam().change(small);
    const std::string text = small.text();
    try {
        readLanguageFile(text, "small.txt");
        // Reached when nothing was thrown. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure too.
        FAIL() << "read without complaint";
    } catch (const LanguageFileError& error) {
        const std::string where = "small.txt:" + std::to_string(lineNumberOf(text, GetParam().lineHolding)) + ": ";
        EXPECT_THAT(error.what(), HasSubstr(where));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

// Faults in a template are found while reading, before any values are known: "{ein A ITEM}" is
// refused because some count could ask for the plural that "ein" lacks. Wrong totals of names or
// addition templates show at the end of the file, hence the empty line text. "genders: m f\n"
// includes its line end so that the search passes over the valid "genders: m f n" above it.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyLanguageFile,
    ::testing::Values(
        FaultCase{"an unknown key", [](SmallLanguage& s) { s.words += "colour: red\n"; }, "colour",
                  "unknown key 'colour'"},
        FaultCase{"no colon", [](SmallLanguage& s) { s.words += "just words\n"; }, "just words",
                  "a line is 'key: value'"},
        FaultCase{"a misspelt word in a placeholder", [](SmallLanguage& s) { s.firstTemplate = "{ien ITEM sg}"; },
                  "addition 0", "'ien' is no word"},
        FaultCase{"two nouns", [](SmallLanguage& s) { s.firstTemplate = "{ITEM NAME}"; }, "addition 0",
                  "one noun or name at most"},
        FaultCase{"two operands", [](SmallLanguage& s) { s.firstTemplate = "{A B ITEM}"; }, "addition 0",
                  "one operand at most"},
        FaultCase{"a word that agrees with nothing", [](SmallLanguage& s) { s.firstTemplate = "{ein sg}"; },
                  "addition 0", "agree with nothing"},
        FaultCase{"a counted name", [](SmallLanguage& s) { s.firstTemplate = "{A NAME}"; }, "addition 0",
                  "a name is not counted"},
        FaultCase{"an empty placeholder", [](SmallLanguage& s) { s.firstTemplate = "x { } y"; }, "addition 0",
                  "an empty placeholder"},
        FaultCase{"an open brace", [](SmallLanguage& s) { s.firstTemplate = "{NAME hat {A}"; }, "addition 0",
                  "a '{' without its '}'"},
        FaultCase{"a closing brace alone", [](SmallLanguage& s) { s.firstTemplate = "NAME} hat"; }, "addition 0",
                  "a '}' without its '{'"},
        FaultCase{"a template without quotes", [](SmallLanguage& s) { s.quoted = false; }, "addition 0",
                  "double quotes"},
        FaultCase{"a form the word lacks for some item", [](SmallLanguage& s) { s.firstTemplate = "{ein A ITEM}"; },
                  "addition 0", "{ein A ITEM}: 'ein' has no plural nom form for the item 'Äpfel'"},
        FaultCase{"an unknown column", [](SmallLanguage& s) { s.grammar.replace(s.grammar.find("| pl"), 4, "| x"); },
                  "forms:", "'x' is no column"},
        FaultCase{"a column the words need",
                  [](SmallLanguage& s) {
                      // The last column now holds the neuter plural alone, and the number of
                      // columns stays four, so the words still fit. The masculine Apfel is then
                      // left without a plural column.
                      s.grammar.replace(s.grammar.find("| pl"), 4, "| n pl");
                      // The first template has to change as well: an item without a count is
                      // plural, so "er" must agree with that plural, whereas the default template
                      // has no word that needs a column.
                      s.firstTemplate = "{er (ITEM)}";
                  },
                  "addition 0", "no column of 'forms' holds the plural nom for the item 'Äpfel'"},
        FaultCase{"a template missing", [](SmallLanguage& s) { s.additionTemplates = 7; }, "",
                  "addition has 8 templates, numbered from 0, not 7"},
        FaultCase{"a template too many", [](SmallLanguage& s) { s.additionTemplates = 9; }, "",
                  "addition has 8 templates, numbered from 0, not 9"},
        FaultCase{"a template out of turn", [](SmallLanguage& s) { s.words += "subtraction 3: \"{NAME}\"\n"; },
                  "subtraction 3", "the next template is 'subtraction 0'"},
        FaultCase{"a name too many", [](SmallLanguage& s) { s.grammar += "name: Extra | f\n"; }, "",
                  "there are 23 names and 23 items, not 24 and 23"},
        FaultCase{"a gender missing", [](SmallLanguage& s) { s.items[1] = "Birne | Birnen"; }, "item: Birne",
                  "a gender is missing"},
        FaultCase{"an unknown gender", [](SmallLanguage& s) { s.names[1] = "Ben | x"; }, "name: Ben",
                  "'x' is no gender"},
        FaultCase{"an unknown case", [](SmallLanguage& s) { s.items[0] = "Apfel | Äpfel | m | pl gen: Äpfel"; },
                  "item: Apfel", "'gen' is no case"},
        FaultCase{"a word with a form too few", [](SmallLanguage& s) { s.words += "word der: der | die | das\n"; },
                  "word der", "'der' needs 4 forms"},
        FaultCase{"a word's case given twice", [](SmallLanguage& s) { s.words += "word ein, dat: a | b | c | d\n"; },
                  "word ein, dat: a", "given twice"},
        FaultCase{"a noun and a word of one name", [](SmallLanguage& s) { s.words += "noun: ein | eine | n\n"; },
                  "noun: ein", "'ein' names something else already"},
        FaultCase{"a rule for an unknown sound", [](SmallLanguage& s) { s.words += "before vowel: de -> d'\n"; },
                  "before vowel", "no 'sound vowel:'"},
        FaultCase{"counts without singular counts",
                  [](SmallLanguage& s) { s.grammar.replace(s.grammar.find("singular counts: 1\n"), 19, ""); },
                  "addition 0", "'singular counts:' says which counts take the singular"},
        FaultCase{"a language named otherwise than by its code",
                  [](SmallLanguage& s) { s.grammar.replace(0, 12, "language: Deutsch"); },
                  "language:", "named by its code in small letters"},
        FaultCase{"a grammar key given twice", [](SmallLanguage& s) { s.grammar += "genders: m f\n"; },
                  "genders: m f\n", "'genders' is given twice"},
        FaultCase{"no language code", [](SmallLanguage& s) { s.grammar.replace(0, 13, ""); }, "",
                  "which language it is"}));

} // namespace
} // namespace quorbel

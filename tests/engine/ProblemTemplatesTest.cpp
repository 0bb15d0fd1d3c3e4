/*
 * Pins the wording of the arithmetic word problems and the word lists they draw on. A table pairs
 * each operation and template number with its finished sentence, and a parameterised test composes
 * the sentence from one fixed set of values and compares it with the table. Separate tests count
 * the distinct templates of each operation, check how negative and large numbers are written, and
 * check the leading blank and the order of the word tables. No state is shared between tests, so
 * they can run in any order.
 */
#include "engine/ProblemTemplates.h"
#include "engine/WordTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorbel {
namespace {

// One row of the table: the operation and template number that go into composeSentence, and the
// sentence that must come out. GoogleTest passes it to the test as a parameter and finds PrintTo
// below by argument-dependent lookup, so PrintTo has to stay in the same namespace as this type.
struct SentenceCase {
    // Together with templateNumber this selects the template. The table runs through numbers 0 to
    // 10 for each of the four operations, which makes 44 rows.
    Operation op;
    // Several numbers may share one sentence: Addition 7 to 10 read alike, and so do Subtraction 8
    // to 10.
    int templateNumber;
    // Compared character for character. ITEM carries its own leading blank, so "7 lobsters" comes
    // from a template with no blank before the item, while "How many  lobsters" has the template's
    // blank as well as the item's. Collapsing double blanks here would make the row fail.
    const char* expected;
};

// Every template number of every operation, filled with NAME Patty, FRIEND Beth, ITEM " lobsters",
// ITEM2 " lions", A 7 and B 3: the sentences as the student must read them, blanks and spelling included.
const SentenceCase sentenceCases[] = {
    {Operation::Addition, 0,
     "Yesterday Patty saw 7 lobsters.  Today she saw 3 lobsters.  How many  lobsters did she see in all?"},
    {Operation::Addition, 1,
     "Patty counted 7 lobsters.  Beth counted 3 lobsters.  What is the sum of the  lobsters they counted?"},
    {Operation::Addition, 2,
     "Patty found 7 lobsters and Beth found 3 lobsters.  How many  lobsters did they find altogether?"},
    {Operation::Addition, 3,
     "It was fun and exciting trip.  Patty discovered 7 lobsters and Beth discovered 3 lobsters.  How many  lobsters "
     "did they discover altogether?"},
    {Operation::Addition, 4,
     "Patty had 7 lobsters.  Beth had 3 lobsters.  What is the total number of  lobsters they have?"},
    {Operation::Addition, 5,
     "Patty bought  lobsters that cost $7.  She later bought  lions for $3.  How much money did she spend in all?"},
    {Operation::Addition, 6,
     "Patty sold  lobsters for $7.  She later sold  lions for $3.  How much money did she get in all?"},
    {Operation::Addition, 7,
     "Patty had 7 lobsters.  She received 3 more  lobsters from her friend.  What is the total number of  lobsters she "
     "has?"},
    {Operation::Addition, 8,
     "Patty had 7 lobsters.  She received 3 more  lobsters from her friend.  What is the total number of  lobsters she "
     "has?"},
    {Operation::Addition, 9,
     "Patty had 7 lobsters.  She received 3 more  lobsters from her friend.  What is the total number of  lobsters she "
     "has?"},
    {Operation::Addition, 10,
     "Patty had 7 lobsters.  She received 3 more  lobsters from her friend.  What is the total number of  lobsters she "
     "has?"},
    {Operation::Subtraction, 0,
     "Patty sold 7 lobsters.  Beth sold 3 lobsters.  How many more  lobsters did Patty sell?"},
    {Operation::Subtraction, 1,
     "Patty has 7 lobsters.  She later gave Beth 3 lobsters.  How many  lobsters does Patty have now?"},
    {Operation::Subtraction, 2,
     "There are 7 lobsters in the San Diego Zoo and 3 lobsters in my city zoo.  What is the different in number "
     "between them?"},
    {Operation::Subtraction, 3,
     "Patty has 7 lobsters.  Beth has 3 lobsters.  How many more  lobsters does Beth need to have to match with "
     "Patty?"},
    {Operation::Subtraction, 4,
     "Patty bought  lobsters for $7.  Beth bought  lions for $3.  How much more money did Patty spend?"},
    {Operation::Subtraction, 5,
     "Patty bought  lobsters for $7.  Patty later bought  lions for $3.  How much more money did Patty spend on  "
     "lobsters?"},
    {Operation::Subtraction, 6,
     "Patty bought  lobsters for $7.  Beth bought the same  lobsters for only $3.  How much more did Patty pay?"},
    {Operation::Subtraction, 7,
     "Patty sold  lobsters for $7.  Patty later sold for only $3.  How much less money did she get now, compare with "
     "the first time?"},
    {Operation::Subtraction, 8,
     "Patty sold  lobsters for only $3.  she later sold  lobsters for $7.  How much more money did she get for the "
     "second time selling  lobsters?"},
    {Operation::Subtraction, 9,
     "Patty sold  lobsters for only $3.  she later sold  lobsters for $7.  How much more money did she get for the "
     "second time selling  lobsters?"},
    {Operation::Subtraction, 10,
     "Patty sold  lobsters for only $3.  she later sold  lobsters for $7.  How much more money did she get for the "
     "second time selling  lobsters?"},
    {Operation::Multiplication, 0,
     "There are 7 students.  Each student has  3 lobsters.  How many  lobsters do students have in all?"},
    {Operation::Multiplication, 1, "Patty bought 7 lobsters, each cost $3.  How much did Patty have to pay?"},
    {Operation::Multiplication, 2, "Each zoo has 7 lobsters.  There are 3 zoos.  What is the total of all  lobsters?"},
    {Operation::Multiplication, 3,
     "Patty bought 3 lobsters, each costs $7.  How much did she have to pay for them, before tax?"},
    {Operation::Multiplication, 4, "Patty sold 7 lobsters for $3 each.  How much money did she get?"},
    {Operation::Multiplication, 5, "Patty run 7 miles for each day.  How many miles will she run in 3 days?"},
    {Operation::Multiplication, 6,
     " Each school bus has 7 students.  My school has 3 busses.  How many students does my school have?"},
    {Operation::Multiplication, 7,
     "There are 3 lines of  lobsters.  Each line has 7 lobsters.  How many  lobsters are there in all?"},
    {Operation::Multiplication, 8, "We have 24 hours in one day.  How many hours do we have in 3 days?"},
    {Operation::Multiplication, 9, "Each dollar is equivalent to 100 cents.  How many cents can I get from 3 dollars?"},
    {Operation::Multiplication, 10,
     "Each dollar is equivalent to 4 quarters.  How many quaters do I have in 3 dollars?"},
    {Operation::Division, 0,
     "Patty has 7 lobsters.  Patty wants to give equally number of lobsters to each friend.  There are 3 friends.  How "
     "many lobsters each friend will get?"},
    {Operation::Division, 1,
     "Patty is going to give equally 7 lobsters to 3 friends.  How many lobsters each friend will get?"},
    {Operation::Division, 2, "Each dollar is equivalent to 4 quarters.  How many dollars do I have in 7 quarters?"},
    {Operation::Division, 3,
     "Patty wants to buy  lobsters;  Each cost $3.  Patty has $7.  How  many  lobsters can Patty buy?"},
    {Operation::Division, 4,
     "Patty made $7 by selling  lobsters;  each was sold for  $3.  How  many  lobsters did Patty sell?"},
    {Operation::Division, 5, "Patty bought 3 lobsters for $7.  How much was the cost for each?"},
    {Operation::Division, 6, "Patty sold 3 lobsters for $7.  How much did Patty sell for each  lobsters?"},
    {Operation::Division, 7,
     "There are 7 lobsters in all.  Each  lobsters line need to have 3 lobsters.  How many  lobsters lines can Patty "
     "make?"},
    {Operation::Division, 8,
     "There are total of 7 lobsters.  I want to separate them into rows, and each row has 3 lobsters.  How many  "
     "lobsters rows will I have?"},
    {Operation::Division, 9,
     "Patty want each row has 3 lobsters.  She has total of 7 lobsters.  How many rows can Patty make?"},
    {Operation::Division, 10,
     "Each day Patty saves 3 dollars.  She need to save 7 dollars in all.  How many saving days does she need?"},
};

// Names the case in test listings by its operation and template number.
void PrintTo(const SentenceCase& c, std::ostream* out)
{
    *out << "operation " << static_cast<int>(c.op) << " template " << c.templateNumber;
}

// Carries no set-up of its own; it only gives TEST_P a SentenceCase for each run.
class SentenceTest : public ::testing::TestWithParam<SentenceCase> {};

// Runs once per table row. A and B are not always used in that order: Multiplication 3 reads
// "bought 3 lobsters, each costs $7", so a template that swapped the two numbers would be caught,
// because 7 and 3 differ.
TEST_P(SentenceTest, ComposesTheTemplateWordForWord)
{
    // The reference stays valid for the whole test body, since GoogleTest keeps the parameter
    // alive while the test runs.
    const SentenceCase& c = GetParam();
    // Positional: name, friend, item, second item, A, B. Changing any of these values means
    // rewriting the expected sentences in the table.
    const TemplateValues values{"Patty", "Beth", " lobsters", " lions", 7, 3};
    EXPECT_EQ(composeSentence(c.op, c.templateNumber, values), c.expected);
}

// ValuesIn takes the whole array, so a new row in sentenceCases becomes a test without further
// changes. Without this instantiation the TEST_P body above would have no cases to run.
INSTANTIATE_TEST_SUITE_P(AllTemplates, SentenceTest, ::testing::ValuesIn(sentenceCases));

// Counts the different texts behind numbers 0 to 10. Addition has 8 because 7, 8, 9 and 10 give
// the same text: seven single ones plus one shared. Subtraction has 9 because 8, 9 and 10
// coincide: eight single ones plus one shared. Multiplication and Division repeat nothing and have
// 11.
TEST(ProblemTemplates, EachOperationHasItsOwnNumberOfDistinctTemplates)
{
    // Giving a repeated number a text of its own changes the count here as well as the rows in the
    // table.
    const std::pair<Operation, std::size_t> expected[] = {{Operation::Addition, 8},
                                                          {Operation::Subtraction, 9},
                                                          {Operation::Multiplication, 11},
                                                          {Operation::Division, 11}};
    // The operation is streamed as a number on failure, which tells the four passes of the loop
    // apart.
    for (const auto& [op, count] : expected) {
        // Declared inside the loop so that each operation starts from an empty set. A string_view
        // compares by content, so equal texts stored in different places still count once.
        std::set<std::string_view> distinct;
        // The upper bound is included: numbers run from 0 to 10, eleven in all.
        for (int t = 0; t <= 10; ++t)
            distinct.insert(problemTemplate(op, t));
        EXPECT_EQ(distinct.size(), count) << static_cast<int>(op);
    }
}

// Numbers go into the sentence as bare digits: -12 keeps its minus sign and 1234567 gets no
// thousands separators.
TEST(ProblemTemplates, NegativeAndLargeNumbersAreWrittenPlainly)
{
    // Addition template 4 uses both names, the first item and both numbers; the second item, "
    // lobsters", does not appear in its sentence.
    const TemplateValues values{"Kim", "Diana", " frogs", " lobsters", -12, 1234567};
    EXPECT_EQ(composeSentence(Operation::Addition, 4, values),
              "Kim had -12 frogs.  Diana had 1234567 frogs.  What is the total number of  frogs they have?");
}

// The templates rely on each item bringing exactly one leading blank; with none, a sentence would
// read "7lobsters".
TEST(WordTables, ItemWordsBeginWithOneSpaceAndNamesPairWithThem)
{
    for (std::string_view item : ItemWords) {
        // Must come before the two index checks: ASSERT_GE leaves the test on failure, so item[0]
        // and item[1] are not read from a word that is too short.
        ASSERT_GE(item.size(), 2u);
        EXPECT_EQ(item[0], ' ');
        // Only the second character is checked, so a blank further inside a word is allowed, as in
        // " sea gulls".
        EXPECT_NE(item[1], ' ');
    }
    // Names and items are matched by index, 0 giving Patty and lobsters, 22 giving Diana and
    // frogs. Inserting or removing an entry before index 22 in either table shifts these pairs and
    // fails here.
    EXPECT_EQ(PersonNames[0], "Patty");
    EXPECT_EQ(ItemWords[0], " lobsters");
    EXPECT_EQ(PersonNames[22], "Diana");
    EXPECT_EQ(ItemWords[22], " frogs");
    EXPECT_EQ(ItemWords[12], " sea gulls");
}

} // namespace
} // namespace quorbel

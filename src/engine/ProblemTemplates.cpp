/*
 * Turns an operation, a drawn template number and a set of values into the question text of a word
 * problem. composeSentence gets the pattern from problemTemplate, which picks it from the
 * operation's table, then walks it once from left to right, copying plain text and handing each
 * name in braces to appendPlaceholder. Nothing is kept between calls. The operands must already be
 * adjusted for the chosen template, because the text is filled in without any arithmetic.
 */
#include "ProblemTemplates.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorbel {
namespace {

// Each table lists the templates of one operation; T values past the end select the last one.
// Spaces, spelling and capitals are the program's own and must stay exactly as they are.

constexpr std::array<std::string_view, 8> additionTemplates{
    "Yesterday {NAME} saw {A}{ITEM}.  Today she saw {B}{ITEM}.  How many {ITEM} did she see in all?",
    "{NAME} counted {A}{ITEM}.  {FRIEND} counted {B}{ITEM}.  What is the sum of the {ITEM} they counted?",
    "{NAME} found {A}{ITEM} and {FRIEND} found {B}{ITEM}.  How many {ITEM} did they find altogether?",
    "It was fun and exciting trip.  {NAME} discovered {A}{ITEM} and {FRIEND} discovered {B}{ITEM}.  "
    "How many {ITEM} did they discover altogether?",
    "{NAME} had {A}{ITEM}.  {FRIEND} had {B}{ITEM}.  What is the total number of {ITEM} they have?",
    "{NAME} bought {ITEM} that cost ${A}.  She later bought {ITEM2} for ${B}.  How much money did she spend in all?",
    "{NAME} sold {ITEM} for ${A}.  She later sold {ITEM2} for ${B}.  How much money did she get in all?",
    "{NAME} had {A}{ITEM}.  She received {B} more {ITEM} from her friend.  "
    "What is the total number of {ITEM} she has?",
};

// The generator swaps the operands when needed, so A is never below B here: 3 and 8 arrive as A =
// 8, B = 3. The wording depends on this, also in the last template, which shows B first and A as
// the later, higher price.
constexpr std::array<std::string_view, 9> subtractionTemplates{
    "{NAME} sold {A}{ITEM}.  {FRIEND} sold {B}{ITEM}.  How many more {ITEM} did {NAME} sell?",
    "{NAME} has {A}{ITEM}.  She later gave {FRIEND} {B}{ITEM}.  How many {ITEM} does {NAME} have now?",
    "There are {A}{ITEM} in the San Diego Zoo and {B}{ITEM} in my city zoo.  "
    "What is the different in number between them?",
    "{NAME} has {A}{ITEM}.  {FRIEND} has {B}{ITEM}.  How many more {ITEM} does {FRIEND} need to have to match with "
    "{NAME}?",
    "{NAME} bought {ITEM} for ${A}.  {FRIEND} bought {ITEM2} for ${B}.  How much more money did {NAME} spend?",
    "{NAME} bought {ITEM} for ${A}.  {NAME} later bought {ITEM2} for ${B}.  "
    "How much more money did {NAME} spend on {ITEM}?",
    "{NAME} bought {ITEM} for ${A}.  {FRIEND} bought the same {ITEM} for only ${B}.  How much more did {NAME} pay?",
    "{NAME} sold {ITEM} for ${A}.  {NAME} later sold for only ${B}.  "
    "How much less money did she get now, compare with the first time?",
    "{NAME} sold {ITEM} for only ${B}.  she later sold {ITEM} for ${A}.  "
    "How much more money did she get for the second time selling {ITEM}?",
};

// The order matters: for templates 8, 9 and 10 the generator sets A to 24, 100 and 4, the number
// that the sentence spells out itself. With template 8 and B = 3 the answer is 24 * 3 = 72, so
// moving a sentence to another position would part it from its answer.
constexpr std::array<std::string_view, 11> multiplicationTemplates{
    "There are {A} students.  Each student has  {B}{ITEM}.  How many {ITEM} do students have in all?",
    "{NAME} bought {A}{ITEM}, each cost ${B}.  How much did {NAME} have to pay?",
    "Each zoo has {A}{ITEM}.  There are {B} zoos.  What is the total of all {ITEM}?",
    "{NAME} bought {B}{ITEM}, each costs ${A}.  How much did she have to pay for them, before tax?",
    "{NAME} sold {A}{ITEM} for ${B} each.  How much money did she get?",
    "{NAME} run {A} miles for each day.  How many miles will she run in {B} days?",
    " Each school bus has {A} students.  My school has {B} busses.  How many students does my school have?",
    "There are {B} lines of {ITEM}.  Each line has {A}{ITEM}.  How many {ITEM} are there in all?",
    "We have 24 hours in one day.  How many hours do we have in {B} days?",
    "Each dollar is equivalent to 100 cents.  How many cents can I get from {B} dollars?",
    "Each dollar is equivalent to 4 quarters.  How many quaters do I have in {B} dollars?",
};

// A is the dividend, already multiplied by the generator so that the division leaves no remainder:
// drawn operands 6 and 3 become A = 18, B = 3, answer 6. The quarters sentence must stay at index
// 2, where a drawn B of 3 becomes A = 12 and B = 4, answer 3.
constexpr std::array<std::string_view, 11> divisionTemplates{
    "{NAME} has {A}{ITEM}.  {NAME} wants to give equally number of{ITEM} to each friend.  There are {B} friends.  "
    "How many{ITEM} each friend will get?",
    "{NAME} is going to give equally {A}{ITEM} to {B} friends.  How many{ITEM} each friend will get?",
    "Each dollar is equivalent to 4 quarters.  How many dollars do I have in {A} quarters?",
    "{NAME} wants to buy {ITEM};  Each cost ${B}.  {NAME} has ${A}.  How  many {ITEM} can {NAME} buy?",
    "{NAME} made ${A} by selling {ITEM};  each was sold for  ${B}.  How  many {ITEM} did {NAME} sell?",
    "{NAME} bought {B}{ITEM} for ${A}.  How much was the cost for each?",
    "{NAME} sold {B}{ITEM} for ${A}.  How much did {NAME} sell for each {ITEM}?",
    "There are {A}{ITEM} in all.  Each {ITEM} line need to have {B}{ITEM}.  How many {ITEM} lines can {NAME} make?",
    "There are total of {A}{ITEM}.  I want to separate them into rows, and each row has {B}{ITEM}.  "
    "How many {ITEM} rows will I have?",
    "{NAME} want each row has {B}{ITEM}.  She has total of {A}{ITEM}.  How many rows can {NAME} make?",
    "Each day {NAME} saves {B} dollars.  She need to save {A} dollars in all.  How many saving days does she need?",
};

// N comes from the table passed in, so a table can grow or shrink without a change here. It must
// hold at least one template, or the upper bound of the clamp would fall below 0.
template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& templates, int templateNumber)
{
    // Clamped while still signed, so a negative number gives 0 rather than a huge index. With the
    // 8 addition templates, 9 becomes 7, so draws 7 to 10 all give the last sentence.
    const auto index = static_cast<std::size_t>(std::clamp(templateNumber, 0, static_cast<int>(N) - 1));
    return templates[index];
}

// Names are compared whole and case-sensitively, so ITEM2 is not mistaken for ITEM. The item words
// bring their own leading space, which is why the patterns write {A}{ITEM}: 5 and " pears" give "5
// pears".
void appendPlaceholder(std::string& out, std::string_view placeholder, const TemplateValues& values)
{
    if (placeholder == "NAME")
        out += values.name;
    else if (placeholder == "FRIEND")
        out += values.friend_;
    else if (placeholder == "ITEM")
        out += values.item;
    else if (placeholder == "ITEM2")
        out += values.item2;
    else if (placeholder == "A")
        out += std::to_string(values.a);
    else if (placeholder == "B")
        out += std::to_string(values.b);
    else
        throw std::logic_error("unknown placeholder in a problem template");
}

} // namespace

// The returned view points into string literals, so it stays valid for the life of the program.
// The throw after the switch is reached only by a value that is none of the four operations.
std::string_view problemTemplate(Operation op, int templateNumber)
{
    switch (op) {
    case Operation::Addition:
        return pick(additionTemplates, templateNumber);
    case Operation::Subtraction:
        return pick(subtractionTemplates, templateNumber);
    case Operation::Multiplication:
        return pick(multiplicationTemplates, templateNumber);
    case Operation::Division:
        return pick(divisionTemplates, templateNumber);
    }
    throw std::logic_error("unknown operation");
}

std::string composeSentence(Operation op, int templateNumber, const TemplateValues& values)
{
    const std::string_view pattern = problemTemplate(op, templateNumber);
    std::string sentence;
    // The 48 extra characters are room for the filled-in values and only save reallocations; a
    // longer sentence still grows as needed.
    sentence.reserve(pattern.size() + 48);
    std::size_t position = 0;
    while (position < pattern.size()) {
        const std::size_t open = pattern.find('{', position);
        // No placeholder is left, so the rest of the pattern is copied as it stands. A pattern
        // that ends with a placeholder leaves through the loop condition instead.
        if (open == std::string_view::npos) {
            sentence += pattern.substr(position);
            break;
        }
        // Each opening brace in the tables needs its closing one: without it, the rest of the
        // pattern would be taken as the placeholder's name.
        const std::size_t close = pattern.find('}', open);
        // In "{NAME} had {A}{ITEM}." the second round starts at position 6, finds the brace at 11
        // and copies the 5 characters of " had ". A dollar sign before a brace is plain text, so
        // "${A}" with 12 gives "$12".
        sentence += pattern.substr(position, open - position);
        appendPlaceholder(sentence, pattern.substr(open + 1, close - open - 1), values);
        position = close + 1;
    }
    return sentence;
}

} // namespace quorbel

/*
 * Feeds drawProblem prepared random numbers and checks the exact problem that comes out. A Script
 * lists the draws in the order a problem uses them: both operands with their redraws, the two name
 * draws, the operation, the template and the choices. ScriptedRandom hands them out in turn, and a
 * test that finds none left knows that the problem took as many as planned. The answer given for
 * the choices is the one after the template's adjustment, since it affects how many draws they
 * take.
 */
#include "engine/ProblemGenerator.h"
#include "core/ClockSeededRandom.h"

#include "DrawScript.h"
#include "ScriptedRandom.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorbel {
namespace {

using testing::contentOf;
using testing::pick;
using testing::Script;
using testing::ScriptedRandom;
using testing::TemporaryFolder;
using testing::writeFile;

OperationFlags only(std::initializer_list<Operation> ops)
{
    OperationFlags flags;
    for (Operation op : ops)
        flags[static_cast<int>(op)] = 1;
    return flags;
}

// The range holds 1 but not 0, so tests using it meet no zero redraw, though a drawn 1 still
// becomes 2.
constexpr SessionSettings defaults{1, 9, 50};

TEST(DrawProblem, DrawsInOrderAndFillsTheSentence)
{
    ScriptedRandom random(
        Script(defaults).operand(5).operand(3).names(0, 3).operation(1).templateNumber(0).plainChoices(8).draws());
    const ProblemDraw p = drawProblem(defaults, only({Operation::Addition}), random);
    EXPECT_EQ(random.drawsLeft(), 0u);
    EXPECT_EQ(p.a, 5);
    EXPECT_EQ(p.b, 3);
    EXPECT_EQ(p.k1, 0);
    EXPECT_EQ(p.k2, 3);
    EXPECT_EQ(p.row.text,
              "Yesterday Patty saw 5 lobsters.  Today she saw 3 lobsters.  How many  lobsters did she see in all?");
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(p.row.choices, (AnswerChoices{8, 9, 7, 6}));
}

// An operand drawn as 0 is drawn again, at most twice: the values drawn for A and B in order, and the operands
// they give.
struct ZeroRedrawCase {
    const char* what;
    std::vector<int> operandDraws;
    int a;
    int b;
};

TEST(DrawProblem, RedrawsAZeroOperandAtMostTwice)
{
    const SessionSettings aroundZero{-1, 5, 50};
    // Each operand has its own two redraws: in the second case A uses one and B both, five draws
    // before the names.
    const ZeroRedrawCase cases[] = {
        // A third redraw of A would take B's 3.
        {"A: 0, 0, 0 (the third zero stays); B: 3", {0, 0, 0, 3}, 0, 3},
        {"A: 0 then 4; B: 0, 0 then 3", {0, 4, 0, 0, 3}, 4, 3},
    };
    for (const ZeroRedrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        Script script(aroundZero);
        for (const int value : c.operandDraws)
            script.operand(value);
        ScriptedRandom random(script.names(4, 1).operation(1).templateNumber(7).plainChoices(c.a + c.b).draws());
        const ProblemDraw p = drawProblem(aroundZero, only({Operation::Addition}), random);
        EXPECT_EQ(random.drawsLeft(), 0u);
        EXPECT_EQ(p.a, c.a);
        EXPECT_EQ(p.b, c.b);
        EXPECT_EQ(p.row.correctAnswer(), c.a + c.b);
    }
}

TEST(DrawProblem, TurnsOperandsOfOneIntoTwo)
{
    // The 1 is replaced without another draw, so 1 and 1 become 2 x 2 and the choices are made for
    // 4, not 1.
    ScriptedRandom random(
        Script(defaults).operand(1).operand(1).names(1, 1).operation(3).templateNumber(5).plainChoices(4).draws());
    const ProblemDraw p = drawProblem(defaults, only({Operation::Multiplication}), random);
    EXPECT_EQ(p.a, 2);
    EXPECT_EQ(p.b, 2);
    EXPECT_EQ(p.row.text, "Licia run 2 miles for each day.  How many miles will she run in 2 days?");
    EXPECT_EQ(p.row.correctAnswer(), 4);
}

TEST(DrawProblem, SecondIndexWrapsPast22)
{
    // k2 is k1 + shift, less 22 when the sum exceeds 22: 21 + 10 = 31 gives 9, while 12 + 10 = 22
    // stays. With k1 from 0 to 21 and a shift from 1 to 10, k2 runs from 1 to 22 and never equals
    // k1.
    const std::tuple<int, int, int> cases[] = {{21, 10, 9}, {21, 1, 22}, {12, 10, 22}, {13, 10, 1}, {0, 1, 1}};
    for (const auto& [k1, shift, k2] : cases) {
        ScriptedRandom random(Script(defaults)
                                  .operand(4)
                                  .operand(2)
                                  .names(k1, shift)
                                  .operation(1)
                                  .templateNumber(5)
                                  .plainChoices(6)
                                  .draws());
        const ProblemDraw p = drawProblem(defaults, only({Operation::Addition}), random);
        EXPECT_EQ(p.k1, k1);
        EXPECT_EQ(p.k2, k2) << k1 << " + " << shift;
    }
}

TEST(DrawProblem, AdditionNamesBothItemsInTheMoneyTemplate)
{
    // k1 picks both the person and the first item, k2 the second item: 0 gives Patty and lobsters,
    // 3 gives lions.
    ScriptedRandom random(
        Script(defaults).operand(4).operand(6).names(0, 3).operation(1).templateNumber(5).plainChoices(10).draws());
    const ProblemDraw p = drawProblem(defaults, only({Operation::Addition}), random);
    EXPECT_EQ(p.row.text, "Patty bought  lobsters that cost $4.  She later bought  lions for $6.  "
                          "How much money did she spend in all?");
}

// The swap comes before the sentence is filled, so text and answer agree: 3 and 8 show as 8 and 3
// with the answer 5. Equal operands give 0.
TEST(DrawProblem, SubtractionSwapsSoTheAnswerIsNeverNegative)
{
    const std::tuple<int, int, int, int, int> cases[] = {
        // drawn A, drawn B, shown A, shown B, answer
        {3, 8, 8, 3, 5},
        {8, 3, 8, 3, 5},
        {6, 6, 6, 6, 0},
    };
    for (const auto& [a, b, shownA, shownB, answer] : cases) {
        ScriptedRandom random(Script(defaults)
                                  .operand(a)
                                  .operand(b)
                                  .names(2, 1)
                                  .operation(2)
                                  .templateNumber(1)
                                  .plainChoices(answer)
                                  .draws());
        const ProblemDraw p = drawProblem(defaults, only({Operation::Subtraction}), random);
        EXPECT_EQ(p.row.correctAnswer(), answer);
        EXPECT_EQ(p.row.text, "Linda has " + std::to_string(shownA) + " clamps.  She later gave Beth " +
                                  std::to_string(shownB) + " clamps.  How many  clamps does Linda have now?");
    }
}

// The drawn first operand, 5 here, still takes its draw although it is then overwritten, so the
// order of draws is the same under each template.
TEST(DrawProblem, MultiplicationFixedFactsReplaceTheFirstOperand)
{
    const std::tuple<int, int, const char*> cases[] = {
        {8, 24 * 7, "We have 24 hours in one day.  How many hours do we have in 7 days?"},
        {9, 100 * 7, "Each dollar is equivalent to 100 cents.  How many cents can I get from 7 dollars?"},
        {10, 4 * 7, "Each dollar is equivalent to 4 quarters.  How many quaters do I have in 7 dollars?"},
    };
    for (const auto& [t, answer, text] : cases) {
        ScriptedRandom random(Script(defaults)
                                  .operand(5)
                                  .operand(7)
                                  .names(3, 2)
                                  .operation(3)
                                  .templateNumber(t)
                                  .plainChoices(answer)
                                  .draws());
        const ProblemDraw p = drawProblem(defaults, only({Operation::Multiplication}), random);
        EXPECT_EQ(p.row.correctAnswer(), answer);
        EXPECT_EQ(p.row.text, text);
    }
}

// The answer equals drawnA, because the dividend is drawnA times the divisor. Under template 2 it
// equals drawnB instead, and drawnA has no effect.
struct DivisionCase {
    int drawnA, drawnB, templateNumber;
    int dividend, divisor, answer;
    const char* text;
};

TEST(DrawProblem, DivisionDividesTheProductOrQuartersByFour)
{
    // Making the dividend from the drawn numbers lets each division come out whole: 3 and 5 become
    // 15 / 5 = 3. Template 2 drops the 9 and turns 7 dollars into 28 quarters, divided by 4.
    const DivisionCase cases[] = {
        {3, 5, 10, 15, 5, 3,
         "Each day Connie saves 5 dollars.  She need to save 15 dollars in all.  How many saving days does she need?"},
        {9, 7, 2, 28, 4, 7, "Each dollar is equivalent to 4 quarters.  How many dollars do I have in 28 quarters?"},
        {6, 7, 5, 42, 7, 6, "Connie bought 7 apples for $42.  How much was the cost for each?"},
    };
    for (const DivisionCase& c : cases) {
        ScriptedRandom random(Script(defaults)
                                  .operand(c.drawnA)
                                  .operand(c.drawnB)
                                  .names(5, 1)
                                  .operation(4)
                                  .templateNumber(c.templateNumber)
                                  .plainChoices(c.answer)
                                  .draws());
        const ProblemDraw p = drawProblem(defaults, only({Operation::Division}), random);
        EXPECT_EQ(p.a, c.dividend);
        EXPECT_EQ(p.b, c.divisor);
        EXPECT_EQ(p.row.correctAnswer(), c.answer);
        EXPECT_EQ(p.row.text, c.text);
    }
}

TEST(DrawProblem, ADivisorStillZeroAfterItsRedrawsIsDrawnFromTheOtherValues)
{
    // Operands -1 to 5: the divisor draw picks among -1, 1, 2, 3, 4 and 5 (a 1 becoming 2, as always).
    const SessionSettings aroundZero{-1, 5, 50};
    // Picks 1 and 2 meet the values 1 and 2, and both end as 2.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 2}, {2, 2}, {5, 5}};
    for (const auto& [pickIndex, divisor] : cases) {
        Script script(aroundZero);
        script.operand(3).operand(0).operand(0).operand(0).names(5, 1).operation(4);
        // The rest is added by hand because the extra divisor draw falls between operation and
        // template. The dividend is made after it: pick 0 gives -3 / -1 and pick 5 gives 15 / 5,
        // both with the answer 3.
        std::vector<double> draws = script.draws();
        draws.push_back(pick(pickIndex, 6));
        draws.push_back(pick(5, 11)); // template 5
        const int answer = 3;
        draws.insert(draws.end(), {pick(0, 2), 0.25, 0.25, 0.25});
        ScriptedRandom random(draws);
        const ProblemDraw p = drawProblem(aroundZero, only({Operation::Division}), random);
        EXPECT_EQ(random.drawsLeft(), 0u) << pickIndex;
        EXPECT_EQ(p.b, divisor) << pickIndex;
        EXPECT_EQ(p.a, answer * divisor) << pickIndex;
        EXPECT_EQ(p.row.correctAnswer(), answer) << pickIndex;
    }
}

TEST(DrawProblem, OnlyADivisionRedrawsAZeroOperandOnceMore)
{
    const SessionSettings aroundZero{-1, 5, 50};
    for (const int op : {1, 2, 3}) {
        ScriptedRandom random(Script(aroundZero)
                                  .operand(3)
                                  .operand(0)
                                  .operand(0)
                                  .operand(0)
                                  .names(5, 1)
                                  .operation(op)
                                  .templateNumber(5)
                                  .draws());
        // B stays 0, so the answers are 3, 3 and 0. All are below 99, where the choices take four
        // draws: the pattern and three more.
        random.append(std::vector<double>(4, 0.25)); // the choices
        const ProblemDraw p = drawProblem(aroundZero, only({static_cast<Operation>(op)}), random);
        EXPECT_EQ(p.b, 0) << op;
        EXPECT_EQ(random.drawsLeft(), 0u) << op;
    }
}

TEST(DrawProblem, ADivisionNeverDividesByZeroWhateverTheDraws)
{
    // Ranges that hold 0, reversed ones too, each with an R that draws its 0: both operands stay 0 through their
    // redraws, division is drawn, and the divisor draw and all after it take either end of what a source gives.
    const std::pair<SessionSettings, double> ranges[] = {
        {{0, 9, 20}, 0.05},  {{-5, 5, 20}, 0.5}, {{0, 1, 20}, 0.25},
        {{-1, 0, 20}, 0.75}, {{1, -1, 20}, 0.5}, {{0, -5, 20}, 0.0},
    };
    for (const auto& [range, zero] : ranges) {
        // These R pick templates 0, 5 and 10. None is the quarters template 2, whose answer comes
        // from the second operand, so the first operand's 0 makes dividend and answer 0 each time.
        for (const double r : {0.0, 0.5, 1.0 - 0x1.0p-53}) {
            // Six values give each operand its first draw and two redraws. The six after the
            // operation serve the divisor, the template, the pattern and three more for the
            // choices.
            std::vector<double> draws(6, zero);
            draws.insert(draws.end(), {pick(0, 22), pick(0, 10), pick(3, 4)});
            draws.insert(draws.end(), 6, r);
            ScriptedRandom random(draws);
            const ProblemDraw p = drawProblem(range, only({Operation::Division}), random);
            EXPECT_EQ(random.drawsLeft(), 0u);
            EXPECT_NE(p.b, 0) << range.smallest << ',' << range.largest << " R " << r;
            EXPECT_EQ(p.row.correctAnswer(), 0);
            EXPECT_EQ(p.a, 0);
        }
    }
}

TEST(HoldsADivisor, OnlyARangeOfZeroAloneHasNone)
{
    // An operand is smallest plus R x (largest - smallest + 1), rounded down. For 0 to -1 and 1 to
    // 0 that width is 0, so just the smallest is drawn: 0 leaves no divisor, while 1 becomes 2.
    const std::pair<SessionSettings, bool> cases[] = {
        {{0, 0, 20}, false}, {{0, -1, 20}, false}, {{1, 0, 20}, true},  {{0, 9, 20}, true},
        {{-5, 5, 20}, true}, {{-1, -1, 20}, true}, {{-1, 0, 20}, true}, {{2, 9, 50}, true},
    };
    for (const auto& [range, holds] : cases)
        EXPECT_EQ(holdsADivisor(range), holds) << range.smallest << ',' << range.largest;
}

TEST(DrawProblem, OperationDrawRepeatsUntilItMeetsASelectedOne)
{
    // Each unselected operation costs one draw: 1, 2, 3 and 2 are passed over before 4 is taken.
    // The operands and names come earlier and are not drawn again.
    Script script(defaults);
    script.operand(2)
        .operand(2)
        .names(0, 1)
        .operation(1)
        .operation(2)
        .operation(3)
        .operation(2)
        .operation(4)
        .templateNumber(5)
        .plainChoices(2);
    ScriptedRandom random(script.draws());
    const ProblemDraw p = drawProblem(defaults, only({Operation::Division}), random);
    EXPECT_EQ(random.drawsLeft(), 0u);
    EXPECT_EQ(p.op, Operation::Division);
}

TEST(DrawProblem, WithNoOperationSelectedItBuildsAddition)
{
    // An empty selection must not keep the draw repeating for ever: the 3 is passed over, and the
    // 1 ends it although its flag is not set.
    Script script(defaults);
    script.operand(2).operand(3).names(0, 1).operation(3).operation(1).templateNumber(4).plainChoices(5);
    ScriptedRandom random(script.draws());
    const ProblemDraw p = drawProblem(defaults, OperationFlags{}, random);
    EXPECT_EQ(random.drawsLeft(), 0u);
    EXPECT_EQ(p.op, Operation::Addition);
    EXPECT_EQ(p.row.correctAnswer(), 5);
}

// The width is 5 - 10 + 1 = -4, and R x -4 is rounded down before it is added to 10: 0.2499 gives
// -1 and so 9, 0.9999 gives -4 and so 6. Only R = 0 gives 10, and 5 is never reached.
TEST(DrawProblem, ReversedRangeDrawsBetweenLargestPlusOneAndSmallest)
{
    const SessionSettings reversed{10, 5, 50};
    const std::pair<double, int> cases[] = {{0.0, 10}, {0.2499, 9}, {0.25, 9}, {0.9999, 6}};
    for (const auto& [r, operand] : cases) {
        ScriptedRandom random({r, r, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        const ProblemDraw p = drawProblem(reversed, only({Operation::Addition}), random);
        EXPECT_EQ(p.a, operand) << r;
        EXPECT_EQ(p.b, operand) << r;
    }
}

TEST(DrawProblem, TheLargestRandomNumberKeepsEveryDrawInItsRange)
{
    // The real source's largest R, 1 - 2^-32, and the largest R any source may give, 1 - 2^-53, for every draw
    // of a problem: R x n rounds up to n for the latter, so every draw must be held inside its range.
    for (const double top : {1.0 - 0x1.0p-32, 1.0 - 0x1.0p-53}) {
        // 46340 is the largest number whose square, 2,147,395,600, fits a signed 32-bit number, so
        // an operand of 46341 would already overflow the product.
        const SessionSettings wide{40000, 46340, 50};
        OperationFlags all;
        for (int op = 1; op <= 4; ++op)
            all[op] = 1;
        // The answer is above 99, so a pattern is drawn: two operands, two names, operation,
        // template, pattern and three more for the choices make ten.
        ScriptedRandom random(std::vector<double>(10, top));
        const ProblemDraw p = drawProblem(wide, all, random);
        EXPECT_EQ(p.b, 46340) << top;
        EXPECT_EQ(p.k1, 21) << top;
        EXPECT_EQ(p.k2, 9) << top;
        EXPECT_EQ(p.op, Operation::Division) << top;
        EXPECT_EQ(p.templateNumber, 10) << top;
        EXPECT_EQ(p.row.correctAnswer(), 46340) << top;
    }
}

} // namespace
} // namespace quorbel

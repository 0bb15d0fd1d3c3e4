// What the program writes, as the one table of checks that both readers of histories hold every record to.
#include "history/RecordChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorbel::history {
namespace {

// A finished session of 4 questions of addition, 3 right at the first pick, as the program records it.
SessionRecord finishedSession()
{
    SessionRecord s;
    // A tag of 36 characters: hexadecimal digits and hyphens. The cases below have an empty tag
    // refused, one of 65 characters, and "=1+1", which a spreadsheet would take for a formula.
    s.uuid = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
    s.startedAt = 1772442000000;
    s.endedAt = 1772442090000;
    // The first two numbers are the smallest and the largest, set right at their bounds: the cases
    // move either one step further, to -46341 or 46341, and expect a fault each time.
    s.settings = {-46340, 46340, -7};
    s.operations[1] = 1;
    s.outcome = SessionOutcome::Finished;
    // The last letter takes two bytes in UTF-8, \xc3 and \xab. The case nameNotUtf8 is this name
    // cut between the two, so that it ends in a lead byte with nothing after it.
    s.name = "Zoë";
    s.questionCount = 4;
    s.rightFirstTry = 3;
    // Has to agree with the two counts above: 3 of 4 is 75.00. A case that changes the counts and
    // expects no fault must change this text too, as the one with 1 of 3 does with "33.33%".
    s.percentage = "75.00%";
    s.grade = "C";
    // The 90 seconds between the start and the end above, in milliseconds.
    s.elapsedMs = 90000;
    s.questionsRecorded = 4;
    // Four questions asked and three right at the first pick, in step with the count recorded
    // above. The order to keep is first picks, then answered, then asked, none greater than the
    // next: with 4 of each, answered = 3 falls below the first picks and answered = 5 exceeds
    // those asked, and both are faults.
    tallyOf(s, Operation::Addition) = {4, 3, 4, 4, 8000};
    return s;
}

// A question that passes with its number at the upper bound, 50. The values hang together: 8
// divided by 2 is 4, and 4 stands at position 2 of the choices 9, 4, 3, 2, positions being counted
// from 1. The first pick is the wrong 9 at position 1, the second the right 4 at position 2. A
// case that changes one of these alone therefore makes the record contradict itself.
QuestionRecord askedQuestion()
{
    return {50,
            "Sam has 2 pears.",
            Operation::Division,
            8,
            2,
            4,
            {9, 4, 3, 2},
            2,
            {{1, 9, false, 0}, {2, 4, true, 900}},
            2100,
            false};
}

// No fault when `said` is empty, else one that says it.
void expectSaid(const std::optional<UserText>& fault, const std::string& said)
{
    if (said.empty()) {
        // GoogleTest evaluates what is streamed only when the expectation fails, so the fault is
        // read only when there is one.
        EXPECT_FALSE(fault) << english(*fault);
    } else {
        // Leaves this helper before the next line would read a fault that is not there. Both tests
        // call it as their last step, so nothing runs on after a failure.
        ASSERT_TRUE(fault);
        EXPECT_NE(english(*fault).find(said), std::string::npos) << english(*fault);
    }
}

struct SessionCase {
    // Becomes part of the test's name, in which GoogleTest takes only letters, digits and
    // underscores, and must be unique within the table.
    const char* name;
    // Applied to a fresh valid record, so that a fault found comes from this change and not from
    // another row.
    std::function<void(SessionRecord&)> change;
    std::string said; // empty: still one the program writes
};

class SessionChecks : public ::testing::TestWithParam<SessionCase> {};

// The expected text is only a part of the fault's message, enough to tell which check spoke. A row
// that expects merely "name" or "time" would also accept another message with that word in it.
TEST_P(SessionChecks, SayWhyASessionIsNoneThatTheProgramWrites)
{
    SessionRecord session = finishedSession();
    GetParam().change(session);
    expectSaid(sessionFault(session), GetParam().said);
}

// Many rows stand in pairs, the last value accepted and the first refused, such as 50 and 51
// questions. A percentage may be cut or rounded: 1 of 32 is exactly 3.125, and "3.12%" passes,
// while "75.02%" for 3 of 4 does not. The grade is not held against the percentage, as "C" passes
// with 100.00%. The bytes \xc0\xaf spell "/" in two bytes where one is enough, and \xed\xa0\x80
// encodes half of a surrogate pair; UTF-8 allows neither. In the last row 47 divisions and 4
// additions make up the 51 recorded.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionChecks,
    ::testing::Values(
        SessionCase{"asWritten", [](SessionRecord&) {}, ""},
        SessionCase{"left",
                    [](SessionRecord& s) {
                        // A session that was left carries no result, so all five result fields are
                        // emptied together. The recorded questions and their tally stay and are
                        // still accepted. The next row changes the outcome alone and is refused
                        // for the result it still has.
                        s.outcome = SessionOutcome::Left, s.questionCount = 0, s.rightFirstTry = 0, s.percentage = "",
                        s.grade = "", s.elapsedMs = 0;
                    },
                    ""},
        SessionCase{"leftWithAResult", [](SessionRecord& s) { s.outcome = SessionOutcome::Left; }, "has a result"},
        SessionCase{"fiftyQuestions",
                    [](SessionRecord& s) { s.questionCount = 50, s.rightFirstTry = 50, s.percentage = "100.00%"; }, ""},
        SessionCase{"fiftyOneQuestions", [](SessionRecord& s) { s.questionCount = 51; }, "counts 51 questions"},
        SessionCase{"noQuestions", [](SessionRecord& s) { s.questionCount = 0; }, "counts 0 questions"},
        SessionCase{"moreRightThanAsked", [](SessionRecord& s) { s.rightFirstTry = 5; }, "5 of 4"},
        SessionCase{"negativeRight", [](SessionRecord& s) { s.rightFirstTry = -1; }, "-1 of 4"},
        SessionCase{"percentageRoundedDown",
                    [](SessionRecord& s) { s.rightFirstTry = 1, s.questionCount = 3, s.percentage = "33.33%"; }, ""},
        SessionCase{"percentageRoundedEitherWay",
                    [](SessionRecord& s) { s.rightFirstTry = 1, s.questionCount = 32, s.percentage = "3.12%"; }, ""},
        SessionCase{"percentageOff", [](SessionRecord& s) { s.percentage = "75.02%"; }, "is not that of 3 of 4"},
        SessionCase{"percentageOver100", [](SessionRecord& s) { s.percentage = "500.00%"; }, "\"500.00%\""},
        SessionCase{"percentageWithoutSign", [](SessionRecord& s) { s.percentage = "75.00"; }, "\"75.00\""},
        SessionCase{"percentageOneDecimal", [](SessionRecord& s) { s.percentage = "75.0%"; }, "\"75.0%\""},
        SessionCase{"gradeE", [](SessionRecord& s) { s.grade = "E"; }, "grade \"E\""},
        SessionCase{"gradeTwoLetters", [](SessionRecord& s) { s.grade = "AB"; }, "grade \"AB\""},
        SessionCase{"timeNegative", [](SessionRecord& s) { s.elapsedMs = -1; }, "time -1 ms"},
        SessionCase{"timeOver1000Days", [](SessionRecord& s) { s.elapsedMs = written::longestMs + 1; }, "time"},
        SessionCase{"startBefore1970", [](SessionRecord& s) { s.startedAt = -1; }, "between 1970 and 2100"},
        SessionCase{"endAfter2100", [](SessionRecord& s) { s.endedAt = written::latestTime + 1; }, "between 1970"},
        SessionCase{"largestBeyond", [](SessionRecord& s) { s.settings.largest = 46341; }, "numbers -46340 to 46341"},
        SessionCase{"smallestBeyond", [](SessionRecord& s) { s.settings.smallest = -46341; }, "numbers -46341"},
        SessionCase{"emptyTag", [](SessionRecord& s) { s.uuid = ""; }, "tag \"\""},
        SessionCase{"tagOfFormula", [](SessionRecord& s) { s.uuid = "=1+1"; }, "tag \"=1+1\""},
        SessionCase{"tagTooLong", [](SessionRecord& s) { s.uuid = std::string(65, 'a'); }, "tag"},
        SessionCase{"nameOfTheLongest", [](SessionRecord& s) { s.name = std::string(written::longestName, 'x'); }, ""},
        SessionCase{"nameTooLong", [](SessionRecord& s) { s.name = std::string(written::longestName + 1, 'x'); },
                    "name is not a text of at most 32767"},
        SessionCase{"nameNotUtf8", [](SessionRecord& s) { s.name = "Zo\xc3"; }, "name"},
        SessionCase{"nameOverlong", [](SessionRecord& s) { s.name = "\xc0\xaf"; }, "name"},
        SessionCase{"nameSurrogate", [](SessionRecord& s) { s.name = "\xed\xa0\x80"; }, "name"},
        SessionCase{"tallyOfMoreRight", [](SessionRecord& s) { tallyOf(s, Operation::Addition).firstPickRight = 5; },
                    "first picks"},
        SessionCase{"tallyAnsweredFewerThanPicked",
                    [](SessionRecord& s) { tallyOf(s, Operation::Addition).answered = 3; }, "first picks"},
        SessionCase{"tallyAnsweredMoreThanAsked",
                    [](SessionRecord& s) { tallyOf(s, Operation::Addition).answered = 5; }, "first picks"},
        SessionCase{"tallyTimeNegative", [](SessionRecord& s) { tallyOf(s, Operation::Addition).firstPickMsSum = -1; },
                    "first picks"},
        SessionCase{"recordedNotAsked", [](SessionRecord& s) { s.questionsRecorded = 5; }, "has 5 questions"},
        SessionCase{"fiftyOneRecorded",
                    [](SessionRecord& s) { tallyOf(s, Operation::Division) = {47, 0, 0, 0}, s.questionsRecorded = 51; },
                    "has 51 questions"}),
    [](const ::testing::TestParamInfo<SessionCase>& row) { return std::string(row.param.name); });

struct QuestionCase {
    const char* name;
    std::function<void(QuestionRecord&)> change;
    std::string said;
};

class QuestionChecks : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionChecks, SayWhyAQuestionIsNoneThatTheProgramWrites)
{
    // Built anew for each row, as with the sessions, so that no change reaches another row.
    QuestionRecord question = askedQuestion();
    GetParam().change(question);
    expectSaid(questionFault(question), GetParam().said);
}

// Position 7 is no place among the four choices, while position 1 is one but holds 9, not the
// answer 4, so the two get different messages. A pick is held against the choices in the same way:
// position 5 is not offered, the value 4 is not at position 1, and the 9 there cannot count as
// right. A question passed over has no picks, so setting passed alone is a fault and clearing the
// picks as well mends it.
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionChecks,
    ::testing::Values(
        QuestionCase{"asWritten", [](QuestionRecord&) {}, ""},
        QuestionCase{"numberZero", [](QuestionRecord& q) { q.number = 0; }, "numbered 0"},
        QuestionCase{"numberFiftyOne", [](QuestionRecord& q) { q.number = 51; }, "numbered 51"},
        QuestionCase{"noSentence", [](QuestionRecord& q) { q.sentence.clear(); }, "not a text of 1 to 1000"},
        QuestionCase{"sentenceTooLong", [](QuestionRecord& q) { q.sentence = std::string(1001, 'x'); }, "1000"},
        QuestionCase{"operationFive", [](QuestionRecord& q) { q.operation = static_cast<Operation>(5); },
                     "no operation"},
        QuestionCase{"answerAtG", [](QuestionRecord& q) { q.correctPosition = 7; }, "no place for its answer"},
        QuestionCase{"answerElsewhere", [](QuestionRecord& q) { q.correctPosition = 1; }, "does not offer"},
        QuestionCase{"pickAtE", [](QuestionRecord& q) { q.picks[0].position = 5; }, "a pick that is not"},
        QuestionCase{"pickOfAnotherValue", [](QuestionRecord& q) { q.picks[0].value = 4; }, "a pick that is not"},
        QuestionCase{"wrongPickCalledRight", [](QuestionRecord& q) { q.picks[0].right = true; }, "a pick"},
        QuestionCase{"pickTimeNegative", [](QuestionRecord& q) { q.picks[1].msSinceShown = -1; }, "in its time"},
        QuestionCase{"thousandPicks", [](QuestionRecord& q) { q.picks.assign(written::mostPicks, q.picks[0]); }, ""},
        QuestionCase{"tooManyPicks", [](QuestionRecord& q) { q.picks.assign(written::mostPicks + 1, q.picks[0]); },
                     "1001 picks"},
        QuestionCase{"nextTimeNegative", [](QuestionRecord& q) { q.nextChosenMs = -5; }, "moved on from"},
        QuestionCase{"passedWithPicks", [](QuestionRecord& q) { q.passed = true; }, "moved on from"},
        QuestionCase{"passedWithout", [](QuestionRecord& q) { q.passed = true, q.picks.clear(); }, ""}),
    [](const ::testing::TestParamInfo<QuestionCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace quorbel::history

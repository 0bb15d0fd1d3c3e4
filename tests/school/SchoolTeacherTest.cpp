// The teacher's views of a class, worked out by the server, and what a teacher may not read or do.
#include "school/SchoolReader.h"
#include "school/SessionUpload.h"
#include "school/module/ClassSessions.h"

#include "SchoolTestSupport.h"

#include <algorithm>
#include <limits>

namespace quorbel::school::testing {
namespace {

using history::SessionOutcome;

// 24 * 60 * 60 * 1000 milliseconds.
constexpr history::WallTimeMs day = 86'400'000;
// The same instant as makeSession's default start. Tests that store more sessions place them whole
// days later, so that a period can keep them apart from those of SetUp.
constexpr history::WallTimeMs monday = 1772442000000;

// Class 4a: Ann with two finished sessions of 3 questions on two days, Bob with one left session of 3 whose second
// question he never answered, and Dan with none; class 4b: Carl with one. Lee was given 4a.
class TeacherView : public SchoolServerTest {
protected:
    void SetUp() override
    {
        SchoolServerTest::SetUp();
        // A skip or a failed assertion in the base's SetUp returns from that function only.
        // Without this check the code below would use a database that was never made.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The order matters: 4b is made second, and later statements name it as class 2.
        school().addClass("4a");
        school().addClass("4b");
        school().addPupil("ann", "4a");
        school().addPupil("bob", "4a");
        school().addPupil("dan", "4a");
        school().addPupil("carl", "4b");
        school().addTeacher("lee", {"4a"});
        school().addTeacher("kim", {});
        // Sessions are stored over the pupil's own connection, not the administrator's, so they
        // pass through the rights a pupil has.
        auto ann = school().connect("ann");
        storeSessions(*ann, "4a",
                      outgoing({makeSession(3, SessionOutcome::Finished, monday),
                                makeSession(3, SessionOutcome::Finished, monday + day)},
                               "Ann"));
        auto bobsSession = makeSession(3, SessionOutcome::Left, monday + 2 * day);
        // makeSession has already worked out the tallies, so this session's own record still
        // counts three questions picked while its questions show two.
        bobsSession.questions[1].picks.clear();
        auto bob = school().connect("bob");
        storeSessions(*bob, "4a", outgoing({bobsSession}, "Bob"));
        auto carl = school().connect("carl");
        storeSessions(*carl, "4b", outgoing({makeSession(3, SessionOutcome::Finished, monday)}, "Carl"));
    }

    // The fields after the class are a pupil's login, the start of a period and its end; an empty
    // one sets no limit.
    ClassQuery wholeClass() const { return {"4a", std::nullopt, std::nullopt, std::nullopt}; }
};

TEST_F(TeacherView, TheClassesGiven)
{
    SchoolReader lee(school().target("lee"));
    // Three pupils, counting Dan who has no session, and three sessions, two of Ann's and one of
    // Bob's. The time is the start of the newest, Bob's, not its end a minute later.
    EXPECT_EQ(lee.classes(), (std::vector<SchoolClass>{{"4a", 3, 3, monday + 2 * day}}));
    SchoolReader kim(school().target("kim"));
    EXPECT_TRUE(kim.classes().empty());
}

TEST_F(TeacherView, TheClassTableHasARowForEveryPupil)
{
    // In a session of three, questions 1 and 2 are right at the first pick after 1510 and 1520 ms,
    // and question 3 is wrong after 2103 ms. Ann's two sessions thus give 6 asked, 6 answered and
    // 4 right. Bob lacks question 2: 3 asked, 2 answered, 1 right, 1510 + 2103 ms. His 60000 is
    // end minus start, Ann's 55000 a session the recorded time.
    SchoolReader lee(school().target("lee"));
    // A left session counts its time from its start to its end; a finished one its results' time.
    const std::vector<ChildTally> expected{
        {school().login("ann"), "Ann", 2, 6, 6, 4, 2 * (1510 + 1520 + 2103), 2 * 55000, monday + day},
        {school().login("bob"), "Bob", 1, 3, 2, 1, 1510 + 2103, 60000, monday + 2 * day},
        {school().login("dan"), "", 0, 0, 0, 0, 0, 0, std::nullopt},
    };
    EXPECT_EQ(lee.children(wholeClass()), expected);

    // The period includes its start and excludes its end: Ann's second session begins exactly at
    // monday + day and is left out. Bob has no session in it but keeps his row and his name.
    const auto firstDay = lee.children({"4a", std::nullopt, monday, monday + day});
    ASSERT_EQ(firstDay.size(), 3u);
    EXPECT_EQ(firstDay[0].sessions, 1);
    EXPECT_EQ(firstDay[1].sessions, 0);
    EXPECT_EQ(firstDay[1].child, "Bob");
    EXPECT_EQ(lee.children({"4a", school().login("bob"), std::nullopt, std::nullopt}),
              (std::vector<ChildTally>{expected[1]}));
}

TEST_F(TeacherView, TheFactsOfTheClassLeaveUnansweredQuestionsOutOfTheShares)
{
    SchoolReader lee(school().target("lee"));
    // Ann asked each fact twice and Bob once. Bob's unanswered 2 x 3 counts as asked but not as
    // answered, so that row has 3 asked, 2 answered and two recent outcomes. A fact's first picks
    // all took equally long, which fixes the time expected.
    const std::vector<FactTally> expected{
        {Operation::Multiplication, 1, 2, 3, 3, 3, 1510, {true, true, true}},
        {Operation::Multiplication, 2, 3, 3, 2, 2, 1520, {true, true}},
        {Operation::Multiplication, 3, 4, 3, 3, 0, 2103, {false, false, false}},
    };
    EXPECT_EQ(lee.facts(wholeClass()), expected);
    const auto bobs = lee.facts({"4a", school().login("bob"), std::nullopt, std::nullopt});
    ASSERT_EQ(bobs.size(), 3u);
    // With no answer at all there is no time, rather than a time of 0, and no recent outcome.
    EXPECT_EQ(bobs[1], (FactTally{Operation::Multiplication, 2, 3, 1, 0, 0, std::nullopt, {}}));
}

TEST_F(TeacherView, RecentOutcomesAreTheNewestFiveNewestFirst)
{
    auto ann = school().connect("ann");
    std::vector<history::SessionWithQuestions> more;
    for (int n = 0; n < 6; ++n) {
        auto session = makeSession(1, SessionOutcome::Finished, monday + (10 + n) * day);
        // Right on even days, wrong (a first pick at B) on odd ones.
        if (n % 2 == 1) {
            // The first pick decides whether an asking was right, so the wrong one goes in front
            // of the right one. The answer to 1 x 2 is 2, and 3 is the wrong answer offered at
            // position 2.
            session.questions[0].picks.insert(session.questions[0].picks.begin(), {2, 3, false, 4000});
        }
        more.push_back(session);
    }
    storeSessions(*ann, "4a", outgoing(more, "Ann"));
    SchoolReader lee(school().target("lee"));
    // The period starts at the first new session; without it Ann's two earlier askings of 1 x 2
    // would count too, and her other facts would appear.
    const auto facts = lee.facts({"4a", school().login("ann"), monday + 10 * day, std::nullopt});
    ASSERT_EQ(facts.size(), 1u);
    // Days 5, 4, 3, 2, 1 in that order. Day 0, a right one, falls out of the five but still counts
    // among the six asked.
    EXPECT_EQ(facts[0].recent, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(facts[0].asked, 6);
}

// The askings that count, made into the sessions of a class's export: each with its own, a question never answered
// none, a passed one without a pick.
TEST_F(TeacherView, TheAskingsOfTheClassMakeItsSessionsAsAnExportWould)
{
    SchoolReader lee(school().target("lee"));
    const std::vector<ServerAttempt> attempts = lee.attempts(wholeClass());
    EXPECT_EQ(attempts.size(), 3u + 3u + 2u);
    // Copies of a real asking: the first keeps its session and gets the number 40, which no real
    // question here has, so the loop below can recognise it. The second names a session that does
    // not exist and must be counted as left over, not attached to another.
    ServerAttempt passed = attempts.front();
    passed.number = 40;
    passed.firstPickRight.reset();
    std::vector<ServerAttempt> withPassed = attempts;
    withPassed.push_back(passed);
    ServerAttempt stray = attempts.front();
    stray.sessionId = -1;
    withPassed.push_back(stray);

    const ClassSessions made = classSessionsOf(lee.sessions(wholeClass()), withPassed);
    // The names run parallel to the sessions, newest first: Bob on the third day, then Ann's two.
    EXPECT_EQ(made.children, (std::vector<std::string>{"Bob", "Ann", "Ann"}));
    EXPECT_EQ(made.attemptsWithoutSession, 1u);
    ASSERT_EQ(made.sessions.size(), 3u);
    const auto& bobs = made.sessions[0].questions;
    ASSERT_EQ(bobs.size(), 2u);
    EXPECT_EQ(bobs[0].number, 1);
    EXPECT_EQ(bobs[1].number, 3);
    EXPECT_FALSE(bobs[1].picks.front().right);
    EXPECT_EQ(bobs[1].picks.front().msSinceShown, 2103);
    std::size_t passedFound = 0;
    for (const auto& session : made.sessions) {
        for (const auto& question : session.questions) {
            EXPECT_EQ(question.operation, Operation::Multiplication);
            // The copy numbered 40 kept its source's operands, so the rule of number + 1 does not
            // hold for it.
            EXPECT_EQ(question.operandB, question.number == 40 ? passed.operandB : question.number + 1);
            if (question.passed) {
                ++passedFound;
                EXPECT_TRUE(question.picks.empty());
            }
        }
    }
    EXPECT_EQ(passedFound, 1u);
    // Ann's 3 + 3 and the passed one. This relies on the first asking read being one of Ann's;
    // Bob's session was found above to hold just his two.
    EXPECT_EQ(made.sessions[2].questions.size() + made.sessions[1].questions.size(), 7u);
    // What each session's share counts is its askings, passed ones too, as a history's reader counts them.
    for (const auto& session : made.sessions) {
        // An operation's tally sits one place below the operation's number.
        const auto& multiplication = session.session.tallies[static_cast<std::size_t>(Operation::Multiplication) - 1];
        EXPECT_EQ(multiplication.answered, static_cast<int>(session.questions.size()));
    }
    // One pupil's askings in a period, as the other views take them.
    EXPECT_EQ(lee.attempts({"4a", school().login("ann"), monday, monday + day}).size(), 3u);
}

// Two sessions of one pupil begun in the same millisecond (two machines, a copied history): each keeps its own
// askings, as their session's number tells them apart.
TEST_F(TeacherView, TwoSessionsOfAPupilBegunInTheSameMillisecondKeepTheirOwnAskings)
{
    // The two differ in operation and in length, so an asking that landed in the wrong session
    // would show both in the count and in the operation.
    auto one = makeSession(2, SessionOutcome::Finished, monday + 5 * day, Operation::Addition);
    auto other = makeSession(3, SessionOutcome::Finished, monday + 5 * day, Operation::Subtraction);
    auto ann = school().connect("ann");
    storeSessions(*ann, "4a", outgoing({one, other}, "Ann"));
    SchoolReader lee(school().target("lee"));
    const ClassQuery sameStart{"4a", school().login("ann"), monday + 5 * day, monday + 6 * day};
    const ClassSessions made = classSessionsOf(lee.sessions(sameStart), lee.attempts(sameStart));
    ASSERT_EQ(made.sessions.size(), 2u);
    EXPECT_EQ(made.attemptsWithoutSession, 0u);
    for (const auto& session : made.sessions) {
        // Sessions with equal starts have no order to rely on, so they are told apart by UUID.
        const bool isOne = session.session.uuid == one.session.uuid;
        EXPECT_EQ(session.questions.size(), isOne ? 2u : 3u) << session.session.uuid;
        for (const auto& question : session.questions) {
            EXPECT_EQ(question.operation, isOne ? Operation::Addition : Operation::Subtraction);
        }
    }
}

// The askings come packed (SchoolReader's attemptsSql): every field read back as stored, at the ends of its range.
TEST_F(TeacherView, AnAskingsFieldsComeBackAsStoredAtTheEndsOfTheirRanges)
{
    // Seven days on, so that the period read below holds this session alone.
    auto session = makeSession(4, SessionOutcome::Finished, monday + 7 * day, Operation::Division);
    session.questions[0].operandA = std::numeric_limits<std::int32_t>::min();
    session.questions[0].operandB = -1;
    session.questions[0].picks = {{1, 0, true, 0}};
    session.questions[1].operandA = std::numeric_limits<std::int32_t>::max();
    // The time given below, 3'600'000'000 ms, is above 2'147'483'647, the most a signed 32-bit
    // number can hold.
    session.questions[1].operandB = std::numeric_limits<std::int32_t>::min();
    // Beyond 32 bits of milliseconds, within the longest a history holds.
    session.questions[1].picks = {{2, 0, false, 3'600'000'000}, {1, 0, true, 3'600'000'500}};
    session.questions[2].picks.clear();
    session.questions[2].passed = true;
    session.questions[3].picks.clear(); // never answered: no asking
    auto ann = school().connect("ann");
    storeSessions(*ann, "4a", outgoing({session}, "Ann"));
    SchoolReader lee(school().target("lee"));
    std::vector<ServerAttempt> read = lee.attempts({"4a", std::nullopt, monday + 7 * day, monday + 8 * day});
    // The comparison needs a fixed order, and the question's number is unique within the one
    // session read.
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    // The server gives the session its number, so the expected rows must take it from what was
    // stored.
    const std::int64_t id = lee.sessions({"4a", std::nullopt, monday + 7 * day, monday + 8 * day}).at(0).id;
    // Question 2 gives its first pick, wrong, and not the right one 500 ms later. Question 3 was
    // passed: no outcome, a time of 0, and makeSession's operands 3 and 4. In question 1 a time of
    // 0 comes with a real pick, so the outcome is what tells the two apart. Question 4 has no row.
    EXPECT_EQ(read, (std::vector<ServerAttempt>{
                        {id, 1, Operation::Division, std::numeric_limits<std::int32_t>::min(), -1, true, 0},
                        {id, 2, Operation::Division, std::numeric_limits<std::int32_t>::max(),
                         std::numeric_limits<std::int32_t>::min(), false, 3'600'000'000},
                        {id, 3, Operation::Division, 3, 4, std::nullopt, 0}}));
}

TEST_F(TeacherView, AClassNotGivenIsRefused)
{
    SchoolReader lee(school().target("lee"));
    // A class that exists but was not given and one that does not exist are refused alike, so the
    // refusal does not tell a teacher which it was.
    for (const std::string className : {"4b", "no such class"}) {
        const ClassQuery query{className, std::nullopt, std::nullopt, std::nullopt};
        for (const auto& read :
             std::vector<std::function<void()>>{[&] { lee.sessions(query); }, [&] { lee.children(query); },
                                                [&] { lee.facts(query); }, [&] { lee.attempts(query); }}) {
            try {
                read();
                ADD_FAILURE() << className << " was read";
            } catch (const SchoolError& error) {
                EXPECT_EQ(error.kind(), FailureKind::NoRight) << error.what();
            }
        }
    }
    // Nor a session of that class by its UUID.
    auto carl = school().connect("carl");
    const std::string carls = carl->run("SELECT uuid FROM quorbel.sessions").text(0, 0);
    // Asking by UUID gives an empty answer instead of an error. The administrator's count after it
    // shows that the three questions are there, so it is the teacher's rights that hide them.
    EXPECT_TRUE(lee.questionsOf(carls).empty());
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.questions WHERE class_id = 2"), 3);
}

TEST_F(TeacherView, ATeacherChangesNothing)
{
    // A plain connection without SchoolReader, so it is the server that must refuse. One of the
    // statements would have the teacher give himself class 4b.
    auto lee = school().connect("lee");
    for (const char* sql : {"DELETE FROM quorbel.sessions", "UPDATE quorbel.sessions SET grade = 'A'",
                            "INSERT INTO quorbel.teachers VALUES (session_user, 2)", "DELETE FROM quorbel.questions"}) {
        try {
            lee->run(sql);
            ADD_FAILURE() << "the server took " << sql;
        } catch (const SchoolError& error) {
            EXPECT_EQ(error.kind(), FailureKind::NoRight) << sql;
        }
    }
    // Ann's two, Bob's and Carl's, counted by the administrator, whose view is not narrowed to a
    // teacher's classes.
    EXPECT_EQ(school().count("SELECT count(*) FROM quorbel.sessions"), 4);
}

TEST_F(TeacherView, ReadsOnAfterTheServerWasAway)
{
    SchoolReader lee(school().target("lee"));
    // A first read that works, so that the reader has already used the server before it stops.
    ASSERT_EQ(lee.sessions(wholeClass()).size(), 3u);
    ASSERT_TRUE(school().server().stop());
    try {
        lee.sessions(wholeClass());
        ADD_FAILURE() << "read from a stopped server";
    } catch (const SchoolError& error) {
        EXPECT_EQ(error.kind(), FailureKind::Unreachable) << error.what();
    }
    // The server is shared by the whole test program, so it must run again before the tests that
    // follow. The same reader then reads on, without being made anew.
    ASSERT_TRUE(school().server().start()) << school().server().failure();
    EXPECT_EQ(lee.sessions(wholeClass()).size(), 3u);
}

} // namespace
} // namespace quorbel::school::testing

// The history as the real question and results forms record it: a session played through their flows, with every
// service a test double, and the rows read back from the store.
#include "forms/controls/Panel3D.h"
#include "forms/controls/PushButton3D.h"
#include "forms/windows/QuestionForm.h"
#include "forms/windows/ResultsForm.h"
#include "history/HistoryStore.h"
#include "history/SessionRecorder.h"
#include "printing/PrintOutcome.h"
#include "quiz/QuestionFlow.h"
#include "results/ICertificatePrinter.h"
#include "results/ResultsFlow.h"

#include "FakeClock.h"
#include "HistoryTestSupport.h"
#include "RecordingFeedbackSounds.h"
#include "ScriptedDialogs.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <random>

namespace quorbel::history {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The scripted R values first, then a seeded generator's.
class ScriptedThenSeeded final : public IRandomSource {
public:
    // Adds to what is still unread, so values scripted earlier are drawn first.
    void script(std::initializer_list<double> values) { script_.insert(script_.end(), values); }
    double next() override
    {
        if (script_.empty()) {
            // The engine has a fixed seed, so draws beyond the script are the same in each run.
            return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
        }
        const double value = script_.front();
        script_.pop_front();
        return value;
    }
    // Does nothing, so a reseed by the flow neither drops scripted values nor changes the
    // sequence.
    void reseed() override {}

private:
    std::deque<double> script_;
    std::mt19937_64 engine_{7};
};

double pick(int k, int range)
{
    // The middle of slice k when 0 to 1 is cut into `range` equal slices, clear of rounding at the
    // edges. For k = 1 and range 4 this is 0.375, and 0.375 * 4 = 1.5 rounds down to 1.
    return (k + 0.5) / range;
}

class NoPrinter final : public ICertificatePrinter {
public:
    PrintOutcome print(QWidget&) override { return PrintOutcome::printed(u"test"_s); }
};

// Row n of the pool: "Problem n", offering n * 10 + 1 (right) to n * 10 + 4, an operation by n, operands n and 2.
ProblemPool operationPool()
{
    ProblemPool pool;
    for (int n = 0; n < poolRowCount; ++n) {
        PoolRow& row = pool[static_cast<std::size_t>(n)];
        row.text = "Problem " + std::to_string(n);
        row.choices = {n * 10 + 1, n * 10 + 2, n * 10 + 3, n * 10 + 4};
        // The remainders 0 to 3 become the operations 1 to 4: row 7 gives 4 (Division), row 12
        // gives 1 (Addition) and row 21 gives 2 (Subtraction).
        row.operation = static_cast<Operation>(n % 4 + 1);
        row.operandA = n;
        row.operandB = 2;
    }
    return pool;
}

// The question form with its flow, and the results form with its flow once the question form opens it.
struct Quiz final : IProgramWindows {
    // Members are built from the top down and destroyed from the bottom up: the store needs the
    // folder, the sink the store, the recorder the sink and both clocks. The flows come after the
    // forms they refer to, so they go first.
    QTemporaryDir folder;
    std::unique_ptr<HistoryStore> store =
        HistoryStore::openOwn(std::filesystem::path(folder.path().toStdString()) / "history.sqlite", 0);
    testing::StoreSink sink{*store};
    quorbel::testing::FakeClock clock;
    testing::FakeWallClock wallClock;
    SessionRecorder recorder{sink, clock, wallClock};

    SessionState state;
    ScriptedThenSeeded random;
    quorbel::testing::RecordingFeedbackSounds sounds;
    quorbel::testing::ScriptedDialogs dialogs;
    NoPrinter printer;
    QuestionForm questionForm;
    std::unique_ptr<QuestionFlow> questionFlow;
    std::unique_ptr<ResultsForm> resultsForm;
    std::unique_ptr<ResultsFlow> resultsFlow;
    bool ended = false;

    explicit Quiz(int problems)
    {
        // The state is filled before the question flow is made, as the flow is handed this very
        // object. Flags 1 and 4 select Addition and Division.
        state.problemPool = operationPool();
        state.settings = {2, 9, problems};
        state.problemsPerSession = problems;
        state.operationFlags[1] = 1;
        state.operationFlags[4] = 1;
        resetSessionCounters(state);
        state.sessionStartTime = clock.now();
        questionFlow = std::make_unique<QuestionFlow>(questionForm, services(), *this);
        questionForm.show();
    }

    ProgramServices services()
    {
        // Both flows get the same state, clock and recorder, so the results are recorded under the
        // session that the questions began.
        return {.state = state,
                .random = random,
                .sounds = sounds,
                .dialogs = dialogs,
                .clock = clock,
                .settingsFile = [] { return SettingsFileLocation("/nonexistent/ini"); },
                .recorder = recorder};
    }

    void load(int row, int rotation)
    {
        // Two draws, the row first and then the rotation, which shifts the choices to the left.
        // Row 7 with rotation 1 offers 72, 73, 74, 71, with the right answer at D; rotation 0
        // leaves it at A.
        random.script({pick(row, poolRowCount), pick(rotation, 4)});
        questionFlow->load();
        // Picks play nothing, as with the sound switched off.
        state.soundOn = false;
    }
    // NEXT QUESTION with a picture that draws nothing, on to `row`.
    void next(int row, int rotation)
    {
        // The order is that of the draws: two for the picture, then the row and the rotation. One
        // value too few or too many would shift the later ones and bring up another question.
        random.script({pick(2, 15), 0.99, pick(row, poolRowCount), pick(rotation, 4)});
        QTest::mouseClick(questionForm.nextQuestionButton(), Qt::LeftButton);
    }
    void wait(std::chrono::milliseconds ms) { clock.advance(ms); }
    void click(Answer position) { QTest::mouseClick(questionForm.answerButton(position), Qt::LeftButton); }
    void key(Qt::Key key) { QTest::keyClick(&questionForm, key); }

    void showStartForm() override {}
    void closeStartForm() override {}
    void showOperationForm() override {}
    void showAboutBox() override {}
    void showQuestionForm(QuestionFormOpening) override {}
    void closeQuestionForm() override {}
    void showResultsForm() override
    {
        // Null until the question flow asks for the results, so a test can check this pointer to
        // see that the session came to its end.
        resultsForm = std::make_unique<ResultsForm>();
        resultsFlow = std::make_unique<ResultsFlow>(*resultsForm, services(), *this, printer);
        resultsFlow->load();
        resultsForm->show();
    }
    void closeResultsForm() override {}
    void endProgram() override { ended = true; }
};

} // namespace

class QuizRecordingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Turns Qt's standard paths to test locations, away from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aPlayedSessionGivesItsRows();
    void aSessionLeftWithTheKeyEIsKeptAsLeft();
};

// The steady clock is moved by wait() and times the picks and the session; the wall clock is moved
// once, by 9 s. As the two disagree, the checks show which one each recorded value comes from.
void QuizRecordingTest::aPlayedSessionGivesItsRows()
{
    Quiz quiz(3);
    // Question 1: problem 7 with the right answer (71) at D; A first (72), then D by key.
    quiz.load(7, 1);
    quiz.wait(1200ms);
    quiz.click(Answer::A);
    quiz.wait(800ms);
    quiz.key(Qt::Key_D);
    quiz.wait(500ms);
    // Question 2: problem 12 (right answer at C), passed without a pick.
    quiz.next(12, 2);
    quiz.wait(3000ms);
    // Question 3: problem 21 (right answer at A), right at once.
    quiz.next(21, 0);
    quiz.wait(700ms);
    quiz.click(Answer::A);
    quiz.wait(100ms);
    quiz.wallClock.advance(9s);
    // The third NEXT QUESTION of three opens the results, so no values are scripted for it.
    QTest::mouseClick(quiz.questionForm.nextQuestionButton(), Qt::LeftButton);
    QVERIFY(quiz.resultsForm);
    // PRINT with a name, then no other session.
    quiz.dialogs.answerText(u"Ann"_s);
    quiz.dialogs.answerYesNo(false);
    QTest::mouseClick(quiz.resultsForm->printPanel(), Qt::LeftButton);
    QVERIFY(quiz.ended);

    const std::vector<SessionRecord> sessions = quiz.store->sessions();
    QCOMPARE(sessions.size(), 1u);
    const SessionRecord& session = sessions[0];
    QCOMPARE(session.outcome, SessionOutcome::Finished);
    QCOMPARE(session.name, "Ann");
    QCOMPARE(session.settings, (SessionSettings{2, 9, 3}));
    QVERIFY(session.operations.isSelected(Operation::Addition) && session.operations.isSelected(Operation::Division));
    QVERIFY(!session.operations.isSelected(Operation::Subtraction));
    QCOMPARE(session.questionCount, 3);
    // Just question 3 counts: question 1 was first answered wrong and question 2 had no pick. One
    // of three gives 33.33%.
    QCOMPARE(session.rightFirstTry, 1);
    QCOMPARE(session.percentage, "33.33%");
    QCOMPARE(session.grade, "F");
    // The waits added up: 1200 + 800 + 500 for question 1, 3000 for question 2, 700 + 100 for
    // question 3.
    QCOMPARE(session.elapsedMs, 6300);
    QCOMPARE(session.endedAt, std::optional<WallTimeMs>(session.startedAt + 9000));

    const std::vector<QuestionRecord> questions = quiz.store->questionsOf(session.uuid);
    QCOMPARE(questions.size(), 3u);
    // Times count from the start of the question: the picks at 1200 and 1200 + 800 = 2000 ms, the
    // next question at 2500 ms.
    const QuestionRecord first{1,
                               "Problem 7",
                               Operation::Division,
                               7,
                               2,
                               71,
                               {72, 73, 74, 71},
                               4,
                               {{1, 72, false, 1200}, {4, 71, true, 2000}},
                               2500,
                               false};
    QCOMPARE(questions[0], first);
    // Rotation 2 puts 121 third. With no pick made, the list is empty and the last field is true.
    const QuestionRecord second{2,    "Problem 12", Operation::Addition, 12, 2, 121, {123, 124, 121, 122}, 3, {},
                                3000, true};
    QCOMPARE(questions[1], second);
    QCOMPARE(questions[2].picks, (std::vector<PickRecord>{{1, 211, true, 700}}));
    QCOMPARE(questions[2].nextChosenMs, std::optional<std::int64_t>(800));
    // The row's own operation is recorded, though Subtraction was not selected for the session.
    QCOMPARE(questions[2].operation, Operation::Subtraction);
}

void QuizRecordingTest::aSessionLeftWithTheKeyEIsKeptAsLeft()
{
    // Ten questions are set and two are asked, so the session ends well before its results.
    Quiz quiz(10);
    quiz.load(5, 0);
    quiz.wait(900ms);
    quiz.key(Qt::Key_B);
    quiz.next(6, 0);
    quiz.wallClock.advance(30s);
    quiz.key(Qt::Key_E);
    QVERIFY(quiz.ended);

    const std::vector<SessionRecord> sessions = quiz.store->sessions();
    QCOMPARE(sessions.size(), 1u);
    QCOMPARE(sessions[0].outcome, SessionOutcome::Left);
    QCOMPARE(sessions[0].endedAt, std::optional<WallTimeMs>(sessions[0].startedAt + 30000));
    QCOMPARE(sessions[0].questionsRecorded, 2);
    const std::vector<QuestionRecord> questions = quiz.store->questionsOf(sessions[0].uuid);
    // Row 5 unrotated offers 51 to 54, so B is 52, which is wrong.
    QCOMPARE(questions[0].picks, (std::vector<PickRecord>{{2, 52, false, 900}}));
    // The session was left on this question, so it has no time for a next one.
    QVERIFY(!questions[1].nextChosenMs);
}

} // namespace quorbel::history

// Supplies main, which runs initTestCase first and then the other private slots as tests. The
// slots are found through the class's meta-object, so the moc output for this source has to be
// included as well.
QTEST_MAIN(quorbel::history::QuizRecordingTest)
#include "QuizRecordingTest.moc"

// The results form's behaviour: what it shows as it opens, the name, the printed page and where another session
// begins. Dialogs, the clock, the random source, the window hand-over and the printer are test doubles.

#include "FakeProgramWindows.h"
#include "RecordingPrinter.h"

#include "core/ClockSeededRandom.h"
#include "forms/controls/Panel3D.h"
#include "forms/drawing/Fonts.h"
#include "forms/windows/ResultsForm.h"
#include "results/ResultsFlow.h"
#include "session/SessionProblems.h"
#include "session/SessionState.h"

#include "FakeClock.h"
#include "RecordingFeedbackSounds.h"
#include "RecordingPractice.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <optional>

using namespace quorbel;
using namespace quorbel::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Checks a real results form and its flow from the calls, texts and pages that reach the doubles
// around them. A test that drives the form builds its own ResultsBench, puts the state where a
// finished session would leave it, and calls open, which shows the form and then loads the flow.
// Replies to dialogs are queued before the key or click that brings the dialogs up, in the order
// they will be asked. Afterwards the test reads the dialogs shown, the pages noted by the printer
// and the window calls. The two metatypes let print outcomes and icons stand as columns in the
// test tables.
Q_DECLARE_METATYPE(quorbel::PrintOutcome)
Q_DECLARE_METATYPE(quorbel::IDialogs::Icon)

namespace {

using Kind = ScriptedDialogs::Kind;

// Red 51, green 102, blue 153 for the form's background.
const std::vector<double> backgroundDraws{0.2, 0.4, 0.6};

// The results form, its behaviour and the doubles around it, for one test.
struct ResultsBench {
    // Members are built in the order they are declared and destroyed in reverse. The flow takes
    // the others as it is constructed, so it has to stay last.
    SessionState state;
    // Holds just the three draws for the background colour. A test that needs further random
    // values brings its own source, as aStartedSessionEndsOnTheResults does.
    ScriptedRandom random{backgroundDraws};
    ScriptedDialogs dialogs;
    FakeProgramWindows windows;
    FakeClock clock;
    ResultsForm form;
    // The constructor puts an event filter on the form's name panel, so the form must already
    // exist and be declared above.
    RecordingPrinter printer{form};
    RecordingFeedbackSounds sounds;
    RecordingPractice practice;
    ResultsFlow flow{form,
                     ProgramServices{.state = state,
                                     .random = random,
                                     .sounds = sounds,
                                     .dialogs = dialogs,
                                     .clock = clock,
                                     .practice = practice},
                     windows, printer};

    // The state as the question form leaves it after the last of `problems` questions.
    void finishSession(int problems, int correct, std::chrono::steady_clock::duration length)
    {
        state.problemsPerSession = problems;
        // The counter stands one past the last question: after 10 questions it is 11, and loading
        // the form is expected to bring it back to 10.
        state.questionNumber = problems + 1;
        state.correctFirstTry = correct;
        // The start is read before the clock moves on, so the time elapsed is exactly the length
        // asked for. Swapping these two lines would make it zero.
        state.sessionStartTime = clock.now();
        clock.advance(length);
    }

    // Opens the form as the program does: shown, then its load sequence.
    void open()
    {
        form.show();
        // Qt reports a focused widget only in an active window, so the tests that send keys or
        // move the focus need the activation to have arrived before they go on.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        flow.load();
    }

    // The texts in the order the dialogs came up, so that one comparison covers the number, the
    // wording and the sequence.
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (const auto& shown : dialogs.shown) {
            texts.append(shown.text);
        }
        return texts;
    }
};

// F2, PRINT and NEXT all lead to this same question, so its wording is held in one place. What a
// Yes does differs by route and is checked in the tests.
void expectAnotherSessionAsked(const ScriptedDialogs::Shown& shown)
{
    QCOMPARE(shown.kind, Kind::YesNo);
    QCOMPARE(shown.caption, u"Quorbel"_s);
    QCOMPARE(shown.text, u"Do you want to run another session?"_s);
}

// F2 asks in capitals under its own caption, while the PRINT panel asks in other words, so these
// two checks also tell which route a dialog came from.
void expectNameAskedByKey(const ScriptedDialogs::Shown& shown)
{
    QCOMPARE(shown.kind, Kind::Text);
    QCOMPARE(shown.caption, u"ENTER YOUR NAME"_s);
    QCOMPARE(shown.text, u"PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"_s);
    QCOMPARE(shown.defaultReply, QString());
}

// The default reply is compared with a null string, which Qt treats as equal to an empty one. The
// box must open without a suggested name.
void expectNameAskedByPanel(const ScriptedDialogs::Shown& shown)
{
    QCOMPARE(shown.kind, Kind::Text);
    QCOMPARE(shown.caption, u"Quorbel"_s);
    QCOMPARE(shown.text, u"Please enter your name"_s);
    QCOMPARE(shown.defaultReply, QString());
}

// An edit field that notes the keys it is given.
class KeyRecordingEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QList<int> keys;

protected:
    // The key is noted before the base class handles it, so a key that the edit field ignores
    // still shows up in the list.
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append(event->key());
        QLineEdit::keyPressEvent(event);
    }
};

// Keeps the two ways of giving no name apart: Cancel is no value at all, while OK on an empty box
// is a value holding an empty text.
std::optional<QString> reply(bool cancel, const QString& text)
{
    return cancel ? std::nullopt : std::optional(text);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. The two must be renamed together, and each row runs on a fresh bench.
class ResultsFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the substitutions are in place before any form is built.
    void initTestCase() { installFontSubstitutions(); }

    // As the form opens, the practice of a next session begins to be read, so that it is ready at NEXT; the question
    // form mixes it in as it builds that session.
    void loadBeginsReadingTheNextSessionsPractice()
    {
        ResultsBench bench;
        bench.finishSession(10, 7, std::chrono::seconds(60));
        bench.open();
        QCOMPARE(bench.practice.prepared, 1);
        // Mixing belongs to the building of the next session, and nobody has pressed NEXT here.
        QCOMPARE(bench.practice.mixed, 0);
    }

    void loadShowsTheResult_data()
    {
        QTest::addColumn<int>("problems");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("count");
        // 7 / 10 gives 70.00 and a C, and 192 seconds are 3 minutes and 12 seconds.
        QTest::newRow("7 of 10") << 10 << 7 << 192 << u"YOU MADE 70.00%, YOUR GRADE IS:"_s << u"C"_s
                                 << u"TOTAL TIME ELAPSED : 00:03:12"_s << u"TOTAL NUMBER OF QUESTION : 10"_s;
        // 2 / 3 is 66.666..., so this row pins the rounding to two decimals, up to 66.67. Together
        // with the row above it shows that the step from D to C lies somewhere above 66.67 and no
        // higher than 70.
        QTest::newRow("2 of 3") << 3 << 2 << 65 << u"YOU MADE 66.67%, YOUR GRADE IS:"_s << u"D"_s
                                << u"TOTAL TIME ELAPSED : 00:01:05"_s << u"TOTAL NUMBER OF QUESTION : 3"_s;
        QTest::newRow("0 of 1") << 1 << 0 << 4 << u"YOU MADE 0.00%, YOUR GRADE IS:"_s << u"F"_s
                                << u"TOTAL TIME ELAPSED : 00:00:04"_s << u"TOTAL NUMBER OF QUESTION : 1"_s;
        // The hours do not wrap at a day: 25 * 3600 + 3 * 60 + 10 is 90190 seconds and reads
        // 25:03:10. Fifty is also the longest session the form counts.
        QTest::newRow("50 of 50 in 25 hours")
            << 50 << 50 << (25 * 3600 + 3 * 60 + 10) << u"YOU MADE 100.00%, YOUR GRADE IS:"_s << u"A"_s
            << u"TOTAL TIME ELAPSED : 25:03:10"_s << u"TOTAL NUMBER OF QUESTION : 50"_s;
    }

    void loadShowsTheResult()
    {
        QFETCH(int, problems);
        QFETCH(int, correct);
        QFETCH(int, seconds);
        ResultsBench bench;
        bench.finishSession(problems, correct, std::chrono::seconds(seconds));
        bench.open();

        // QTEST compares with the current row's column of that name, which is why the text columns
        // are not fetched above.
        QTEST(bench.form.percentagePanel()->text(), "percentage");
        QTEST(bench.form.gradePanel()->text(), "grade");
        QTEST(bench.form.elapsedTimePanel()->text(), "elapsed");
        QTEST(bench.form.questionCountPanel()->text(), "count");
        // The blank after LEVEL is part of the expected caption.
        QCOMPARE(bench.form.headingPanel()->text(), u"Quorbel LEVEL "_s);
        QCOMPARE(bench.form.namePanel()->text(), QString());
        QVERIFY(bench.form.datePanel()->text().startsWith(u"TODAY'S DATE : "_s));
        QCOMPARE(bench.form.windowTitle(), u"Quorbel"_s);
        // The question counter is left at the number of questions.
        QCOMPARE(bench.state.questionNumber, problems);
        // With key preview on, the form sees a key before the focused control does.
        // keyF2WorksWhereverTheFocusIs checks the effect from inside an edit field.
        QVERIFY(bench.form.keyPreview());
        // Closing the question form is the only window call that loading makes. Later tests
        // therefore find this entry at the head of their lists.
        QCOMPARE(bench.windows.calls, QStringList{u"closeQuestionForm"_s});
        QCOMPARE(bench.form.backgroundColour(), QColor(51, 102, 153));
        // One draw for each colour channel, for example 0.2 * 255 = 51 for red. A further draw
        // during loading would fail here.
        QCOMPARE(bench.random.drawsTaken(), 3u);
        QVERIFY(bench.dialogs.shown.empty());
        QVERIFY(bench.printer.pages.empty());
        QVERIFY(bench.form.printPanel()->isVisible());
        QVERIFY(bench.form.nextPanel()->isVisible());
    }

    // The number of questions comes from the session's length, held to 1 .. 50, whatever the counter says.
    void totalIsTheSessionLength_data()
    {
        QTest::addColumn<int>("problemsPerSession");
        QTest::addColumn<int>("questionNumber");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("percentage");
        QTest::newRow("none in the settings") << 0 << 1 << 0 << 1 << u"YOU MADE 0.00%, YOUR GRADE IS:"_s;
        // A length of -7 is raised to 1, so one right answer makes 1 / 1, or 100.00%.
        QTest::newRow("negative in the settings") << -7 << 0 << 1 << 1 << u"YOU MADE 100.00%, YOUR GRADE IS:"_s;
        // A length of 120 is cut to 50, so 25 right answers make 50.00%.
        QTest::newRow("past the pool") << 120 << 51 << 25 << 50 << u"YOU MADE 50.00%, YOUR GRADE IS:"_s;
        // The three candidates give different results: 2 of the session's 8 is 25.00%, whereas the
        // counter's 3 would give 66.67%.
        QTest::newRow("counter out of step") << 8 << 3 << 2 << 8 << u"YOU MADE 25.00%, YOUR GRADE IS:"_s;
    }

    void totalIsTheSessionLength()
    {
        QFETCH(int, problemsPerSession);
        QFETCH(int, questionNumber);
        QFETCH(int, correct);
        QFETCH(int, total);
        ResultsBench bench;
        // The fields are set by hand because finishSession ties the counter to the length, and
        // these rows need the two to disagree. No start time is set, so the elapsed time is left
        // unchecked.
        bench.state.problemsPerSession = problemsPerSession;
        bench.state.questionNumber = questionNumber;
        bench.state.correctFirstTry = correct;
        bench.open();
        // The corrected total is also written back to the state, so the counter and the caption
        // agree.
        QCOMPARE(bench.state.questionNumber, total);
        QCOMPARE(bench.form.questionCountPanel()->text(), u"TOTAL NUMBER OF QUESTION : %1"_s.arg(total));
        QTEST(bench.form.percentagePanel()->text(), "percentage");
    }

    // Measured on the monotonic clock, a session across midnight shows its true length, and the date is the new
    // day's.
    void aSessionAcrossMidnight()
    {
        ResultsBench bench;
        bench.clock.setToday(std::chrono::year(2026) / 12 / 22);
        bench.finishSession(10, 9, 70s);
        // Only the calendar date changes here. The 70 seconds were already added to the monotonic
        // clock by finishSession, so the elapsed time must stay at 00:01:10.
        bench.clock.setToday(std::chrono::year(2026) / 12 / 23);
        bench.open();
        QCOMPARE(bench.form.elapsedTimePanel()->text(), u"TOTAL TIME ELAPSED : 00:01:10"_s);
        // The expected date is formatted through the same system locale, so this test holds under
        // any locale. The literal formats are pinned in dateInTheSystemsShortFormat.
        const QString date = QLocale::system().toString(QDate(2026, 12, 23), QLocale::ShortFormat);
        QCOMPARE(bench.form.datePanel()->text(), u"TODAY'S DATE : "_s + date);
    }

    // Run once per locale (see CMakeLists.txt): each run checks the row of the system's locale.
    void dateInTheSystemsShortFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caption");
        QTest::newRow("en_US") << u"en_US"_s << u"TODAY'S DATE : 12/22/26"_s;
        QTest::newRow("de_DE") << u"de_DE"_s << u"TODAY'S DATE : 22.12.26"_s;
    }

    void dateInTheSystemsShortFormat()
    {
        QFETCH(QString, locale);
        if (QLocale::system().name() != locale) {
            QSKIP("another locale's row");
        }
        ResultsBench bench;
        bench.clock.setToday(std::chrono::year(2026) / 12 / 22);
        bench.finishSession(10, 5, 1s);
        bench.open();
        QTEST(bench.form.datePanel()->text(), "caption");
    }

    // Guards the test above: under a locale without a row every row would be skipped, and the run
    // would pass without having checked a date.
    void systemLocaleHasARow()
    {
        QVERIFY2(QStringList({u"en_US"_s, u"de_DE"_s}).contains(QLocale::system().name()),
                 qPrintable(QLocale::system().name()));
    }

    void centredOnTheScreen()
    {
        ResultsBench bench;
        bench.finishSession(10, 5, 1s);
        // Starts from the corner, so that a centred position has to come from loading and not from
        // where the window system happened to put the form.
        bench.form.move(0, 0);
        bench.open();
        const QRect screen = bench.form.screen()->geometry();
        const QRect outer = bench.form.frameGeometry();
        // QRect::center() works in whole pixels and drops the half of an even width: a width of
        // 800 starting at 0 has its centre at 399. One pixel of difference is therefore allowed.
        QVERIFY2(std::abs(outer.center().x() - screen.center().x()) <= 1, qPrintable(u"%1"_s.arg(outer.x())));
        QVERIFY2(std::abs(outer.center().y() - screen.center().y()) <= 1, qPrintable(u"%1"_s.arg(outer.y())));
    }

    // The whole road from a session's start to its results, with the session's own start.
    void aStartedSessionEndsOnTheResults()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::filesystem::path settings = folder.filePath(u"ini"_s).toStdString();
        // Binary mode keeps the line ending exactly as written. The stream is a temporary, closed
        // at the end of this statement, so the file is complete before startSession reads it.
        std::ofstream(settings, std::ios::binary) << "1,9,10\r\n";
        ResultsBench bench;
        bench.state.operationFlags[static_cast<int>(Operation::Addition)] = 1;
        // A source of its own, because building the problems needs draws, and the bench's three
        // are kept for the background that loading paints.
        ClockSeededRandom sessionRandom(7);
        // Comes before the counters are set below, since starting a session sets up the state
        // afresh. The session start it takes from the bench clock is what the elapsed time is
        // measured from.
        startSession(bench.state, sessionRandom, bench.clock, settings);
        // Ten questions, eight right at the first pick, in four minutes and two seconds.
        bench.state.correctFirstTry = 8;
        bench.state.questionNumber = 11;
        bench.clock.advance(4min + 2s);
        bench.open();
        QCOMPARE(bench.form.percentagePanel()->text(), u"YOU MADE 80.00%, YOUR GRADE IS:"_s);
        QCOMPARE(bench.form.gradePanel()->text(), u"B"_s);
        QCOMPARE(bench.form.elapsedTimePanel()->text(), u"TOTAL TIME ELAPSED : 00:04:02"_s);
        QCOMPARE(bench.form.questionCountPanel()->text(), u"TOTAL NUMBER OF QUESTION : 10"_s);
        QCOMPARE(bench.state.questionNumber, 10);

        // NEXT and Yes: a new session with the same operations and settings.
        bench.dialogs.answerYesNo(true);
        bench.form.nextPanel()->click();
        // The window double only records the call, so no new session is built here. These checks
        // show that the flow leaves the length and the chosen operations in place for the next
        // one.
        QCOMPARE(bench.state.problemsPerSession, 10);
        QVERIFY(bench.state.operationFlags.isSelected(Operation::Addition));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(bench.windows.calls, (QStringList{u"closeQuestionForm"_s, u"showQuestionForm(next session)"_s}));
    }

    void keyF2WithANamePrintsOnceThenReturnsToTheStartForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name") << u"Alexandra"_s;
        // Leading, doubled and trailing blanks and mixed case must all survive, so trimming or
        // tidying the name would fail this row.
        QTest::newRow("kept exactly as typed") << u"  ann  LEE "_s;
    }

    void keyF2WithANamePrintsOnceThenReturnsToTheStartForm()
    {
        QFETCH(QString, name);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        // The key click below runs the whole exchange before it returns, so both replies have to
        // be waiting by then: first the name, then the answer about another session.
        bench.dialogs.answerText(name);
        bench.dialogs.answerYesNo(true);
        QTest::keyClick(&bench.form, Qt::Key_F2);

        // The recording printer reports a plain printed outcome unless told otherwise, and that
        // brings up no message. Only the name and the closing question are left.
        QCOMPARE(bench.dialogs.shown.size(), 2u);
        expectNameAskedByKey(bench.dialogs.shown.at(0));
        expectAnotherSessionAsked(bench.dialogs.shown.at(1));
        QCOMPARE(bench.printer.pages.size(), 1u);
        const RecordingPrinter::Page& page = bench.printer.pages.front();
        QVERIFY(page.isTheResultsForm);
        QCOMPARE(page.name, name);
        // On the screen before the page was printed: the name in, the command panels gone.
        QCOMPARE(page.nameOnScreen, name);
        QVERIFY(!page.printPanelShown);
        QVERIFY(!page.nextPanelShown);
        QCOMPARE(bench.form.namePanel()->text(), name);
        QVERIFY(bench.form.printPanel()->isHidden());
        QVERIFY(bench.form.nextPanel()->isHidden());
        // After F2, Yes leads to the start form. After the PRINT panel it leads straight to the
        // next session's questions, as printPanelWithoutANamePrintsAndStartsANewSessionAtOnce
        // shows.
        QCOMPARE(bench.windows.calls, (QStringList{u"closeQuestionForm"_s, u"showStartForm"_s}));
    }

    void keyF2AndNoEnds()
    {
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        bench.dialogs.answerText(u"Sam"_s);
        bench.dialogs.answerYesNo(false);
        QTest::keyClick(&bench.form, Qt::Key_F2);
        QCOMPARE(bench.printer.pages.size(), 1u);
        QCOMPARE(bench.windows.calls, (QStringList{u"closeQuestionForm"_s, u"endProgram"_s}));
    }

    void keyF2WithoutANameChangesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Cancel") << true << QString();
        QTest::newRow("OK on an empty box") << false << QString();
    }

    void keyF2WithoutANameChangesNothing()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        bench.dialogs.answerText(reply(cancel, typed));
        QTest::keyClick(&bench.form, Qt::Key_F2);

        // One dialog only: without a name F2 stops at once, so the question about another session
        // is not asked either.
        QCOMPARE(bench.dialogs.shown.size(), 1u);
        expectNameAskedByKey(bench.dialogs.shown.at(0));
        QVERIFY(bench.printer.pages.empty());
        QCOMPARE(bench.form.namePanel()->text(), QString());
        QVERIFY(bench.form.printPanel()->isVisible());
        QVERIFY(bench.form.nextPanel()->isVisible());
        QCOMPARE(bench.windows.calls, QStringList{u"closeQuestionForm"_s});
    }

    void keyF2WorksWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("no control focused") << u"window"_s;
        QTest::newRow("pressed over a panel") << u"panel"_s;
        QTest::newRow("an edit field focused") << u"edit field"_s;
        QTest::newRow("with Shift held") << u"shift"_s;
    }

    void keyF2WorksWhereverTheFocusIs()
    {
        QFETCH(QString, target);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        // A control that takes the focus and ignores F2, as any control the window gains might.
        auto* edit = new KeyRecordingEdit(bench.form.clientArea());
        // A child added to a window that is already visible stays hidden until it is shown, and a
        // hidden field could not take the focus. The client area owns the field and deletes it.
        edit->show();
        QWidget* receiver = &bench.form;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (target == u"panel") {
            // The key is sent straight to the panel without giving it the focus.
            receiver = bench.form.gradePanel();
        } else if (target == u"edit field") {
            edit->setFocus();
            // The focus may arrive only after some events have been handled, so the check is
            // retried for a while instead of being made once.
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            receiver = edit;
        } else if (target == u"shift") {
            modifiers = Qt::ShiftModifier;
        }
        // Cancelling ends the exchange after the first dialog, so no second reply has to be
        // queued.
        bench.dialogs.answerText(std::nullopt);
        QTest::keyClick(receiver, Qt::Key_F2, modifiers);
        QCOMPARE(bench.dialogs.shown.size(), 1u);
        expectNameAskedByKey(bench.dialogs.shown.at(0));
        // The form keeps the key: the control never sees it.
        QVERIFY(edit->keys.isEmpty());
    }

    void otherKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F1") << int(Qt::Key_F1);
        QTest::newRow("F3") << int(Qt::Key_F3);
        QTest::newRow("P") << int(Qt::Key_P);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void otherKeysDoNothing()
    {
        QFETCH(int, key);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        QTest::keyClick(&bench.form, static_cast<Qt::Key>(key));
        QVERIFY(bench.dialogs.shown.empty());
        QVERIFY(bench.printer.pages.empty());
    }

    void printPanelWithoutANamePrintsAndStartsANewSessionAtOnce()
    {
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        // Unlike with F2, cancelling the name here does not stop the print: the page goes out with
        // an empty name.
        bench.dialogs.answerText(std::nullopt);
        bench.dialogs.answerYesNo(true);
        QTest::mouseClick(bench.form.printPanel(), Qt::LeftButton);

        QCOMPARE(bench.dialogs.shown.size(), 2u);
        expectNameAskedByPanel(bench.dialogs.shown.at(0));
        expectAnotherSessionAsked(bench.dialogs.shown.at(1));
        QCOMPARE(bench.printer.pages.size(), 1u);
        const RecordingPrinter::Page& page = bench.printer.pages.front();
        QCOMPARE(page.name, QString());
        // The printer's note starts as "(never painted)", so an empty text also proves that the
        // panel was painted before the page was made.
        QCOMPARE(page.nameOnScreen, QString());
        QVERIFY(!page.printPanelShown);
        QVERIFY(!page.nextPanelShown);
        QCOMPARE(bench.windows.calls, (QStringList{u"closeQuestionForm"_s, u"showQuestionForm(next session)"_s}));
    }

    void printPanelWithANameThenNoEnds()
    {
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        bench.dialogs.answerText(u"Sam Okafor"_s);
        bench.dialogs.answerYesNo(false);
        QTest::mouseClick(bench.form.printPanel(), Qt::LeftButton);

        QCOMPARE(bench.printer.pages.size(), 1u);
        QCOMPARE(bench.printer.pages.front().name, u"Sam Okafor"_s);
        QCOMPARE(bench.printer.pages.front().nameOnScreen, u"Sam Okafor"_s);
        QCOMPARE(bench.windows.calls, (QStringList{u"closeQuestionForm"_s, u"endProgram"_s}));
    }

    void nextPanelAsksWithoutPrinting_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Yes") << true << QStringList{u"closeQuestionForm"_s, u"showQuestionForm(next session)"_s};
        QTest::newRow("No") << false << QStringList{u"closeQuestionForm"_s, u"endProgram"_s};
    }

    void nextPanelAsksWithoutPrinting()
    {
        QFETCH(bool, yes);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        bench.dialogs.answerYesNo(yes);
        QTest::mouseClick(bench.form.nextPanel(), Qt::LeftButton);

        QCOMPARE(bench.dialogs.shown.size(), 1u);
        expectAnotherSessionAsked(bench.dialogs.shown.at(0));
        QVERIFY(bench.printer.pages.empty());
        QTEST(bench.windows.calls, "calls");
        // The command panels are hidden for the printed page, and without a print they stay.
        QVERIFY(bench.form.printPanel()->isVisible());
    }

    // After a print the command panels stay hidden and F2 still prints.
    void keyF2StillWorksAfterPrinting()
    {
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        bench.dialogs.answerText(u"First"_s);
        bench.dialogs.answerYesNo(true);
        QTest::mouseClick(bench.form.printPanel(), Qt::LeftButton);
        // The first round has used up its replies, so the second gets its own. The bench's form is
        // still open although Yes was answered, because the window double only notes the call.
        bench.dialogs.answerText(u"Second"_s);
        bench.dialogs.answerYesNo(false);
        QTest::keyClick(&bench.form, Qt::Key_F2);

        QCOMPARE(bench.printer.pages.size(), 2u);
        QCOMPARE(bench.printer.pages.at(1).name, u"Second"_s);
        QVERIFY(!bench.printer.pages.at(1).printPanelShown);
        QCOMPARE(bench.windows.calls,
                 (QStringList{u"closeQuestionForm"_s, u"showQuestionForm(next session)"_s, u"endProgram"_s}));
    }

    void howPrintingWentIsTold_data()
    {
        QTest::addColumn<PrintOutcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<IDialogs::Icon>("icon");
        // An empty message stands for no report at all. The icon in this row is then not compared.
        QTest::newRow("printed") << PrintOutcome::printed(u"PDF"_s) << QString() << IDialogs::Icon::None;
        QTest::newRow("saved as PDF") << PrintOutcome::savedAsPdf(
                                             u"/home/ann/Documents/Quorbel certificate 2026-12-22 1.pdf"_s)
                                      << u"No printer is set up, so the certificate has been saved as a PDF file:\n"
                                         "/home/ann/Documents/Quorbel certificate 2026-12-22 1.pdf"_s
                                      << IDialogs::Icon::Information;
        // A reason given with the outcome takes the place of the opening "No printer is set up",
        // and the rest of the sentence stays the same.
        QTest::newRow("saved as PDF, not printed for a reason")
            << PrintOutcome::savedAsPdf(u"/home/ann/Documents/Quorbel certificate 2026-12-22 1.pdf"_s,
                                        u"The printer PDF does not accept jobs (Out of paper)"_s)
            << u"The printer PDF does not accept jobs (Out of paper), so the certificate has been saved as a PDF "
               "file:\n/home/ann/Documents/Quorbel certificate 2026-12-22 1.pdf"_s
            << IDialogs::Icon::Information;
        QTest::newRow("failed") << PrintOutcome::failed(u"The printer PDF could not print the page."_s)
                                << u"The certificate could not be printed.\n"
                                   "The printer PDF could not print the page."_s
                                << IDialogs::Icon::Warning;
    }

    void howPrintingWentIsTold()
    {
        QFETCH(PrintOutcome, outcome);
        QFETCH(QString, message);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        // The double hands back whatever outcome it holds when it is asked to print, so it must be
        // set before the key.
        bench.printer.outcome = outcome;
        bench.dialogs.answerText(u"Ann"_s);
        bench.dialogs.answerYesNo(false);
        QTest::keyClick(&bench.form, Qt::Key_F2);

        // The name, the report if any, then the question.
        const QStringList expected = message.isEmpty() ? QStringList{u"PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"_s,
                                                                     u"Do you want to run another session?"_s}
                                                       : QStringList{u"PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"_s,
                                                                     message, u"Do you want to run another session?"_s};
        QCOMPARE(bench.dialogTexts(), expected);
        if (!message.isEmpty()) {
            // The report sits at index 1, between the request for the name and the closing
            // question, so the user learns how the print went before deciding to go on.
            const auto& report = bench.dialogs.shown.at(1);
            QCOMPARE(report.kind, Kind::Message);
            QCOMPARE(report.caption, u"Quorbel"_s);
            QTEST(report.icon, "icon");
        }
    }

    // A screen reader finds PRINT and NEXT as buttons it can press, and pressing them does what a click does.
    void commandPanelsArePressableButtons_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("firstQuestion");
        QTest::newRow("PRINT") << u"Panel3D3"_s << u"Please enter your name"_s;
        QTest::newRow("NEXT") << u"Panel3D1"_s << u"Do you want to run another session?"_s;
    }

    void commandPanelsArePressableButtons()
    {
        QFETCH(QString, panel);
        ResultsBench bench;
        bench.finishSession(10, 7, 60s);
        bench.open();
        // Found by object name, so renaming either panel on the form breaks this lookup even
        // though the accessors would still compile.
        auto* control = bench.form.findChild<Panel3D*>(panel);
        QVERIFY(control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), control->text());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // Both replies are queued for both rows. NEXT does not ask for a name, so in its row the
        // first one is left over.
        bench.dialogs.answerText(std::nullopt);
        bench.dialogs.answerYesNo(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Checked before front() is called, which must not be used on an empty list.
        QVERIFY(!bench.dialogs.shown.empty());
        QTEST(bench.dialogs.shown.front().text, "firstQuestion");
        QCOMPARE(bench.windows.calls.last(), u"endProgram"_s);
    }
};

// Supplies a main with a QApplication, which the widgets need. The class is declared in this
// source file, so its generated moc code has to be included below it.
QTEST_MAIN(ResultsFlowTest)
#include "ResultsFlowTest.moc"

// The operation form's timer, NEXT and RE-INITIAL, on a form of its own with the window hand-over recorded and the
// settings file in a folder of the test's own.

#include "FakeClock.h"
#include "RecordingFeedbackSounds.h"
#include "RecordingPractice.h"
#include "RecordingWindows.h"
#include "ScriptedDialogs.h"
#include "WindowPlace.h"

#include "app/OperationFormFlow.h"
#include "core/ClockSeededRandom.h"
#include "forms/controls/CheckBox3D.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/Fonts.h"
#include "forms/windows/OperationForm.h"
#include "session/SessionState.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace quorbel;
using namespace quorbel::testing;
using namespace std::chrono_literals;

namespace {

using Flags = QList<int>;

// QCOMPARE matches the text exactly, so the two spaces after the full stop belong to the expected
// wording.
const QString emptySelectionText = QStringLiteral("You did not select any option.  Select one by point and click on "
                                                  "the white square box in front of desired option.");

// The scripted dialogs, with the clock moving on while a message is read.
class SlowReader final : public IDialogs {
public:
    // Both objects are held by reference and must outlive the reader, so the fixture declares them
    // ahead of it.
    SlowReader(ScriptedDialogs& dialogs, FakeClock& clock) : dialogs_(dialogs), clock_(clock) {}

    void showMessage(const QString& caption, const QString& text, Icon icon) override
    {
        // The message is recorded first and the clock then moves on 30 seconds. A session start
        // time taken before the message would therefore lag 30 seconds behind clock.now(), and the
        // tests that compare the two would fail. The two asking methods below pass straight
        // through and leave the clock alone.
        dialogs_.showMessage(caption, text, icon);
        clock_.advance(30s);
    }
    bool askYesNo(const QString& caption, const QString& text) override { return dialogs_.askYesNo(caption, text); }
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& reply) override
    {
        return dialogs_.askText(caption, prompt, reply);
    }

private:
    ScriptedDialogs& dialogs_;
    FakeClock& clock_;
};

// Reads in binary so that the line end "\r\n" is compared byte for byte. A file that can't be
// opened gives an empty string, the same as an empty file, so a test for absence has to use
// std::filesystem::exists instead.
std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Members are built in the order they are declared, and later ones use earlier ones: settingsFile
// needs the folder's path, reader needs dialogs and clock, and flow takes nearly all the rest.
// Keep flow last, which also makes it the first to be destroyed. The lambda handed to flow
// captures this, so a fixture has to stay where it was built.
struct Fixture {
    QTemporaryDir folder;
    OperationForm form;
    SessionState state;
    ClockSeededRandom random{20260101};
    ScriptedDialogs dialogs;
    FakeClock clock;
    SlowReader reader{dialogs, clock};
    RecordingWindows windows;
    // Given one path, the location reads and saves in the same place; a test that needs the two
    // apart passes two paths. Nothing is created on disk here, so a test starts without a settings
    // file unless it writes one.
    SettingsFileLocation settingsFile{std::filesystem::path(folder.path().toStdString()) / "ini"};
    RecordingFeedbackSounds sounds;
    // The settingsFile callback returns the member as it stands when called, which lets a test put
    // another location in f.settingsFile after the fixture is built and before the flow asks for
    // it.
    OperationFormFlow flow{form,
                           ProgramServices{.state = state,
                                           .random = random,
                                           .sounds = sounds,
                                           .dialogs = reader,
                                           .clock = clock,
                                           .settingsFile = [this] { return settingsFile; }},
                           windows};

    std::filesystem::path inFolder(const std::string& name) const
    {
        return std::filesystem::path(folder.path().toStdString()) / name;
    }
    // Binary mode keeps "\r\n" as written on every platform. The stream is a temporary, so it is
    // flushed and closed at the end of the statement and the flow can read the full line straight
    // afterwards.
    void writeSettings(const std::string& line) const
    {
        std::ofstream(settingsFile.readFrom, std::ios::binary) << line;
    }
    // Sets all four boxes, not just the listed ones: tick({Subtraction, Division}) also clears
    // Addition and Multiplication, and tick({}) clears the lot. The session flags are not touched
    // here; they follow through the form's timer or through NEXT.
    void tick(std::initializer_list<Operation> ticked)
    {
        for (const Operation op :
             {Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division})
            form.operationBox(op)->setChecked(std::find(ticked.begin(), ticked.end(), op) != ticked.end());
    }
    // The flags are indexed from 1, so element 0 is left out. The list runs addition, subtraction,
    // multiplication, division; subtraction with division reads {0, 1, 0, 1}.
    Flags flags() const
    {
        return {state.operationFlags[1], state.operationFlags[2], state.operationFlags[3], state.operationFlags[4]};
    }
    // The click is delivered to the button directly and handled before the call returns, so a test
    // can check the outcome on its next line, even on a form that was never shown.
    void clickNext() { QTest::mouseClick(form.nextButton(), Qt::LeftButton); }
    void clickReinitial() { QTest::mouseClick(form.reinitialButton(), Qt::LeftButton); }
};

} // namespace

// Each test builds a Fixture of its own, so no state, recorded call or settings file carries over
// from one to the next. Qt Test runs a slot once for every row of the slot of the same name ending
// in _data.
class OperationFormFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the substitutions are in place before a
    // form is created.
    void initTestCase() { installFontSubstitutions(); }

    void loadSetsTheCaptionAndCentresTheForm()
    {
        Fixture f;
        // A different caption is set first, so that the comparison below proves load() wrote the
        // title rather than the form already having it.
        f.form.setWindowTitle(QStringLiteral("design caption"));
        f.flow.load();
        f.form.show();
        // The frame's geometry is dependable only once the window is on screen, and the window
        // system may still move it after that, which is why the position is compared with retries.
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Quorbel"));
        QTRY_COMPARE(f.form.frameGeometry().topLeft(), centredFramePosition(f.form));
    }

    void timerKeepsTheFlagsEqualToTheBoxes_data()
    {
        // The column names and types must match the QFETCH calls in the test, or the fetch aborts
        // it.
        QTest::addColumn<QList<Operation>>("ticked");
        QTest::addColumn<Flags>("flags");
        QTest::newRow("as created") << QList<Operation>{Operation::Addition} << Flags{1, 0, 0, 0};
        QTest::newRow("subtraction and division")
            << QList<Operation>{Operation::Subtraction, Operation::Division} << Flags{0, 1, 0, 1};
        QTest::newRow("multiplication") << QList<Operation>{Operation::Multiplication} << Flags{0, 0, 1, 0};
        QTest::newRow("none") << QList<Operation>{} << Flags{0, 0, 0, 0};
    }
    void timerKeepsTheFlagsEqualToTheBoxes()
    {
        QFETCH(QList<Operation>, ticked);
        QFETCH(Flags, flags);
        Fixture f;
        f.flow.load();
        // Start from {0, 0, 1, 0}, which differs from what the addition, subtraction with
        // division, and empty rows expect. Those rows pass only if the timer both sets and clears
        // flags.
        for (int op = 1; op <= 4; ++op)
            f.state.operationFlags[op] = (op == 3) ? 1 : 0;
        for (const Operation op :
             {Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division})
            f.form.operationBox(op)->setChecked(ticked.contains(op));
        QCOMPARE(f.form.flagsTimer()->interval(), 200);
        // The retrying comparison runs the event loop, without which the timer can't fire. Its
        // 2000 ms leave room for about ten ticks of 200 ms.
        QTRY_COMPARE_WITH_TIMEOUT(f.flags(), flags, 2000);
    }

    // "showQuestionForm": on the session started, which the question form begins with the sound on (tests/quiz).
    void nextStartsTheSessionOnTheQuestionForm()
    {
        Fixture f;
        // The line holds the smallest number, the largest number and the number of problems, so 3
        // is what problemsPerSession must show below.
        f.writeSettings("2,9,3\r\n");
        f.flow.load();
        f.form.show();
        f.clickNext();
        QVERIFY(!f.form.isVisible());
        // The timer has to stop with the hand-over, or it would go on copying boxes of a hidden
        // form into the flags during the session.
        QVERIFY(!f.form.flagsTimer()->isActive());
        QCOMPARE(f.windows.calls, QStringList({"showQuestionForm"}));
        QCOMPARE(f.state.problemsPerSession, 3);
        QCOMPARE(f.state.questionNumber, 1);
        QVERIFY(f.state.sessionStartTime == f.clock.now());
        QVERIFY(f.dialogs.shown.empty());
        // A readable settings file is used as it is; NEXT does not write it back.
        QCOMPARE(contentOf(f.settingsFile.readFrom), std::string("2,9,3\r\n"));
    }

    // Practice begins to be read as the form opens; NEXT mixes what was read into the problems just built, and the
    // session's start time is taken after the mixing.
    void practiceIsReadAsTheFormOpensAndMixedInAtNext()
    {
        Fixture f;
        f.writeSettings("2,9,50\r\n");
        RecordingPractice practice;
        // Mixing takes two seconds on the fake clock, so a start time taken before it would be two
        // seconds behind now() and fail the last check.
        practice.whileMixing = [&f] { f.clock.advance(2s); };
        // The fixture's own flow was built without practice, so this test makes a second form and
        // flow on the same state, clock and windows. The fixture's flow is never loaded here. The
        // practice object is declared before the flow that uses it and so outlives it.
        OperationForm form;
        OperationFormFlow flow(form,
                               ProgramServices{.state = f.state,
                                               .random = f.random,
                                               .sounds = f.sounds,
                                               .dialogs = f.reader,
                                               .clock = f.clock,
                                               .settingsFile = [&f] { return f.settingsFile; },
                                               .practice = practice},
                               f.windows);
        flow.load();
        // Loading prepares the practice once and mixes nothing, since there is no problem pool to
        // mix into until NEXT.
        QCOMPARE(practice.prepared, 1);
        QCOMPARE(practice.mixed, 0);
        form.show();
        QTest::mouseClick(form.nextButton(), Qt::LeftButton);
        QCOMPARE(f.windows.calls, QStringList({"showQuestionForm"}));
        QCOMPARE(practice.mixed, 1);
        QVERIFY(practice.poolBuiltWhenMixed);
        QCOMPARE(f.state.problemPool[0].text, std::string(RecordingPractice::practisedText));
        QVERIFY(f.state.sessionStartTime == f.clock.now());
    }

    // The generator must find the flags as the boxes are, also before the timer's first tick.
    void nextBeforeTheFirstTickUsesTheBoxesAsTheyAre()
    {
        Fixture f;
        f.flow.load();
        // No event loop runs between ticking and clicking, so the timer can't have copied the
        // boxes. The flags checked below can only have been brought up to date by NEXT itself.
        f.tick({Operation::Subtraction, Operation::Division});
        f.clickNext();
        QCOMPARE(f.flags(), Flags({0, 1, 0, 1}));
        QCOMPARE(f.windows.calls.first(), QStringLiteral("showQuestionForm"));
    }

    void nextWithoutATickedBoxRefuses()
    {
        Fixture f;
        f.flow.load();
        f.form.show();
        f.tick({});
        f.clickNext();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        const ScriptedDialogs::Shown& refusal = f.dialogs.shown.front();
        QCOMPARE(refusal.kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(refusal.caption, QStringLiteral("Quorbel"));
        QCOMPARE(refusal.text, emptySelectionText);
        // The refusal carries no icon, unlike the messages about settings, which are warnings.
        QCOMPARE(refusal.icon, IDialogs::Icon::None);
        // The form stays as it was, and no session was built: the settings file was not even read.
        QVERIFY(f.form.isVisible());
        QVERIFY(f.windows.calls.isEmpty());
        QCOMPARE(f.state.questionNumber, 0);
        // NEXT writes a new settings file when it finds none, so its absence here shows that the
        // refusal comes before the settings are looked at.
        QVERIFY(!std::filesystem::exists(f.settingsFile.readFrom));
        // From now on the timer runs as fast as it can.
        QVERIFY(f.form.flagsTimer()->isActive());
        QCOMPARE(f.form.flagsTimer()->interval(), 1);

        // A refusal is not final: once a box is ticked the timer brings the flags into line and
        // the same form starts the session.
        f.tick({Operation::Multiplication});
        QTRY_COMPARE_WITH_TIMEOUT(f.flags(), Flags({0, 0, 1, 0}), 1000);
        f.clickNext();
        QCOMPARE(f.windows.calls, QStringList({"showQuestionForm"}));
    }

    void aMissingSettingsFileIsReplacedWithoutAWord()
    {
        Fixture f;
        f.flow.load();
        f.clickNext();
        QVERIFY(f.dialogs.shown.empty());
        // The starting settings are numbers 1 to 9 and 50 problems, saved in the same format that
        // is read.
        QCOMPARE(contentOf(f.settingsFile.readFrom), std::string("1,9,50\r\n"));
        QCOMPARE(f.state.problemsPerSession, 50);
    }

    void startingSettingsThatCannotBeSavedAreReportedOnce()
    {
        Fixture f;
        // A file where the settings file's folder should be: nothing can be read or saved there.
        std::ofstream(f.inFolder("not-a-folder")) << "x";
        // The parent of "ini" is an ordinary file, so reading and saving both fail. One message
        // still has to cover the two, as the count below checks.
        f.settingsFile = SettingsFileLocation{f.inFolder("not-a-folder") / "ini"};
        f.flow.load();
        f.clickNext();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        const ScriptedDialogs::Shown& report = f.dialogs.shown.front();
        QCOMPARE(report.caption, QStringLiteral("Quorbel"));
        QCOMPARE(report.icon, IDialogs::Icon::Warning);
        QVERIFY2(report.text.contains(QFile::decodeName(f.settingsFile.saveTo.c_str())), qPrintable(report.text));
        // This is the system's own wording for a path that runs through something other than a
        // folder, so the reason for the failure reaches the user.
        QVERIFY2(report.text.contains(QStringLiteral("Not a directory")), qPrintable(report.text));
        // The session still starts, on the starting numbers, and reading the message does not count.
        QCOMPARE(f.windows.calls, QStringList({"showQuestionForm"}));
        QCOMPARE(f.state.problemsPerSession, 50);
        // Reading the report moved the clock on 30 seconds, so equality holds only if the start
        // time is taken after the message.
        QVERIFY(f.state.sessionStartTime == f.clock.now());
    }

    void rangesHoldingZeroAreKept_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("operation");
        // The operation travels as an int column and is cast back in the test.
        QTest::newRow("0 to 9, addition") << "0,9,20\r\n" << int(Operation::Addition);
        QTest::newRow("-5 to 5, subtraction") << "-5,5,20\r\n" << int(Operation::Subtraction);
        // Zero can't be a divisor, but 1 to 9 remain, so division keeps this range. The next row
        // has zero alone, which still suits multiplication.
        QTest::newRow("0 to 9, division") << "0,9,20\r\n" << int(Operation::Division);
        QTest::newRow("0 alone, multiplication") << "0,0,20\r\n" << int(Operation::Multiplication);
    }
    void rangesHoldingZeroAreKept()
    {
        QFETCH(QString, line);
        QFETCH(int, operation);
        Fixture f;
        f.writeSettings(line.toStdString());
        f.flow.load();
        f.tick({static_cast<Operation>(operation)});
        f.clickNext();
        QVERIFY(f.dialogs.shown.empty());
        // Neither a message nor a rewritten file is acceptable here: the line must survive
        // unchanged and its 20 problems must be used.
        QCOMPARE(QString::fromStdString(contentOf(f.settingsFile.readFrom)), line);
        QCOMPARE(f.state.problemsPerSession, 20);
        QCOMPARE(f.windows.calls, QStringList({"showQuestionForm"}));
    }

    void aRangeWithNothingToDivideByIsToldAndKept()
    {
        Fixture f;
        // With zero as the sole number there is no divisor at all, so ticking Division makes the
        // range unusable even though Addition could work with it.
        f.writeSettings("0,0,20\r\n");
        f.flow.load();
        f.tick({Operation::Addition, Operation::Division});
        f.clickNext();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        const ScriptedDialogs::Shown& report = f.dialogs.shown.front();
        QCOMPARE(report.caption, QStringLiteral("Quorbel"));
        QCOMPARE(report.icon, IDialogs::Icon::Warning);
        QVERIFY2(report.text.contains(QFile::decodeName(f.settingsFile.readFrom.c_str())), qPrintable(report.text));
        QVERIFY2(report.text.contains(QStringLiteral("Division")), qPrintable(report.text));
        // The replacement range applies to this session alone; the file keeps what the user wrote.
        QCOMPARE(contentOf(f.settingsFile.readFrom), std::string("0,0,20\r\n"));
        // The session starts on 1 to 9 with the file's 20 problems, timed from the end of the message.
        QCOMPARE(f.windows.calls, QStringList({"showQuestionForm"}));
        QCOMPARE(f.state.problemsPerSession, 20);
        QVERIFY(f.state.sessionStartTime == f.clock.now());
        // The limits are those of sums from 1 to 9: 1 + 1 = 2 and 9 + 9 = 18. An addition still
        // built from the file's range would be 0 + 0 = 0 and fail the lower one.
        for (const PoolRow& row : f.state.problemPool)
            QVERIFY2(row.correctAnswer() >= 2 && row.correctAnswer() <= 18, row.text.c_str());
    }

    void reinitialSavesTheRepliesHeldToTheirLimits_data()
    {
        QTest::addColumn<QStringList>("replies"); // "<cancel>" stands for Cancel
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("problems");
        // Replies come in the order asked, largest, smallest, problems, while the file puts the
        // smallest first. Here 1000 is lowered to 999 and 1 is raised to 2, giving "2,999,50".
        QTest::newRow("largest above 999") << QStringList{"1000", "1", "50"} << "2,999,50\r\n" << 50;
        // The smallest number may not exceed the largest just chosen, so 30 becomes 20 and the
        // range is the single number 20.
        QTest::newRow("smallest above largest") << QStringList{"20", "30", "7"} << "20,20,7\r\n" << 7;
        // A fraction is cut, not rounded: 12.9 becomes 12. Zero as the smallest is raised to 2,
        // whereas zero problems becomes 50 and not the nearest limit, 1.
        QTest::newRow("fraction and zeros") << QStringList{"12.9", "0", "0"} << "2,12,50\r\n" << 50;
        QTest::newRow("blanks around 15, -4") << QStringList{"  15 ", "4", "-4"} << "4,15,50\r\n" << 50;
        QTest::newRow("51 problems") << QStringList{"9", "2", "51"} << "2,9,50\r\n" << 50;
        QTest::newRow("one problem") << QStringList{"9", "2", "1"} << "2,9,1\r\n" << 1;
        // Cancel, an empty reply and text that is not a number end alike, in 2, 9 and 50. The
        // saved smallest is 2 although the box offers 1.
        QTest::newRow("all cancelled") << QStringList{"<cancel>", "<cancel>", "<cancel>"} << "2,9,50\r\n" << 50;
        QTest::newRow("all empty") << QStringList{"", "", ""} << "2,9,50\r\n" << 50;
        QTest::newRow("letters") << QStringList{"abc", "x", "many"} << "2,9,50\r\n" << 50;
        // A number followed by text counts as no number at all: "40 apples" gives 9, not 40.
        QTest::newRow("numbers followed by text") << QStringList{"40 apples", "3x", "7 problems"} << "2,9,50\r\n" << 50;
    }
    void reinitialSavesTheRepliesHeldToTheirLimits()
    {
        QFETCH(QStringList, replies);
        QFETCH(QString, file);
        QFETCH(int, problems);
        Fixture f;
        f.flow.load();
        f.tick({Operation::Division});
        // These flags disagree with the boxes on purpose, and the timer is stopped below so that
        // it can't correct them. If they are still the same after the click, RE-INITIAL left them
        // alone.
        const Flags flagsBefore{0, 1, 1, 0};
        for (int op = 1; op <= 4; ++op)
            f.state.operationFlags[op] = flagsBefore.at(op - 1);
        f.form.flagsTimer()->stop();
        // The replies are queued in the order the three questions are asked; an empty optional
        // plays the part of Cancel.
        for (const QString& reply : replies)
            f.dialogs.answerText(reply == QStringLiteral("<cancel>") ? std::nullopt : std::optional<QString>(reply));

        f.clickReinitial();

        QCOMPARE(QString::fromStdString(contentOf(f.settingsFile.saveTo)), file);
        // Exactly three text boxes also means that no correction or successful save was announced.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{3});
        for (const ScriptedDialogs::Shown& box : f.dialogs.shown) {
            QCOMPARE(box.kind, ScriptedDialogs::Kind::Text);
            QCOMPARE(box.caption, QStringLiteral("Quorbel"));
        }
        QCOMPARE(f.dialogs.shown[0].defaultReply, QStringLiteral("9"));
        QCOMPARE(f.dialogs.shown[1].defaultReply, QStringLiteral("1"));
        QCOMPARE(f.dialogs.shown[2].defaultReply, QStringLiteral("50"));
        // Nothing else on the form changes.
        QVERIFY(f.form.operationBox(Operation::Division)->isChecked());
        QVERIFY(!f.form.operationBox(Operation::Addition)->isChecked());
        QCOMPARE(f.flags(), flagsBefore);
        QVERIFY(f.windows.calls.isEmpty());
        // The next session is built from the file as saved.
        f.clickNext();
        QCOMPARE(f.state.problemsPerSession, problems);
    }

    void reinitialPromptsNameTheChosenLargest()
    {
        Fixture f;
        f.flow.load();
        for (const char* reply : {"999", "1", "50"})
            f.dialogs.answerText(QString::fromLatin1(reply));
        f.clickReinitial();
        QCOMPARE(f.dialogs.shown.size(), std::size_t{3});
        QCOMPARE(f.dialogs.shown[0].text,
                 QStringLiteral("Flintwise randomly displays math problems with numbers between the largest and "
                                "smallest number that you enter now.\nEnter the largest number, between 3 and 999, "
                                "then select OK to continue."));
        // The upper limit in this prompt is the first reply, 999, not a fixed text. The two spaces
        // before it are part of the expected wording.
        QCOMPARE(f.dialogs.shown[1].text,
                 QStringLiteral("Enter the smallest number, between 2 and  999, then select OK to continue."));
        QCOMPARE(f.dialogs.shown[2].text, QStringLiteral("HOW MANY MATH PROBLEMS DO YOU WANT TO DO IN THIS "
                                                         "SESSION?  ENTER NUMBER BETWEEN 1 AND 50."));
    }

    void reinitialTellsTheUserWhenTheFileCannotBeWritten()
    {
        Fixture f;
        f.writeSettings("5,12,10\r\n");
        std::ofstream(f.inFolder("not-a-folder")) << "x";
        // Reading and saving are split: the good file stays readable while the save path runs
        // through an ordinary file and must fail.
        f.settingsFile = SettingsFileLocation{f.settingsFile.readFrom, f.inFolder("not-a-folder") / "ini"};
        f.flow.load();
        for (const char* reply : {"20", "3", "7"})
            f.dialogs.answerText(QString::fromLatin1(reply));
        f.clickReinitial();
        // Three questions and then one report, which is why the report is looked up at the back of
        // the list.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{4});
        const ScriptedDialogs::Shown& report = f.dialogs.shown.back();
        QCOMPARE(report.kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(report.caption, QStringLiteral("Quorbel"));
        QCOMPARE(report.icon, IDialogs::Icon::Warning);
        QVERIFY2(report.text.contains(QFile::decodeName(f.settingsFile.saveTo.c_str())), qPrintable(report.text));
        QVERIFY2(report.text.contains(QStringLiteral("Not a directory")), qPrintable(report.text));
        QVERIFY2(report.text.contains(QStringLiteral("could not be saved")), qPrintable(report.text));
        // The failed save must leave the earlier settings whole, so the file that is read still
        // has its old line.
        QCOMPARE(contentOf(f.settingsFile.readFrom), std::string("5,12,10\r\n"));
        // For a path that runs through an ordinary file, exists() returns false rather than
        // throwing.
        QVERIFY(!std::filesystem::exists(f.settingsFile.saveTo));
    }

    void aSuccessfulSaveSaysNothing()
    {
        Fixture f;
        f.flow.load();
        for (const char* reply : {"20", "3", "7"})
            f.dialogs.answerText(QString::fromLatin1(reply));
        f.clickReinitial();
        // The three entries are the questions themselves; a message about the save would make a
        // fourth.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{3});
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(OperationFormFlowTest)
#include "OperationFormFlowTest.moc"

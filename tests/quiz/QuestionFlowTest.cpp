#include "quiz/QuestionFlow.h"

#include "design/Palette16.h"
#include "engine/ProblemTemplates.h"
#include "forms/controls/Label.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"
#include "forms/drawing/TwipsPixels.h"
#include "forms/windows/QuestionForm.h"
#include "session/SessionState.h"

#include "CaptionInk.h"
#include "FakeClock.h"
#include "QuizTestSupport.h"
#include "RecordingFeedbackSounds.h"
#include "RecordingPractice.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

namespace quorbel::testing {

using namespace Qt::StringLiterals;
using namespace std::string_literals;
using Effect = RecordingFeedbackSounds::Effect;

namespace {

// The colours the flow gives its controls: an answer's letter is light blue until picked and light
// red afterwards, light magenta lies behind the wrong face, and yellow is the background of an
// answer at rest.
const QColor lightRed(255, 0, 0);
const QColor lightBlue(0, 0, 255);
const QColor lightMagenta(255, 0, 255);
const QColor yellow(255, 255, 0);

bool isPaletteColour(const QColor& colour)
{
    return std::any_of(palette16.begin(), palette16.end(),
                       [&](Rgb rgb) { return colour == QColor(rgb.red, rgb.green, rgb.blue); });
}

Answer answerOf(QChar letter)
{
    // Turns 'A' into 1 and 'D' into 4, the numbers of `Answer`. Nothing checks the range, so pass
    // only the capitals A to D.
    return static_cast<Answer>(letter.toLatin1() - 'A' + 1);
}

// The effects as letters: W for the wrong-answer buzz, R for a reward melody.
QString effectLetters(const std::vector<Effect>& effects)
{
    QString letters;
    for (const Effect effect : effects) {
        letters += effect == Effect::WrongBuzz ? u'W' : u'R';
    }
    return letters;
}

QPoint pixels(FlyIn::Place place)
{
    return toPixels(TwipsPoint{place.left, place.top});
}

QPoint placeOf(const FlyIn::Places& places, Answer position)
{
    // Positions count from 1 and the places from 0, so D, position 4, is at index 3.
    return pixels(places.at(static_cast<std::size_t>(positionNumber(position) - 1)));
}

QString accessibleText(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty text, so a comparison fails instead
    // of crashing.
    return accessible ? accessible->text(text) : QString();
}

// A question form with its flow on a session of numbered problems, shown and active, with every service a test
// double.
struct Rig {
    SessionState state;
    ScriptedThenSeededRandom random;
    RecordingFeedbackSounds sounds;
    ScriptedDialogs dialogs;
    RecordingProgramWindows windows;
    FakeClock clock;
    QTemporaryDir folder;
    QuestionForm form;
    // Declared after the form and the services, so it is destroyed before them: members go in
    // reverse order, and the flow refers to them.
    std::unique_ptr<QuestionFlow> flow;
    // None: no practice, as the program without a history.
    ISessionPractice* practice = nullptr;

    // Starts from a numbered pool, whose row 7 reads "Problem 7" with the answers 71 to 74, the
    // first being the right one. The flow is made but not loaded, so a test can still change the
    // state, the settings file or the script first.
    explicit Rig(int problemsPerSession = 10)
    {
        state.problemPool = numberedPool();
        state.problemsPerSession = problemsPerSession;
        resetSessionCounters(state);
        state.sessionStartTime = clock.now();
        flow = std::make_unique<QuestionFlow>(form, services(dialogs), windows);
        form.show();
        // Focus checks need this: `QApplication::focusWidget` reports a control only while its
        // window is the active one.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // The file does not exist until a test writes it, and it goes away with the temporary folder.
    std::filesystem::path settingsFile() const { return std::filesystem::path(folder.path().toStdString()) / "ini"; }
    // `practice` is read when this is called, so set it before making a flow; a flow made earlier
    // keeps what it was given. The settings file is passed as a function, so its place is worked
    // out when the flow asks for it.
    ProgramServices services(IDialogs& shownDialogs)
    {
        return {.state = state,
                .random = random,
                .sounds = sounds,
                .dialogs = shownDialogs,
                .clock = clock,
                .settingsFile = [this] { return SettingsFileLocation(settingsFile()); },
                .practice = practice ? *practice : NoSessionPractice::instance()};
    }
    // The flow made anew, as the results form's NEXT opens the question form for the next session.
    void openForTheNextSession(IDialogs& shownDialogs)
    {
        // The new flow is built before the assignment destroys the old one, so for a moment both
        // exist on the same form.
        flow = std::make_unique<QuestionFlow>(form, services(shownDialogs), windows, QuestionFormOpening::NextSession);
    }

    // Opens the window on the problem of `row` with the answers rotated by `rotation` (0: the correct one at A,
    // 1: at D, 2: at C, 3: at B).
    void load(int row, int rotation)
    {
        // Loading a numbered session takes exactly two draws, first the row of the pool and then
        // the rotation. Tests check `scriptLeft` for 0 to make sure that no more and no fewer were
        // taken.
        random.script({pick(row, poolRowCount), pick(rotation, 4)});
        flow->load();
    }
    // NEXT QUESTION, with a picture effect that draws nothing (effect 2 at its widest pen), on to `row`.
    void next(int row, int rotation)
    {
        // Four draws in the order the click uses them: the picture effect, its pen width, the next
        // row, the rotation. One missing or extra draw would shift all that follow.
        random.script({pick(2, 15), 0.99, pick(row, poolRowCount), pick(rotation, 4)});
        QTest::mouseClick(form.nextQuestionButton(), Qt::LeftButton);
    }
    // Queues nothing, so the draws come from the seeded generator; for tests to which the chosen
    // problem does not matter.
    void nextAtRandom() { QTest::mouseClick(form.nextQuestionButton(), Qt::LeftButton); }
    void choose(Answer position) { QTest::mouseClick(form.answerButton(position), Qt::LeftButton); }
    // The key goes to the focused control, as from a real keyboard, and to the form if there is
    // none. The text is passed separately from the key because the two can disagree, as with
    // Ctrl+B, whose text is a control character.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Click, focused ? focused : &form, static_cast<Qt::Key>(key), text, modifiers);
    }
    // Looks at the question now shown, so ask again after moving on: the answer is B while A is
    // correct, otherwise A.
    Answer wrongPosition() const { return state.correctPosition == Answer::A ? Answer::B : Answer::A; }

    // Looks at both signs of a pick, the marker and the colour of the letter, so a pick that was
    // only half carried out counts too.
    bool anythingPicked() const
    {
        return std::any_of(allAnswers.begin(), allAnswers.end(), [this](Answer position) {
            return form.answerMarker(position)->isVisible() || form.answerButton(position)->textColour() != lightBlue;
        });
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a test once per row of
// the slot with its name and `_data`. Each test makes its own rig, so none depends on what an
// earlier one left behind.
class QuestionFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests and points Qt's standard locations at test folders, away from the
    // user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstQuestionShowsItsProblemAndAnswers();
    void answersRotate_data();
    void answersRotate();
    void picksAreJudgedWithFacesColoursAndSounds_data();
    void picksAreJudgedWithFacesColoursAndSounds();
    void soundIconsTurnTheSoundOffAndOn();
    void soundIconsAreOneSwitchForAScreenReader();
    void soundIconShowsTheSessionsSoundAtLoad_data();
    void soundIconShowsTheSessionsSoundAtLoad();
    void lettersActWhateverTheModifiers_data();
    void lettersActWhateverTheModifiers();
    void focusedControlsNeverActOnKeys_data();
    void focusedControlsNeverActOnKeys();
    void onlyTabAndShiftTabMoveTheFocus_data();
    void onlyTabAndShiftTabMoveTheFocus();
    void aKeyHeldDownPicksOnce();
    void exitEndsTheProgramAndNothingRunsAfter();
    void failedSetUpIsShownThenEndsTheProgram_data();
    void failedSetUpIsShownThenEndsTheProgram();
    void oneQuestionSessionOpensTheResults();
    void fiftyQuestionSessionAsksEveryProblemOnce();
    void tenQuestionSessionCountsRightFirstPicks();
    void handEditedSessionLengthIsHeldToOneToFifty_data();
    void handEditedSessionLengthIsHeldToOneToFifty();
    void newSessionIsBuiltWhenAsked();
    void newSessionMixesInPracticeBeforeItsStartTime();
    void aSessionTheOperationFormStartedIsNotMixedAgain();
    void newSessionWithNothingToDivideByIsToldWhileTheFlyInWaits();
    void nextQuestionRestoresTheButtons();
    void answersFlyInAndRestInYellow();
    void nextQuestionDuringTheFlyInRestartsIt();
    void windowIsServedWhileASoundPlaysAndInputWaits();
    void rightFaceIsOnScreenBeforeTheMelodyAndWrongFaceAfterTheBuzz();
    void figuresArePaintedBehindTheControlsAndStay();
    void longestSentencesAndAnswersShowWhole();
};

// Row 7 with rotation 1 shows 72, 73, 74, 71, so the right answer, 71, stands at D. Besides the
// texts this checks what loading leaves behind: one problem marked as used, the faces hidden, EXIT
// focused, and the start and results forms closed in that order.
void QuestionFlowTest::firstQuestionShowsItsProblemAndAnswers()
{
    Rig rig(10);
    rig.load(7, 1);
    QCOMPARE(rig.form.windowTitle(), u"Quorbel"_s);
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 1 of 10"_s);
    QCOMPARE(rig.form.problemText()->text(), u"Problem 7"_s);
    QCOMPARE(accessibleText(rig.form.problemText(), QAccessible::Name), u"Problem 7"_s);
    const QStringList shown{u"72"_s, u"73"_s, u"74"_s, u"71"_s};
    for (const Answer position : allAnswers) {
        const auto slot = static_cast<qsizetype>(positionNumber(position) - 1);
        QCOMPARE(rig.form.answerLabel(position)->text(), shown.at(slot));
        // A screen reader gets the answer itself with the button, whose own caption is just a
        // letter.
        QCOMPARE(accessibleText(rig.form.answerButton(position), QAccessible::Description),
                 u"Answer %1: %2"_s.arg(QChar::fromLatin1(letterOf(position))).arg(shown.at(slot)));
        QVERIFY(rig.form.answerMarker(position)->isHidden());
    }
    QCOMPARE(rig.state.correctPosition, Answer::D);
    QCOMPARE(rig.state.poolIndex, 7);
    QVERIFY(rig.state.problemUsed[7]);
    QCOMPARE(std::count(rig.state.problemUsed.begin(), rig.state.problemUsed.end(), true), 1);
    QVERIFY(rig.form.wrongFace()->isHidden() && rig.form.rightFace()->isHidden());
    QVERIFY(rig.form.keyPreview());
    QCOMPARE(QApplication::focusWidget(), rig.form.exitButton());
    QCOMPARE(rig.windows.calls, (std::vector<std::string>{"closeStartForm", "closeResultsForm"}));
    QCOMPARE(rig.random.scriptLeft(), 0u);
    QVERIFY(rig.dialogs.shown.empty());
}

// Rotation r puts the pool's answer number r, counted from 0, at A and lets the others follow in a
// circle. The right answer, number 0, then stands (4 - r) mod 4 places after A: for r = 1 that is
// three places on, at D.
void QuestionFlowTest::answersRotate_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("correct");
    QTest::newRow("r = 0") << 0 << QStringList{u"51"_s, u"52"_s, u"53"_s, u"54"_s} << u"A"_s;
    QTest::newRow("r = 1") << 1 << QStringList{u"52"_s, u"53"_s, u"54"_s, u"51"_s} << u"D"_s;
    QTest::newRow("r = 2") << 2 << QStringList{u"53"_s, u"54"_s, u"51"_s, u"52"_s} << u"C"_s;
    QTest::newRow("r = 3") << 3 << QStringList{u"54"_s, u"51"_s, u"52"_s, u"53"_s} << u"B"_s;
}

void QuestionFlowTest::answersRotate()
{
    QFETCH(int, rotation);
    QFETCH(QStringList, shown);
    QFETCH(QString, correct);
    Rig rig;
    rig.load(5, rotation);
    for (const Answer position : allAnswers) {
        QCOMPARE(rig.form.answerLabel(position)->text(), shown.at(positionNumber(position) - 1));
    }
    // The key of the correct position counts as right.
    rig.press(Qt::Key_A + correct.at(0).toLatin1() - 'A', Qt::NoModifier, correct.toLower());
    // The rig has made one pick, so a count of 1 proves that the rotated position was judged and
    // not the pool's own order.
    QCOMPARE(rig.state.correctFirstTry, 1);
    QCOMPARE(rig.form.answerMarker(answerOf(correct.at(0)))->picture(), rig.form.rightFace()->picture());
}

// A pick plays two effects, hence "WWRR" for one wrong and one right pick. Only the first pick of
// a question can raise the count: "AD" leaves it at 0, and the second D of "DD" does not raise it
// to 2.
void QuestionFlowTest::picksAreJudgedWithFacesColoursAndSounds_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QString>("picks"); // the correct answer stands at D
    QTest::addColumn<QString>("effects");
    QTest::addColumn<int>("correctFirstTry");
    QTest::newRow("wrong, then right") << true << u"AD"_s << u"WWRR"_s << 0;
    QTest::newRow("right, then right again") << true << u"DD"_s << u"RRRR"_s << 1;
    QTest::newRow("two wrong") << true << u"BC"_s << u"WWWW"_s << 0;
    QTest::newRow("sound off: wrong, then right") << false << u"AD"_s << QString() << 0;
    QTest::newRow("sound off: right, then right again") << false << u"DD"_s << QString() << 1;
}

void QuestionFlowTest::picksAreJudgedWithFacesColoursAndSounds()
{
    QFETCH(bool, soundOn);
    QFETCH(QString, picks);
    QFETCH(QString, effects);
    QFETCH(int, correctFirstTry);
    Rig rig;
    rig.load(4, 1);
    // Set after loading, because loading a session started from the operation form turns the sound
    // on.
    rig.state.soundOn = soundOn;
    // Two draws, since "DD" picks the right answer twice and the right face takes its background
    // from a draw.
    rig.random.script({0.8, 0.8}); // the right face's background: Nearest(12) = light red
    for (const QChar letter : picks) {
        rig.choose(answerOf(letter));
    }
    QCOMPARE(effectLetters(rig.sounds.effects()), effects);
    QCOMPARE(rig.state.correctFirstTry, correctFirstTry);
    QVERIFY(rig.state.questionAnswered);
    for (const Answer position : allAnswers) {
        // Unpicked answers must have stayed as they were, so all four are checked and not only
        // those in `picks`.
        const bool picked = picks.contains(QChar::fromLatin1(letterOf(position)));
        PictureBox* marker = rig.form.answerMarker(position);
        QCOMPARE(rig.form.answerButton(position)->textColour(), picked ? lightRed : lightBlue);
        QCOMPARE(marker->isVisible(), picked);
        if (!picked) {
            continue;
        }
        // Loading with rotation 1 put the right answer at D for all rows.
        const bool right = position == Answer::D;
        QCOMPARE(marker->picture(), right ? rig.form.rightFace()->picture() : rig.form.wrongFace()->picture());
        QCOMPARE(marker->backgroundColour(), right ? lightRed : lightMagenta);
        // The name says what the pick was, not only which face shows.
        const QString letter = QString(QChar::fromLatin1(letterOf(position)));
        QCOMPARE(accessibleText(marker, QAccessible::Name),
                 right ? u"Mark of answer %1: right, smiling face"_s.arg(letter)
                       : u"Mark of answer %1: wrong, face with a straight mouth"_s.arg(letter));
    }
    // The sounds must not run on the thread of the window, which would stop painting for as long
    // as they last.
    for (const RecordingFeedbackSounds::Played& played : rig.sounds.played()) {
        QVERIFY(played.thread != std::this_thread::get_id());
    }
}

// One picture is visible at a time: the loudspeaker while the sound is on, the ear while it is
// off, and a click on the visible one switches over. The pick of B falls in the silent stretch, so
// the two buzzes found at the end are those of C.
void QuestionFlowTest::soundIconsTurnTheSoundOffAndOn()
{
    Rig rig;
    rig.load(1, 0);
    QVERIFY(rig.form.loudspeaker()->isVisible() && !rig.form.ear()->isVisible());
    QTest::mouseClick(rig.form.loudspeaker(), Qt::LeftButton);
    QVERIFY(!rig.state.soundOn);
    QVERIFY(!rig.form.loudspeaker()->isVisible() && rig.form.ear()->isVisible());
    rig.choose(Answer::B);
    QVERIFY(rig.sounds.effects().empty());
    QTest::mouseClick(rig.form.ear(), Qt::LeftButton);
    QVERIFY(rig.state.soundOn);
    QVERIFY(rig.form.loudspeaker()->isVisible() && !rig.form.ear()->isVisible());
    rig.choose(Answer::C);
    QCOMPARE(effectLetters(rig.sounds.effects()), u"WW"_s);
}

// The two pictures must appear as one check box. Each pass finds the state left by the toggle of
// the pass before, so on, off, on covers both directions, and the focus has to move along to
// whichever picture is showing.
void QuestionFlowTest::soundIconsAreOneSwitchForAScreenReader()
{
    Rig rig;
    rig.load(1, 0);
    rig.form.loudspeaker()->setFocus();
    for (const bool on : {true, false, true}) {
        PictureBox* shown = on ? rig.form.loudspeaker() : rig.form.ear();
        QVERIFY(shown->isVisible());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QCOMPARE(accessible->text(QAccessible::Name), on ? u"Sound is on"_s : u"Sound is off"_s);
        QCOMPARE(bool(accessible->state().checked), on);
        // The switch keeps the focus as the other picture takes its place.
        QCOMPARE(QApplication::focusWidget(), shown);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggles through the accessibility interface, the way a screen reader would, and not by a
        // click.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(rig.state.soundOn, !on);
    }
}

// A session from the operation form starts with the sound on whatever came before, while the next
// session keeps the earlier choice. The last row is therefore the one that ends with the sound
// off.
void QuestionFlowTest::soundIconShowsTheSessionsSoundAtLoad_data()
{
    QTest::addColumn<bool>("nextSession"); // opened by the results form's NEXT, else by the operation form's
    QTest::addColumn<bool>("soundBefore"); // as the earlier session left it
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("started, sound on before") << false << true << true;
    QTest::newRow("started, sound off before") << false << false << true;
    QTest::newRow("next session, sound on before") << true << true << true;
    QTest::newRow("next session, sound off before") << true << false << false;
}

void QuestionFlowTest::soundIconShowsTheSessionsSoundAtLoad()
{
    QFETCH(bool, nextSession);
    QFETCH(bool, soundBefore);
    QFETCH(bool, soundOn);
    Rig rig;
    rig.state.soundOn = soundBefore;
    if (nextSession) {
        // The next session is built from the settings, so the file has to exist before `load`. Its
        // third number is the count of problems, here 3.
        std::ofstream(rig.settingsFile(), std::ios::binary) << "1,9,3\r\n";
        rig.openForTheNextSession(rig.dialogs);
        // Called directly and without a script: this flow builds a new pool instead of using the
        // numbered one.
        rig.flow->load();
    } else {
        rig.load(1, 0);
    }
    QCOMPARE(rig.state.soundOn, soundOn);
    QCOMPARE(rig.form.loudspeaker()->isVisible(), soundOn);
    QCOMPARE(rig.form.ear()->isVisible(), !soundOn);
}

// Key and text vary independently. Ctrl+B carries the control character 2 and Ctrl+Shift+D the
// character 4, so a flow that looked at the text would miss them; the key code has to decide. The
// last rows make sure that other letters, digits and keys without text do nothing.
void QuestionFlowTest::lettersActWhateverTheModifiers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("acts"); // a position picked, N(ext question), E(xit) or - for nothing
    const int none = Qt::NoModifier;
    QTest::newRow("a") << int(Qt::Key_A) << none << u"a"_s << u"A"_s;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << u"A"_s << u"A"_s;
    QTest::newRow("A under Caps Lock") << int(Qt::Key_A) << none << u"A"_s << u"A"_s;
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << u"\x02"_s << u"B"_s;
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << u"c"_s << u"C"_s;
    QTest::newRow("Meta+D") << int(Qt::Key_D) << int(Qt::MetaModifier) << u"d"_s << u"D"_s;
    QTest::newRow("Ctrl+Shift+D") << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::ShiftModifier) << u"\x04"_s
                                  << u"D"_s;
    QTest::newRow("n") << int(Qt::Key_N) << none << u"n"_s << u"N"_s;
    QTest::newRow("Shift+N") << int(Qt::Key_N) << int(Qt::ShiftModifier) << u"N"_s << u"N"_s;
    QTest::newRow("e") << int(Qt::Key_E) << none << u"e"_s << u"E"_s;
    QTest::newRow("Alt+Shift+E") << int(Qt::Key_E) << int(Qt::AltModifier | Qt::ShiftModifier) << u"E"_s << u"E"_s;
    QTest::newRow("F") << int(Qt::Key_F) << none << u"f"_s << u"-"_s;
    QTest::newRow("X") << int(Qt::Key_X) << int(Qt::ShiftModifier) << u"X"_s << u"-"_s;
    QTest::newRow("1") << int(Qt::Key_1) << none << u"1"_s << u"-"_s;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << QString() << u"-"_s;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << QString() << u"-"_s;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QString() << u"-"_s;
}

// The checks hold for all rows: "-" matches no position, so all four letters must stay blue, and N
// or E must leave them blue as well. After N the question number is 2, and after E the program has
// ended.
void QuestionFlowTest::lettersActWhateverTheModifiers()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, acts);
    Rig rig;
    rig.load(3, 0);
    rig.press(key, Qt::KeyboardModifiers(modifiers), text);
    const QChar act = acts.at(0);
    for (const Answer position : allAnswers) {
        const bool picked = act == QChar::fromLatin1(letterOf(position));
        QCOMPARE(rig.form.answerMarker(position)->isVisible(), picked);
        QCOMPARE(rig.form.answerButton(position)->textColour(), picked ? lightRed : lightBlue);
    }
    QCOMPARE(rig.state.questionNumber, act == u'N' ? 2 : 1);
    QCOMPARE(rig.windows.ended(), act == u'E');
}

// Three controls times three keys give nine rows. "Command3D6" is EXIT, so a key that pressed it
// would end the program.
void QuestionFlowTest::focusedControlsNeverActOnKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    for (const char* control : {"Command3D6", "Command3D4", "Command3D5"}) {
        for (const auto& [name, key] : {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return},
                                        std::pair{"Enter", Qt::Key_Enter}}) {
            QTest::addRow("%s on %s", name, control) << QString::fromLatin1(control) << int(key);
        }
    }
}

// A Qt button normally clicks itself on Space. Here a focused control must ignore that and both
// Enter keys, so the test checks that it is not held down, that nothing was picked, that the
// question is the same and that the focus has not moved.
void QuestionFlowTest::focusedControlsNeverActOnKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    Rig rig;
    rig.load(3, 0);
    auto* control = rig.form.findChild<QAbstractButton*>(focus);
    QVERIFY(control);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    rig.press(key, Qt::NoModifier, key == Qt::Key_Space ? u" "_s : u"\r"_s);
    QVERIFY(!control->isDown());
    QVERIFY(!rig.anythingPicked());
    QCOMPARE(rig.state.questionNumber, 1);
    QVERIFY(!rig.windows.ended());
    QCOMPARE(QApplication::focusWidget(), control);
}

// Qt reports Shift+Tab as `Key_Backtab` and not as Tab with Shift, hence the two key codes. Where
// `from` and `to` are equal the key must do nothing.
void QuestionFlowTest::onlyTabAndShiftTabMoveTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Tab goes from EXIT to answer A, Shift+Tab (Backtab) back; with Ctrl, Alt or Meta held, Tab does nothing.
    const QString exit = u"Command3D6"_s;
    const QString a = u"Command3D1"_s;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << exit << a;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << a << exit;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << exit << exit;
    QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << int(Qt::AltModifier) << exit << exit;
    QTest::newRow("Meta+Tab") << int(Qt::Key_Tab) << int(Qt::MetaModifier) << exit << exit;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << a << a;
    QTest::newRow("Alt+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::AltModifier | Qt::ShiftModifier) << a << a;
}

void QuestionFlowTest::onlyTabAndShiftTabMoveTheFocus()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Rig rig;
    rig.load(3, 0);
    auto* start = rig.form.findChild<QWidget*>(from);
    QVERIFY(start);
    start->setFocus();
    // The event is built here and not sent through `press`, because its accepted flag has to be
    // read afterwards.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(start, &press);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Whatever it did, the key went no further: the focused control and the window never act on it.
    QVERIFY(press.isAccepted());
    QVERIFY(!rig.anythingPicked());
    QCOMPARE(rig.state.questionNumber, 1);
}

// A key held down repeats: only its first press is a pick, so a held key cannot queue a sound for every repeat.
void QuestionFlowTest::aKeyHeldDownPicksOnce()
{
    Rig rig;
    rig.load(3, 0);
    // With rotation 0 the right answer is at A, so this is B, and the key below becomes
    // `Qt::Key_A` + 1. Letter key codes equal the character codes, which is why `QChar(key)` gives
    // the text.
    const Answer wrong = rig.wrongPosition();
    const int key = Qt::Key_A + static_cast<int>(wrong) - static_cast<int>(Answer::A);
    QWidget* focused = QApplication::focusWidget();
    // One real press, then two marked as automatic repeats, with no release between them.
    for (const bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower(), repeat);
        QApplication::sendEvent(focused ? focused : &rig.form, &press);
    }
    // Two effects are one wrong pick; three picks would have played six.
    QCOMPARE(rig.sounds.effects().size(), std::size_t{2});
}

// The recorder only notes `endProgram`, so the form is still there and can receive input. That
// lets the test click and press after the exit and show that the flow ignores both and does not
// end the program twice.
void QuestionFlowTest::exitEndsTheProgramAndNothingRunsAfter()
{
    Rig rig;
    rig.load(3, 0);
    QTest::mouseClick(rig.form.exitButton(), Qt::LeftButton);
    QCOMPARE(rig.windows.calls.back(), "endProgram"s);
    QVERIFY(!rig.form.flyInTimer()->isActive());
    rig.choose(Answer::A);
    rig.press(Qt::Key_N, Qt::NoModifier, u"n"_s);
    QVERIFY(!rig.anythingPicked());
    QVERIFY(rig.sounds.effects().empty());
    QCOMPARE(rig.state.questionNumber, 1);
    QCOMPARE(rig.windows.count("endProgram"), 1);
    QVERIFY(rig.dialogs.shown.empty());
}

// The two rows fail at different steps of loading, one inside the random draws and one inside the
// windows, and both must reach the user in the same form: " HERE " followed by the error's own
// text.
void QuestionFlowTest::failedSetUpIsShownThenEndsTheProgram_data()
{
    QTest::addColumn<bool>("answersFail");
    QTest::addColumn<QString>("message");
    QTest::newRow("placing the answers") << true << u" HERE no draw left"_s;
    QTest::newRow("closing the start form") << false << u" HERE start form stuck"_s;
}

void QuestionFlowTest::failedSetUpIsShownThenEndsTheProgram()
{
    QFETCH(bool, answersFail);
    QFETCH(QString, message);
    Rig rig;
    if (answersFail) {
        // The row has a draw but the rotation has none, so the failure comes when the answers are
        // placed, after the problem was chosen.
        rig.random.script({pick(6, poolRowCount)});
        rig.random.failWhenScriptEnds();
        rig.flow->load();
    } else {
        // Both draws are scripted here, so the one thing that fails is closing the start form.
        rig.windows.failOn("closeStartForm", "start form stuck");
        rig.load(6, 0);
    }
    QCOMPARE(rig.dialogs.shown.size(), 1u);
    const ScriptedDialogs::Shown& shown = rig.dialogs.shown.front();
    QCOMPARE(shown.kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(shown.caption, u"Quorbel"_s);
    QCOMPARE(shown.text, message);
    // The program ends after the message, as the last call made.
    QCOMPARE(rig.windows.calls.back(), "endProgram"s);
    // The steps before the guarded ones were done.
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 1 of 10"_s);
    QCOMPARE(rig.state.poolIndex, 6);
}

// With a single question the first is also the last. Row 9 with rotation 2 has its right answer at
// C, so the pick counts.
void QuestionFlowTest::oneQuestionSessionOpensTheResults()
{
    Rig rig(1);
    rig.load(9, 2);
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 1 of 1"_s);
    rig.choose(Answer::C);
    // Only the effect and the pen width are scripted: no problem follows, so a row and a rotation
    // must not be drawn. The empty script at the end confirms it.
    rig.random.script({pick(2, 15), 0.99});
    QTest::mouseClick(rig.form.nextQuestionButton(), Qt::LeftButton);
    QCOMPARE(rig.windows.calls.back(), "showResultsForm"s);
    QCOMPARE(rig.windows.count("showResultsForm"), 1);
    QCOMPARE(rig.state.questionNumber, 2);
    QCOMPARE(rig.state.correctFirstTry, 1);
    QCOMPARE(rig.random.scriptLeft(), 0u);
    // The question number has moved on to 2, but the counter on the form must not show "2 of 1".
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 1 of 1"_s);
}

// Runs through a session as long as the pool with random draws. Problems already asked must be
// passed over, up to the last question, where a single one is left.
void QuestionFlowTest::fiftyQuestionSessionAsksEveryProblemOnce()
{
    Rig rig(50);
    rig.flow->load();
    std::set<int> asked{rig.state.poolIndex};
    for (int question = 2; question <= 50; ++question) {
        rig.nextAtRandom();
        QCOMPARE(rig.form.questionCounter()->text(), u"Question # %1 of 50"_s.arg(question));
        QCOMPARE(rig.form.problemText()->text(), u"Problem %1"_s.arg(rig.state.poolIndex));
        // `insert` reports false in `second` when the row was already in the set.
        QVERIFY2(asked.insert(rig.state.poolIndex).second, "a problem was asked twice");
    }
    QCOMPARE(rig.windows.count("showResultsForm"), 0);
    // The fiftieth click leads to the results, and the question number ends one past the session,
    // at 51.
    rig.nextAtRandom();
    QCOMPARE(asked.size(), 50u);
    QCOMPARE(rig.windows.count("showResultsForm"), 1);
    QCOMPARE(rig.state.questionNumber, 51);
}

void QuestionFlowTest::tenQuestionSessionCountsRightFirstPicks()
{
    Rig rig(10);
    rig.flow->load();
    for (int question = 1; question <= 10; ++question) {
        // Kept before picking, as the next question places the right answer anew.
        const Answer right = rig.state.correctPosition;
        // Questions 1 to 7 are right at the first pick and 8 to 10 at the second. All ten get a
        // right pick in the end, yet only seven may count.
        if (question <= 7) {
            rig.choose(right);
            rig.choose(rig.wrongPosition());
        } else {
            rig.choose(rig.wrongPosition());
            rig.choose(right);
        }
        rig.nextAtRandom();
    }
    QCOMPARE(rig.state.correctFirstTry, 7);
    QCOMPARE(rig.state.questionNumber, 11);
    QCOMPARE(rig.windows.count("showResultsForm"), 1);
    // Ten questions with two picks each and two effects a pick.
    QCOMPARE(rig.sounds.effects().size(), 40u);
}

// Lengths above 50, the size of the pool, are held to 50, and 0 or less becomes 1, so a session
// has at least one question and does not run out of problems.
void QuestionFlowTest::handEditedSessionLengthIsHeldToOneToFifty_data()
{
    QTest::addColumn<int>("problemsPerSession");
    QTest::addColumn<int>("questions");
    QTest::newRow("51") << 51 << 50;
    QTest::newRow("1000") << 1000 << 50;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-3") << -3 << 1;
}

void QuestionFlowTest::handEditedSessionLengthIsHeldToOneToFifty()
{
    QFETCH(int, problemsPerSession);
    QFETCH(int, questions);
    Rig rig(problemsPerSession);
    rig.flow->load();
    int asked = 1;
    // The second condition stops the loop if the results form fails to open; the comparison after
    // it then reports the wrong count.
    while (rig.windows.count("showResultsForm") == 0 && asked <= poolRowCount) {
        QCOMPARE(rig.form.questionCounter()->text(), u"Question # %1 of %2"_s.arg(asked).arg(questions));
        rig.nextAtRandom();
        // The click that opens the results asks no new question and must not be counted. For a
        // length of 0 the first click already opens them, and `asked` stays 1.
        asked += rig.windows.count("showResultsForm") == 0 ? 1 : 0;
    }
    QCOMPARE(asked, questions);
    QCOMPARE(rig.state.questionNumber - 1, questions);
}

void QuestionFlowTest::newSessionIsBuiltWhenAsked()
{
    Rig rig(10);
    std::ofstream(rig.settingsFile(), std::ios::binary) << "1,9,3\r\n";
    rig.openForTheNextSession(rig.dialogs);
    // The leftovers of a finished session, all of which must be gone after loading. With all
    // problems still marked as used there would be none to ask.
    rig.state.correctFirstTry = 4;
    rig.state.questionNumber = 11;
    rig.state.problemUsed.fill(true);
    // Moves the clock away from the start time the rig set, so that an old start time cannot pass
    // for a new one.
    rig.clock.advance(std::chrono::minutes(12));
    rig.flow->load();
    QCOMPARE(rig.state.problemsPerSession, 3);
    QCOMPARE(rig.state.correctFirstTry, 0);
    QCOMPARE(rig.state.questionNumber, 1);
    QVERIFY(rig.state.sessionStartTime == rig.clock.now());
    // The marks were cleared and then one was set again, for the question now shown.
    QCOMPARE(std::count(rig.state.problemUsed.begin(), rig.state.problemUsed.end(), true), 1);
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 1 of 3"_s);
    // The problems come from the settings now and no longer from the numbered pool.
    QVERIFY(!rig.form.problemText()->text().startsWith(u"Problem "_s));
}

// The next session, which the question form builds itself, takes the practice read meanwhile into the problems just
// built; its start time is taken after the mixing.
void QuestionFlowTest::newSessionMixesInPracticeBeforeItsStartTime()
{
    Rig rig(10);
    std::ofstream(rig.settingsFile(), std::ios::binary) << "1,9,50\r\n";
    RecordingPractice practice;
    // The clock moves two seconds while practice is mixed in, so a start time taken before the
    // mixing would differ from the clock at the end.
    practice.whileMixing = [&rig] { rig.clock.advance(std::chrono::seconds(2)); };
    rig.practice = &practice;
    rig.openForTheNextSession(rig.dialogs);
    rig.flow->load();
    QCOMPARE(practice.mixed, 1);
    // Practice replaces problems in the pool, so the pool has to be built first; otherwise
    // building it would wipe the practised ones out.
    QVERIFY(practice.poolBuiltWhenMixed);
    QCOMPARE(rig.state.problemPool[0].text, std::string(RecordingPractice::practisedText));
    QVERIFY(rig.state.sessionStartTime == rig.clock.now());
    QCOMPARE(practice.prepared, 0);
}

// The operation form's NEXT mixed practice into the session the question form opens on: nothing more is mixed.
void QuestionFlowTest::aSessionTheOperationFormStartedIsNotMixedAgain()
{
    Rig rig(10);
    RecordingPractice practice;
    rig.practice = &practice;
    // Made again because the rig's first flow was given no practice. The opening is left at its
    // default, which takes the session as it stands.
    rig.flow = std::make_unique<QuestionFlow>(rig.form, rig.services(rig.dialogs), rig.windows);
    rig.load(0, 0);
    QCOMPARE(practice.mixed, 0);
    QCOMPARE(practice.prepared, 0);
}

// A message read in a real local event loop, during which the window is closed; the clock moves on meanwhile.
class MessageInALocalLoop final : public IDialogs {
public:
    // The references are kept, so the window and the clock have to outlive this object.
    MessageInALocalLoop(QWidget& window, FakeClock& clock) : window_(window), clock_(clock) {}

    // The nested loop runs for 400 ms, time for about eight fly-in steps at 20 a second, so a
    // timer started too early would visibly move the answers. The close comes in through that loop
    // as the first event, as if the user had closed the window behind the message. The 30 s stand
    // for the time spent reading.
    void showMessage(const QString& caption, const QString& text, Icon icon) override
    {
        shown.push_back({ScriptedDialogs::Kind::Message, caption, text, icon});
        QEventLoop loop;
        QTimer::singleShot(0, &window_, [this] { window_.close(); });
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        loop.exec();
        clock_.advance(std::chrono::seconds(30));
    }
    bool askYesNo(const QString&, const QString&) override { throw std::logic_error("no question expected"); }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override
    {
        throw std::logic_error("no input box expected");
    }

    std::vector<ScriptedDialogs::Shown> shown;

private:
    QWidget& window_;
    FakeClock& clock_;
};

void QuestionFlowTest::newSessionWithNothingToDivideByIsToldWhileTheFlyInWaits()
{
    Rig rig(10);
    MessageInALocalLoop dialogs(rig.form, rig.clock);
    rig.openForTheNextSession(dialogs);
    // Both ends of the number range are 0 here, so division has no divisor to choose from. Writing
    // the file after the flow was made is early enough, since it is read during loading.
    std::ofstream(rig.settingsFile(), std::ios::binary) << "0,0,20\r\n";
    rig.state.operationFlags[static_cast<int>(Operation::Division)] = 1;

    rig.flow->load();

    QCOMPARE(dialogs.shown.size(), std::size_t{1});
    QCOMPARE(dialogs.shown.front().caption, u"Quorbel"_s);
    QCOMPARE(dialogs.shown.front().icon, IDialogs::Icon::Warning);
    // The message has to name the file, so that the user knows what to change.
    QVERIFY2(dialogs.shown.front().text.contains(QString::fromStdString(rig.settingsFile().string())),
             qPrintable(dialogs.shown.front().text));
    // Read as binary, so that the line ending is compared too: the file must keep the user's
    // values and not take over the ones used instead.
    std::ifstream kept(rig.settingsFile(), std::ios::binary);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(kept), {}), std::string("0,0,20\r\n"));
    // The session runs on 1 to 9 with the file's 20 problems, timed from the end of the message.
    QCOMPARE(rig.state.problemsPerSession, 20);
    QVERIFY(rig.state.sessionStartTime == rig.clock.now());
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 1 of 20"_s);
    // No fly-in step ran while the message was open: the answers start from where they enter.
    for (const Answer position : allAnswers)
        QCOMPARE(rig.form.answerLabel(position)->pos(), (placeOf(FlyIn::startPlaces(), position)));
    QVERIFY(rig.form.flyInTimer()->isActive());
}

// Leaves as many traces as possible on the first question, a wrong pick at A, a right one at D and
// a changed caption at B, and then checks that the next question shows none of them. Problem 3
// must stay marked as used along with problem 8.
void QuestionFlowTest::nextQuestionRestoresTheButtons()
{
    Rig rig;
    rig.load(3, 1);
    rig.choose(Answer::A);
    rig.choose(Answer::D);
    rig.form.answerButton(Answer::B)->setText(u"?"_s);
    rig.next(8, 0);
    QCOMPARE(rig.form.questionCounter()->text(), u"Question # 2 of 10"_s);
    QCOMPARE(rig.form.problemText()->text(), u"Problem 8"_s);
    QCOMPARE(rig.state.correctPosition, Answer::A);
    QVERIFY(!rig.state.questionAnswered);
    for (const Answer position : allAnswers) {
        QCOMPARE(rig.form.answerButton(position)->textColour(), lightBlue);
        QCOMPARE(rig.form.answerButton(position)->text(), QString(QChar::fromLatin1(letterOf(position))));
        QVERIFY(rig.form.answerMarker(position)->isHidden());
        QCOMPARE(rig.form.answerLabel(position)->pos(), (placeOf(FlyIn::startPlaces(), position)));
    }
    QVERIFY(rig.state.problemUsed[3] && rig.state.problemUsed[8]);
    QCOMPARE(rig.random.scriptLeft(), 0u);
}

void QuestionFlowTest::answersFlyInAndRestInYellow()
{
    Rig rig;
    // When each step has moved the answers, from the start of the fly-in (this connection comes after the flow's).
    QElapsedTimer clock;
    // Started before loading, so the first step's time includes the loading itself. That can only
    // lengthen the average, which is checked against a lower limit.
    clock.start();
    rig.load(2, 0);
    QVERIFY(rig.form.flyInTimer()->isActive());
    Label* a = rig.form.answerLabel(Answer::A);
    std::vector<double> stepsAt; // milliseconds
    QPoint lastPlace = a->pos();
    // Qt calls slots in the order they were connected, so by the time this runs the flow has moved
    // the answers. The comparison with the last place skips a timeout that moves nothing.
    connect(rig.form.flyInTimer(), &QTimer::timeout, &rig.form, [&] {
        if (a->pos() != lastPlace) {
            stepsAt.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            lastPlace = a->pos();
        }
    });
    const QSize designed = rig.form.answerLabel(Answer::C)->size();
    for (const Answer position : allAnswers) {
        QCOMPARE(rig.form.answerLabel(position)->pos(), (placeOf(FlyIn::startPlaces(), position)));
    }
    // Waits for the first step, since the background colours are checked in flight, where they may
    // be any of the palette.
    QTRY_VERIFY(a->pos() != pixels(FlyIn::startPlaces()[0]));
    for (const Answer position : allAnswers) {
        QVERIFY(isPaletteColour(rig.form.answerLabel(position)->backgroundColour()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.form.flyInTimer()->isActive(), 5000);
    for (const Answer position : allAnswers) {
        Label* label = rig.form.answerLabel(position);
        QCOMPARE(label->pos(), (placeOf(FlyIn::restingPlaces(), position)));
        QCOMPARE(label->backgroundColour(), yellow);
    }
    // The flight moves the answers and must not resize them.
    QCOMPARE(rig.form.answerLabel(Answer::C)->size(), designed);
    QCOMPARE(rig.random.reseeds(), 1 + FlyIn::stepCount); // the problem's draw, then once a step

    // Twenty steps a second, the answers in place after 750 ms. A timer may fire a few per cent early but keeps to
    // its schedule, so the steps come no faster than 45 ms apart on average; a loaded machine only delays them, and
    // the step it delays least is under 75 ms (half a period of room) after the one before unless the period is
    // longer.
    QCOMPARE(static_cast<int>(stepsAt.size()), FlyIn::stepCount);
    std::vector<double> gaps(stepsAt.size());
    // `adjacent_difference` copies the first value and then stores differences: steps at 50, 100
    // and 151 ms give gaps of 50, 50 and 51.
    std::adjacent_difference(stepsAt.begin(), stepsAt.end(), gaps.begin());
    const double average = stepsAt.back() / static_cast<double>(FlyIn::stepCount);
    const double shortest = *std::min_element(gaps.begin(), gaps.end());
    const QByteArray measured = "steps " + QByteArray::number(average, 'f', 1) + " ms apart on average, " +
                                QByteArray::number(shortest, 'f', 1) + " ms at the shortest";
    QVERIFY2(average >= 45.0, measured);
    QVERIFY2(shortest <= 75.0, measured);
}

void QuestionFlowTest::nextQuestionDuringTheFlyInRestartsIt()
{
    Rig rig;
    rig.load(2, 0);
    Label* d = rig.form.answerLabel(Answer::D);
    const QPoint start = pixels(FlyIn::startPlaces()[3]);
    // Waits until D has moved 1000 twips, about 66 pixels at 15 twips a pixel, so the flight is
    // well under way but not over when the next question comes.
    QTRY_VERIFY(d->x() - start.x() >= 2 * 500 / twipsPerPixel);
    QVERIFY(rig.form.flyInTimer()->isActive());
    rig.next(11, 0);
    QCOMPARE(d->pos(), start);
    QVERIFY(rig.form.flyInTimer()->isActive());
    // Taken after the restart, so the difference counts only the new flight. It must be a full
    // one; a flight that carried on from where it was would need fewer steps.
    const int reseedsAtRestart = rig.random.reseeds();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.form.flyInTimer()->isActive(), 5000);
    QCOMPARE(d->pos(), pixels(FlyIn::restingPlaces()[3]));
    QCOMPARE(rig.random.reseeds() - reseedsAtRestart, FlyIn::stepCount);
}

// Checks the wait during a sound from both sides: painting and posted events go on, while the
// fly-in and the clicks are held back until the sound is over. The timers act during the first
// buzz of A, which lasts 150 ms.
void QuestionFlowTest::windowIsServedWhileASoundPlaysAndInputWaits()
{
    Rig rig;
    rig.load(2, 1); // the correct answer at D
    rig.sounds.lastFor(std::chrono::milliseconds(150));
    Label* d = rig.form.answerLabel(Answer::D);
    const QPoint beforeSound = d->pos();

    // Counts in two roles: as an event filter it sees the paints of the problem text, and as a
    // receiver it gets the posted event. Returning false from the filter lets the label paint as
    // usual.
    struct Served : QObject {
        int paints = 0;
        int posted = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        bool event(QEvent* event) override
        {
            posted += event->type() == QEvent::User ? 1 : 0;
            return QObject::event(event);
        }
    } served;
    rig.form.problemText()->installEventFilter(&served);

    bool flyInHeld = true;
    bool clicksWaited = true;
    // Fires at 30 ms, inside the first buzz. The two clicks arrive while A is still being judged
    // and have to be kept, in order.
    QTimer::singleShot(30, &rig.form, [&] {
        QCoreApplication::postEvent(&served, new QEvent(QEvent::User));
        rig.form.problemText()->update();
        QTest::mouseClick(rig.form.answerButton(Answer::C), Qt::LeftButton);
        QTest::mouseClick(rig.form.answerButton(Answer::D), Qt::LeftButton);
    });
    // At 120 ms the first buzz is still playing: D must not have moved, C must still be blue and
    // only one effect may have started. The results are stored and checked later, once `choose`
    // has returned.
    QTimer::singleShot(120, &rig.form, [&] {
        flyInHeld = d->pos() == beforeSound;
        clicksWaited = rig.form.answerButton(Answer::C)->textColour() == lightBlue && rig.sounds.effects().size() == 1;
    });
    // Returns after the sounds of A and of the clicks made meanwhile, so the checks below need no
    // waiting.
    rig.choose(Answer::A);

    QCOMPARE(served.posted, 1);
    QVERIFY(served.paints >= 1);
    QVERIFY(flyInHeld);
    QVERIFY(clicksWaited);
    // A's buzz, then the clicks made during it, in order: C's buzz, D's melody.
    QCOMPARE(effectLetters(rig.sounds.effects()), u"WWWWRR"_s);
    // A was the first pick, so D is right but does not count.
    QCOMPARE(rig.state.correctFirstTry, 0);
    QCOMPARE(rig.form.answerMarker(Answer::D)->picture(), rig.form.rightFace()->picture());
    QCOMPARE(rig.form.answerMarker(Answer::C)->picture(), rig.form.wrongFace()->picture());
    // The fly-in goes on once the sounds are over.
    QVERIFY(rig.form.flyInTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.form.flyInTimer()->isActive(), 5000);
    QCOMPARE(d->pos(), pixels(FlyIn::restingPlaces()[3]));
}

void QuestionFlowTest::rightFaceIsOnScreenBeforeTheMelodyAndWrongFaceAfterTheBuzz()
{
    Rig rig;
    rig.load(2, 2); // the correct answer at C
    // The flags are atomic because the filter sets them on the window's thread while the sounds'
    // start callback reads them on another. `smilePainted` stays true once the smiling face has
    // been painted.
    struct Paints : QObject {
        QPointer<PictureBox> marker;
        Picture smile;
        std::atomic<bool> smilePainted = false;
        std::atomic<bool> anyPainted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                anyPainted = true;
                smilePainted = smilePainted || marker->picture() == smile;
            }
            return false;
        }
    };
    Paints right;
    right.marker = rig.form.answerMarker(Answer::C);
    right.smile = rig.form.rightFace()->picture();
    right.marker->installEventFilter(&right);
    Paints wrong;
    wrong.marker = rig.form.answerMarker(Answer::B);
    wrong.marker->installEventFilter(&wrong);
    std::vector<bool> seenAtStart;
    // Notes at the start of each effect what had been painted by then: the smiling face for a
    // melody, any paint of the wrong marker for a buzz. The markers are hidden until their pick,
    // so an earlier paint cannot set the flags.
    rig.sounds.onStart([&](Effect effect) {
        seenAtStart.push_back(effect == Effect::RewardMelody ? right.smilePainted.load() : wrong.anyPainted.load());
    });
    rig.choose(Answer::B);
    rig.choose(Answer::C);
    QCOMPARE(effectLetters(rig.sounds.effects()), u"WWRR"_s);
    // No wrong face while the buzz plays; the smiling face painted before the melody starts.
    QCOMPARE(seenAtStart, (std::vector<bool>{false, false, true, true}));
    // The wrong face does come in the end, so the false entries above mean later and not missing.
    QVERIFY(wrong.anyPainted);
}

void QuestionFlowTest::figuresArePaintedBehindTheControlsAndStay()
{
    Rig rig;
    rig.load(2, 0);
    // Waits for the answers to rest, so that no fly-in step can take draws from the long script
    // below.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.form.flyInTimer()->isActive(), 5000);
    // The layer starts out transparent at the point to be painted.
    QCOMPARE(rig.form.backgroundDrawing().pixelColor(10, 265).alpha(), 0);
    // Effect 0 at pen width 81: 100 dots, each light red (Nearest(12)), centred at (150, 3975) twips = (10, 265)
    // pixels, in the gap between the problem text and the answers.
    std::vector<double> draws{pick(0, 15), 0.999};
    for (int i = 0; i < 100; ++i) {
        // Three draws a dot: the colour, then the centre as fractions of a width of 9900 and a
        // height of 7000 twips. All 100 dots land on one spot, which makes the result easy to
        // predict.
        draws.insert(draws.end(), {0.8, 150.0 / 9900, 3975.0 / 7000});
    }
    rig.random.script(draws);
    // Added behind the 302 draws of the effect, because the next question is drawn after the
    // picture.
    rig.random.script({pick(4, poolRowCount), pick(0, 4)});
    QTest::mouseClick(rig.form.nextQuestionButton(), Qt::LeftButton);
    QCOMPARE(rig.random.scriptLeft(), 0u);
    const QImage& layer = rig.form.backgroundDrawing();
    QCOMPARE(layer.pixelColor(10, 265), lightRed);
    // The radius is about 40 pixels, so 35 to the right is still inside the dot and 45, on the
    // next line, is outside.
    QCOMPARE(layer.pixelColor(10 + 35, 265), lightRed); // a dot 81 pixels across
    QCOMPARE(layer.pixelColor(10 + 45, 265).alpha(), 0);
    // On screen behind the controls, and still there after the question's repaint.
    const QImage shown = rig.form.clientArea()->grab().toImage();
    QCOMPARE(shown.pixelColor(10, 265), lightRed);
    // The middle of the problem text shows the label's own background, so the drawing lies behind
    // the controls.
    QCOMPARE(shown.pixelColor(rig.form.problemText()->geometry().center()), rig.form.problemText()->backgroundColour());
}

void QuestionFlowTest::longestSentencesAndAnswersShowWhole()
{
    // Every template with the longest name and item word and the widest numbers a settings file allows.
    const TemplateValues widest{
        .name = "Tiffany", .friend_ = "Jessica", .item = " cucumbers", .item2 = " cardinals", .a = -46340, .b = -46340};
    // How many sentence templates each operation has, 39 together. A template added later needs
    // its count raised here to be covered.
    const std::array<std::pair<Operation, int>, 4> templateCounts{{{Operation::Addition, 8},
                                                                   {Operation::Subtraction, 9},
                                                                   {Operation::Multiplication, 11},
                                                                   {Operation::Division, 11}}};
    // The loop below asks 40 questions, so the usual ten would end in the results form.
    Rig rig(50);
    int row = 0;
    for (const auto& [operation, count] : templateCounts) {
        for (int number = 0; number < count; ++number, ++row) {
            TemplateValues values = widest;
            if (operation == Operation::Division) {
                // 46340 is the largest number whose square, 2147395600, still fits in a 32-bit
                // `int`. Divided by -46340 this dividend gives 46340, while the product of the
                // other operations' values already has that width.
                values.a = -46340 * 46340; // the dividend of the widest quotient
            }
            rig.state.problemPool[static_cast<std::size_t>(row)] = {
                composeSentence(operation, number, values), {-2147395600, -2147395599, -2147395601, -2147395602}};
        }
    }
    // `row` is now 39, just past the templates. This short problem comes last, to show that the
    // font grows back after the long ones.
    rig.state.problemPool[static_cast<std::size_t>(row)] = {"Problem 39", {1, 2, 3, 4}};
    // Measures with the font actually shown, which may be smaller than the designed one, and at
    // the screen's pixel ratio.
    const auto fitsWhole = [](const Label* label) {
        return labelTextFits(label->text(), label->shownFont(), label->size(), label->devicePixelRatioF());
    };
    const int designedPixels = rig.form.problemText()->font().pixelSize();
    int smallest = designedPixels;
    for (int question = 0; question <= row; ++question) {
        // Only the first question is loaded; the others follow through the NEXT QUESTION button,
        // whose script has two draws more.
        if (question == 0) {
            rig.load(question, 0);
        } else {
            rig.next(question, 0);
        }
        const Label* text = rig.form.problemText();
        QCOMPARE(text->text(), QString::fromStdString(rig.state.problemPool[static_cast<std::size_t>(question)].text));
        QVERIFY2(fitsWhole(text), qPrintable(text->text()));
        smallest = std::min(smallest, text->shownFont().pixelSize());
        for (const Answer position : allAnswers) {
            QVERIFY2(fitsWhole(rig.form.answerLabel(position)), qPrintable(rig.form.answerLabel(position)->text()));
        }
    }
    // Short texts keep the designed font.
    QCOMPARE(rig.form.problemText()->shownFont().pixelSize(), designedPixels);
    QCOMPARE(rig.form.answerLabel(Answer::A)->shownFont().pixelSize(),
             rig.form.answerLabel(Answer::A)->font().pixelSize());
    // Only reports how far the font had to shrink; no limit is checked.
    qInfo("smallest problem text: %d pixels of a designed %d", smallest, designedPixels);
}

} // namespace quorbel::testing

// Supplies `main` with a `QApplication`. The moc file has to be included after it because the
// class with `Q_OBJECT` is defined in this source file and not in a header.
QTEST_MAIN(quorbel::testing::QuestionFlowTest)
#include "QuestionFlowTest.moc"

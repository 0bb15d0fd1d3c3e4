// The program's window set with its real windows and their code, headless: what opens once, what closes, when
// windows are deleted, and the end of the program.

#include "FakeClock.h"
#include "ScriptedDialogs.h"
#include "WindowPlace.h"

#include "app/ProgramWindows.h"
#include "core/ClockSeededRandom.h"
#include "forms/controls/CheckBox3D.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/Fonts.h"
#include "forms/windows/AboutBox.h"
#include "forms/windows/Backdrop.h"
#include "forms/windows/OperationForm.h"
#include "forms/windows/QuestionForm.h"
#include "forms/windows/ResultsForm.h"
#include "forms/windows/StartForm.h"
#include "session/SessionState.h"
#include "sound/IFeedbackSounds.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// Nothing here plays or records a sound; the class only fills the place that ProgramServices
// requires.
class SilentSounds final : public IFeedbackSounds {
public:
    void wrongBuzz() override {}
    void playRewardMelody() override {}
};

// Stands in for the code behind the question or the results form: counts its loads.
class CountingFlow {
public:
    // The counter belongs to the fixture, so the number of loads can still be read after the
    // window and its flow are gone.
    explicit CountingFlow(int& loads) : loads_(loads) {}
    void load() { ++loads_; }

private:
    int& loads_;
};

// Every event sent or posted to an object of the user-interface thread while it lives, in order.
class EventLog final : public QObject {
public:
    EventLog() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventLog() override { QCoreApplication::instance()->removeEventFilter(this); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The place of the first event to the receiver (of the type, if given); -1 for none.
    qsizetype first(const QObject* receiver, std::optional<QEvent::Type> type = std::nullopt) const
    {
        for (qsizetype i = 0; i < events_.size(); ++i) {
            if (events_[i].first == receiver && (!type || events_[i].second == *type)) {
                return i;
            }
        }
        return -1;
    }
    qsizetype count(const QObject* receiver, QEvent::Type type) const
    {
        return std::count(events_.begin(), events_.end(), std::pair{receiver, type});
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        events_.append({receiver, event->type()});
        return false;
    }

private:
    QList<std::pair<const QObject*, QEvent::Type>> events_;
};

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents();
}

// Looks at the top-level windows of the whole application, not just those of one fixture, so a
// window left visible by an earlier test would be counted too. A closed window that still exists
// as a hidden object is not counted.
template <typename Window>
int openWindowsOf()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

// The window set comes last because its services and callbacks refer to the members above it. It
// is therefore destroyed first, while the state, the counters and the folder still exist.
struct Fixture {
    QTemporaryDir folder;
    SessionState state;
    ClockSeededRandom random{99};
    SilentSounds sounds;
    ScriptedDialogs dialogs;
    FakeClock clock;
    int quits = 0;
    int questionLoads = 0;
    // Empty until a question form is opened, so a test can tell "never opened" from any way of
    // opening it.
    std::optional<QuestionFormOpening> questionOpening;
    int resultsLoads = 0;
    std::filesystem::path settingsPath = std::filesystem::path(folder.path().toStdString()) / "ini";
    // Only the code behind the question and results forms is replaced by counters. The other
    // windows run their real code, so NEXT really reads the settings file. The last argument
    // stands in for quitting: it only counts, which lets a test go on after the program's end.
    ProgramWindows windows{
        ProgramServices{.state = state,
                        .random = random,
                        .sounds = sounds,
                        .dialogs = dialogs,
                        .clock = clock,
                        .settingsFile = [this] { return SettingsFileLocation{settingsPath}; }},
        FlowFactories{.questionFlow =
                          [this](QuestionForm&, const ProgramServices&, IProgramWindows&, QuestionFormOpening opening) {
                              questionOpening = opening;
                              return FlowHandle(std::make_unique<CountingFlow>(questionLoads));
                          },
                      .resultsFlow =
                          [this](ResultsForm&, const ProgramServices&, IProgramWindows&) {
                              return FlowHandle(std::make_unique<CountingFlow>(resultsLoads));
                          }},
        [this] { ++quits; }};

    // The file must exist before NEXT is clicked; its third number gives a session of 3 problems.
    Fixture() { std::ofstream(settingsPath, std::ios::binary) << "2,9,3\r\n"; }
    ~Fixture() { deleteClosedWindows(); }
};

} // namespace

class ProgramWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }
    void cleanup() { deleteClosedWindows(); }

    void startShowsTheBackdropAndTheStartForm()
    {
        Fixture f;
        f.windows.showStartForm();
        // The pointer is tested first, so a window that was not opened fails the check instead of
        // crashing the test.
        QVERIFY(f.windows.backdrop() && f.windows.backdrop()->isVisible());
        QVERIFY(f.windows.startForm() && f.windows.startForm()->isVisible());
        QCOMPARE(f.windows.startForm()->windowTitle(), QStringLiteral("Quorbel"));
        QVERIFY(QTest::qWaitForWindowExposed(f.windows.startForm()));
        QTRY_COMPARE(f.windows.startForm()->frameGeometry().topLeft(), centredFramePosition(*f.windows.startForm()));
        // A screen reader knows the backdrop, which has no caption, by the program's title.
        QAccessibleInterface* backdrop = QAccessible::queryAccessibleInterface(f.windows.backdrop());
        QVERIFY(backdrop);
        QCOMPARE(backdrop->role(), QAccessible::Window);
        // The name has to be supplied explicitly, since there is no window caption to take it
        // from.
        QCOMPARE(backdrop->text(QAccessible::Name), QStringLiteral("Quorbel"));
    }

    // At the start the backdrop is shown before the start form is made, so that it is on its way to the screen
    // while the start form's controls are made; the start form's load leaves it as it is then, and brings it to the
    // front when the start form opens again.
    void atTheStartTheBackdropIsShownBeforeTheStartFormIsMade()
    {
        Fixture f;
        const EventLog log;
        f.windows.showStartForm();
        const QObject* backdrop = f.windows.backdrop();
        const QObject* form = f.windows.startForm();
        // The first event to the start form comes as it is made: a control added to it.
        QVERIFY(log.first(form) >= 0);
        QVERIFY(log.first(backdrop, QEvent::Show) >= 0);
        QVERIFY(log.first(backdrop, QEvent::Show) < log.first(form));
        QCOMPARE(log.count(backdrop, QEvent::Show), 1);
        QCOMPARE(log.count(backdrop, QEvent::ZOrderChange), 1);

        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        f.windows.closeStartForm();
        f.windows.showStartForm();
        QCOMPARE(f.windows.backdrop(), backdrop);
        QCOMPARE(log.count(backdrop, QEvent::ZOrderChange), 2);
    }

    // The backdrop is brought to the front but not made the active window when the start form opens again (nor
    // at the start, where the offscreen platform, as a window manager, activates each window it shows): the start
    // form is, shown right after it.
    void theBackdropIsRaisedButNotActivated()
    {
        Fixture f;
        f.windows.showStartForm();
        QTRY_VERIFY(f.windows.startForm()->isActiveWindow());
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        QTRY_VERIFY(f.windows.questionForm()->isActiveWindow());
        f.windows.closeStartForm();

        const EventLog log;
        f.windows.showStartForm();
        QTRY_VERIFY(f.windows.startForm()->isActiveWindow());
        QCOMPARE(log.count(f.windows.backdrop(), QEvent::ZOrderChange), 1);
        QCOMPARE(log.count(f.windows.backdrop(), QEvent::WindowActivate), 0);
    }

    void continueTwiceOpensOneOperationForm()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.startForm()->continueAction()->trigger();
        OperationForm* first = f.windows.operationForm();
        QVERIFY(first && first->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // Moved away from the centre on purpose. Loading the form again would centre it, so the
        // position shows whether that happened.
        first->move(10, 10);
        f.windows.startForm()->continueAction()->trigger();
        // Gives a late move the chance to take effect before the position is compared.
        QCoreApplication::processEvents();
        QCOMPARE(f.windows.operationForm(), first);
        // The same pointer alone would not exclude a second form opened beside the first, so the
        // visible ones are counted as well.
        QCOMPARE(openWindowsOf<OperationForm>(), 1);
        // Brought to the front, not loaded again: it stays where the user put it.
        QCOMPARE(first->frameGeometry().topLeft(), QPoint(10, 10));
        QVERIFY(f.windows.startForm()->isVisible());
    }

    void aboutTwiceGivesOneBoxCentredAgainAfterOk()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.startForm()->aboutAction()->trigger();
        AboutBox* box = f.windows.aboutBox();
        QVERIFY(box && box->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // The same device as for the operation form: an odd position that a second load would
        // undo.
        box->move(5, 6);
        f.windows.startForm()->aboutAction()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(f.windows.aboutBox(), box);
        QCOMPARE(openWindowsOf<AboutBox>(), 1);
        QCOMPARE(box->frameGeometry().topLeft(), QPoint(5, 6));

        // A QPointer turns null when its object is destroyed. Comparing plain addresses would
        // prove nothing, because a new box may be given the old one's address.
        const QPointer<AboutBox> closed(box);
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        // The window set forgets the box as soon as OK has been handled, whether or not the object
        // still exists.
        QVERIFY(!f.windows.aboutBox());
        deleteClosedWindows();
        QVERIFY(closed.isNull());

        // A new box, whatever address it gets: the first one is gone (closed stays null).
        f.windows.startForm()->aboutAction()->trigger();
        QVERIFY(f.windows.aboutBox() && closed.isNull());
        QVERIFY(QTest::qWaitForWindowExposed(f.windows.aboutBox()));
        QTRY_COMPARE(f.windows.aboutBox()->frameGeometry().topLeft(), centredFramePosition(*f.windows.aboutBox()));
    }

    void anOperationFormOpenedAgainStartsAsCreated()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.showOperationForm();
        // Both boxes are set against their starting state, Addition off and Division on, so
        // anything carried over to the next form would show.
        f.windows.operationForm()->operationBox(Operation::Addition)->setChecked(false);
        f.windows.operationForm()->operationBox(Operation::Division)->setChecked(true);
        // Closed directly, as by the window's own close button, and not through the window set,
        // which must notice it all the same.
        f.windows.operationForm()->close();
        QVERIFY(!f.windows.operationForm());
        f.windows.showOperationForm();
        QVERIFY(f.windows.operationForm()->operationBox(Operation::Addition)->isChecked());
        QVERIFY(!f.windows.operationForm()->operationBox(Operation::Division)->isChecked());
        QCOMPARE(f.windows.operationForm()->flagsTimer()->interval(), 200);
    }

    // On the session started, which the question form's code begins with the sound on (tests/quiz).
    void nextHandsOverToTheQuestionFormOnTheStartedSession()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.showOperationForm();
        // Kept separately because operationForm() gives null after the click, while the object
        // itself still has to be observed.
        const QPointer<OperationForm> form(f.windows.operationForm());
        QTest::mouseClick(form->nextButton(), Qt::LeftButton);
        QVERIFY(!f.windows.operationForm());
        QVERIFY(f.windows.questionForm() && f.windows.questionForm()->isVisible());
        // The form is loaded exactly once, on the session that NEXT has just set up from the file.
        QCOMPARE(f.questionLoads, 1);
        QCOMPARE(f.questionOpening, std::optional(QuestionFormOpening::StartedSession));
        QCOMPARE(f.state.problemsPerSession, 3);
        // The closed form lives on until the click that closed it has been handled.
        QVERIFY(!form.isNull());
        deleteClosedWindows();
        QVERIFY(form.isNull());
    }

    void aWindowClosedFromItsOwnCodeLivesUntilTheEventIsHandled()
    {
        Fixture f;
        f.windows.showResultsForm();
        const QPointer<ResultsForm> results(f.windows.resultsForm());
        f.windows.closeResultsForm();
        // Three separate things are checked: the window set has let go of the form, the object
        // still exists, and the user no longer sees it.
        QVERIFY(!f.windows.resultsForm());
        QVERIFY(!results.isNull());
        QVERIFY(!results->isVisible());
        deleteClosedWindows();
        QVERIFY(results.isNull());
    }

    void reopeningTheStartFormClosesTheSessionWindowsAndCentresIt()
    {
        Fixture f;
        f.windows.showStartForm();
        // Walks through a session as the program does: the start form gives way to the questions,
        // then the results open before the question form closes. Some window besides the backdrop
        // is open at each step.
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        f.windows.closeStartForm();
        QVERIFY(!f.windows.startForm());
        f.windows.showResultsForm();
        QCOMPARE(f.resultsLoads, 1);
        f.windows.closeQuestionForm();

        // The results form is still open at this point, and opening the start form has to close
        // it.
        f.windows.showStartForm();
        QVERIFY(f.windows.startForm() && f.windows.startForm()->isVisible());
        QVERIFY(!f.windows.questionForm());
        QVERIFY(!f.windows.resultsForm());
        QVERIFY(QTest::qWaitForWindowExposed(f.windows.startForm()));
        QTRY_COMPARE(f.windows.startForm()->frameGeometry().topLeft(), centredFramePosition(*f.windows.startForm()));
        // The second showStartForm() must use the backdrop that is already there.
        QCOMPARE(openWindowsOf<Backdrop>(), 1);
    }

    void openingAnOpenSessionWindowDoesNotLoadItAgain()
    {
        Fixture f;
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        // Two calls but one load: a second load on the same form would begin the session's window
        // afresh under the user.
        QCOMPARE(f.questionLoads, 1);
        QCOMPARE(openWindowsOf<QuestionForm>(), 1);
    }

    void exitEndsTheProgramAtOnceWhateverIsOpen()
    {
        Fixture f;
        f.windows.showStartForm();
        f.windows.showOperationForm();
        // Three windows and the backdrop are open when the exit is chosen, so closing only the
        // start form would not be enough.
        f.windows.showAboutBox();
        f.windows.startForm()->exitAction()->trigger();
        QCOMPARE(f.quits, 1);
        QVERIFY(f.windows.hasEnded());
        // No question and no message: the exit is not confirmed.
        QVERIFY(f.dialogs.shown.empty());
        // Goes by visibility and not by existence, since a closed window may remain as an object
        // for a while. On failure the window's object name is printed.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        // Nothing opens any more, and ending again does not quit twice.
        f.windows.showQuestionForm(QuestionFormOpening::StartedSession);
        QVERIFY(!f.windows.questionForm());
        f.windows.endProgram();
        QCOMPARE(f.quits, 1);
    }

    void theBackdropStaysOpen()
    {
        Fixture f;
        f.windows.showStartForm();
        Backdrop* backdrop = f.windows.backdrop();
        // close() returns false when the window refuses the close event, which is how the backdrop
        // stays.
        QVERIFY(!backdrop->close());
        QCOMPARE(f.windows.backdrop(), backdrop);
        QVERIFY(backdrop->isVisible());
        // Showing it again must not create a second one.
        f.windows.showBackdrop();
        QCOMPARE(openWindowsOf<Backdrop>(), 1);
    }
};

// Gives this file a main() of its own, so it is built as a program separate from the operation
// form's tests.
QTEST_MAIN(ProgramWindowsTest)
#include "ProgramWindowsTest.moc"

// The start form's load sequence and its menu, on a start form of its own with the window hand-over recorded.

#include "FakeClock.h"
#include "RecordingFeedbackSounds.h"
#include "RecordingWindows.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "WindowPlace.h"

#include "app/StartFormFlow.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"
#include "forms/drawing/Fonts.h"
#include "forms/windows/StartForm.h"
#include "session/SessionState.h"

#include <QAction>
#include <QTest>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// What the help message says, paragraph by paragraph, joined by line feeds alone, byte for byte.
const QString expectedHelpText =
    QStringLiteral("Select Re-initial from the main menu (The following menu after selecting the Continue) then "
                   "enter the largest and smallest number that you want to work with in this session.") +
    QStringLiteral("\n") +
    QStringLiteral(" Defaul after run setup, the smallest number is 2, the largest number is 9, and 50 math problems "
                   "per each session. ") +
    QStringLiteral("\n\n") +
    QStringLiteral("You can turn on or turn off the digital effect sound by point and click on the ear or speaker "
                   "icon.") +
    QStringLiteral("\n\n") +
    QStringLiteral("For more help, call Orvane Software support at 555-0142, Monday to Friday, 9 AM to 5 PM. ");

struct Fixture {
    StartForm form;
    RecordingWindows windows;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    SessionState state;
    RecordingFeedbackSounds sounds;
    FakeClock clock;
    StartFormFlow flow{
        form, ProgramServices{.state = state, .random = random, .sounds = sounds, .dialogs = dialogs, .clock = clock},
        windows};
};

} // namespace

class StartFormFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function, so the font substitutions are in
    // place before a form is built.
    void initTestCase() { installFontSubstitutions(); }

    void loadOpensTheBackdropThenClosesTheSessionWindows()
    {
        Fixture f;
        f.flow.load();
        // The whole list is compared, so a different order fails, and so does an extra call.
        QCOMPARE(f.windows.calls, QStringList({"showBackdrop", "closeQuestionForm", "closeResultsForm"}));
    }

    void loadShowsTheFormCentredWithItsCaption()
    {
        Fixture f;
        // A different caption beforehand shows that load sets the title itself and does not merely
        // leave it as built.
        f.form.setWindowTitle(QStringLiteral("design caption"));
        f.flow.load();
        QVERIFY(f.form.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // The frame's size and place are settled by the window system after the window is shown,
        // so the comparison is retried until the form has arrived.
        QTRY_COMPARE(f.form.frameGeometry().topLeft(), centredFramePosition(f.form));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Quorbel"));
    }

    void loadSeedsTheRandomSourceEachTime()
    {
        Fixture f;
        f.flow.load();
        // A count of exactly 1 also shows that building the flow does not reseed.
        QCOMPARE(f.random.reseeds(), 1);
        f.flow.load();
        QCOMPARE(f.random.reseeds(), 2);
    }

    void loadAgainCentresTheFormWhereverItStood()
    {
        Fixture f;
        f.flow.load();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // Puts the visible form near the screen's corner, so the second load has to move it back
        // and cannot pass on the position left by the first.
        f.form.move(3, 4);
        f.flow.load();
        QTRY_COMPARE(f.form.frameGeometry().topLeft(), centredFramePosition(f.form));
    }

    // Each row is labelled with a menu caption and holds the action's object name and the one
    // window call expected from it.
    void menuEntriesHandOver_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("call");
        QTest::newRow("E&xit") << "mexit"
                               << "endProgram";
        QTest::newRow("&About") << "mabout"
                                << "showAboutBox";
        QTest::newRow("Continue") << "mcontinue"
                                  << "showOperationForm";
    }
    void menuEntriesHandOver()
    {
        QFETCH(QString, entry);
        QFETCH(QString, call);
        Fixture f;
        // The action is looked up by object name and triggered directly, without load, so the
        // recorded calls start out empty.
        f.form.findChild<QAction*>(entry)->trigger();
        // A list of one entry: the menu item must make its own call and no other.
        QCOMPARE(f.windows.calls, QStringList{call});
        QVERIFY(f.dialogs.shown.empty());
    }

    void contentsShowsTheHelpMessage()
    {
        Fixture f;
        f.form.contentsAction()->trigger();
        // The size is compared before front() is used, because QCOMPARE leaves the test on a
        // mismatch and front() needs an element.
        QCOMPARE(f.dialogs.shown.size(), std::size_t{1});
        const ScriptedDialogs::Shown& help = f.dialogs.shown.front();
        QCOMPARE(help.kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(help.caption, QStringLiteral("Quorbel"));
        QCOMPARE(help.icon, IDialogs::Icon::Question);
        QVERIFY(f.windows.calls.isEmpty());

        QCOMPARE(help.text, expectedHelpText);
        // The support sentence is ours: about 90 characters on one line, ending in one blank.
        const QString support = help.text.section(QLatin1Char('\n'), -1);
        // section with index -1 takes what follows the last line feed, so both checks look at the
        // final paragraph alone. On failure the paragraph itself is printed.
        QVERIFY2(support.size() >= 80 && support.size() <= 100, qPrintable(support));
        QVERIFY(support.endsWith(QStringLiteral(". ")));
    }

    void bannerAndTitlePictureDoNothing()
    {
        Fixture f;
        // The form was never loaded here, so both recorders are empty beforehand and an entry
        // could come only from these clicks.
        QTest::mouseClick(f.form.welcomeBanner(), Qt::LeftButton);
        QTest::mouseClick(f.form.titlePicture(), Qt::LeftButton);
        QVERIFY(f.windows.calls.isEmpty());
        QVERIFY(f.dialogs.shown.empty());
    }
};

QTEST_MAIN(StartFormFlowTest)
#include "StartFormFlowTest.moc"

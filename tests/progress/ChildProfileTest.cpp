// The child's name and practice of the user's own history, set in Quorbel Progress's dialog offscreen: shown from
// the history's profile, saved into it and shown in the list, what the next session will hold as the setting
// changes, a save the history cannot take, and the window closed while the save is written.
#include "progress/ChildProfileDialog.h"
#include "progress/ProgressWindow.h"
#include "progress/SessionTableModel.h"

#include "facts/PracticePlan.h"
#include "history/HistoryLocation.h"
#include "history/HistoryReader.h"
#include "history/LocalTime.h"

#include "ChildProcess.h"
#include "MissedFacts.h"
#include "ProgressTestSupport.h"
#include "SmallDisk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// A day in milliseconds: 24 × 60 × 60 × 1000.
constexpr history::WallTimeMs day = 86400000;

// A user whose folders are in the test's own; the account's name is "Kim Account".
struct Rig {
    // The members are initialised in the order they are declared, and each path is built from one
    // above it: data from folder, user from data, own from user. Moving one up would read a member
    // not yet made.
    QTemporaryDir folder;
    fs::path data = fs::path(folder.filePath(u"data"_s).toStdString());
    OwnProfileOptions user = userIn(data);
    fs::path own = history::historyFileLocation(user.user);
    fs::path settings = fs::path(folder.filePath(u"ini"_s).toStdString());
    testing::ScriptedProgressDialogs dialogs;
    testing::RecordingReportPrinter printer;
    // Declared last and so destroyed first, while the dialogs, the printer and the folder that its
    // services use still exist.
    std::unique_ptr<ProgressWindow> window;

    // Answers the two variables that place the user's folders, XDG_DATA_HOME with data and HOME
    // with a folder beside it, and reports any other as unset. The lambda holds its own copy of
    // data, since it outlives this call.
    static OwnProfileOptions userIn(const fs::path& data)
    {
        OwnProfileOptions options;
        options.user.environment = [data](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "XDG_DATA_HOME") {
                return data.string();
            }
            if (std::string(name) == "HOME") {
                return (data.parent_path() / "home").string();
            }
            return std::nullopt;
        };
        // No home is given from the account either, so the real user's folders are not found by
        // this way.
        options.user.accountHome = [] { return std::nullopt; };
        return options;
    }

    // A history of two sessions of Sam's, with 7 × 8 and 6 × 7 missed five times, its profile as given.
    void writeHistory(const std::string& child, const std::string& practice)
    {
        fs::create_directories(own.parent_path());
        // The sessions are dated from seven days before now, so their age stays the same whenever
        // the test runs.
        const history::WallTimeMs firstDay = history::wallTimeNow() - 7 * day;
        const auto store =
            history::HistoryStore::openOwn(own, {.now = firstDay, .childName = [child] { return child; }});
        history::testing::writeMissedFiveTimes(*store, firstDay, {{7, 8}, {6, 7}});
        // The setting goes in as plain text, which lets a row store one that the program cannot
        // read, such as "mix share=most".
        store->setPracticeSettingText(practice);
        // Bounds of 2 to 9 and 50 problems a session, as the dialog's bounds label later says. The
        // stream is a temporary, so the file is closed and complete after this statement.
        std::ofstream(settings) << "2,9,50\r\n";
    }

    // The lambdas that capture this read the rig when they are called, so the rig has to stay
    // where it is for as long as the window lives.
    ProgressWindow::Services services()
    {
        ProgressWindow::Services made{dialogs, printer, [this] { return folder.path(); },
                                      [] { return u"2026-12-24"_s; }};
        // The user's options are copied at this moment: a change to them, such as a shorter
        // lockWait, has to be made before open() to reach the save.
        made.writeProfile = [options = user](const ProfileChange& change) { return writeOwnProfile(change, options); };
        made.settingsFile = [this] { return settings; };
        made.accountChildName = [] { return u"Kim Account"_s; };
        return made;
    }

    // Returns whether the reading came to its end; the window is shown in either case. It may be
    // called without writeHistory, when there is no history file yet.
    bool open(ProgressWindow::Services with)
    {
        window = std::make_unique<ProgressWindow>(std::move(with));
        window->openOwnHistory(own);
        const bool read = testing::waitForReading(*window);
        window->show();
        return read;
    }
    bool open() { return open(services()); }

    // The dialog opened, once it has worked out the next session.
    ChildProfileDialog* dialog()
    {
        // Null means that no dialog opened or that it was still working out the next session after
        // a minute. Callers check for it before they use the labels, whose text depends on that
        // work.
        window->editChildProfile();
        ChildProfileDialog* opened = window->childProfileDialog();
        if (opened != nullptr && !QTest::qWaitFor([&] { return !opened->isReadingOutlook(); }, 60000)) {
            return nullptr;
        }
        return opened;
    }

    // Opens the file anew each time, so a test compares what is stored and not what the window
    // remembers.
    history::HistoryProfile profile() const
    {
        return history::HistoryReader::open(own, {}, nullptr, history::HistoryReader::Sharing::Live)->profile();
    }

    // Each name is kept once, in the order of the rows. A list of one name therefore proves that
    // all rows show that child, not just the first.
    QStringList children() const
    {
        QStringList shown;
        const QAbstractItemModel& sessions = *window->sessionsTable()->model();
        for (int row = 0; row < sessions.rowCount(); ++row) {
            shown << sessions.index(row, SessionTableModel::Child).data().toString();
        }
        shown.removeDuplicates();
        return shown;
    }
};

// The names come in the order of history::allOperations, and the lists that the tests compare with
// must follow it.
QStringList ticked(const ChildProfileDialog& dialog)
{
    QStringList operations;
    for (const Operation operation : history::allOperations) {
        if (dialog.operationBox(operation)->isChecked()) {
            operations << QString::fromStdString(operationName(operation));
        }
    }
    return operations;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table of
// rows for the test named before that ending.
class ChildProfileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDialogShowsTheProfilesNameAndSetting_data();
    void theDialogShowsTheProfilesNameAndSetting();
    void aSavedChangeIsWrittenAndTheListShowsTheChild_data();
    void aSavedChangeIsWrittenAndTheListShowsTheChild();
    void theNextSessionNamesTheFactsMissedAsTheSettingChanges();
    void withoutAHistoryYetTheSaveMakesItAndTheListShowsIt();
    void aSaveTheHistoryCannotTakeSaysWhyAndChangesNothing_data();
    void aSaveTheHistoryCannotTakeSaysWhyAndChangesNothing();
    void theWindowClosedWhileTheSaveIsWrittenGoesAfterIt();
};

void ChildProfileTest::theDialogShowsTheProfilesNameAndSetting_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QStringList>("operations");
    const QStringList all{u"addition"_s, u"subtraction"_s, u"multiplication"_s, u"division"_s};
    // Stored as off, the setting has no share or operations of its own, so the dialog falls back
    // on half and all four operations. "mix share=all" names no operations either and also gets
    // all four.
    QTest::newRow("off") << u"off"_s << false << u"half"_s << all;
    QTest::newRow("a quarter of two") << u"mix share=quarter operations=multiplication,division"_s << true
                                      << u"quarter"_s << QStringList{u"multiplication"_s, u"division"_s};
    QTest::newRow("all of all") << u"mix share=all"_s << true << u"all"_s << all;
    QTest::newRow("what this program cannot read is off") << u"mix share=most"_s << false << u"half"_s << all;
}

void ChildProfileTest::theDialogShowsTheProfilesNameAndSetting()
{
    QFETCH(QString, kept);
    QFETCH(bool, on);
    QFETCH(QString, share);
    QFETCH(QStringList, operations);
    Rig rig;
    // The stored name differs from the account's, so the checks below can tell the name's text
    // from the placeholder.
    rig.writeHistory("Ann Lee", kept.toStdString());
    QVERIFY(rig.open());
    ChildProfileDialog* dialog = rig.dialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->nameEdit()->text(), u"Ann Lee"_s);
    QCOMPARE(dialog->nameEdit()->placeholderText(), u"Kim Account"_s);
    QCOMPARE(dialog->mixButton()->isChecked(), on);
    QCOMPARE(dialog->offButton()->isChecked(), !on);
    const std::map<QString, facts::PracticeShare> shares{{u"quarter"_s, facts::PracticeShare::Quarter},
                                                         {u"half"_s, facts::PracticeShare::Half},
                                                         {u"all"_s, facts::PracticeShare::All}};
    // The box keeps each share as a number in its item's data, so the check does not depend on the
    // words shown or their order.
    QCOMPARE(dialog->shareBox()->currentData().toInt(), static_cast<int>(shares.at(share)));
    QCOMPARE(ticked(*dialog), operations);
    // Off, the share and the operations wait for practice to be switched on.
    QCOMPARE(dialog->shareBox()->isEnabled(), on);
    QCOMPARE(dialog->operationBox(Operation::Addition)->isEnabled(), on);
    QCOMPARE(dialog->ruleLabel()->text(), QString::fromUtf8(facts::practiceRule()));
}

void ChildProfileTest::aSavedChangeIsWrittenAndTheListShowsTheChild_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // Spaces around a name are dropped before it is written, and a name of spaces alone counts as
    // empty, for which the account's name is stored.
    QTest::newRow("a name") << u"  Ann  "_s << u"Ann"_s;
    QTest::newRow("left empty: the account's") << u" "_s << u"Kim Account"_s;
}

void ChildProfileTest::aSavedChangeIsWrittenAndTheListShowsTheChild()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Rig rig;
    rig.writeHistory("Ann Lee", "off");
    QVERIFY(rig.open());
    QCOMPARE(rig.children(), QStringList{u"Ann Lee"_s});
    // The dialog is deleted once its save has succeeded. The QPointer turns null then, where a
    // plain pointer would be left dangling.
    QPointer<ChildProfileDialog> dialog = rig.dialog();
    QVERIFY(dialog);
    dialog->nameEdit()->setText(typed);
    dialog->mixButton()->setChecked(true);
    // The share is found by its data, as its place in the box is not fixed here.
    dialog->shareBox()->setCurrentIndex(dialog->shareBox()->findData(static_cast<int>(facts::PracticeShare::All)));
    dialog->operationBox(Operation::Addition)->setChecked(false);
    dialog->operationBox(Operation::Subtraction)->setChecked(false);
    QVERIFY(dialog->saveButton()->isEnabled());
    dialog->saveButton()->click();
    // The deletion is the sign that the save is over, so the file and the list are looked at only
    // after it. The macro runs the event loop while it waits.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(rig.dialogs.messages.empty());
    const history::HistoryProfile profile = rig.profile();
    QCOMPARE(profile.childName, written.toStdString());
    // Both parts of the change are in the text: the share picked and the two operations still
    // ticked after addition and subtraction were cleared.
    QCOMPARE(profile.practiceSetting, "mix share=all operations=multiplication,division");
    // The list shows the new name without the window being opened again, on the sessions recorded
    // under the old one too.
    QCOMPARE(rig.children(), QStringList{written});
    // Opened again, the dialog shows what was saved.
    ChildProfileDialog* again = rig.dialog();
    QVERIFY(again != nullptr);
    QCOMPARE(again->nameEdit()->text(), written);
    QVERIFY(again->mixButton()->isChecked());
    QCOMPARE(ticked(*again), (QStringList{u"multiplication"_s, u"division"_s}));
}

// Goes through the setting step by step in one dialog and reads the label after each change. The
// label is compared at once, with no waiting, so it has to be brought up to date within the change
// itself.
void ChildProfileTest::theNextSessionNamesTheFactsMissedAsTheSettingChanges()
{
    Rig rig;
    rig.writeHistory("Ann Lee", "off");
    QVERIFY(rig.open());
    ChildProfileDialog* dialog = rig.dialog();
    QVERIFY(dialog != nullptr);
    const auto shown = [dialog] { return dialog->nextSessionLabel()->text(); };
    QCOMPARE(shown(), u"next session: practice is off, every problem is drawn at random"_s);
    QVERIFY2(dialog->boundsLabel()->text().contains(u"the settings file (2 to 9, 50 problems a session)"_s),
             qPrintable(dialog->boundsLabel()->text()));
    dialog->mixButton()->setChecked(true);
    // Both facts that writeHistory stored are named, the smaller first, though they were written
    // as 7 × 8 and then 6 × 7. Their factors lie within the settings file's 2 to 9.
    QCOMPARE(shown(), u"next session: 6 of 50 problems from 2 facts that need practice: 6 × 7, 7 × 8"_s);
    // In English the very words of the plan's own text, for the plan the quiz makes.
    const facts::PracticeSetting half{true, facts::PracticeShare::Half, facts::OperationSet::all()};
    // The plan is worked out a second time from the same history and settings files, with the half
    // share and all operations that the dialog starts from when practice was off.
    QCOMPARE(shown(),
             QString::fromStdString(facts::nextSessionText(planOf(readPracticeOutlook(rig.own, rig.settings), half))));
    // Both missed facts are multiplications, so without that operation nothing is left to
    // practise, although practice itself is still on.
    dialog->operationBox(Operation::Multiplication)->setChecked(false);
    QCOMPARE(shown(), u"next session: no fact needs practice within its operations and numbers, every problem is "
                      "drawn at random"_s);
    // Practice that is on with no operation ticked is not a setting that can be saved: the label
    // asks for one and Save is disabled until a box is ticked again.
    for (const Operation operation : history::allOperations) {
        dialog->operationBox(operation)->setChecked(false);
    }
    QCOMPARE(shown(), u"Tick at least one operation to practise."_s);
    QVERIFY(!dialog->saveButton()->isEnabled());
    dialog->operationBox(Operation::Multiplication)->setChecked(true);
    QVERIFY(dialog->saveButton()->isEnabled());
    QVERIFY2(shown().contains(u"7 × 8"_s), qPrintable(shown()));
    dialog->offButton()->setChecked(true);
    QCOMPARE(shown(), u"next session: practice is off, every problem is drawn at random"_s);
    // Nothing is written until Save.
    QCOMPARE(rig.profile().practiceSetting, "off");
}

void ChildProfileTest::withoutAHistoryYetTheSaveMakesItAndTheListShowsIt()
{
    Rig rig;
    QVERIFY(rig.open());
    // Opening the window on a user without a history must not create the file; only the save does.
    QVERIFY(!fs::exists(rig.own));
    QPointer<ChildProfileDialog> dialog = rig.dialog();
    QVERIFY(dialog);
    // The label is found by its object name, so renaming it in the dialog makes findChild return
    // null here.
    QVERIFY2(dialog->findChild<QLabel*>(u"historyLabel"_s)->text().startsWith(u"No session has been recorded"_s),
             qPrintable(dialog->findChild<QLabel*>(u"historyLabel"_s)->text()));
    // The name is empty, not the account's: there is no profile to take one from.
    QCOMPARE(dialog->nameEdit()->text(), QString());
    QVERIFY(dialog->offButton()->isChecked());
    dialog->nameEdit()->setText(u"Ben"_s);
    dialog->saveButton()->click();
    QTRY_VERIFY(dialog.isNull());
    // Read into the window once made.
    QVERIFY(rig.window->isReading());
    QVERIFY(testing::waitForReading(*rig.window));
    QCOMPARE(rig.profile().childName, "Ben");
    ChildProfileDialog* again = rig.dialog();
    QVERIFY(again != nullptr);
    QCOMPARE(again->nameEdit()->text(), u"Ben"_s);
}

void ChildProfileTest::aSaveTheHistoryCannotTakeSaysWhyAndChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("another program writing")
        << u"locked"_s << u"another program is writing the history: try again in a moment"_s;
    // The first letter is left out so that the text matches whether the message writes it large or
    // small.
    QTest::newRow("a read-only disk") << u"read-only"_s << u"ead-only file system"_s;
}

void ChildProfileTest::aSaveTheHistoryCannotTakeSaysWhyAndChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    Rig rig;
    std::optional<quorbel::testing::SmallDisk> disk;
    if (kind == u"read-only"_s) {
        // The disk is mounted on the data folder, so that folder must exist first, and
        // writeHistory must come after the mounting for the history to lie on the disk.
        fs::create_directories(rig.data);
        disk.emplace(rig.data, "4m");
        if (!disk->mounted()) {
            // Where the test may not mount a disk this row is skipped, not failed; the row with
            // the lock needs no disk and still runs.
            QSKIP(("No disk of the test's own: " + disk->failure()).c_str());
        }
    }
    rig.writeHistory("Ann Lee", "off");
    // Keeps the wait for the other program's lock short. It has to stand before open(), whose
    // services copy these options.
    rig.user.lockWait = 300ms;
    std::optional<quorbel::testing::ChildProcess> holder;
    if (disk) {
        // Before the window reads the history (as it is, then): a disk with a file open for writing stays writable.
        QVERIFY(disk->setReadOnly(true));
    }
    QVERIFY(rig.open());
    if (!disk) {
        // The lock is taken by a process of its own, and only after the window has read the
        // history. Its line "locked" is awaited so that the save cannot run before the lock is
        // held.
        holder.emplace(std::vector<std::string>{QUORBEL_HISTORY_PROBE, "hold-lock", rig.own.string(), "600000"},
                       quorbel::testing::ChildProcess::Environment{});
        QCOMPARE(holder->readLine(60s), std::optional<std::string>("locked"));
    }
    QPointer<ChildProfileDialog> dialog = rig.dialog();
    QVERIFY(dialog);
    dialog->nameEdit()->setText(u"Ann"_s);
    dialog->mixButton()->setChecked(true);
    dialog->saveButton()->click();
    // Checked with no waiting: the click returns only when the save has been tried and its message
    // given.
    QCOMPARE(rig.dialogs.messages.size(), 1u);
    QCOMPARE(rig.dialogs.messages[0].icon, IProgressDialogs::Icon::Warning);
    QVERIFY2(rig.dialogs.messages[0].text.startsWith(u"The child's name and practice could not be saved: "_s) &&
                 rig.dialogs.messages[0].text.contains(said),
             qPrintable(rig.dialogs.messages[0].text));
    // The dialog stays with what was typed, to try again or cancel; the history and the list are as they were.
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->nameEdit()->text(), u"Ann"_s);
    // The lock is let go and the disk made writable again before the file is read, so that neither
    // stands in the way of checking what is stored.
    holder.reset();
    if (disk) {
        QVERIFY(disk->setReadOnly(false));
    }
    const history::HistoryProfile profile = rig.profile();
    QCOMPARE(profile.childName, "Ann Lee");
    QCOMPARE(profile.practiceSetting, "off");
    QCOMPARE(rig.children(), QStringList{u"Ann Lee"_s});
}

// Holds the save on its worker, closes the window in the middle of it, then lets the save end.
// Window and dialog must outlive the writing, and the name must reach the file.
void ChildProfileTest::theWindowClosedWhileTheSaveIsWrittenGoesAfterIt()
{
    Rig rig;
    rig.writeHistory("Ann Lee", "off");
    testing::HeldProfileWriting held;
    QVERIFY(rig.open(held.withIt(rig.services())));
    QPointer<ChildProfileDialog> dialog = rig.dialog();
    QVERIFY(dialog);
    // With WA_DeleteOnClose the window deletes itself, so the rig has to give up its ownership
    // first, or the window would be deleted twice.
    QPointer<ProgressWindow> window = rig.window.release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    dialog->nameEdit()->setText(u"Ann"_s);
    bool thereAfterTheClose = false;
    // Delivered by the loop that serves the window while the save waits on its worker, once the worker has begun.
    QTimer closer;
    closer.setInterval(5);
    // The window is the connection's context, so the timer no longer calls the lambda once the
    // window is gone.
    QObject::connect(&closer, &QTimer::timeout, window, [&] {
        if (!held.started()) {
            return;
        }
        closer.stop();
        window->close();
        // Deletions asked for with deleteLater are carried out here at once. A window or dialog
        // that did not wait for the save would vanish now and be seen as null on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        thereAfterTheClose = !window.isNull() && !dialog.isNull();
        // Comes last, since the save may end as soon as it is released and the check above is
        // about the time before that.
        held.release();
    });
    closer.start();
    // The click does not return until the save is over, and the timer fires inside it. That is why
    // the flag and held.ended() can be checked right after it.
    dialog->saveButton()->click();
    QVERIFY(thereAfterTheClose);
    QVERIFY(held.ended());
    // Nothing is shown in a window that went, and it went once the save was over; what was saved stays saved.
    QVERIFY(rig.dialogs.messages.empty());
    QTRY_VERIFY(window.isNull());
    QVERIFY(dialog.isNull());
    // Read from the file, as the rig no longer has a window to ask.
    QCOMPARE(rig.profile().childName, "Ann");
}

} // namespace quorbel::progress

// Supplies main with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(quorbel::progress::ChildProfileTest)
#include "ChildProfileTest.moc"

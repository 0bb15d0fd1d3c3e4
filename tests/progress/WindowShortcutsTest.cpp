// The progress window's shortcuts (Open, Export, Print) on an X desktop, with the keyboard focus in each kind of
// control the window has: the name filter and a date box, which take some keys as their own (Ctrl+E, "end of line"),
// and the sessions table. Each shortcut does what its button does, and the control keeps its focus and its text.
#include "progress/ProgressWindow.h"

#include "ProgressTestSupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

struct Rig {
    QTemporaryDir folder;
    testing::ScriptedProgressDialogs dialogs;
    testing::RecordingReportPrinter printer;
    ProgressWindow window{{dialogs, printer, [this] { return folder.path(); }, [] { return u"2026-12-24"_s; }}};

    // How often each action has run: the file dialog asked, the folder dialog asked, a report printed.
    QList<int> runs() const
    {
        return {dialogs.filesAsked, dialogs.foldersAsked, static_cast<int>(printer.reports.size())};
    }
};

using ControlOf = std::function<QWidget*(ProgressWindow&)>;

} // namespace
} // namespace quorbel::progress

Q_DECLARE_METATYPE(quorbel::progress::ControlOf)

namespace quorbel::progress {

class WindowShortcutsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void eachShortcutWorksWhereverTheFocusIs_data()
    {
        QTest::addColumn<ControlOf>("control");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QList<int>>("runs");
        const std::vector<std::pair<const char*, ControlOf>> controls{
            {"name filter", [](ProgressWindow& window) -> QWidget* { return window.nameFilter(); }},
            {"date box",
             [](ProgressWindow& window) -> QWidget* { return window.findChild<QDateEdit*>(u"fromDate"_s); }},
            {"sessions table", [](ProgressWindow& window) -> QWidget* { return window.sessionsTable(); }},
        };
        const std::vector<std::tuple<const char*, QKeySequence, QList<int>>> shortcuts{
            {"Open", QKeySequence::Open, {1, 0, 0}},
            {"Export", QKeySequence(u"Ctrl+E"_s), {0, 1, 0}},
            {"Print", QKeySequence::Print, {0, 0, 1}},
        };
        for (const auto& [place, control] : controls) {
            for (const auto& [action, keys, runs] : shortcuts) {
                QTest::addRow("%s in the %s", action, place) << control << keys << runs;
            }
        }
    }
    void eachShortcutWorksWhereverTheFocusIs()
    {
        QFETCH(ControlOf, control);
        QFETCH(QKeySequence, keys);
        QFETCH(QList<int>, runs);
        Rig rig;
        rig.window.show();
        QApplication::setActiveWindow(&rig.window);
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QWidget* focused = control(rig.window);
        QVERIFY(focused != nullptr);
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
            edit->setText(u"Sa"_s);
            edit->setCursorPosition(0);
        }

        QTest::keySequence(focused, keys);
        QCOMPARE(rig.runs(), runs);
        QVERIFY(focused->hasFocus());
        // The line edit did not take the key for its own as well: the cursor stayed where it was.
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
            QCOMPARE(edit->text(), u"Sa"_s);
            QCOMPARE(edit->cursorPosition(), 0);
        }
    }
};

} // namespace quorbel::progress

QTEST_MAIN(quorbel::progress::WindowShortcutsTest)
#include "WindowShortcutsTest.moc"

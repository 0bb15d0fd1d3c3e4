// Quorbel Progress's window as a teacher opens the school's classes on a machine of a school, for the whole-program
// test of the school (tests/school/program-end-to-end.sh): the window made as the program makes it, with the system's
// school setting (/etc/quorbel/school.conf, which the test lays over /etc in a namespace of its own) and the account's
// credential as libpq finds it (the test names the teacher's login and password file in PGUSER and PGPASSFILE), run
// offscreen. It opens the school's classes and says, a line each:
//   libpq before: no|yes          whether libpq was loaded before the school's classes were opened
//   status TEXT                   the status line once the class is shown (or the reading failed)
//   count TEXT                    the count of sessions shown
//   session UUID|CHILD            each session the list shows, newest first
//   child CHILD|QUESTIONS         each row of the class table
//   message TEXT                  each message the window showed
// With a file named (school_view_probe [SHOT.png]), the window as shown, its sessions list in front, is saved there.
// Status 0 when the class and its facts were shown, 1 when not within a minute.
#include "progress/ClassTableModel.h"
#include "progress/ClassTableView.h"
#include "progress/SchoolClasses.h"
#include "progress/SessionTableModel.h"

#include "ProgressTestSupport.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <fstream>
#include <iostream>

namespace {

using namespace quorbel::progress;
using namespace Qt::StringLiterals;

bool libpqLoaded()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/libpq.so") != std::string::npos) {
            return true;
        }
    }
    return false;
}

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    testing::ScriptedProgressDialogs dialogs;
    testing::RecordingReportPrinter printer;
    ProgressWindow::Services services{dialogs, printer, [] { return QString(); },
                                      [] { return QDate::currentDate().toString(Qt::ISODate); }};
    services.school.modulePaths = {QUORBEL_TEST_SCHOOL_READER_MODULE};
    ProgressWindow window(std::move(services));
    window.show();
    say(u"libpq before: "_s + (libpqLoaded() ? u"yes"_s : u"no"_s));
    window.openSchoolClasses();
    const bool shown = QTest::qWaitFor(
        [&] {
            return !window.schoolClasses()->isBusy() &&
                   (window.sessionsTable()->model()->rowCount() > 0 || !dialogs.messages.empty());
        },
        60000);
    const bool factsMade = QTest::qWaitFor([&] { return !window.isWorkingOutFacts(); }, 60000);
    window.showTab(ProgressWindow::ClassTab);
    say(u"status "_s + window.schoolStatus()->text());
    say(u"count "_s + window.findChild<QLabel*>(u"countLabel"_s)->text());
    const auto* proxy = static_cast<const QSortFilterProxyModel*>(window.sessionsTable()->model());
    const auto* sessions = static_cast<const SessionTableModel*>(proxy->sourceModel());
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const int source = proxy->mapToSource(proxy->index(row, 0)).row();
        say(u"session "_s + QString::fromStdString(sessions->sessionAt(source).record.uuid) + u"|"_s +
            proxy->index(row, SessionTableModel::Child).data().toString());
    }
    const QAbstractItemModel* table = window.classTableView()->table()->model();
    for (int row = 0; row < table->rowCount(); ++row) {
        say(u"child "_s + table->index(row, ClassTableModel::Child).data().toString() + u"|"_s +
            table->index(row, ClassTableModel::Questions).data().toString());
    }
    if (argc > 1) {
        window.showTab(ProgressWindow::SessionTab);
        window.grab().save(QString::fromLocal8Bit(argv[1]));
    }
    for (const auto& message : dialogs.messages) {
        say(u"message "_s + QString(message.text).replace(u'\n', u' '));
    }
    return shown && factsMade && proxy->rowCount() > 0 ? 0 : 1;
}

// Quorbel Progress's window on the school year of bench/school (run school_bench once first: it loads the year into
// /tmp/quorbel-bench-school): the time from asking for the class (25 pupils, 5,000 sessions, 250,000 askings) to its
// sessions list shown, and to its class table and facts view drawn, offscreen. Medians of several rounds, each in a
// window of its own.
#include "progress/ClassTableView.h"
#include "progress/FactsView.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressWindow.h"
#include "progress/SchoolClasses.h"
#include "school/ServerConnection.h"
#include "school/ServerSchema.h"

#include "PostgresServer.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

using namespace quorbel;
using namespace quorbel::progress;
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

// Everything the run needs hangs on this folder: the marker file and the password file are read
// from it, the server is given it, and the setting file is written into it.
const std::filesystem::path folder = "/tmp/quorbel-bench-school";

// Answers each chooser with nothing chosen and sends messages to stderr, so that no modal dialog
// stops a round with nobody there to close it.
class NoDialogs final : public IProgressDialogs {
public:
    QStringList chooseHistoryFiles(QWidget*, const QString&) override { return {}; }
    QString chooseClassFolder(QWidget*, const QString&) override { return {}; }
    QString chooseExportFolder(QWidget*, const QString&) override { return {}; }
    void showMessage(QWidget*, Icon, const QString& text) override { std::cerr << text.toStdString() << "\n"; }
};

class NoPrinter final : public IReportPrinter {
public:
    PrintOutcome print(const QString&) override { return PrintOutcome::printed(u"none"_s); }
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts a copy, so the caller's times stay in round order. The list must not be empty. Of seven
// values it takes index 3, the fourth smallest; an even count would give the upper of the two
// middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the first widget. Its exec() is never called: events are handled inside
    // the qWaitFor calls below.
    QApplication application(argc, argv);
    if (!std::filesystem::exists(folder / "loaded-3")) {
        std::cerr << "Run school_bench once first: it loads the school year into " << folder << "\n";
        return 1;
    }
    // Declared ahead of the loop's windows, so each window is destroyed before the server is.
    testing::PostgresServer server({"shared_buffers = 512MB", "max_connections = 200"}, folder);
    if (!server.isReady()) {
        std::cerr << "No server: " << server.failure() << "\n";
        return 1;
    }
    // The schema of the year loaded brought up to date, as a school's is by its administrator.
    school::setUpServer(*school::ServerConnection::openAdministration(server.administratorAddress("quorbel"), {},
                                                                      std::chrono::minutes(30)));
    const std::filesystem::path setting = folder / "bench-school.conf";
    // The stream is a temporary, closed at the end of this statement, so the setting is complete
    // on disk before a window is given its path. It is written anew each run with the port of the
    // server just started.
    std::ofstream(setting, std::ios::trunc)
        << "host = localhost\nport = " << server.port()
        << "\ndatabase = quorbel\nclass = Class 1\nca_certificate = " << server.caCertificate().string() << "\n";
    NoDialogs dialogs;
    NoPrinter printer;
    std::vector<double> listed, tableShown, factsShown;
    for (int round = 0; round < 7; ++round) {
        ProgressWindow::Services services{dialogs, printer, [] { return QString(); }, [] { return u"2027-06-30"_s; }};
        services.school.settingFile = setting;
        services.school.modulePaths = {QUORBEL_BENCH_SCHOOL_READER_MODULE};
        services.school.changes.user = "teacher01";
        services.school.changes.passwordFile = folder / "roles.pgpass";
        // Chooses no class, as the round opens its class by name once the clock runs.
        services.school.chooseClass = [](QWidget*, const QStringList&) { return std::nullopt; };
        ProgressWindow window(std::move(services));
        window.show();
        window.openSchoolClasses();
        // Connecting ends before the clock starts, so it is not in the times. The status text is
        // compared exactly: another wording would run into the 60 s limit.
        if (!QTest::qWaitFor([&] { return window.schoolStatus()->text() == u"Connected to localhost"_s; }, 60000)) {
            std::cerr << "Not connected: " << window.schoolStatus()->text().toStdString() << "\n";
            return 1;
        }
        // The class table first, as a teacher asks "which child"; the facts view after it.
        window.showTab(ProgressWindow::ClassTab);
        // All three times count from here and so include one another: 300, 450 and 500 ms would
        // mean the table came 150 ms after the list.
        const auto asked = Clock::now();
        window.schoolClasses()->openClass(u"Class 1"_s);
        if (!QTest::qWaitFor([&] { return window.sessionsTable()->model()->rowCount() > 0; }, 60000)) {
            std::cerr << "The class was not shown: " << window.schoolStatus()->text().toStdString() << "\n";
            return 1;
        }
        listed.push_back(msSince(asked));
        if (!QTest::qWaitFor([&] { return !window.isWorkingOutFacts(); }, 60000)) {
            return 1;
        }
        // No events are handled between this call and the last reading, so the table and facts
        // times hold only what the calls do before they return.
        window.updateViews();
        tableShown.push_back(msSince(asked));
        window.showTab(ProgressWindow::FactsTab);
        factsShown.push_back(msSince(asked));
        std::cout << "round " << round << ": list " << listed.back() << " ms, class table " << tableShown.back()
                  << " ms, facts view " << factsShown.back() << " ms (" << window.sessionsTable()->model()->rowCount()
                  << " sessions)\n";
    }
    // Each median is taken by itself, so the three may come from different rounds.
    std::cout << "median: list shown " << median(listed) << " ms, class table shown " << median(tableShown)
              << " ms, facts view shown " << median(factsShown) << " ms\n";
    return 0;
}

// Prints the sample certificate through the real printer, for the tests that run a real print queue:
//   certificate_print_probe print NAME [--wait-for-answer MS]
//       prints with NAME and says how it went, on one line: "printed PRINTER", "saved PATH: WHY NOT PRINTED" or
//       "failed WHY"; then "told after T ms, longest pause P ms": how long until the user would have been told, and
//       the longest time the windows went unserved meanwhile. With --wait-for-answer, a print given up is then
//       waited for, at most MS, and the probe says "answered after giving up" or "still no answer". Succeeds only
//       when the page went to a printer.
//   certificate_print_probe examine IMAGE
//       says how many pixels of a page image are marked and where they lie

#include "SampleResults.h"

#include "results/SystemCertificatePrinter.h"
#include "results/cups/CupsPrintSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

// Notes how the real printer's print went and how long it took.
class NotingPrinter final : public ICertificatePrinter {
public:
    explicit NotingPrinter(ICertificatePrinter& printer) : printer_(printer) {}

    PrintOutcome print(QWidget& form) override
    {
        QElapsedTimer clock;
        clock.start();
        outcome = printer_.print(form);
        milliseconds = clock.elapsed();
        return outcome;
    }

    PrintOutcome outcome = PrintOutcome::failed(u"nothing printed"_s);
    qint64 milliseconds = 0;

private:
    ICertificatePrinter& printer_;
};

// The longest time between two ticks of a short timer: how long the windows went without being served.
class PauseMeter {
public:
    PauseMeter()
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_,
                         [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
        timer_.start(20);
        sinceTick_.start();
    }
    qint64 longestMilliseconds() { return std::max(longest_, sinceTick_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
};

// Serves the windows until the print system has answered a print that was given up, or `limit` has passed.
bool waitForAnswer(const SystemCertificatePrinter& printer, int limit)
{
    QElapsedTimer waited;
    waited.start();
    while (printer.stillWaitingForThePrintSystem() && waited.elapsed() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return !printer.stillWaitingForThePrintSystem();
}

int print(const QString& name, int waitForAnswerLimit)
{
    testing::FakeClock dateClock;
    SystemCertificatePrinter system(dateClock, std::make_shared<CupsPrintSystem>());
    NotingPrinter printer(system);
    testing::SampleResults sample(printer);
    sample.open();
    qint64 longestPause = 0;
    {
        PauseMeter pauses;
        sample.printWithName(name);
        longestPause = pauses.longestMilliseconds();
    }
    QTextStream out(stdout);
    const PrintOutcome& outcome = printer.outcome;
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        out << "printed " << outcome.detail << Qt::endl;
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        out << "saved " << outcome.detail << ": " << outcome.notPrinted << Qt::endl;
        break;
    case PrintOutcome::Kind::Failed:
        out << "failed " << outcome.detail << Qt::endl;
        break;
    }
    out << "told after " << printer.milliseconds << " ms, longest pause " << longestPause << " ms" << Qt::endl;
    if (waitForAnswerLimit > 0) {
        out << (waitForAnswer(system, waitForAnswerLimit) ? "answered after giving up" : "still no answer") << Qt::endl;
    }
    return outcome.kind == PrintOutcome::Kind::Printed ? 0 : 1;
}

int examine(const QString& file)
{
    const QImage image(file);
    if (image.isNull()) {
        QTextStream(stderr) << "cannot read " << file << Qt::endl;
        return 1;
    }
    long long marked = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 250 || colour.green() < 250 || colour.blue() < 250) {
                ++marked;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    QTextStream(stdout) << "marked " << marked << " of " << image.width() * image.height() << " box " << box.left()
                        << ' ' << box.top() << ' ' << box.width() << ' ' << box.height() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == u"print") {
        return print(arguments.at(2), 0);
    }
    if (arguments.size() == 5 && arguments.at(1) == u"print" && arguments.at(3) == u"--wait-for-answer") {
        return print(arguments.at(2), arguments.at(4).toInt());
    }
    if (arguments.size() == 3 && arguments.at(1) == u"examine") {
        return examine(arguments.at(2));
    }
    QTextStream(stderr) << "usage: certificate_print_probe print NAME [--wait-for-answer MS] | examine IMAGE"
                        << Qt::endl;
    return 2;
}

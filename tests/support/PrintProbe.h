#pragma once

#include "printing/PrintOutcome.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quorbel::testing {

// What the probes of the tests that print through a real print queue (print_through_cups.sh) share: their command
// line, what they say, and how they measure.
//   PROBE print NAME [--wait-for-answer MS]
//       prints a document with NAME on it through the real printer and says how it went, on one line: "printed
//       PRINTER", "saved PATH: WHY NOT PRINTED" or "failed WHY"; then "told after T ms, longest pause P ms": how long
//       until the user would have been told, and the longest time the windows went unserved meanwhile. With
//       --wait-for-answer, a print given up is then waited for, at most MS, and the probe says "answered after giving
//       up" or "still no answer". Succeeds only when the document went to a printer.
//   PROBE examine IMAGE
//       says how many pixels of a page image are marked and where they lie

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

// One print as a probe runs it: the print itself, which returns how it went, and whether a print given up still
// waits for the print system.
struct ProbedPrint {
    std::function<PrintOutcome()> print;
    std::function<bool()> stillWaitingForThePrintSystem;
};

inline int printAndTell(const ProbedPrint& probed, int waitForAnswerLimit)
{
    QElapsedTimer clock;
    PrintOutcome outcome;
    qint64 toldAfter = 0;
    qint64 longestPause = 0;
    {
        PauseMeter pauses;
        clock.start();
        outcome = probed.print();
        toldAfter = clock.elapsed();
        longestPause = pauses.longestMilliseconds();
    }
    QTextStream out(stdout);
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
    out << "told after " << toldAfter << " ms, longest pause " << longestPause << " ms" << Qt::endl;
    if (waitForAnswerLimit > 0) {
        // Serves the windows until the print system has answered the print given up, or the limit has passed.
        QElapsedTimer waited;
        waited.start();
        while (probed.stillWaitingForThePrintSystem() && waited.elapsed() < waitForAnswerLimit) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        out << (probed.stillWaitingForThePrintSystem() ? "still no answer" : "answered after giving up") << Qt::endl;
    }
    return outcome.kind == PrintOutcome::Kind::Printed ? 0 : 1;
}

inline int examinePage(const QString& file)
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

// The probe's command line: `makePrint` makes the print for a name, once the application runs.
inline int runPrintProbe(const QString& probe, const std::function<ProbedPrint(const QString& name)>& makePrint)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("print")) {
        return printAndTell(makePrint(arguments.at(2)), 0);
    }
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("print") &&
        arguments.at(3) == QLatin1String("--wait-for-answer")) {
        return printAndTell(makePrint(arguments.at(2)), arguments.at(4).toInt());
    }
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("examine")) {
        return examinePage(arguments.at(2));
    }
    QTextStream(stderr) << "usage: " << probe << " print NAME [--wait-for-answer MS] | examine IMAGE" << Qt::endl;
    return 2;
}

} // namespace quorbel::testing

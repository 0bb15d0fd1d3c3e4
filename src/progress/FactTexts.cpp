/*
 * Puts facts, shares, days and operations into translated words for the views. Small helpers each
 * word one value, and factLines joins them into the full account of a fact. Numbers and dates go
 * through the default QLocale, so they follow the user's language along with the sentences around
 * them.
 */
#include "progress/FactTexts.h"

#include "history/HistoryRecords.h"
#include "progress/FactStateLook.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace quorbel::progress {

namespace {

// The texts of this file, in a context of their own.
struct FactWords {
    // Gives this plain struct a static tr() without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(FactTexts)
};

QString markWord(facts::AttemptMark mark)
{
    switch (mark) {
    case facts::AttemptMark::RightInTime:
        return FactWords::tr("right");
    case facts::AttemptMark::RightSlowly:
        return FactWords::tr("right, slowly");
    case facts::AttemptMark::Wrong:
        return FactWords::tr("wrong");
    case facts::AttemptMark::Passed:
        break;
    }
    return FactWords::tr("passed");
}

} // namespace

QString operationWord(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return QCoreApplication::translate("Operation", "addition");
    case Operation::Subtraction:
        return QCoreApplication::translate("Operation", "subtraction");
    case Operation::Multiplication:
        return QCoreApplication::translate("Operation", "multiplication");
    case Operation::Division:
        break;
    }
    return QCoreApplication::translate("Operation", "division");
}

// The words follow the order of allOperations, not the order of choosing. One operation gives its
// word alone, and none gives an empty text.
QString operationsWords(const OperationFlags& operations)
{
    QStringList words;
    for (const Operation operation : history::allOperations) {
        if (operations.isSelected(operation)) {
            words << operationWord(operation);
        }
    }
    //: Between a session's operations: "addition and subtraction and division".
    return words.join(FactWords::tr(" and "));
}

QString factName(const facts::Fact& fact)
{
    return QString::fromStdString(facts::factText(fact));
}

QString percentText(double percent)
{
    // No decimals are kept: 66.4 is written as "66 %".
    return FactWords::tr("%1 %").arg(QLocale().toString(percent, 'f', 0));
}

QString missedText(int misses, int asked)
{
    return FactWords::tr("missed %1 of %2").arg(misses).arg(asked);
}

QDate dateOf(std::chrono::local_days day)
{
    // The calendar type splits the day count into year, month and day. Month and day convert only
    // to unsigned, hence the double casts.
    const std::chrono::year_month_day date(day);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

QString dateText(std::chrono::local_days day)
{
    return QLocale().toString(dateOf(day), QLocale::ShortFormat);
}

QString shareText(const facts::Share& share)
{
    // Must come before percent() is dereferenced below: with no answers there is no percentage to
    // show.
    if (share.answered == 0) {
        return FactWords::tr("not asked");
    }
    return FactWords::tr("%1 of %2 right at the first pick (%3)")
        .arg(share.right)
        .arg(share.answered)
        .arg(percentText(*share.percent()));
}

QStringList factLines(const facts::FactSummary& summary)
{
    QStringList lines;
    lines << FactWords::tr("%1: %2").arg(factName(summary.fact), stateWord(summary.state));
    // A fact never asked ends here with two lines, since counts, times and marks would say
    // nothing.
    if (summary.asked == 0) {
        lines << FactWords::tr("not asked yet");
        return lines;
    }
    lines << FactWords::tr("asked: %1").arg(summary.asked);
    lines << FactWords::tr("right at the first pick: %1").arg(summary.rightAtFirstPick);
    // The median can be absent even for a fact that was asked; its line is then left out. A median
    // of 2340 ms reads "2.3 s".
    if (summary.medianFirstPickMs) {
        lines << FactWords::tr("median time to the first pick: %1 s")
                     .arg(QLocale().toString(static_cast<double>(*summary.medianFirstPickMs) / 1000.0, 'f', 1));
    }
    QStringList marks;
    for (const facts::AttemptMark mark : summary.recent.marks()) {
        marks << markWord(mark);
    }
    lines << FactWords::tr("last askings, oldest first: %1").arg(marks.join(FactWords::tr(", ")));
    if (summary.lastAskedDay) {
        lines << FactWords::tr("last asked: %1").arg(dateText(*summary.lastAskedDay));
    }
    return lines;
}

} // namespace quorbel::progress

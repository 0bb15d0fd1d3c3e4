#include "progress/FactTexts.h"

#include "progress/FactStateLook.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace quorbel::progress {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FactTexts", text);
}

QString markWord(facts::AttemptMark mark)
{
    switch (mark) {
    case facts::AttemptMark::RightInTime:
        return tr("right");
    case facts::AttemptMark::RightSlowly:
        return tr("right, slowly");
    case facts::AttemptMark::Wrong:
        return tr("wrong");
    case facts::AttemptMark::Passed:
        break;
    }
    return tr("passed");
}

} // namespace

QString factName(const facts::Fact& fact)
{
    return QString::fromStdString(facts::factText(fact));
}

QString percentText(double percent)
{
    return tr("%1 %").arg(QLocale().toString(percent, 'f', 0));
}

QString missedText(int misses, int asked)
{
    return tr("missed %1 of %2").arg(misses).arg(asked);
}

QDate dateOf(std::chrono::local_days day)
{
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
    if (share.answered == 0) {
        return tr("not asked");
    }
    return tr("%1 of %2 right at the first pick (%3)")
        .arg(share.right)
        .arg(share.answered)
        .arg(percentText(*share.percent()));
}

QStringList factLines(const facts::FactSummary& summary)
{
    QStringList lines;
    lines << tr("%1: %2").arg(factName(summary.fact), stateWord(summary.state));
    if (summary.asked == 0) {
        lines << tr("not asked yet");
        return lines;
    }
    lines << tr("asked: %1").arg(summary.asked);
    lines << tr("right at the first pick: %1").arg(summary.rightAtFirstPick);
    if (summary.medianFirstPickMs) {
        lines << tr("median time to the first pick: %1 s")
                     .arg(QLocale().toString(static_cast<double>(*summary.medianFirstPickMs) / 1000.0, 'f', 1));
    }
    QStringList marks;
    for (const facts::AttemptMark mark : summary.recent.marks()) {
        marks << markWord(mark);
    }
    lines << tr("last askings, oldest first: %1").arg(marks.join(tr(", ")));
    if (summary.lastAskedDay) {
        lines << tr("last asked: %1").arg(dateText(*summary.lastAskedDay));
    }
    return lines;
}

} // namespace quorbel::progress

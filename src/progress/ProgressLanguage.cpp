/*
 * Writes dates, numbers, percentages and seconds either in the fixed English forms or in the way
 * of the program's locale. programNumberLocale decides between the two: without a value the fixed
 * forms are used. The locale forms go through the default QLocale, so useProgressLanguage has to
 * set it before they are asked for.
 */
#include "progress/ProgressLanguage.h"

#include "texts/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace quorbel::progress {

std::string useProgressLanguage(std::span<const BuiltInTranslation> translations)
{
    const std::string language = useProgramLanguage(translations);
    if (const std::optional<QLocale>& locale = programNumberLocale()) {
        QLocale::setDefault(*locale);
    }
    return language;
}

bool inProgramLanguage()
{
    return programNumberLocale().has_value();
}

QString dateAndMinuteText(const history::LocalDateTime& time)
{
    if (!inProgramLanguage()) {
        return QString::fromStdString(history::dateAndMinute(time));
    }
    const QDateTime shown(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute));
    return QLocale().toString(shown, QLocale::ShortFormat);
}

QString decimalText(double value, int decimals)
{
    // QString::number writes a point whatever the default locale is, which keeps the English form
    // fixed.
    return inProgramLanguage() ? QLocale().toString(value, 'f', decimals) : QString::number(value, 'f', decimals);
}

QString percentageText(double percent)
{
    //: A session's percentage right at the first pick, two decimals: "66.67%".
    return QCoreApplication::translate("SessionTableModel", "%1%").arg(decimalText(percent, 2));
}

QString storedPercentageText(const std::string& stored)
{
    QString text = QString::fromStdString(stored);
    // A text without a percent sign at its end is not taken for a percentage and is shown as
    // stored.
    if (!inProgramLanguage() || !text.endsWith(u'%')) {
        return text;
    }
    bool isNumber = false;
    const double percent = text.chopped(1).toDouble(&isNumber);
    return isNumber ? percentageText(percent) : text;
}

QString secondsText(std::int64_t ms)
{
    //: Seconds with one decimal, as a question's picks and the time to the next question show them.
    return QCoreApplication::translate("QuestionTableModel", "%1 s")
        .arg(decimalText(static_cast<double>(ms) / 1000.0, 1));
}

} // namespace quorbel::progress

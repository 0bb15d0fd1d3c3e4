#include "app/SystemNumberFormat.h"

#include <QLocale>
#include <QStringList>

namespace quorbel {

namespace {

// The group sizes as the locale writes a ten-digit number: 1,234,567,890 has groups of 3; the Indian
// 1,23,45,67,890 has 3 before the decimal point and 2 before that.
void setGrouping(NumberFormat& format, const QLocale& locale)
{
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty())
        return;
    const QStringList groups = locale.toString(1234567890LL).split(separator);
    if (groups.size() < 2)
        return; // the locale writes numbers without grouping
    format.groupSeparator = separator.toStdString();
    format.lastGroupSize = static_cast<int>(groups.back().size());
    format.higherGroupSize =
        static_cast<int>(groups.size() > 2 ? groups.at(groups.size() - 2).size() : groups.back().size());
}

} // namespace

NumberFormat numberFormatOf(const QLocale& locale)
{
    NumberFormat format;
    if (locale.language() == QLocale::C)
        return format;
    format.decimalPoint = locale.decimalPoint().toStdString();
    format.negativeSign = locale.negativeSign().toStdString();
    format.positiveSign = locale.positiveSign().toStdString();
    format.exponent = locale.exponential().toStdString();
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (!zero.isEmpty())
        format.zeroDigit = static_cast<char32_t>(zero.front());
    setGrouping(format, locale);
    return format;
}

} // namespace quorbel

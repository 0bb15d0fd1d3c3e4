/*
 * Turns a UserText into a QString by its kind: verbatim text passes through, a decimal goes to
 * decimalText, and a translated one is looked up in Qt's installed translators. Arguments go
 * through translated again, so nested texts are finished from the inside out before
 * fillPlaceholders sets them into the pattern.
 */
#include "texts/TranslatedText.h"

#include "texts/ProgramLanguage.h"

#include <QCoreApplication>

namespace quorbel {
namespace {

QString decimalText(const UserText& text)
{
    const std::optional<QLocale>& locale = programNumberLocale();
    if (!locale) {
        return QString::fromStdString(englishDecimal(text.scaled(), text.decimals()));
    }
    // Written from its digits, so that no binary fraction can change the last one.
    const QString english = QString::fromStdString(englishDecimal(text.scaled(), text.decimals()));
    QString written = english;
    written.replace(u'.', locale->decimalPoint());
    if (text.scaled() < 0) {
        // Swaps only the first character, which relies on englishDecimal starting a negative
        // number with a one-character sign.
        written.replace(0, 1, locale->negativeSign());
    }
    return written;
}

} // namespace

QString translated(const UserText& text)
{
    switch (text.kind()) {
    case UserText::Kind::Verbatim:
        return QString::fromStdString(text.verbatimText());
    case UserText::Kind::Decimal:
        return decimalText(text);
    case UserText::Kind::Translated:
        break;
    }
    const TextSource& source = text.source();
    // Without a count, -1 tells Qt that there is no number to choose a plural form by.
    const QString pattern =
        QCoreApplication::translate(source.context, source.source, nullptr, text.count().value_or(-1));
    std::vector<std::string> arguments;
    arguments.reserve(text.arguments().size());
    for (const UserText& argument : text.arguments()) {
        arguments.push_back(translated(argument).toStdString());
    }
    return QString::fromStdString(fillPlaceholders(pattern.toStdString(), arguments));
}

} // namespace quorbel

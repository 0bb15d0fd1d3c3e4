/*
 * Chooses the program's language and the number format that goes with it. useProgramLanguage looks
 * up the built-in translation for the system's language, installs it and Qt's own, then stores a
 * locale in numberLocale(), which programNumberLocale hands out. When no translation matches, it
 * returns before touching that locale, which stays empty.
 */
#include "texts/ProgramLanguage.h"

#include "engine/LocaleLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

std::optional<QLocale>& numberLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

const BuiltInTranslation* translationFor(std::string_view language, std::span<const BuiltInTranslation> translations)
{
    for (const BuiltInTranslation& translation : translations) {
        if (translation.language == language) {
            return &translation;
        }
    }
    return nullptr;
}

// The translation lives as long as the application, which it is a child of.
void install(QTranslator* translator, bool loaded)
{
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

std::string useProgramLanguage(std::span<const BuiltInTranslation> translations)
{
    const std::string language = systemLanguageCode();
    const BuiltInTranslation* translation = translationFor(language, translations);
    if (translation == nullptr) {
        return language;
    }
    const QString code = QString::fromLatin1(language.data(), static_cast<qsizetype>(language.size()));
    auto* own = new QTranslator(QCoreApplication::instance());
    // QTranslator reads these bytes in place, so messages must stay valid for as long as the
    // translator is installed.
    install(own, own->load(translation->messages.data(), static_cast<int>(translation->messages.size())));
    auto* qt = new QTranslator(QCoreApplication::instance());
    install(qt, qt->load(u"qtbase_"_s + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QLocale system = QLocale::system();
    // A system locale of the same language keeps its regional marks: with code "de", a de_CH
    // system stays de_CH, while an fr_FR system gets the default German locale.
    numberLocale() = system.language() == QLocale(code).language() ? system : QLocale(code);
    return language;
}

const std::optional<QLocale>& programNumberLocale()
{
    return numberLocale();
}

} // namespace quorbel

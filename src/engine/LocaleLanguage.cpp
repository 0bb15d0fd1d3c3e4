#include "LocaleLanguage.h"

#include "Utf8Letters.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace quorbel {
namespace {

// "de_DE.UTF-8" → "de"; the territory, the encoding and the modifier go.
std::string languageCodeOf(std::string_view locale)
{
    return inSmallLetters(locale.substr(0, locale.find_first_of("_.@")));
}

bool isCLocale(std::string_view locale)
{
    return locale.empty() || locale == "POSIX" || languageCodeOf(locale) == "c";
}

std::optional<WordProblemLanguage> languageOf(std::string_view locale)
{
    const std::string code = languageCodeOf(locale);
    if (code.empty())
        return std::nullopt;
    return WordProblemLanguage::withCode(code);
}

std::string_view messagesLocale(const LocaleSettings& settings)
{
    for (const std::string_view value : {settings.lcAll, settings.lcMessages, settings.lang})
        if (!value.empty())
            return value;
    return {};
}

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

WordProblemLanguage wordProblemLanguageFor(const LocaleSettings& settings)
{
    const std::string_view locale = messagesLocale(settings);
    if (isCLocale(locale))
        return {};
    std::string_view list = settings.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const auto language = languageOf(list.substr(0, colon)))
            return *language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return languageOf(locale).value_or(WordProblemLanguage());
}

WordProblemLanguage systemWordProblemLanguage()
{
    return wordProblemLanguageFor(
        {environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")});
}

} // namespace quorbel

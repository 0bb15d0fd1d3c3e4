/*
 * Picks the language code from the environment's locale variables and turns it into the word
 * problems' language. Both system entry points read the environment anew on each call and go
 * through languageCodeFor, so equal settings give them equal codes. The settings are views into
 * the environment's own strings, used at once and not kept.
 */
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
    // Without any of the three characters the search gives npos, and substr then keeps the whole
    // text: "de" stays "de".
    return inSmallLetters(locale.substr(0, locale.find_first_of("_.@")));
}

bool isCLocale(std::string_view locale)
{
    // Comparing the cut code makes "C.UTF-8" count as C too; POSIX has to match exactly.
    return locale.empty() || locale == "POSIX" || languageCodeOf(locale) == "c";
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
    // getenv gives null for a variable that is not set, and a string_view must not be built from
    // null.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

LocaleSettings systemSettings()
{
    // Filled by position, so the order has to stay that of LocaleSettings' fields.
    return {environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")};
}

} // namespace

std::string languageCodeFor(const LocaleSettings& settings, const std::function<bool(std::string_view)>& available)
{
    const std::string english = "en";
    const std::string_view locale = messagesLocale(settings);
    if (isCLocale(locale))
        return english;
    const auto had = [&available](std::string_view entry) -> std::optional<std::string> {
        std::string code = languageCodeOf(entry);
        if (code.empty() || !available(code))
            return std::nullopt;
        return code;
    };
    std::string_view list = settings.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        // For "fr:de" with only "de" available, "fr" is refused, the list becomes "de", and that
        // is returned. An empty entry, as in "de::fr", is passed over.
        if (auto code = had(list.substr(0, colon)))
            return *code;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return had(locale).value_or(english);
}

WordProblemLanguage wordProblemLanguageFor(const LocaleSettings& settings)
{
    return WordProblemLanguage::withCode(languageCodeFor(settings, WordProblemLanguage::has))
        .value_or(WordProblemLanguage());
}

WordProblemLanguage systemWordProblemLanguage()
{
    return wordProblemLanguageFor(systemSettings());
}

std::string systemLanguageCode()
{
    return languageCodeFor(systemSettings(), WordProblemLanguage::has);
}

} // namespace quorbel

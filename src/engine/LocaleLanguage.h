#pragma once

#include "WordProblemLanguage.h"

#include <functional>
#include <string>
#include <string_view>

namespace quorbel {

// The system's language settings, as the environment holds them; an empty value is one not set.
struct LocaleSettings {
    std::string_view language;   // LANGUAGE: a list by preference, "de:fr"
    std::string_view lcAll;      // LC_ALL
    std::string_view lcMessages; // LC_MESSAGES
    std::string_view lang;       // LANG
};

// The word problems' language the settings ask for, as a desktop program chooses its messages' language: the
// locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is set; under C or POSIX (or none at all)
// the program speaks English whatever LANGUAGE says. Otherwise the first language of LANGUAGE's list that the
// program has ("en" too), then the locale's own language, then English. "de_DE.UTF-8", "de_AT@euro" and "de" are
// all German.
WordProblemLanguage wordProblemLanguageFor(const LocaleSettings& settings);

// The same from this process's environment.
WordProblemLanguage systemWordProblemLanguage();

// The code of that language ("en", "de") by the same rule, without reading the word problems' files: the language the
// windows speak, so that they and the problems never disagree.
std::string systemLanguageCode();

// The rule itself: the code of the language the settings ask for among those `available` says the program has.
std::string languageCodeFor(const LocaleSettings& settings, const std::function<bool(std::string_view)>& available);

} // namespace quorbel

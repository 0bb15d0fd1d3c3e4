#pragma once

#include "texts/BuiltInTranslation.h"

#include <QLocale>

#include <optional>
#include <span>
#include <string>

namespace quorbel {

// Makes the program speak the language the system's settings ask for, the one its word problems are written in
// (wordProblemLanguageFor: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as a desktop program reads them), so that the windows
// and the problems never disagree: installs that language's translation from `translations` and Qt's own for its
// dialogs' buttons (qtbase, from Qt's translations folder where it is installed). In English nothing is installed
// and every text is the source text. Call once, after the application object is made and before any window.
// Returns the language's code ("en", "de").
std::string useProgramLanguage(std::span<const BuiltInTranslation> translations);

// The locale numbers are written in, when the program speaks another language than English: the system's when it is
// of that language, else the language's own. Nothing in English, where numbers stay as the program has always
// written them.
const std::optional<QLocale>& programNumberLocale();

} // namespace quorbel

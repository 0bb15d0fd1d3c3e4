#pragma once

#include "history/LocalTime.h"
#include "texts/BuiltInTranslation.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string>

namespace quorbel::progress {

// Makes Quorbel Progress speak the language the system's settings ask for, as the child's program does
// (useProgramLanguage), and makes that language's locale the one every QLocale() of the window writes numbers, dates
// and month names in, the date boxes and their calendars included. In English nothing changes. Call once, after the
// application object is made and before the window. Returns the language's code ("en", "de").
std::string useProgressLanguage(std::span<const BuiltInTranslation> translations);

// Whether the program speaks another language than English, whose locale then writes what follows.
bool inProgramLanguage();

// A session's start: "2026-03-01 15:04" in English, as the program has always shown it; the locale's short date and
// time ("01.03.26 15:04") in another language.
QString dateAndMinuteText(const history::LocalDateTime& time);
// A number with a fixed count of decimals: "70.00" in English, the language's decimal mark in another ("70,00").
QString decimalText(double value, int decimals);
// A session's percentage as its results form wrote it ("70.00%"), in the language's way in another ("70,00 %").
QString storedPercentageText(const std::string& stored);
// A percentage with two decimals, as a session's results write it: "66.67%".
QString percentageText(double percent);
// Milliseconds as seconds with one decimal: "2.5 s", "2,5 s".
QString secondsText(std::int64_t ms);

} // namespace quorbel::progress

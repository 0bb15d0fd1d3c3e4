/*
 * Picks at most one of two warning texts from the outcome of a session's start and fills in the
 * path and numbers. Both texts quote the numbers in use through one helper. Nothing is stored or
 * changed here.
 */
#include "session/SessionStartWarning.h"

#include "session/SessionState.h"

namespace quorbel {
namespace {

// The count passes through questionsInSession, so a file value of 200 is told as 50.
std::string numbersUsed(const SessionSettings& used)
{
    return "This session uses the smallest number " + std::to_string(used.smallest) + ", the largest number " +
           std::to_string(used.largest) + " and " + std::to_string(questionsInSession(used.problemsPerSession)) +
           " math problems.";
}

std::string defaultsNotSavedText(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    // Names saveTo, where the write failed; the other text names readFrom, whose range is the
    // trouble. The two can differ.
    return "The settings file could not be read, and a new one could not be written in its place:\n" +
           settingsFile.saveTo.string() + "\n\n" + start.settings.saveFailure + ".\n\n" + numbersUsed(start.used);
}

std::string noDivisorText(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    // Taken from settings, because used already holds the replacement range.
    const SessionSettings& file = start.settings.values;
    return "Division needs a number other than 0 to divide by, but the settings file\n" +
           settingsFile.readFrom.string() + "\n\nallows no number but 0: its smallest number is " +
           std::to_string(file.smallest) + " and its largest " + std::to_string(file.largest) + ".\n\n" +
           numbersUsed(start.used) + " The settings file was left as it was; RE-INITIAL sets new numbers.";
}

} // namespace

std::optional<std::string> sessionStartWarning(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    // Tested first, so this text alone is given if both flags are set.
    if (start.settings.defaultsNotSaved)
        return defaultsNotSavedText(start, settingsFile);
    if (start.noDivisorInRange)
        return noDivisorText(start, settingsFile);
    return std::nullopt;
}

} // namespace quorbel

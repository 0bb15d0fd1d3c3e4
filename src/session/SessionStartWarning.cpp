#include "session/SessionStartWarning.h"

#include "session/SessionState.h"

namespace quorbel {
namespace {

UserText numbersUsed(const SessionSettings& used)
{
    //: The last sentence of the messages as a session starts on other numbers than the settings file's.
    return UserText(QUORBEL_COUNTED_TEXT("SessionStart", "This session uses the smallest number %1, the largest number "
                                                         "%2 and %n math problems."))
        .arg(UserText::number(used.smallest))
        .arg(UserText::number(used.largest))
        .counting(questionsInSession(used.problemsPerSession));
}

UserText defaultsNotSavedText(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    //: %1 is the settings file, %2 the system's reason (it ends without a full stop), %3 the numbers the session uses.
    return UserText(QUORBEL_TEXT("SessionStart", "The settings file could not be read, and a new one could not be "
                                                 "written in its place:\n%1\n\n%2.\n\n%3"))
        .arg(settingsFile.saveTo.string())
        .arg(start.settings.saveFailureText ? *start.settings.saveFailureText
                                            : UserText::verbatim(start.settings.saveFailure))
        .arg(numbersUsed(start.used));
}

UserText noDivisorText(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    const SessionSettings& file = start.settings.values;
    //: %1 is the settings file, %2 and %3 its smallest and largest number (both 0), %4 the numbers the session uses.
    return UserText(QUORBEL_TEXT("SessionStart",
                                 "Division needs a number other than 0 to divide by, but the settings file\n%1\n\n"
                                 "allows no number but 0: its smallest number is %2 and its largest %3.\n\n%4 The "
                                 "settings file was left as it was; RE-INITIAL sets new numbers."))
        .arg(settingsFile.readFrom.string())
        .arg(UserText::number(file.smallest))
        .arg(UserText::number(file.largest))
        .arg(numbersUsed(start.used));
}

} // namespace

std::optional<UserText> sessionStartWarningText(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    if (start.settings.defaultsNotSaved)
        return defaultsNotSavedText(start, settingsFile);
    if (start.noDivisorInRange)
        return noDivisorText(start, settingsFile);
    return std::nullopt;
}

std::optional<std::string> sessionStartWarning(const SessionStart& start, const SettingsFileLocation& settingsFile)
{
    if (const auto text = sessionStartWarningText(start, settingsFile))
        return english(*text);
    return std::nullopt;
}

} // namespace quorbel

#include "app/SettingsSaveMessages.h"

#include "settings/SessionSettings.h"

#include <QFile>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

QString fileAndReason(const std::filesystem::path& file, const std::string& reason)
{
    return QFile::decodeName(file.c_str()) + u"\n\n"_s + QString::fromLocal8Bit(reason) + u"."_s;
}

} // namespace

QString newSettingsNotSavedText(const std::filesystem::path& file, const std::string& reason)
{
    return u"The new numbers could not be saved in the settings file\n"_s + fileAndReason(file, reason) +
           u"\n\nThe settings file was left as it was."_s;
}

QString startingSettingsNotSavedText(const std::filesystem::path& file, const std::string& reason)
{
    const SessionSettings& used = defaultSessionSettings;
    return u"The settings file could not be read, and a new one could not be written in its place:\n"_s +
           fileAndReason(file, reason) +
           u"\n\nThis session uses the smallest number %1, the largest number %2 and %3 math problems."_s
               .arg(used.smallest)
               .arg(used.largest)
               .arg(used.problemsPerSession);
}

} // namespace quorbel

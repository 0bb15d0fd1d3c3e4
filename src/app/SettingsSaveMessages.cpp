/*
 * Builds the message for a failed settings save from fixed text, the file's path and the system's
 * reason.
 */
#include "app/SettingsSaveMessages.h"

#include <QFile>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

QString fileAndReason(const std::filesystem::path& file, const std::string& reason)
{
    // The full stop is added here, so a reason should come without one.
    return QFile::decodeName(file.c_str()) + u"\n\n"_s + QString::fromLocal8Bit(reason) + u"."_s;
}

} // namespace

QString newSettingsNotSavedText(const std::filesystem::path& file, const std::string& reason)
{
    return u"The new numbers could not be saved in the settings file\n"_s + fileAndReason(file, reason) +
           u"\n\nThe settings file was left as it was."_s;
}

} // namespace quorbel

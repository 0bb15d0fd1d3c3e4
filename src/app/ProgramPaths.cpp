#include "ProgramPaths.h"

#include "settings/ProgramDirectory.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace quorbel {
namespace {

std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

} // namespace

std::string currentProgramDirectory()
{
    return programDirectoryOf(toPath(QCoreApplication::applicationFilePath()));
}

std::filesystem::path currentSettingsFile(const std::string& programDirectory)
{
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return settingsFilePath(programDirectory, toPath(configFolder));
}

} // namespace quorbel

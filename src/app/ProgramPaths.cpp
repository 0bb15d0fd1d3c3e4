#include "ProgramPaths.h"

#include "settings/ProgramDirectory.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace quorbel {
namespace {

// Qt writes "/" on every platform; the program directory keeps the platform's own separator.
std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String()).make_preferred();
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

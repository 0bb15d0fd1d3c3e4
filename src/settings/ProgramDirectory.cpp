#include "ProgramDirectory.h"

#include <unistd.h>

namespace quorbel {

std::string programDirectoryOf(const std::filesystem::path& executable)
{
    std::string directory = executable.parent_path().string();
    if (!directory.empty() && directory.back() == pathSeparator)
        directory.pop_back();
    return directory;
}

std::filesystem::path joinPath(std::string_view directory, std::string_view name)
{
    std::string joined(directory);
    joined += pathSeparator;
    joined += name;
    return joined;
}

bool isWritableDirectory(const std::filesystem::path& directory)
{
    // access() asks the file system itself, so permissions, read-only mounts and access lists all count.
    return ::access(directory.c_str(), W_OK | X_OK) == 0;
}

SettingsFileLocation settingsFileLocation(std::string_view programDirectory,
                                          const std::filesystem::path& userConfigDirectory)
{
    const auto besideProgram = joinPath(programDirectory, settingsFileName);
    if (userConfigDirectory.empty())
        return {besideProgram};
    const auto userFile = userConfigDirectory / settingsFileName;
    std::error_code ignored;
    if (std::filesystem::exists(userFile, ignored))
        return {userFile};
    if (isWritableDirectory(besideProgram.parent_path()))
        return {besideProgram};
    // The save makes the user's folder, and says why when it cannot.
    return {besideProgram, userFile};
}

} // namespace quorbel

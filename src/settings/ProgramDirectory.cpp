#include "ProgramDirectory.h"

#include <chrono>
#include <fstream>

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
    // Asking the file system is the only answer that holds for permissions, read-only mounts
    // and access lists alike: create a probe file and remove it again.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto probe = directory / (".quorbel-probe-" + std::to_string(ticks));
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out)
            return false;
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

std::filesystem::path settingsFilePath(std::string_view programDirectory,
                                       const std::filesystem::path& userConfigDirectory)
{
    const auto besideProgram = joinPath(programDirectory, settingsFileName);
    if (isWritableDirectory(besideProgram.parent_path()))
        return besideProgram;
    std::error_code ignored; // a directory that cannot be made shows later as a failed save
    std::filesystem::create_directories(userConfigDirectory, ignored);
    return userConfigDirectory / settingsFileName;
}

} // namespace quorbel

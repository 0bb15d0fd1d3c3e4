/*
 * Puts together file names as plain text, without looking at the disk.
 */
#include "progress/logic/FilePublishing.h"

#include <unistd.h>

namespace quorbel::progress {

namespace fs = std::filesystem;

std::string numberedFileName(const std::string& stem, const std::string& date, int number, const std::string& extension)
{
    return stem + " " + date + " " + std::to_string(number) + "." + extension;
}

fs::path temporaryNameIn(const fs::path& folder, const std::string& kind)
{
    // The process id keeps two processes apart; within one process, the same folder and kind give
    // the same name.
    return folder / (".quorbel-" + kind + ".tmp-" + std::to_string(::getpid()));
}

} // namespace quorbel::progress

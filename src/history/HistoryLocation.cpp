/*
 * Names the history file inside the program's data folder; without a folder the path is empty too.
 */
#include "history/HistoryLocation.h"

namespace quorbel::history {

std::filesystem::path historyFileLocation(const UserEnvironment& user)
{
    const std::filesystem::path folder = programDataFolder(user);
    if (folder.empty())
        return {};
    return folder / "history.sqlite";
}

} // namespace quorbel::history

/*
 * Derives a child's name from a session's file path: an unusual file name speaks for itself, a
 * usual one defers to its folder, and the program's own folder defers to the account.
 */
#include "progress/logic/SessionChild.h"

#include "settings/UserFolders.h"

namespace quorbel::progress {

namespace {

bool startsWith(const std::string& text, std::string_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::string accountLogin()
{
    // A variable that is set but empty is passed over like a missing one.
    for (const char* variable : {"USER", "LOGNAME"}) {
        if (const auto login = systemEnvironment(variable); login && !login->empty()) {
            return *login;
        }
    }
    return "me";
}

} // namespace

std::string sessionChild(const HistoryCollection& collection, const CollectedSession& session)
{
    const std::filesystem::path& file = collection.fileOf(session);
    const std::string name = file.filename().string();
    // Only the start is compared, so numbered exports match as well.
    const bool usualName = startsWith(name, "history.sqlite") || startsWith(name, "Quorbel sessions");
    if (!usualName) {
        return file.stem().string();
    }
    const std::string folder = file.parent_path().filename().string();
    // Empty when the path has no folder part.
    if (folder.empty() || folder == programFolderName) {
        return accountLogin();
    }
    return folder;
}

} // namespace quorbel::progress

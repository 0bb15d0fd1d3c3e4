/*
 * Works out where the history file lies from an environment lookup passed in as a function; no
 * folder is made here.
 */
#include "history/HistoryLocation.h"

#include <cstdlib>

namespace quorbel::history {

std::optional<std::string> systemEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The text is copied because a later change to the environment may overwrite what getenv
    // points to.
    return std::string(value);
}

std::filesystem::path historyFileLocation(const EnvironmentLookup& environment)
{
    std::filesystem::path dataHome;
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        dataHome = *xdg;
    } else if (const auto home = environment("HOME"); home && std::filesystem::path(*home).is_absolute()) {
        dataHome = std::filesystem::path(*home) / ".local" / "share";
    } else {
        return {};
    }
    return dataHome / "Quorbel" / "history.sqlite";
}

} // namespace quorbel::history

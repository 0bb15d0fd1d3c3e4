/*
 * Checks where the history file is placed, by giving historyFileLocation a made-up environment and
 * account home instead of the real ones. Each test varies which of the three sources is present,
 * so together they fix the order: the data folder variable, then HOME, then the account's home,
 * then an empty path.
 */
#include "history/HistoryLocation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorbel::history {
namespace {

// A session with only these variables and a user's account that names this home.
UserEnvironment sessionWith(std::optional<std::string> home, std::optional<std::string> dataHome,
                            std::optional<std::string> accountHome)
{
    // The lambdas copy the three values, since they are called after this function has returned.
    return {.environment = [=](const std::string_view name) -> std::optional<std::string> {
                if (name == "HOME")
                    return home;
                if (name == "XDG_DATA_HOME")
                    return dataHome;
                return std::nullopt;
            },
            .accountHome = [=] { return accountHome; }};
}

TEST(HistoryLocation, IsInTheUsersDataFolder)
{
    EXPECT_EQ(historyFileLocation(sessionWith("/home/kim", std::nullopt, "/home/account")),
              "/home/kim/.local/share/Quorbel/history.sqlite");
    EXPECT_EQ(historyFileLocation(sessionWith("/home/kim", "/data", "/home/account")), "/data/Quorbel/history.sqlite");
}

TEST(HistoryLocation, WithoutHomeIsInTheAccountsHome)
{
    EXPECT_EQ(historyFileLocation(sessionWith(std::nullopt, std::nullopt, "/home/account")),
              "/home/account/.local/share/Quorbel/history.sqlite");
    // An empty HOME counts as unset, otherwise the path would start at "/.local".
    EXPECT_EQ(historyFileLocation(sessionWith("", std::nullopt, "/home/account")),
              "/home/account/.local/share/Quorbel/history.sqlite");
}

TEST(HistoryLocation, IsNoneWithoutAnyHome)
{
    EXPECT_TRUE(historyFileLocation(sessionWith(std::nullopt, std::nullopt, std::nullopt)).empty());
}

} // namespace
} // namespace quorbel::history

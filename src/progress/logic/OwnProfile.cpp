/*
 * Applies a change of the child's name and practice setting to the user's own history and turns
 * whatever goes wrong into words for the grown-up. The file is located first, then both values are
 * put into the form they are stored in and checked, so a change refused there never opens the
 * store. From the opening on, failures come as exceptions, and each kind is mapped to a failure
 * text. Nothing is kept between calls.
 */
#include "progress/logic/OwnProfile.h"

#include "history/HistoryLocation.h"
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/RecordChecks.h"
#include "history/Sqlite.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace quorbel::progress {

namespace {

using Clock = std::chrono::steady_clock;

// Takes off spaces and tabs at the ends only. A text of nothing else gives an empty string, which
// still counts as a name to write, not as no change.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Why the history's folder or file cannot be written, as the system says it ("Read-only file system"); empty when
// both can be.
std::string unwritableReason(const std::filesystem::path& file)
{
    // The folder matters as well as the file, because SQLite puts its journal beside the database.
    // ENOENT is passed over: a history not made yet is no reason by itself.
    for (const std::filesystem::path& path : {file.parent_path(), file}) {
        if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
            return std::strerror(errno);
        }
    }
    return {};
}

// What a grown-up can do about a failure of SQLite's.
UserText reasonOf(const history::SqliteError& failure, const std::filesystem::path& file)
{
    if (failure.isBusy()) {
        return QUORBEL_TEXT("OwnProfile", "another program is writing the history: try again in a moment");
    }
    if (failure.isFull()) {
        return QUORBEL_TEXT("OwnProfile", "the disk that holds the history is full");
    }
    if (failure.isReadOnly() || failure.isUnopenable()) {
        // When both paths look writable there is no reason to add, and SQLite's own message below
        // is used instead.
        if (std::string why = unwritableReason(file); !why.empty()) {
            return UserText(QUORBEL_TEXT("OwnProfile", "the history cannot be written (%1)")).arg(std::move(why));
        }
    }
    return UserText::verbatim(failure.what());
}

// Why the store would refuse the change (HistoryStore::updateProfile checks the same), as a text for the grown-up.
std::optional<UserText> refusalOf(const std::optional<std::string>& name, const std::optional<std::string>& practice)
{
    // The name is checked first, so when both values are at fault only the name's fault is
    // reported.
    if (name) {
        if (std::optional<UserText> fault = history::childNameFault(*name)) {
            return fault;
        }
    }
    return practice ? history::practiceTextFault(*practice) : std::nullopt;
}

} // namespace

ProfileWriting writeOwnProfile(ProfileChange change, OwnProfileOptions options)
{
    const std::filesystem::path file = history::historyFileLocation(options.user);
    if (file.empty()) {
        return {false, UserText(QUORBEL_TEXT("OwnProfile", "there is no home folder to keep the history in"))};
    }
    std::optional<std::string> name;
    if (change.childName) {
        name = trimmed(*change.childName);
    }
    std::optional<std::string> practice;
    if (change.practice) {
        practice = facts::practiceSettingText(*change.practice);
    }
    if (std::optional<UserText> refused = refusalOf(name, practice)) {
        return {false, std::move(refused)};
    }
    // One deadline for the whole call, taken before the store is opened: with 2000 ms, 1500 ms of
    // waiting during the opening leave 500 ms for the update.
    const Clock::time_point giveUpAt = Clock::now() + options.lockWait;
    const auto waitForLock = [giveUpAt](int) {
        // Looked at before each sleep, so a wait overruns the deadline by little more than one
        // pause of 10 ms.
        if (Clock::now() >= giveUpAt) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    };
    try {
        const auto store = history::HistoryStore::openOwn(
            file, {.now = history::wallTimeNow(), .busyWait = waitForLock, .childName = {}});
        store->updateProfile(name, practice);
        return {true, {}};
    } catch (const std::invalid_argument& refused) {
        return {false, UserText::verbatim(refused.what())};
    } catch (const history::SqliteError& failure) {
        return {false, reasonOf(failure, file)};
    } catch (const std::filesystem::filesystem_error& failure) {
        return {false, UserText::verbatim(failure.code().message())};
    } catch (const std::exception& failure) {
        // The general handler has to stay last: placed above filesystem_error, it would catch that
        // one too and lose the system's plain wording.
        return {false, UserText::verbatim(failure.what())};
    }
}

} // namespace quorbel::progress

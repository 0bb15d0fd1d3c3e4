#pragma once

#include "core/UserText.h"
#include "facts/PracticeSetting.h"
#include "settings/UserFolders.h"

#include <chrono>
#include <optional>
#include <string>

namespace quorbel::progress {

// What a grown-up changes of the child's own history in Quorbel Progress; what is none stays as it is.
struct ProfileChange {
    // Written without the spaces around it.
    std::optional<std::string> childName;
    std::optional<facts::PracticeSetting> practice;
};

// How a change went: written, or why not, in words for the grown-up ("another program is writing the history: try
// again in a moment"; the system's reason, as the system words it, such as "Read-only file system").
struct ProfileWriting {
    bool written = false;
    std::optional<UserText> failure;
};

struct OwnProfileOptions {
    // Whose history: the user's own, found as the quiz finds it (historyFileLocation); tests give one of their own.
    UserEnvironment user{};
    // How long it waits for another program's transaction (the quiz's writer, a school sender) in all.
    std::chrono::milliseconds lockWait{2000};
};

// Writes the change into the user's own history, never into any other file (a class's files are read only): the
// history opened as the quiz opens it (made when there is none, its layout brought up to date), both values in one
// transaction, or neither when either is refused or the writing fails. It may wait on the disk, so it runs on a
// worker, never on the window's thread; it owns all it uses, so a worker given up on can be left to end by itself.
// Waits for a lock are held to lockWait; no wait on a disk that does not answer can be, which is why the caller
// bounds the worker.
ProfileWriting writeOwnProfile(ProfileChange change, OwnProfileOptions options = {});

} // namespace quorbel::progress

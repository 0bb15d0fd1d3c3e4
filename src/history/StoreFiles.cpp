/*
 * Readies the place of the history on disk and moves out of the way what cannot be used there.
 * prepareStoreFile makes the folder, narrows permissions to the owner, clears away whatever is not
 * a regular file, creates an empty file if there is none, and returns the path to open with
 * notices of what went wrong. It shares moveAside, which picks a free dated name, with
 * moveStoreAside, which is for a damaged store. Permissions that cannot be narrowed only add a
 * notice, while an obstacle that cannot be moved, or a file that cannot be created, throws.
 */
#include "history/StoreFiles.h"

#include "files/NewFile.h"
#include "history/LocalTime.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::history {

namespace fs = std::filesystem;

namespace {

// More damaged stores than any day brings; past them nothing is moved.
constexpr int mostBrokenFilesADay = 999;

std::string reasonOf(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Makes the parents first, stopping at an existing folder or at the empty path where a relative
// one ends. With only a there, a/b/c makes a/b and then a/b/c, each for the owner alone.
void makeFolder(const fs::path& folder)
{
    if (folder.empty() || fs::is_directory(folder)) {
        return;
    }
    makeFolder(folder.parent_path());
    // Another program may have made the folder since the check, so EEXIST is accepted. Something
    // else under that name passes too, and comes to light when the history file cannot be created
    // in it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw fs::filesystem_error("cannot make the folder", folder, std::error_code(errno, std::generic_category()));
    }
}

// What stands where a file should, as the user would call it.
std::string kindOf(const fs::path& path, const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        return "a folder";
    }
    if (S_ISFIFO(status.st_mode)) {
        return "a named pipe";
    }
    if (S_ISSOCK(status.st_mode)) {
        return "a socket";
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return "a device";
    }
    // Only a link is expected to be left here: the status comes from lstat, and the caller has
    // passed over regular files. The target is named as the link holds it, whether or not it
    // exists.
    std::error_code unreadable;
    const fs::path target = fs::read_symlink(path, unreadable);
    return unreadable ? "a symbolic link" : "a symbolic link to " + target.string();
}

std::string modeText(mode_t mode)
{
    // The mask drops the file type and leaves at most four octal digits: 0100644 is written as
    // 0644.
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Gives the first half of a sentence that the caller ends with the reason. The mode is read
// afresh, so it is the one left after the attempt to narrow it; if it cannot be read, it is left
// out.
std::string mayBeReached(const fs::path& path, const std::string& what)
{
    struct stat status {};
    const std::string mode = ::lstat(path.c_str(), &status) == 0 ? " (mode " + modeText(status.st_mode) + ")" : "";
    return what + " " + path.string() + " is open to other users" + mode;
}

} // namespace

// Returns an empty string when group and others have no permissions left, otherwise the reason.
// Check and change go through one descriptor, so both reach the same file even if its name is
// given to another meanwhile. A link at the end of the path is refused, and O_NONBLOCK keeps a
// named pipe from holding up the open.
std::string makeOwnersAlone(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return reasonOf(errno);
    }
    struct stat status {};
    std::string failure;
    if (::fstat(fd, &status) != 0) {
        failure = reasonOf(errno);
    } else if ((status.st_mode & 077) != 0) {
        // The owner's bits are kept as they are and none is added: 0644 becomes 0600, 0755 becomes
        // 0700 and 0440 becomes 0400.
        if (::fchmod(fd, status.st_mode & 0700) != 0) {
            failure = reasonOf(errno);
        } else if (::fstat(fd, &status) == 0 && (status.st_mode & 077) != 0) {
            // fchmod reported success, yet a second fstat still shows bits for others, as where
            // modes are fixed by the mount.
            failure = "its file system keeps no such permissions";
        }
    }
    ::close(fd);
    return failure;
}

PreparedStore prepareStoreFile(const fs::path& file, WallTimeMs now)
{
    PreparedStore prepared;
    const fs::path folder = file.parent_path();
    makeFolder(folder);
    if (!folder.empty()) {
        if (const std::string why = makeOwnersAlone(folder); !why.empty()) {
            prepared.notices.push_back({mayBeReached(folder, "The history's folder") +
                                            ", and Quorbel could not make it the user's alone: " + why + ".",
                                        true});
        }
    }
    // The store itself comes first: if it has to be moved aside, its log and shared memory go with
    // it, and the later rounds normally find nothing under those names. A companion that is not a
    // file is moved alone.
    for (const char* companion : {"", "-wal", "-shm"}) {
        fs::path path = file;
        path += companion;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            continue;
        }
        if (S_ISREG(status.st_mode)) {
            if (const std::string why = makeOwnersAlone(path); !why.empty()) {
                prepared.notices.push_back({mayBeReached(path, "The history file") +
                                                ", and Quorbel could not make it the user's alone: " + why + ".",
                                            true});
            }
            continue;
        }
        // Never followed, never opened: whatever it is goes out of the way as a damaged file does.
        const bool store = *companion == '\0';
        const std::string kind = kindOf(path, status);
        const std::string name =
            store ? "The history file" : "The history file's companion " + path.filename().string();
        std::string why;
        const auto aside =
            moveAside(path, now, store ? std::vector<std::string>{"-wal", "-shm"} : std::vector<std::string>{}, &why);
        // Nothing can be recorded while something else holds the name, so this stops here instead
        // of adding a notice.
        if (!aside) {
            throw std::runtime_error(name + " " + path.string() + " is " + kind +
                                     ", not a file, and could not be moved aside: " + why);
        }
        prepared.notices.push_back({name + " was " + kind + ", not a file: it was moved aside as " +
                                        aside->filename().string() + (store ? " and a new one was begun." : "."),
                                    false});
    }
    // O_EXCL creates the file only where none is, so an existing history is left as it is and
    // EEXIST is the usual outcome. Created as 0600, it is never open to others even for a moment;
    // SQLite takes an empty file for a new database and gives its log the same permissions.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        throw fs::filesystem_error("cannot make the history file", file,
                                   std::error_code(errno, std::generic_category()));
    }
    // The file itself is never reached through a link; the folders above it may be (a home folder on another disk).
    prepared.openAt = fs::canonical(folder.empty() ? fs::current_path() : folder) / file.filename();
    return prepared;
}

// The day's first name carries no number: history.sqlite.broken- and the date, then the same with
// -2, -3 and so on.
std::string brokenFileName(const fs::path& file, const std::string& date, int number)
{
    std::string name = file.filename().string() + ".broken-" + date;
    if (number > 1) {
        name += "-" + std::to_string(number);
    }
    return name;
}

// Returns the new path, or none with the reason in `failure` when the caller passed one. The main
// file moves first and its free name settles the number; each companion's ending is then added to
// that whole name, so that SQLite still finds the log beside its file.
std::optional<fs::path> moveAside(const fs::path& file, WallTimeMs now, const std::vector<std::string>& companions,
                                  std::string* failure)
{
    // The day is the local one of `now`, so the numbering starts again with each local day.
    const std::string date = isoDate(toLocal(now));
    for (int number = 1; number <= mostBrokenFilesADay; ++number) {
        const fs::path aside = file.parent_path() / brokenFileName(file, date, number);
        if (const int error = files::nameWithoutReplacing(file, aside); error != 0) {
            // Only a taken name is worth another number; any other error ends the search at once.
            if (error == EEXIST) {
                continue;
            }
            if (failure) {
                *failure = reasonOf(error);
            }
            return std::nullopt;
        }
        std::vector<fs::path> moved{aside};
        for (const std::string& companion : companions) {
            fs::path from = file;
            from += companion;
            fs::path to = aside;
            to += companion;
            // symlink_status does not follow links, so a dangling one counts as present too. A
            // companion that cannot be moved stays where it is and does not undo the move of the
            // main file.
            if (fs::exists(fs::symlink_status(from)) && files::nameWithoutReplacing(from, to) == 0) {
                moved.push_back(to);
            }
        }
        // What was moved aside holds the history still: it stays the owner's alone.
        for (const fs::path& path : moved) {
            // Folders, links and the like keep their mode. A failure to narrow a file is not
            // reported, as the move itself has succeeded.
            if (fs::is_regular_file(fs::symlink_status(path))) {
                makeOwnersAlone(path);
            }
        }
        files::flushFolder(file.parent_path());
        return aside;
    }
    // Reached only when all 999 names of the day were taken.
    if (failure) {
        *failure = "every name it could be given today is taken";
    }
    return std::nullopt;
}

std::optional<fs::path> moveStoreAside(const fs::path& file, WallTimeMs now)
{
    // The log holds committed changes of the damaged file: it goes with it, under the name SQLite looks for.
    return moveAside(file, now, {"-wal", "-shm"});
}

} // namespace quorbel::history

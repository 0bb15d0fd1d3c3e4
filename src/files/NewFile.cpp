/*
 * Saves files so that a name is given only to finished content and never taken from another file.
 * Content goes into a hidden temporary file in the target folder, is flushed, and then gets the
 * first free numbered name, after which the folder is flushed. Failures travel as errno values in
 * the small helpers and become sentences in the functions that publish, which also remove the
 * temporary files. The pair version does the same for two files and takes back the first name when
 * the second is not free.
 */
#include "files/NewFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::files {

namespace fs = std::filesystem;

namespace {

std::string reasonOf(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Writes all of `content`, however many calls that takes; false with errno set when the disk takes no more.
bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        // One call may take only part of the content; the view is shortened by what was taken and
        // the loop goes on with the rest.
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of nothing sets no errno, so one is given here for the caller's message.
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name of this process's own beside the file-to-be, hidden, that no other save uses.
fs::path temporaryName(const fs::path& folder, const std::string& firstName)
{
    // Counts saves across threads, and with the process id keeps names apart: the second save of
    // "a.csv" in process 71 uses ".a.csv.part-71-2".
    static std::atomic<unsigned> saves{0};
    return folder / ("." + firstName + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++saves));
}

// Writes the content into a new temporary file. Empty on success, else why not; the temporary file is then gone.
std::string writeTemporary(const fs::path& temporary, const fs::path& folder, std::string_view content, int mode)
{
    // O_EXCL makes the call fail when the name exists, even as a symbolic link, so no existing
    // file is written into.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        return "no file can be made in " + folder.string() + ": " + reasonOf(errno);
    }
    std::string failure;
    struct stat written {};
    if (!writeAll(fd, content)) {
        failure = "the file could not be written in " + folder.string() + ": " + reasonOf(errno);
    } else if (::fstat(fd, &written) != 0 || written.st_size != static_cast<off_t>(content.size())) {
        failure = "the file written in " + folder.string() + " is not whole";
    }
    // Closing can still report a write that failed late. An earlier failure is kept, as it is
    // nearer the cause.
    if (::close(fd) != 0 && failure.empty()) {
        failure = "the file could not be written in " + folder.string() + ": " + reasonOf(errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
    }
    return failure;
}

// Makes sure the disk holds all of a file written before: 0, else the error.
int flushFile(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno;
    }
    // The error is taken before close, which may change errno.
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

std::string flushFailure(const fs::path& file, int error)
{
    return "the file could not be written in " + file.parent_path().string() + ": " + reasonOf(error);
}

} // namespace

int nameWithoutReplacing(const fs::path& from, const fs::path& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these errors mean that the kernel or file system lacks this kind of rename, and they
    // lead on to the link below. Others, EEXIST among them, are the answer itself.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
#endif
    // A file system that cannot rename without replacing: a second link, which never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

void flushFolder(const fs::path& folder)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

NewFile publishAsNewFile(const fs::path& temporary, const NumberedName& nameFor, int mostNumbers)
{
    const fs::path folder = temporary.parent_path();
    if (const int error = flushFile(temporary); error != 0) {
        ::unlink(temporary.c_str());
        return {{}, flushFailure(temporary, error)};
    }
    // With numbers 1 and 2 taken, the file gets number 3. Trying the name itself, instead of
    // looking first whether it is free, leaves no gap in which another process could take it.
    for (int number = 1; number <= mostNumbers; ++number) {
        const fs::path name = folder / nameFor(number);
        const int error = nameWithoutReplacing(temporary, name);
        if (error == 0) {
            flushFolder(folder);
            return {name, {}};
        }
        // Another number helps only against a taken name; other errors end the search.
        if (error != EEXIST) {
            ::unlink(temporary.c_str());
            return {{}, "the file " + name.string() + " could not be made: " + reasonOf(error)};
        }
    }
    ::unlink(temporary.c_str());
    return {{}, "the folder " + folder.string() + " has a file of every name up to " + nameFor(mostNumbers)};
}

NewFilePair publishAsNewFilePair(const fs::path& firstTemporary, const NumberedName& firstName,
                                 const fs::path& secondTemporary, const NumberedName& secondName, int mostNumbers)
{
    // Removes whatever still has a temporary name; unlinking one that is already gone does no
    // harm.
    const auto failed = [&](std::string why) {
        ::unlink(firstTemporary.c_str());
        ::unlink(secondTemporary.c_str());
        return NewFilePair{{}, {}, std::move(why)};
    };
    // Both are flushed before either is named, so a flush that fails leaves no name to take back.
    for (const fs::path& temporary : {firstTemporary, secondTemporary}) {
        if (const int error = flushFile(temporary); error != 0) {
            return failed(flushFailure(temporary, error));
        }
    }
    const fs::path folder = firstTemporary.parent_path();
    for (int number = 1; number <= mostNumbers; ++number) {
        const fs::path first = folder / firstName(number);
        const fs::path second = secondTemporary.parent_path() / secondName(number);
        // If the first name is taken, the second is not tried under this number.
        if (const int error = nameWithoutReplacing(firstTemporary, first); error != 0) {
            if (error == EEXIST) {
                continue;
            }
            return failed("the file " + first.string() + " could not be made: " + reasonOf(error));
        }
        // Say number 1 is free for the first file but taken for the second: the first is moved
        // back to its temporary name, and both are tried again under number 2.
        const int error = nameWithoutReplacing(secondTemporary, second);
        if (error == 0) {
            flushFolder(folder);
            return {first, second, {}};
        }
        // The first goes back to its temporary name, free since it left it a moment ago.
        if (nameWithoutReplacing(first, firstTemporary) != 0) {
            ::unlink(first.c_str());
            return failed("the file " + first.string() + " could not be named again: " + reasonOf(errno));
        }
        if (error != EEXIST) {
            return failed("the file " + second.string() + " could not be made: " + reasonOf(error));
        }
    }
    return failed("the folder " + folder.string() + " has files of every name up to " + firstName(mostNumbers));
}

NewFile saveAsNewFile(const fs::path& folder, const NumberedName& nameFor, int mostNumbers, std::string_view content,
                      int mode)
{
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        return {{}, "the folder " + folder.string() + " could not be made: " + made.message()};
    }
    // It lies in the target folder itself because neither a rename nor a link can cross file
    // systems.
    const fs::path temporary = temporaryName(folder, nameFor(1));
    if (std::string failure = writeTemporary(temporary, folder, content, mode); !failure.empty()) {
        return {{}, failure};
    }
    return publishAsNewFile(temporary, nameFor, mostNumbers);
}

} // namespace quorbel::files

#include "results/logic/SaveAsNewFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel {
namespace {

std::string reasonOf(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Writes all of `content`, however many calls that takes; false with errno set when the disk takes no more.
bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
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
std::filesystem::path temporaryName(const std::filesystem::path& folder, const std::string& firstName)
{
    static std::atomic<unsigned> saves{0};
    return folder / ("." + firstName + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++saves));
}

// Writes the content into a new temporary file and makes sure that the disk holds all of it. Empty on success,
// else why not; the temporary file is then gone again.
std::string writeTemporary(const std::filesystem::path& temporary, const std::filesystem::path& folder,
                           std::string_view content)
{
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return "no file can be made in " + folder.string() + ": " + reasonOf(errno);
    }
    std::string failure;
    struct stat written {};
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        failure = "the file could not be written in " + folder.string() + ": " + reasonOf(errno);
    } else if (::fstat(fd, &written) != 0 || written.st_size != static_cast<off_t>(content.size())) {
        failure = "the file written in " + folder.string() + " is not whole";
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = "the file could not be written in " + folder.string() + ": " + reasonOf(errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
    }
    return failure;
}

// Gives the temporary file the name `name` unless a file has it already: 0 when named, else the error (EEXIST
// when the name is taken).
int nameWithoutReplacing(const std::filesystem::path& temporary, const std::filesystem::path& name)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
#endif
    // A file system that cannot rename without replacing: a second link, which never replaces either.
    if (::link(temporary.c_str(), name.c_str()) != 0) {
        return errno;
    }
    ::unlink(temporary.c_str());
    return 0;
}

// The new name is on the disk once the folder is.
void flushFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

NewFile saveAsNewFile(const std::filesystem::path& folder, const std::function<std::string(int number)>& nameFor,
                      int mostNumbers, std::string_view content)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        return {{}, "the folder " + folder.string() + " could not be made: " + made.message()};
    }
    const std::filesystem::path temporary = temporaryName(folder, nameFor(1));
    if (std::string failure = writeTemporary(temporary, folder, content); !failure.empty()) {
        return {{}, failure};
    }
    for (int number = 1; number <= mostNumbers; ++number) {
        const std::filesystem::path name = folder / nameFor(number);
        const int error = nameWithoutReplacing(temporary, name);
        if (error == 0) {
            flushFolder(folder);
            return {name, {}};
        }
        if (error != EEXIST) {
            ::unlink(temporary.c_str());
            return {{}, "the file " + name.string() + " could not be made: " + reasonOf(error)};
        }
    }
    ::unlink(temporary.c_str());
    return {{}, "the folder " + folder.string() + " has a file of every name up to " + nameFor(mostNumbers)};
}

} // namespace quorbel

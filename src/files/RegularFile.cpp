/*
 * Opens a file for reading and refuses whatever is not a regular file, with a message for the
 * user. The constructor opens first and then examines the descriptor, ending either with an open
 * file whose size and identity are known, or with a refusal and no descriptor. The free functions
 * word the refusals and can check a path without opening it.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::files {

namespace {

UserText notRegular(const std::filesystem::path& file, unsigned mode)
{
    return UserText(QUORBEL_TEXT("FileReading", "%1 is not a regular file (%2)"))
        .arg(file.string())
        .arg(kindOfFile(mode));
}

} // namespace

UserText kindOfFile(unsigned mode)
{
    // The mask drops the permission bits: 040755 becomes 040000, a folder.
    switch (mode & S_IFMT) {
    case S_IFIFO:
        return QUORBEL_TEXT("FileReading", "a named pipe");
    case S_IFDIR:
        return QUORBEL_TEXT("FileReading", "a folder");
    case S_IFCHR:
    case S_IFBLK:
        return QUORBEL_TEXT("FileReading", "a device");
    case S_IFSOCK:
        return QUORBEL_TEXT("FileReading", "a socket");
    case S_IFLNK:
        return QUORBEL_TEXT("FileReading", "a symbolic link");
    default:
        return QUORBEL_TEXT("FileReading", "not a file");
    }
}

UserText aboutFile(const std::filesystem::path& file, UserText said)
{
    //: A file's name, then what is said of it: why it is not read, or what of it was left out.
    return UserText(QUORBEL_TEXT("FileReading", "%1: %2")).arg(file.string()).arg(std::move(said));
}

UserText unreadableFile(const std::filesystem::path& file, int error)
{
    return aboutFile(file, UserText::verbatim(std::strerror(error)));
}

RegularFile::RegularFile(const std::filesystem::path& file)
{
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer, for ever.
    descriptor_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        refusal_ = unreadableFile(file, errno);
        return;
    }
    struct stat status {};
    // Asking the descriptor and not the path means that the file judged is the one opened, even if
    // the name has since passed to another.
    if (::fstat(descriptor_, &status) != 0) {
        refusal_ = unreadableFile(file, errno);
    } else if (!S_ISREG(status.st_mode)) {
        refusal_ = notRegular(file, status.st_mode);
    } else {
        // Reads of a regular file never wait on a writer; the flag goes so that nothing else reads it differently.
        ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
        size_ = static_cast<std::uint64_t>(status.st_size);
        device_ = status.st_dev;
        inode_ = status.st_ino;
        // Returns before the close below, which is for refused files only.
        return;
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), refusal_(std::move(other.refusal_)), size_(other.size_),
      device_(other.device_), inode_(other.inode_)
{
}

bool RegularFile::isNamedBy(const std::filesystem::path& path) const
{
    struct stat status {};
    // stat follows symbolic links, so a link to this file also counts as naming it.
    return isOpen() && ::stat(path.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_;
}

long RegularFile::read(char* into, std::size_t count)
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, into, count);
        // Fewer bytes than asked for are handed back as they are; only an interrupted call is
        // repeated.
        if (got >= 0 || errno != EINTR) {
            return static_cast<long>(got);
        }
    }
}

std::optional<UserText> irregularFileAt(const std::filesystem::path& path)
{
    struct stat status {};
    // A failing lstat, whatever its cause, gives no refusal.
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return notRegular(path, status.st_mode);
}

} // namespace quorbel::files

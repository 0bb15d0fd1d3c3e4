#include "history/RecordingLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorbel::history {

RecordingLock::RecordingLock(const std::filesystem::path& store)
{
    std::filesystem::path file = store;
    file += ".lock";
    // Read and write: an exclusive lock on a network file system asks for both.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
}

RecordingLock::~RecordingLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool RecordingLock::takeAlone()
{
    return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

bool RecordingLock::share()
{
    return fd_ < 0 || ::flock(fd_, LOCK_SH | LOCK_NB) == 0;
}

} // namespace quorbel::history

#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quorbel::testing {

// A memory file system of 64 KiB mounted on a folder, in a mount namespace of the test process's own, so that
// nothing outside the test sees it. Needs root (CAP_SYS_ADMIN); mounted() says whether it could be made.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : folder_(folder)
    {
        if (::unshare(CLONE_NEWNS) != 0) {
            failure_ = std::string("a mount namespace of its own is not permitted: ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            failure_ = std::string("mounts cannot be made private: ") + std::strerror(errno);
            return;
        }
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
            failure_ = std::string("mounting a tmpfs is not permitted: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_) {
            ::umount(folder_.c_str());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& failure() const { return failure_; }

    // Writes the file `filler` until the disk is full, then gives back `leftFree` bytes of it.
    bool fillUp(const std::filesystem::path& filler, off_t leftFree = 0) const
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const std::vector<char> page(4096, 'x');
        while (::write(fd, page.data(), page.size()) > 0) {
        }
        while (::write(fd, page.data(), 1) > 0) {
        }
        bool full = errno == ENOSPC;
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (full && leftFree > 0) {
            full = size >= leftFree && ::ftruncate(fd, size - leftFree) == 0;
        }
        ::close(fd);
        return full;
    }

private:
    std::filesystem::path folder_;
    std::string failure_;
    bool mounted_ = false;
};

} // namespace quorbel::testing

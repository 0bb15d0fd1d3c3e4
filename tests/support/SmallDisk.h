#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quorbel::testing {

// A small memory file system (64 KiB unless told) mounted on a folder, in a mount namespace of the test process's
// own, so that nothing outside the test sees it; it can be made read-only and filled up. Needs root
// (CAP_SYS_ADMIN); mounted() says whether it could be made.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder, std::string size = "64k")
        : folder_(folder), size_(std::move(size))
    {
        if (::unshare(CLONE_NEWNS) != 0) {
            failure_ = std::string("a mount namespace of its own is not permitted: ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            failure_ = std::string("mounts cannot be made private: ") + std::strerror(errno);
            return;
        }
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options().c_str()) != 0) {
            failure_ = std::string("mounting a tmpfs is not permitted: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& failure() const { return failure_; }

    bool setReadOnly(bool readOnly) const
    {
        const unsigned long flags = readOnly ? MS_REMOUNT | MS_RDONLY : static_cast<unsigned long>(MS_REMOUNT);
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", flags, options().c_str()) == 0;
    }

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
    std::string options() const { return "size=" + size_ + ",mode=0700"; }

    std::filesystem::path folder_;
    std::string size_;
    std::string failure_;
    bool mounted_ = false;
};

} // namespace quorbel::testing

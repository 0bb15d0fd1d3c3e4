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

namespace quorbel::history::testing {

// A small memory file system mounted on a folder, in a mount namespace of this test's own so that nothing outside
// the test sees it; it can be made read-only and filled up. Needs root (CAP_SYS_ADMIN).
class PrivateDisk {
public:
    PrivateDisk(const std::filesystem::path& folder, const std::string& size) : folder_(folder), size_(size)
    {
        if (::unshare(CLONE_NEWNS) != 0) {
            failure_ = std::string("a mount namespace of its own is not permitted: ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            failure_ = std::string("mounts cannot be made private: ") + std::strerror(errno);
            return;
        }
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size + ",mode=0700").c_str()) != 0) {
            failure_ = std::string("mounting a tmpfs is not permitted: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~PrivateDisk()
    {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    PrivateDisk(const PrivateDisk&) = delete;
    PrivateDisk& operator=(const PrivateDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& failure() const { return failure_; }

    bool setReadOnly(bool readOnly) const
    {
        const unsigned long flags = readOnly ? MS_REMOUNT | MS_RDONLY : static_cast<unsigned long>(MS_REMOUNT);
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", flags, ("size=" + size_ + ",mode=0700").c_str()) == 0;
    }

    // Writes a file until the disk is full, first in pages and then byte by byte.
    bool fillUp(const std::filesystem::path& filler) const
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            return false;
        }
        const std::vector<char> page(4096, 'x');
        while (::write(fd, page.data(), page.size()) > 0) {
        }
        while (::write(fd, page.data(), 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    std::filesystem::path folder_;
    std::string size_;
    std::string failure_;
    bool mounted_ = false;
};

} // namespace quorbel::history::testing

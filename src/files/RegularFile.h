#pragma once

#include "core/UserText.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quorbel::files {

// A file opened for reading only if it is a regular file. It is opened without waiting, so that a named pipe, a
// device or a socket given in its place is refused at once instead of holding the reader up; a symbolic link the
// user chose is followed to what it names, and that is what must be a regular file.
class RegularFile {
public:
    explicit RegularFile(const std::filesystem::path& file);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile& operator=(RegularFile&&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Why it could not be opened, naming the file: "/x/a.csv: Permission denied" (the system's reason, as the
    // system words it) or "/x/a.csv is not a regular file (a named pipe)". None when it is open.
    const std::optional<UserText>& refusal() const { return refusal_; }

    int descriptor() const { return descriptor_; }
    std::uint64_t size() const { return size_; }
    // Whether `path` names this very file now (the same device and inode).
    bool isNamedBy(const std::filesystem::path& path) const;

    // Reads up to `count` bytes at the current position, waiting out interruptions; 0 at the end, -1 on a failure.
    long read(char* into, std::size_t count);

private:
    int descriptor_ = -1;
    std::optional<UserText> refusal_;
    std::uint64_t size_ = 0;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

// What a file that is not a regular file is, for a message: "a named pipe", "a folder", "a device", "a socket".
UserText kindOfFile(unsigned mode);

// What is said of a file, after its name: "/x/a.csv: it is empty".
UserText aboutFile(const std::filesystem::path& file, UserText said);

// A file that cannot be read, with the system's reason (strerror, as the system words it): "/x/a.csv: No such file
// or directory".
UserText unreadableFile(const std::filesystem::path& file, int error);

// The refusal of a path that must be a regular file but is none, or none when it is one or is not there at all.
// It does not follow a symbolic link: for the files SQLite keeps beside a database, which it opens by name itself.
std::optional<UserText> irregularFileAt(const std::filesystem::path& path);

} // namespace quorbel::files

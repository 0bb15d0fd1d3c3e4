#pragma once

#include <filesystem>

namespace quorbel::history {

// A lock beside the history ("history.sqlite.lock", an empty file of the owner's), held by every program that
// records into it for as long as it records, so that a session left running can be told from one still at work:
// only a program that holds the lock alone knows that every running session's program has ended. The lock goes with
// the program, however it ends.
class RecordingLock {
public:
    explicit RecordingLock(const std::filesystem::path& store);
    ~RecordingLock();
    RecordingLock(const RecordingLock&) = delete;
    RecordingLock& operator=(const RecordingLock&) = delete;

    // Takes the lock alone: true when no other program holds it (nor can take it until `share`).
    bool takeAlone();
    // Holds it beside the other programs that record; false, to be tried again, while one holds it alone. Without a
    // lock file (a folder that cannot take one), true: nothing can be told apart then.
    bool share();

private:
    int fd_ = -1;
};

} // namespace quorbel::history

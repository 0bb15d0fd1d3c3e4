#include "history/StoreFiles.h"

#include "files/NewFile.h"
#include "history/LocalTime.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::history {

namespace fs = std::filesystem;

namespace {

// More damaged stores than any day brings; past them nothing is moved.
constexpr int mostBrokenFilesADay = 999;

void makeFolder(const fs::path& folder)
{
    if (folder.empty() || fs::is_directory(folder)) {
        return;
    }
    makeFolder(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw fs::filesystem_error("cannot make the folder", folder, std::error_code(errno, std::generic_category()));
    }
}

} // namespace

void prepareStoreFile(const fs::path& file)
{
    makeFolder(file.parent_path());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST) {
        throw fs::filesystem_error("cannot make the history file", file,
                                   std::error_code(errno, std::generic_category()));
    }
}

std::string brokenFileName(const fs::path& file, const std::string& date, int number)
{
    std::string name = file.filename().string() + ".broken-" + date;
    if (number > 1) {
        name += "-" + std::to_string(number);
    }
    return name;
}

std::optional<fs::path> moveStoreAside(const fs::path& file, WallTimeMs now)
{
    const std::string date = isoDate(toLocal(now));
    for (int number = 1; number <= mostBrokenFilesADay; ++number) {
        const fs::path aside = file.parent_path() / brokenFileName(file, date, number);
        if (const int error = files::nameWithoutReplacing(file, aside); error != 0) {
            if (error == EEXIST) {
                continue;
            }
            return std::nullopt;
        }
        // The log holds committed changes of the damaged file: it goes with it, under the name SQLite looks for.
        for (const char* companion : {"-wal", "-shm"}) {
            fs::path from = file;
            from += companion;
            fs::path to = aside;
            to += companion;
            if (fs::exists(fs::symlink_status(from))) {
                files::nameWithoutReplacing(from, to);
            }
        }
        files::flushFolder(file.parent_path());
        return aside;
    }
    return std::nullopt;
}

} // namespace quorbel::history

#include "history/PendingFiles.h"

#include "files/NewFile.h"
#include "history/HistoryStore.h"
#include "history/StoreFiles.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::history {

namespace fs = std::filesystem;

namespace {

// More than any run of failed ends brings; past them a program keeps nothing more, and reads no more at once.
constexpr int mostPendingFiles = 100;

std::string reasonOf(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The pending files of `store` in `folder`, in the order of their numbers.
std::vector<fs::path> pendingFilesIn(const fs::path& folder, const fs::path& store)
{
    const std::string prefix = store.filename().string() + ".pending-";
    std::vector<std::pair<long, fs::path>> found;
    std::error_code unreadable;
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        const std::string name = entry->path().filename().string();
        const std::string digits = name.substr(std::min(prefix.size(), name.size()));
        if (name.rfind(prefix, 0) == 0 && !digits.empty() && digits.size() <= 4 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            found.emplace_back(std::stol(digits), entry->path());
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> files;
    for (auto& [number, path] : found) {
        if (files.size() < static_cast<std::size_t>(mostPendingFiles)) {
            files.push_back(std::move(path));
        }
    }
    return files;
}

// A pending file held by this program alone while it writes its steps: a lock on the open file, which another
// program asking for it is refused at once, and which goes with the program should it die.
class ClaimedFile {
public:
    enum class State { Claimed, HeldByAnother, Gone };

    explicit ClaimedFile(const fs::path& path)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat opened {};
        if (fd_ < 0 || ::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            return;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            state_ = errno == EWOULDBLOCK ? State::HeldByAnother : State::Gone;
            return;
        }
        // The one that held it before may have written it and removed it meanwhile.
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev) {
            state_ = State::Claimed;
            size_ = static_cast<std::size_t>(opened.st_size);
        }
    }
    ~ClaimedFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ClaimedFile(const ClaimedFile&) = delete;
    ClaimedFile& operator=(const ClaimedFile&) = delete;

    State state() const { return state_; }

    // The whole file, or as much as is past the largest a pending file may be (which is then damaged).
    std::string content() const
    {
        std::string text(std::min(size_, largestPendingFile) + 1, '\0');
        std::size_t read = 0;
        while (read < text.size()) {
            const ssize_t got = ::pread(fd_, text.data() + read, text.size() - read, static_cast<off_t>(read));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            read += static_cast<std::size_t>(got);
        }
        text.resize(read);
        return text;
    }

private:
    int fd_ = -1;
    State state_ = State::Gone;
    std::size_t size_ = 0;
};

std::string stepsText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " step" : " steps");
}

void tellDamage(HistoryStore& store, const fs::path& file, const std::string& damage, WallTimeMs now)
{
    const std::string what = "Steps of a session that Quorbel had kept to write into the history later could not "
                             "be read back (" +
                             damage + ")";
    std::string why;
    if (const auto aside = moveAside(file, now, {}, &why)) {
        store.addNotice(now, what + ": the file was moved aside as " + aside->filename().string() + ".");
    } else {
        store.addNoticeOnce(now, what + ", and the file " + file.string() + " could not be moved aside: " + why + ".");
    }
}

} // namespace

std::string pendingFileName(const fs::path& store, int number)
{
    return store.filename().string() + ".pending-" + std::to_string(number);
}

fs::path spareFolderLocation(const EnvironmentLookup& environment)
{
    if (const auto runtime = environment("XDG_RUNTIME_DIR"); runtime && fs::path(*runtime).is_absolute()) {
        return fs::path(*runtime) / "Quorbel";
    }
    return {};
}

KeptSteps keepPendingSteps(const PendingSteps& pending, const fs::path& spareFolder)
{
    const fs::path store(pending.store);
    const std::string text = pendingStepsText(pending);
    const auto nameFor = [&store](int number) { return pendingFileName(store, number); };
    std::string failure = "the history's folder is gone";
    if (fs::is_directory(folderOf(store))) {
        files::NewFile beside = files::saveAsNewFile(folderOf(store), nameFor, mostPendingFiles, text, 0600);
        if (!beside.path.empty()) {
            return {beside.path, {}};
        }
        failure = beside.failure;
    }
    if (spareFolder.empty()) {
        return {{}, failure};
    }
    if (::mkdir(spareFolder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {{}, failure + "; the folder " + spareFolder.string() + " could not be made: " + reasonOf(errno)};
    }
    files::NewFile spare = files::saveAsNewFile(spareFolder, nameFor, mostPendingFiles, text, 0600);
    if (spare.path.empty()) {
        return {{}, failure + "; " + spare.failure};
    }
    return {spare.path, {}};
}

Recovery recoverPendingSteps(HistoryStore& store, const fs::path& spareFolder, WallTimeMs now)
{
    Recovery recovery;
    std::vector<fs::path> files = pendingFilesIn(folderOf(store.file()), store.file());
    const std::size_t beside = files.size();
    if (!spareFolder.empty()) {
        const std::vector<fs::path> spare = pendingFilesIn(spareFolder, store.file());
        files.insert(files.end(), spare.begin(), spare.end());
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path& file = files[i];
        const ClaimedFile claimed(file);
        if (claimed.state() != ClaimedFile::State::Claimed) {
            recovery.complete = recovery.complete && claimed.state() != ClaimedFile::State::HeldByAnother;
            continue;
        }
        PendingReading reading = readPendingSteps(claimed.content());
        if (!reading.pending) {
            tellDamage(store, file, reading.damage, now);
            continue;
        }
        // Beside the store a file is its own whatever the path it names (a folder copied from another account);
        // in the spare folder, which any history of the user's may use, only one that names it.
        if (i >= beside && reading.pending->store != store.file().string()) {
            continue;
        }
        store.apply(reading.pending->steps);
        if (const std::size_t dropped = reading.pending->dropped; dropped > 0) {
            store.addNotice(now, stepsText(dropped) +
                                     " of the sessions recorded while the history could not be "
                                     "written (" +
                                     reading.pending->reason +
                                     ") could not be kept: more were waiting than Quorbel keeps.");
        }
        ::unlink(file.c_str());
        files::flushFolder(file.parent_path());
        recovery.steps += reading.pending->steps.size();
    }
    return recovery;
}

} // namespace quorbel::history

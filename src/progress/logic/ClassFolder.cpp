#include "progress/logic/ClassFolder.h"

#include "files/RegularFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <system_error>

namespace quorbel::progress {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 16> sqliteHeader{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

std::string folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isSessionsExport(const fs::path& file)
{
    const std::string name = folded(file.filename().string());
    return name.size() > 4 && name.ends_with(".csv") && name.find("sessions") != std::string::npos;
}

// What Quorbel keeps beside a history, which is no history to read: its log, its shared memory, a damaged file moved
// aside, the steps kept for the next start.
bool isBesideAHistory(const fs::path& file)
{
    const std::string name = file.filename().string();
    return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal") ||
           name.find(".broken-") != std::string::npos || name.find(".pending-") != std::string::npos;
}

bool beginsAsSqlite(const fs::path& file)
{
    files::RegularFile opened(file);
    if (!opened.isOpen() || opened.size() < sqliteHeader.size()) {
        return false;
    }
    std::array<char, sqliteHeader.size()> start{};
    std::size_t got = 0;
    while (got < start.size()) {
        const long read = opened.read(start.data() + got, start.size() - got);
        if (read <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(read);
    }
    return start == sqliteHeader;
}

class FolderWalk {
public:
    FolderWalk(const std::atomic<bool>& cancel, const ClassFolderBounds& bounds) : cancel_(cancel), bounds_(bounds) {}

    void walk(const fs::path& folder, int depth)
    {
        std::vector<fs::directory_entry> entries;
        std::error_code error;
        for (fs::directory_iterator at(folder, fs::directory_options::none, error), end; !error && at != end;
             at.increment(error)) {
            if (++entriesSeen_ > bounds_.mostEntries) {
                full_ = true;
                break;
            }
            entries.push_back(*at);
        }
        if (error) {
            found_.notes.push_back(folder.string() + ": " + error.message());
        }
        std::sort(entries.begin(), entries.end(),
                  [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
        for (const fs::directory_entry& entry : entries) {
            if (cancel_.load(std::memory_order_relaxed) || tooMany_) {
                return;
            }
            take(entry, depth);
        }
    }

    ClassFolderFiles result(const fs::path& folder)
    {
        if (links_ > 0) {
            found_.notes.push_back(folder.string() + ": " + std::to_string(links_) +
                                   (links_ == 1 ? " link was" : " links were") +
                                   " not followed (a class's files are taken where they lie)");
        }
        if (tooDeep_ > 0) {
            found_.notes.push_back(folder.string() + ": " + std::to_string(tooDeep_) +
                                   (tooDeep_ == 1 ? " folder was" : " folders were") + " not looked into, more than " +
                                   std::to_string(bounds_.deepestFolder) + " folders down");
        }
        if (tooMany_) {
            found_.notes.push_back(folder.string() + ": it holds more than " + std::to_string(bounds_.mostFiles) +
                                   " histories and exports; the first " + std::to_string(bounds_.mostFiles) +
                                   " by name are read");
        }
        if (full_) {
            found_.notes.push_back(folder.string() + ": it holds more than " + std::to_string(bounds_.mostEntries) +
                                   " files and folders; only the first were looked at");
        }
        return std::move(found_);
    }

private:
    void take(const fs::directory_entry& entry, int depth)
    {
        std::error_code error;
        const fs::file_status status = entry.symlink_status(error);
        if (error) {
            return;
        }
        if (fs::is_symlink(status)) {
            ++links_;
        } else if (fs::is_directory(status)) {
            if (depth >= bounds_.deepestFolder) {
                ++tooDeep_;
            } else {
                walk(entry.path(), depth + 1);
            }
        } else if (fs::is_regular_file(status) && !isBesideAHistory(entry.path()) &&
                   (isSessionsExport(entry.path()) || beginsAsSqlite(entry.path()))) {
            if (found_.files.size() == bounds_.mostFiles) {
                tooMany_ = true;
                return;
            }
            found_.files.push_back(entry.path());
        }
    }

    const std::atomic<bool>& cancel_;
    const ClassFolderBounds& bounds_;
    ClassFolderFiles found_;
    std::size_t entriesSeen_ = 0;
    std::size_t links_ = 0;
    std::size_t tooDeep_ = 0;
    bool tooMany_ = false;
    bool full_ = false;
};

} // namespace

ClassFolderFiles classFilesIn(const fs::path& folder, const std::atomic<bool>& cancel, const ClassFolderBounds& bounds)
{
    FolderWalk walk(cancel, bounds);
    walk.walk(folder, 0);
    return walk.result(folder);
}

} // namespace quorbel::progress

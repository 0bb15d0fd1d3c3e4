/*
 * Searches a folder and those below it for SQLite files, known by their first bytes, and for
 * sessions exports, known by their names. One FolderWalk serves a whole search: walk lists a
 * folder and hands its entries to take, which calls walk again for a subfolder, so the counters
 * and limits span the entire tree. What was passed over is only counted on the way, and result
 * turns the counts into notes at the end. A cancelled search returns what it had found so far, so
 * the caller has to check the flag itself.
 */
#include "progress/logic/ClassFolder.h"

#include "files/RegularFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstring>
#include <system_error>

namespace quorbel::progress {

namespace fs = std::filesystem;

namespace {

// The terminating zero is part of the signature, hence 16 bytes and not 15.
constexpr std::array<char, 16> sqliteHeader{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

std::string folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An export's questions file has no "sessions" in its name, so it is not listed by itself;
// questionsFileOf derives it from the sessions file.
bool isSessionsExport(const fs::path& file)
{
    const std::string name = folded(file.filename().string());
    return name.size() > 4 && name.ends_with(".csv") && name.find("sessions") != std::string::npos;
}

// What Quorbel keeps beside a history, which is no history to read: its log, its shared memory, a damaged file moved
// aside, the steps kept for the next start.
bool isBesideAHistory(const fs::path& file)
{
    // Tested before the content, because a database that was moved aside can still begin with a
    // valid SQLite header.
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
    // A read may return fewer bytes than asked for, so it is repeated until the header is
    // complete; an error or an early end counts as no match.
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

    // The folder is listed completely before any entry is taken, so its iterator is closed before
    // the walk goes deeper.
    void walk(const fs::path& folder, int depth)
    {
        std::vector<fs::directory_entry> entries;
        std::error_code error;
        for (fs::directory_iterator at(folder, fs::directory_options::none, error), end; !error && at != end;
             at.increment(error)) {
            // The count runs across all folders. Once it passes the limit, each folder entered
            // later stops at its first entry, while entries already gathered are still taken.
            if (++entriesSeen_ > bounds_.mostEntries) {
                full_ = true;
                break;
            }
            entries.push_back(*at);
        }
        // A listing that fails partway leaves a note, and the entries gathered until then are
        // still used.
        if (error) {
            found_.notes.push_back(files::aboutFile(folder, UserText::verbatim(error.message())));
        }
        // Directory iteration has no specified order; sorting makes the result repeatable and
        // decides which files come first when mostFiles cuts the list short.
        std::sort(entries.begin(), entries.end(),
                  [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
        for (const fs::directory_entry& entry : entries) {
            if (cancel_.load(std::memory_order_relaxed) || tooMany_) {
                return;
            }
            take(entry, depth);
        }
    }

    // Call it once, after the walk, as it moves the findings out.
    ClassFolderFiles result(const fs::path& folder)
    {
        const auto note = [&](UserText said) { found_.notes.push_back(files::aboutFile(folder, std::move(said))); };
        // The counted texts take an int, so larger counts are capped instead of wrapping.
        const auto count = [](std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT32_MAX)); };
        if (links_ > 0) {
            // English's own singular; the translations hold each language's forms of both.
            note(UserText(links_ == 1 ? QUORBEL_COUNTED_TEXT("ClassFiles", "%n link was not followed (a class's files "
                                                                           "are taken where they lie)")
                                      : QUORBEL_COUNTED_TEXT("ClassFiles", "%n links were not followed (a class's "
                                                                           "files are taken where they lie)"))
                     .counting(count(links_)));
        }
        if (tooDeep_ > 0) {
            note(UserText(tooDeep_ == 1 ? QUORBEL_COUNTED_TEXT("ClassFiles", "%n folder was not looked into, more than "
                                                                             "%1 folders down")
                                        : QUORBEL_COUNTED_TEXT("ClassFiles", "%n folders were not looked into, more "
                                                                             "than %1 folders down"))
                     .arg(UserText::number(bounds_.deepestFolder))
                     .counting(count(tooDeep_)));
        }
        if (tooMany_) {
            const auto most = UserText::number(static_cast<std::int64_t>(bounds_.mostFiles));
            note(UserText(QUORBEL_TEXT("ClassFiles",
                                       "it holds more than %1 histories and exports; the first %2 by name are read"))
                     .arg(most)
                     .arg(most));
        }
        if (full_) {
            note(UserText(QUORBEL_TEXT("ClassFiles",
                                       "it holds more than %1 files and folders; only the first were looked at"))
                     .arg(UserText::number(static_cast<std::int64_t>(bounds_.mostEntries))));
        }
        return std::move(found_);
    }

private:
    void take(const fs::directory_entry& entry, int depth)
    {
        std::error_code error;
        // The status is that of the link itself, not its target, so a link back to a parent folder
        // cannot make the walk loop.
        const fs::file_status status = entry.symlink_status(error);
        if (error) {
            return;
        }
        if (fs::is_symlink(status)) {
            ++links_;
        } else if (fs::is_directory(status)) {
            // The starting folder has depth 0. With deepestFolder 1, its subfolder "a" is walked
            // at depth 1, but "a/b" is only counted.
            if (depth >= bounds_.deepestFolder) {
                ++tooDeep_;
            } else {
                walk(entry.path(), depth + 1);
            }
        } else if (fs::is_regular_file(status) && !isBesideAHistory(entry.path()) &&
                   (isSessionsExport(entry.path()) || beginsAsSqlite(entry.path()))) {
            // Checked before adding, so a tree with exactly mostFiles matches is not reported as
            // too many; only one more sets the flag that ends the walk.
            if (found_.files.size() == bounds_.mostFiles) {
                tooMany_ = true;
                return;
            }
            found_.files.push_back(entry.path());
        }
    }

    // Both are references, so the flag and the bounds must outlive the walk.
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

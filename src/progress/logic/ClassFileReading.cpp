#include "progress/logic/ClassFileReading.h"

#include "files/RegularFile.h"
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/RecordChecks.h"
#include "history/RefusedInput.h"
#include "progress/logic/ChildOfFile.h"
#include "settings/UserFolders.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <istream>
#include <mutex>
#include <streambuf>
#include <system_error>
#include <thread>

namespace quorbel::progress {

namespace fs = std::filesystem;
using history::RefusedInput;

namespace {

// Thrown to stop a reading once it is cancelled.
struct Cancelled {};

// Reads a regular file for a stream, telling `onRead` of each block: how the reading of an export is followed and
// stopped. A read that fails throws, naming the file.
class FileInput final : public std::streambuf {
public:
    FileInput(files::RegularFile& file, fs::path name, std::function<void(std::size_t)> onRead)
        : file_(file), name_(std::move(name)), onRead_(std::move(onRead))
    {
    }

protected:
    int_type underflow() override
    {
        const long got = file_.read(buffer_.data(), buffer_.size());
        if (got < 0) {
            throw RefusedInput(files::unreadableFile(name_, errno));
        }
        if (got == 0) {
            return traits_type::eof();
        }
        onRead_(static_cast<std::size_t>(got));
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    files::RegularFile& file_;
    fs::path name_;
    std::function<void(std::size_t)> onRead_;
    std::array<char, 64 * 1024> buffer_{};
};

UserText sizeText(std::uint64_t bytes)
{
    return bytes >= 1024 * 1024 ? UserText(QUORBEL_TEXT("ClassFiles", "%1 MiB"))
                                      .arg(UserText::number(static_cast<std::int64_t>(bytes >> 20)))
                                : UserText(QUORBEL_TEXT("ClassFiles", "%1 KiB"))
                                      .arg(UserText::number(static_cast<std::int64_t>(bytes >> 10)));
}

bool isExport(const fs::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv";
}

// Each part after the one before it: "a; b".
UserText followedBy(UserText before, UserText after)
{
    //: One part of a list of reasons, then the next.
    return UserText(QUORBEL_TEXT("ClassFiles", "%1; %2")).arg(std::move(before)).arg(std::move(after));
}

std::optional<UserText> leftOutText(const fs::path& file, const history::HistoryReader::Sessions& sessions,
                                    const history::HistoryProfile& profile)
{
    std::optional<UserText> text;
    const auto add = [&text](UserText part) {
        text = text ? followedBy(std::move(*text), std::move(part)) : std::move(part);
    };
    if (sessions.leftOut > 0) {
        const int count = static_cast<int>(std::min<std::size_t>(sessions.leftOut, INT32_MAX));
        // English's own singular; the translations hold each language's forms of both.
        UserText said =
            UserText(count == 1
                         ? QUORBEL_COUNTED_TEXT("ClassFiles",
                                                "%n session was left out, as Quorbel does not write such sessions")
                         : QUORBEL_COUNTED_TEXT("ClassFiles",
                                                "%n sessions were left out, as Quorbel does not write such sessions"))
                .counting(count);
        for (std::size_t i = 0; i < sessions.reasons.size(); ++i) {
            said = i == 0 ? UserText(QUORBEL_TEXT("ClassFiles", "%1: %2")).arg(std::move(said)).arg(sessions.reasons[i])
                          : followedBy(std::move(said), sessions.reasons[i]);
        }
        if (sessions.reasons.size() < sessions.leftOut) {
            said = followedBy(std::move(said), UserText::verbatim("…"));
        }
        add(std::move(said));
    }
    for (const UserText& passedOver : profile.passedOver) {
        add(UserText(QUORBEL_TEXT("ClassFiles", "%1, and was passed over")).arg(passedOver));
    }
    if (!text) {
        return std::nullopt;
    }
    return files::aboutFile(file, std::move(*text));
}

ReadClassFile readHistory(const fs::path& file, const std::atomic<bool>& cancel, const ClassFileBounds& bounds,
                          history::HistoryReader::Sharing sharing = history::HistoryReader::Sharing::Copy)
{
    ReadClassFile read;
    read.file = file;
    read.history = history::HistoryReader::open(file, bounds.history, &cancel, sharing);
    // The list shows a finished session's results; only the others' questions are summed up now (the rest are read
    // for the facts once the list is shown).
    history::HistoryReader::Sessions sessions =
        read.history->sessions(&cancel, history::HistoryReader::Tallies::WithoutResults);
    read.profile = read.history->profile();
    read.child = read.profile.childName.value_or(childNamedAfterFile(file));
    read.leftOut = leftOutText(file, sessions, read.profile);
    read.historySessions = std::move(sessions.kept);
    return read;
}

ReadClassFile readExport(const fs::path& file, const std::atomic<bool>& cancel,
                         const std::function<void(double)>& progress, const ClassFileBounds& bounds)
{
    files::RegularFile sessionsFile(file);
    if (!sessionsFile.isOpen()) {
        throw RefusedInput(*sessionsFile.refusal());
    }
    const std::optional<fs::path> questionsName = questionsFileOf(file);
    if (!questionsName) {
        throw RefusedInput(files::aboutFile(
            file,
            QUORBEL_TEXT("ClassFiles",
                         "the name of a sessions file holds \"sessions\", and its questions file's \"questions\"")));
    }
    files::RegularFile questionsFile(*questionsName);
    if (!questionsFile.isOpen()) {
        throw RefusedInput(
            files::aboutFile(file, UserText(QUORBEL_TEXT("ClassFiles", "its questions file cannot be read: %1"))
                                       .arg(*questionsFile.refusal())));
    }
    const std::uint64_t total = sessionsFile.size() + questionsFile.size();
    if (total > bounds.largestExport) {
        throw RefusedInput(files::aboutFile(
            file,
            UserText(QUORBEL_TEXT("ClassFiles",
                                  "with its questions file it is %1, more than the %2 Quorbel reads of one export"))
                .arg(sizeText(total))
                .arg(sizeText(bounds.largestExport))));
    }
    std::uint64_t done = 0;
    const auto onRead = [&](std::size_t bytes) {
        if (cancel.load(std::memory_order_relaxed)) {
            throw Cancelled{};
        }
        done += bytes;
        progress(total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
    };
    FileInput sessionsBuffer(sessionsFile, file, onRead);
    FileInput questionsBuffer(questionsFile, *questionsName, onRead);
    std::istream sessionsIn(&sessionsBuffer);
    std::istream questionsIn(&questionsBuffer);
    ReadClassFile read;
    read.file = file;
    try {
        read.exported = readHistoryCsv(sessionsIn, questionsIn, bounds.csv, &read.exportedChildren);
    } catch (const UnreadableCsv& unreadable) {
        throw RefusedInput(files::aboutFile(file, unreadable.reason()));
    } catch (const RefusedInput&) {
        throw;
    } catch (const std::runtime_error& failure) {
        throw RefusedInput(files::aboutFile(file, UserText::verbatim(failure.what())));
    }
    return read;
}

// Opened as the quiz opens it first: that brings its layout up to date, moves a damaged file aside and takes the
// notices. Where that cannot be done (a read-only disk), it is read as it is.
ReadClassFile readOwnHistory(const fs::path& file, std::vector<std::string>& notices, const std::atomic<bool>& cancel,
                             const ClassFileBounds& bounds)
{
    bool recordable = true;
    try {
        notices = history::HistoryStore::openOwn(file, history::wallTimeNow())->takeNotices();
    } catch (const std::exception&) {
        recordable = false;
    }
    ReadClassFile read = readHistory(file, cancel, bounds, history::HistoryReader::Sharing::Live);
    if (!recordable) {
        notices = read.history->unshownNotices();
    }
    // One not yet brought up to date (on a disk that cannot be written) is the account's, as it will be named.
    if (!read.profile.childName) {
        if (std::string account = childNameOfAccount(userAccount()); !history::childNameFault(account)) {
            read.child = std::move(account);
        }
    }
    return read;
}

// The files asked for and those found in the folders asked for, each once, in that order.
std::vector<fs::path> filesAskedFor(const ClassFileRequest& request, const std::atomic<bool>& cancel,
                                    const ClassFileBounds& bounds, std::vector<UserText>& notes)
{
    std::vector<fs::path> files = request.files;
    for (const fs::path& folder : request.folders) {
        ClassFolderFiles found = classFilesIn(folder, cancel, bounds.folder);
        if (found.files.empty() && found.notes.empty()) {
            notes.push_back(files::aboutFile(
                folder, QUORBEL_TEXT("ClassFiles", "no Quorbel history and no CSV export of one was found in it")));
        }
        notes.insert(notes.end(), found.notes.begin(), found.notes.end());
        for (fs::path& file : found.files) {
            if (std::find(files.begin(), files.end(), file) == files.end() && file != request.ownHistory) {
                files.push_back(std::move(file));
            }
        }
    }
    return files;
}

// What became of one file: read, refused with the reason, or stopped by the cancel.
struct FileReading {
    std::optional<ReadClassFile> read;
    std::optional<UserText> refusal;
    bool cancelled = false;
};

template <typename Read>
void readOne(FileReading& into, const fs::path& file, Read&& read)
{
    try {
        into.read.emplace(read());
    } catch (const Cancelled&) {
        into.cancelled = true;
    } catch (const std::bad_alloc&) {
        into.refusal = files::aboutFile(file, QUORBEL_TEXT("ClassFiles", "reading it needs more memory than there is"));
    } catch (const RefusedInput& refused) {
        into.refusal = refused.reason();
    } catch (const std::exception& failure) {
        into.refusal = UserText::verbatim(failure.what());
    }
}

void keep(FileReading& reading, ClassFilesRead& read)
{
    if (reading.read) {
        read.files.push_back(std::move(*reading.read));
    } else if (reading.refusal) {
        read.refused.push_back(std::move(*reading.refusal));
    }
}

// How many files are opened and checked at once: most of a file's time is SQLite's and the checks' on the processor,
// and a class's thirty files are each small; a few threads take the list's time down to a fraction, more would only
// contend with the window being made meanwhile.
unsigned readersAtOnce(std::size_t files)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(files, std::min(cores, 4u)));
}

// Reads the files on a few threads of their own, each into its own place, so that what is read and refused stands
// in the order asked whichever ends first. `progress` is told, on this thread, how many files' worth is read so far
// (an export's share as it goes); it returns once every file is read, refused or, after the cancel, left.
std::vector<FileReading> readTogether(const std::vector<fs::path>& files, const std::atomic<bool>& cancel,
                                      const ClassFileBounds& bounds, const std::function<void(double)>& progress)
{
    const std::size_t count = files.size();
    std::vector<FileReading> readings(count);
    std::vector<std::atomic<double>> shares(count);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t changes = 0;
    std::size_t ended = 0;
    std::atomic<std::size_t> next{0};
    const auto report = [&] {
        double done = 0.0;
        for (const std::atomic<double>& share : shares) {
            done += share.load(std::memory_order_relaxed);
        }
        progress(done);
    };
    // Told by a reader: this thread, waiting, reports it; read on this thread, at once.
    const std::thread::id caller = std::this_thread::get_id();
    const auto told = [&](bool fileEnded) {
        if (std::this_thread::get_id() == caller) {
            ended += fileEnded ? 1 : 0;
            report();
            return;
        }
        {
            const std::lock_guard lock(mutex);
            ended += fileEnded ? 1 : 0;
            ++changes;
        }
        changed.notify_one();
    };
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            if (!cancel.load()) {
                const auto within = [&, i](double share) {
                    shares[i].store(share, std::memory_order_relaxed);
                    told(false);
                };
                readOne(readings[i], files[i], [&] {
                    return isExport(files[i]) ? readExport(files[i], cancel, within, bounds)
                                              : readHistory(files[i], cancel, bounds);
                });
            }
            shares[i].store(1.0, std::memory_order_relaxed);
            told(true);
        }
    };
    std::vector<std::jthread> readers;
    if (count > 1) {
        try {
            for (unsigned k = 0; k < readersAtOnce(count); ++k) {
                readers.emplace_back(work);
            }
        } catch (const std::system_error&) {
            // No more threads to be had: those made read it all, or this one does.
        }
    }
    if (readers.empty()) {
        work();
    }
    std::unique_lock lock(mutex);
    std::size_t seen = 0;
    while (ended < count) {
        changed.wait(lock, [&] { return changes != seen; });
        seen = changes;
        lock.unlock();
        report();
        lock.lock();
    }
    lock.unlock();
    readers.clear();
    return readings;
}

} // namespace

ClassFilesRead readClassFiles(const ClassFileRequest& request, const std::atomic<bool>& cancel,
                              const std::function<void(double)>& progress, const ClassFileBounds& bounds)
{
    ClassFilesRead read;
    const std::vector<fs::path> files = filesAskedFor(request, cancel, bounds, read.folderNotes);
    // A user who never played has no history: there is nothing to read, and nothing to begin (the quiz does that).
    std::error_code missing;
    const bool ownThere = !request.ownHistory.empty() &&
                          fs::symlink_status(request.ownHistory, missing).type() != fs::file_type::not_found;
    const std::size_t count = files.size() + (ownThere ? 1 : 0);
    const auto share = [count](double done) { return count == 0 ? 1.0 : done / static_cast<double>(count); };
    if (ownThere) {
        // On this thread and before the others: it may be moved aside or brought up to date first.
        FileReading own;
        readOne(own, request.ownHistory,
                [&] { return readOwnHistory(request.ownHistory, read.notices, cancel, bounds); });
        if (own.cancelled || cancel.load()) {
            return {{}, {}, {}, {}, true};
        }
        keep(own, read);
        progress(share(1.0));
    }
    std::vector<FileReading> readings =
        readTogether(files, cancel, bounds, [&](double done) { progress(share((ownThere ? 1.0 : 0.0) + done)); });
    if (cancel.load() ||
        std::any_of(readings.begin(), readings.end(), [](const FileReading& r) { return r.cancelled; })) {
        return {{}, {}, {}, {}, true};
    }
    for (FileReading& reading : readings) {
        keep(reading, read);
    }
    progress(1.0);
    // What the readers let go of (SQLite's pages, the rows they left out) was taken on the reading threads, from
    // memory of their own that the window's thread cannot reuse: given back before the window takes the sessions.
    malloc_trim(0);
    return read;
}

std::optional<fs::path> questionsFileOf(const fs::path& sessionsFile)
{
    std::string name = sessionsFile.filename().string();
    std::string folded = name;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = folded.rfind("sessions");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    name.replace(at, 8, std::isupper(static_cast<unsigned char>(name[at])) ? "Questions" : "questions");
    return sessionsFile.parent_path() / name;
}

} // namespace quorbel::progress

#include "progress/logic/HistoryExport.h"

#include "files/NewFile.h"
#include "progress/logic/FilePublishing.h"
#include "progress/logic/HistoryCsv.h"

#include <array>
#include <cerrno>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::progress {

namespace fs = std::filesystem;

namespace {

// More exports than anyone makes in a day; a folder that somehow holds them all is reported, not searched on.
constexpr int mostExportsADay = 9999;

std::string reasonOf(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// A new file written through a stream, which keeps the system's reason for the first write that failed (a file
// stream keeps none) and is removed again unless it is kept.
class TemporaryFile final : private std::streambuf {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)), stream_(this)
    {
        // Never through a link or onto a file already there: the folder may be shared. One left by an earlier run
        // of the same process number goes.
        for (int tries = 0; tries < 2 && fd_ < 0; ++tries) {
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno == EEXIST && tries == 0) {
                ::unlink(path_.c_str());
                continue;
            }
            if (fd_ < 0) {
                failure_ = reasonOf(errno);
            }
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    ~TemporaryFile() override
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!kept_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::ostream& stream() { return stream_; }
    const fs::path& path() const { return path_; }
    // Why the file cannot be written, once it has failed; empty while it has not.
    const std::string& failure() const { return failure_; }

    // Writes out what is left, checks that the file holds all that was written and closes it: empty when all went
    // well, else why not.
    std::string finish()
    {
        writeOut();
        struct stat written {};
        if (failure_.empty() && (::fstat(fd_, &written) != 0 || written.st_size != written_)) {
            failure_ = "a file written does not hold all that was written into it";
        }
        if (fd_ >= 0 && ::close(fd_) != 0 && failure_.empty()) {
            failure_ = reasonOf(errno);
        }
        fd_ = -1;
        return failure_;
    }

    // The file is published: its temporary name is no longer this object's to remove.
    void keep() { kept_ = true; }

private:
    int overflow(int character) override
    {
        if (!writeOut()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(character);
            pbump(1);
        }
        return traits_type::not_eof(character);
    }
    int sync() override { return writeOut() ? 0 : -1; }

    bool writeOut()
    {
        std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        while (failure_.empty() && !pending.empty()) {
            const ssize_t done = ::write(fd_, pending.data(), pending.size());
            if (done < 0 && errno == EINTR) {
                continue;
            }
            if (done <= 0) {
                failure_ = reasonOf(done < 0 ? errno : EIO);
                break;
            }
            pending.remove_prefix(static_cast<std::size_t>(done));
            written_ += done;
        }
        return failure_.empty();
    }

    fs::path path_;
    int fd_ = -1;
    std::array<char, 1 << 16> buffer_{};
    std::ostream stream_;
    off_t written_ = 0;
    std::string failure_;
    bool kept_ = false;
};

} // namespace

void exportHistoryCsv(const HistoryCollection& collection, const std::vector<const CollectedSession*>& sessions,
                      std::ostream& sessionsOut, std::ostream& questionsOut)
{
    std::unordered_set<std::string> wanted;
    writeSessionsCsvHeader(sessionsOut);
    for (const CollectedSession* session : sessions) {
        writeSessionCsvRecord(sessionsOut, session->record, session->child);
        wanted.insert(session->record.uuid);
    }
    writeQuestionsCsvHeader(questionsOut);
    collection.forEachQuestion(
        [&](const std::string& uuid, const history::QuestionRecord& question) {
            writeQuestionCsvRecord(questionsOut, uuid, question);
        },
        [&](const std::string& uuid) { return wanted.count(uuid) > 0; });
}

CsvExport exportCsvFiles(const HistoryCollection& collection, const std::vector<const CollectedSession*>& sessions,
                         const fs::path& folder, const std::string& date)
{
    TemporaryFile sessionsFile(temporaryNameIn(folder, "sessions"));
    TemporaryFile questionsFile(temporaryNameIn(folder, "questions"));
    std::string failure = !sessionsFile.failure().empty() ? sessionsFile.failure() : questionsFile.failure();
    if (failure.empty()) {
        try {
            exportHistoryCsv(collection, sessions, sessionsFile.stream(), questionsFile.stream());
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    for (TemporaryFile* file : {&sessionsFile, &questionsFile}) {
        if (const std::string why = file->finish(); failure.empty()) {
            failure = why;
        }
    }
    if (!failure.empty()) {
        return {{}, {}, failure};
    }
    // From here on the pair's publishing removes both temporary files whatever happens.
    sessionsFile.keep();
    questionsFile.keep();
    const files::NewFilePair published = files::publishAsNewFilePair(
        sessionsFile.path(), [&date](int n) { return numberedFileName("Quorbel sessions", date, n, "csv"); },
        questionsFile.path(), [&date](int n) { return numberedFileName("Quorbel questions", date, n, "csv"); },
        mostExportsADay);
    return {published.first, published.second, published.failure};
}

} // namespace quorbel::progress

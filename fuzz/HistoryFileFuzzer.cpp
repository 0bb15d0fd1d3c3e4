// Feeds arbitrary bytes to the reader of history files, as a class's file: written to a file of this process's own
// and opened as the progress window opens one.
//
// What must hold, whatever the bytes:
// 1. Opening and reading either refuses the file, with a reason that names it, or gives sessions each of which is
//    one the program writes (sessionFault says nothing); the sessions left out are counted, each of the first few
//    with its reason.
// 2. A session's questions, read when it is chosen, are refused with a reason naming the file or are each one the
//    program writes (questionFault says nothing), at most 50, numbered as asked; every question of the file, walked
//    through, the same.
// 3. The history's profile gives a child's name and a practice setting each of which the program keeps
//    (childNameFault and practiceTextFault say nothing), or none, with a reason for each value passed over.
// 4. Nothing takes longer than the bounds allow (libFuzzer's own time-out stops a run that hangs), and the file is
//    never written to.

#include "FuzzCheck.h"

#include "history/HistoryReader.h"
#include "history/RecordChecks.h"
#include "history/RefusedInput.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace quorbel;

// A folder of this process's own, on a memory file system when there is one, removed at the end.
class FuzzFolder {
public:
    FuzzFolder()
    {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("quorbel-fuzz-history-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool refusedNaming(const fs::path& file, const history::RefusedInput& refused)
{
    return std::string(refused.what()).find(file.string()) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    const fs::path file = folder.path() / "class.sqlite";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    history::HistoryReadBounds bounds;
    bounds.mostSessions = 2000;
    bounds.openingTime = std::chrono::milliseconds(2000);
    bounds.sessionTime = std::chrono::milliseconds(1000);
    try {
        const auto reader = history::HistoryReader::open(file, bounds);
        const history::HistoryReader::Sessions sessions = reader->sessions();
        FUZZ_CHECK(sessions.reasons.size() <= sessions.leftOut);
        FUZZ_CHECK(sessions.reasons.size() == std::min<std::size_t>(sessions.leftOut, 5));
        std::size_t looked = 0;
        for (const history::SessionRecord& session : sessions.kept) {
            FUZZ_CHECK(!history::sessionFault(session));
            if (++looked > 20) {
                continue;
            }
            try {
                const auto questions = reader->questionsOf(session.uuid);
                FUZZ_CHECK(questions.size() <= static_cast<std::size_t>(history::written::mostQuestions));
                for (const history::QuestionRecord& question : questions) {
                    FUZZ_CHECK(!history::questionFault(question));
                }
            } catch (const history::RefusedInput& refused) {
                FUZZ_CHECK(refusedNaming(file, refused));
            }
        }
        try {
            reader->forEachQuestion([](const std::string&, const history::QuestionRecord& question) {
                FUZZ_CHECK(!history::questionFault(question));
            });
        } catch (const history::RefusedInput& refused) {
            FUZZ_CHECK(refusedNaming(file, refused));
        }
        const history::HistoryProfile profile = reader->profile();
        FUZZ_CHECK(!profile.childName || !history::childNameFault(*profile.childName));
        FUZZ_CHECK(!profile.practiceSetting || !history::practiceTextFault(*profile.practiceSetting));
        FUZZ_CHECK(profile.passedOver.size() <= 2);
        for (const std::string& notice : reader->unshownNotices()) {
            FUZZ_CHECK(!history::noticeFault(notice));
        }
    } catch (const history::RefusedInput& refused) {
        FUZZ_CHECK(refusedNaming(file, refused));
    }
    FUZZ_CHECK(contentOf(file) == bytes);
    return 0;
}

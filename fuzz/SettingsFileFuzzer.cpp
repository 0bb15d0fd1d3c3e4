// Feeds arbitrary bytes to the settings file reader, as the text of a settings file.
//
// What must hold, whatever the bytes:
// 1. parseSettingsText either reads nothing or three whole numbers that read back the same from the line
//    saveSessionSettings would write for them. A UTF-8 byte-order mark before the first value reads as if it
//    were not there.
// 2. loadSessionSettings on a file holding the bytes gives either exactly what parseSettingsText read, when
//    isUsableForProblems holds for it (every operand within the bound that keeps products within 32 bits; a range
//    that holds 0 is usable), with the file left byte for byte as it was; or the defaults 1,9,50, with the file
//    rewritten to "1,9,50" CR LF. The folder can be written, so the defaults are always saved.
// 3. A session started on the file with all four operations ticked (generateProblems) uses what
//    loadSessionSettings gave, unless its range is 0 alone (holdsADivisor false): then it uses 1 to 9 with the
//    file's number of problems, says so (noDivisorInRange), and leaves the file as it was.
// 4. What a session uses satisfies isUsableForProblems and holds a divisor, and building problems from it with
//    all four operations selected never crashes and never leaves 32 bits (the sanitizers stop on any overflow).
//    Ten more problems from the real random source, and one from each of its two extreme draws (always 0, always
//    the largest R below 1), have as correct answer their operands' sum, difference, product or exact quotient by
//    a divisor other than 0, computed in 64 bits.
// 5. No temporary file is left beside the settings file.

#include "FuzzCheck.h"

#include "core/ClockSeededRandom.h"
#include "core/IRandomSource.h"
#include "engine/ProblemGenerator.h"
#include "session/SessionProblems.h"
#include "session/SessionState.h"
#include "settings/OperationFlags.h"
#include "settings/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace quorbel;

// The reader looks at no more than the first 64 KiB of a file.
constexpr std::size_t bytesTheReaderLooksAt = 64 * 1024;

// A folder of this process's own, on a memory file system when there is one: the reader's fallback saves
// the defaults and flushes them to disk for nearly every input.
class FuzzFolder {
public:
    FuzzFolder()
    {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("quorbel-fuzz-settings-" + std::to_string(::getpid()));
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

// A source that always draws the same R; 0 and 1 - 2^-32 are the two ends of what the real one draws.
class ConstantRandom final : public IRandomSource {
public:
    explicit ConstantRandom(double r) : r_(r) {}
    double next() override { return r_; }
    void reseed() override {}

private:
    double r_;
};

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, std::string_view content)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    FUZZ_CHECK(out.good());
}

void checkAnswer(const ProblemDraw& p)
{
    const std::int64_t a = p.a;
    const std::int64_t b = p.b;
    const std::int64_t answer = p.row.correctAnswer();
    switch (p.op) {
    case Operation::Addition:
        FUZZ_CHECK(answer == a + b);
        break;
    case Operation::Subtraction:
        FUZZ_CHECK(a >= b && answer == a - b);
        break;
    case Operation::Multiplication:
        FUZZ_CHECK(answer == a * b);
        break;
    case Operation::Division:
        FUZZ_CHECK(b != 0 && answer * b == a);
        break;
    }
    FUZZ_CHECK(!p.row.text.empty());
}

void checkProblems(const SessionSettings& settings, std::uint64_t seed)
{
    OperationFlags all;
    for (int op = 1; op <= 4; ++op)
        all[op] = 1;

    ClockSeededRandom real(seed);
    const ProblemPool pool = buildProblemPool(settings, all, real);
    for (const PoolRow& row : pool)
        FUZZ_CHECK(!row.text.empty());
    // Ten more problems whose operands can be seen: enough to meet every operation most of the time.
    for (int i = 0; i < 10; ++i)
        checkAnswer(drawProblem(settings, all, real));

    // Every row drawn from a constant source is the same problem: one of each is enough.
    for (const double r : {0.0, 1.0 - 0x1.0p-32}) {
        ConstantRandom constant(r);
        checkAnswer(drawProblem(settings, all, constant));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto parsed = parseSettingsText(text);
    if (parsed)
        FUZZ_CHECK(parseSettingsText(formatSettingsLine(*parsed)) == parsed);

    const fs::path file = folder.path() / "ini";
    writeFile(file, text);
    const LoadedSettings loaded = loadSessionSettings(file);
    const auto seen = size <= bytesTheReaderLooksAt ? parsed : parseSettingsText(text.substr(0, bytesTheReaderLooksAt));
    const bool usable = seen && isUsableForProblems(*seen);
    FUZZ_CHECK(loaded.replacedByDefaults == !usable);
    FUZZ_CHECK(!loaded.defaultsNotSaved);
    if (usable) {
        FUZZ_CHECK(loaded.values == *seen);
        FUZZ_CHECK(contentOf(file) == text);
    } else {
        FUZZ_CHECK(loaded.values == (SessionSettings{1, 9, 50}));
        FUZZ_CHECK(contentOf(file) == "1,9,50\r\n");
    }
    FUZZ_CHECK(isUsableForProblems(loaded.values));
    FUZZ_CHECK(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}) == 1);

    const std::string fileAsLoaded = contentOf(file);
    SessionState state;
    for (int op = 1; op <= 4; ++op)
        state.operationFlags[op] = 1;
    ConstantRandom sessionRandom(0.5);
    const SessionStart session = generateProblems(state, sessionRandom, file);
    FUZZ_CHECK(session.settings.values == loaded.values && !session.settings.replacedByDefaults);
    FUZZ_CHECK(session.noDivisorInRange == !holdsADivisor(loaded.values));
    if (session.noDivisorInRange)
        FUZZ_CHECK(session.used == (SessionSettings{1, 9, loaded.values.problemsPerSession}));
    else
        FUZZ_CHECK(session.used == loaded.values);
    FUZZ_CHECK(contentOf(file) == fileAsLoaded);
    FUZZ_CHECK(isUsableForProblems(session.used) && holdsADivisor(session.used));
    FUZZ_CHECK(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}) == 1);

    checkProblems(session.used, std::hash<std::string_view>{}(text));
    return 0;
}

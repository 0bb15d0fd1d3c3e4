// Quorbel Progress's reading of the school's server through the reader's module (LoadedSchoolReading), as the
// program loads it, without a server: each failure given back with its cause and words, and a reading broken off.
#include "school/module/LoadedSchoolReading.h"

#include "LoopbackPort.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <thread>

namespace quorbel::school::testing {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::ClosedPort;
using quorbel::testing::SilentServer;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using Cause = ReadingFailure::Cause;

constexpr auto hangGuard = std::chrono::seconds(30);

fs::path settingOf(const TemporaryFolder& folder, const std::string& lines)
{
    writeFile(folder / "ca.crt", "not read: the connection never gets that far\n");
    const fs::path file = folder / "school.conf";
    writeFile(file, lines + "ca_certificate = " + (folder / "ca.crt").string() + "\n");
    ::chmod(file.c_str(), 0644);
    return file;
}

bool isMapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/" + library) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct FailureCase {
    const char* name;
    bool moduleThere;
    // The setting's file written into the folder, or none.
    std::function<std::optional<fs::path>(const TemporaryFolder&, int closedPort)> setting;
    Cause cause;
    FailureKind kind;
    std::string detailHas;
};

void PrintTo(const FailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class FailingReading : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingReading, GivesTheCauseAndItsWordsBack)
{
    const FailureCase& row = GetParam();
    TemporaryFolder folder;
    const ClosedPort closed;
    const fs::path setting = row.setting(folder, closed.port()).value_or(folder / "school.conf");
    const std::vector<fs::path> module = {row.moduleThere ? fs::path(QUORBEL_SCHOOL_READER_MODULE_FILE)
                                                          : folder / "no-such-module.so"};
    LoadedSchoolReading reading(module, {.settingFile = setting});
    std::vector<SchoolClass> classes;
    ReadingFailure failure;
    ASSERT_FALSE(reading.classes(classes, failure));
    EXPECT_EQ(failure.cause, row.cause);
    EXPECT_EQ(failure.kind, row.kind);
    EXPECT_NE(failure.detail.find(row.detailHas), std::string::npos) << failure.detail;
    // What is asked after it fails the same way, and reads nothing.
    std::vector<ServerSession> sessions;
    std::vector<ServerAttempt> attempts;
    ReadingFailure next;
    EXPECT_FALSE(reading.readClass({"4b", std::nullopt, std::nullopt, std::nullopt}, sessions, attempts, next));
    EXPECT_TRUE(sessions.empty() && attempts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingReading,
    ::testing::Values(FailureCase{"ModuleMissing", false, [](const TemporaryFolder&, int) { return std::nullopt; },
                                  Cause::Server, FailureKind::Other,
                                  "Quorbel's school reader (no-such-module.so) could not be loaded: "},
                      FailureCase{"NoSettingFile", true, [](const TemporaryFolder&, int) { return std::nullopt; },
                                  Cause::Setting, FailureKind::Other, "there is no such file"},
                      FailureCase{"SettingRefused", true,
                                  [](const TemporaryFolder& folder, int) { return settingOf(folder, "host = h\n"); },
                                  Cause::Setting, FailureKind::Other, "school.conf: database is missing"},
                      FailureCase{"NothingListening", true,
                                  [](const TemporaryFolder& folder, int port) {
                                      return settingOf(folder, "host = 127.0.0.1\nport = " + std::to_string(port) +
                                                                   "\ndatabase = quorbel\nclass = 4b\n");
                                  },
                                  Cause::Server, FailureKind::Unreachable, ""}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

// Broken off before its first use (the window gone before the thread got to it), it loads nothing at all.
TEST(LoadedReading, BrokenOffBeforeItsFirstUseLoadsNothing)
{
    ASSERT_FALSE(isMapped("quorbel_school_reader.so"));
    TemporaryFolder folder;
    LoadedSchoolReading reading({QUORBEL_SCHOOL_READER_MODULE_FILE}, {.settingFile = folder / "school.conf"});
    reading.breakOff();
    std::vector<SchoolClass> classes;
    ReadingFailure failure;
    EXPECT_FALSE(reading.classes(classes, failure));
    EXPECT_EQ(failure.cause, Cause::Interrupted);
    EXPECT_FALSE(isMapped("quorbel_school_reader.so"));
}

// Broken off from another thread while it waits for a server that never answers: it ends at once, not at the
// connection's bound, whether the module was still being loaded or the connection waited.
TEST(LoadedReading, BrokenOffWhileItWaitsEndsAtOnce)
{
    TemporaryFolder folder;
    const SilentServer silent;
    const fs::path setting = settingOf(folder, "host = 127.0.0.1\nport = " + std::to_string(silent.port()) +
                                                   "\ndatabase = quorbel\nclass = 4b\n");
    LoadedSchoolReading reading({QUORBEL_SCHOOL_READER_MODULE_FILE},
                                {.settingFile = setting, .changes = {.connectTimeout = std::chrono::minutes(2)}});
    ReadingFailure failure;
    const auto began = std::chrono::steady_clock::now();
    std::thread waiting([&] {
        std::vector<SchoolClass> classes;
        EXPECT_FALSE(reading.classes(classes, failure));
    });
    reading.breakOff();
    waiting.join();
    EXPECT_EQ(failure.cause, Cause::Interrupted) << failure.detail;
    EXPECT_LT(std::chrono::steady_clock::now() - began, hangGuard);
}

} // namespace
} // namespace quorbel::school::testing

#include "settings/ProgramDirectory.h"
#include "settings/SettingsFile.h"

#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorbel {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using testing::TemporaryFolder;
using testing::writeFile;

constexpr SessionSettings oldSettings{5, 12, 10};
constexpr SessionSettings newSettings{123, 999, 7};
const std::string oldLine = "5,12,10\r\n";
const std::string newLine = "123,999,7\r\n";

// Everything in the folder except the settings file itself.
std::vector<std::string> othersBeside(const fs::path& file)
{
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename() != file.filename())
            others.push_back(entry.path().filename().string());
    return others;
}

// Saves the two settings in turn, for ever; tells the parent through `ready` once it has begun.
[[noreturn]] void saveUntilKilled(const fs::path& file, int ready)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive a test that failed
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1)
        ::_exit(2);
    for (;;) {
        (void)saveSessionSettings(file, newSettings);
        (void)saveSessionSettings(file, oldSettings);
    }
}

// Starts a child that saves until killed, waits until it runs, and kills it after `delay`.
int killSavingChildAfter(const fs::path& file, std::chrono::microseconds delay)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        saveUntilKilled(file, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    const bool started = child > 0 && ::read(pipeEnds[0], &byte, 1) == 1;
    ::close(pipeEnds[0]);
    if (child < 0)
        return -1;
    if (started)
        std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

std::chrono::microseconds timeOfOneSave(const fs::path& file)
{
    constexpr int saves = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < saves; ++i)
        EXPECT_TRUE(saveSessionSettings(file, oldSettings));
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / saves;
}

TEST(SettingsSaveSafety, AKilledSaveLeavesTheOldOrTheNewContentWholeAndAtMostOneTemporaryFile)
{
    TemporaryFolder folder;
    const fs::path file = folder / "ini";
    const auto saveTime = timeOfOneSave(file);

    // Kills land anywhere within the first few saves of each child: before, inside and between them.
    std::mt19937 randomDelay(std::random_device{}());
    std::uniform_int_distribution<long> delayMicroseconds(0, 4 * std::max<long>(saveTime.count(), 20));
    constexpr int kills = 200;
    int oldSeen = 0;
    int newSeen = 0;
    int temporarySeen = 0;
    for (int k = 0; k < kills; ++k) {
        const int status = killSavingChildAfter(file, std::chrono::microseconds(delayMicroseconds(randomDelay)));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << k << ", status " << status;

        const std::string content = contentOf(file);
        ASSERT_TRUE(content == oldLine || content == newLine) << "kill " << k << " left \"" << content << '"';
        oldSeen += content == oldLine;
        newSeen += content == newLine;
        const auto others = othersBeside(file);
        ASSERT_LE(others.size(), 1u) << "kill " << k << " left " << others.size() << " files beside, e.g. "
                                     << others.front();
        temporarySeen += !others.empty();
    }
    // Otherwise the kills never met a save at work, and the test proved nothing.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
    EXPECT_GT(temporarySeen, 0);

    ASSERT_TRUE(saveSessionSettings(file, newSettings));
    EXPECT_EQ(contentOf(file), newLine);
    EXPECT_TRUE(othersBeside(file).empty()) << "the next save clears up what a killed one left";
}

// The pid of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(SettingsSaveSafety, ASaveRemovesOnlyTheTemporaryFilesOfProcessesThatHaveEnded)
{
    TemporaryFolder folder;
    const fs::path file = folder / "ini";
    const std::string ended = "ini.tmp-" + std::to_string(endedProcess());
    const std::string running = "ini.tmp-" + std::to_string(::getppid());
    const std::vector<std::string> kept = {"ini.tmp-",   "ini.tmp-12x", "ini.tmp-0",
                                           "ini.tmp--1", running,       "other.tmp-1"};
    writeFile(folder / ended, "half");
    for (const std::string& name : kept)
        writeFile(folder / name, "kept");

    ASSERT_TRUE(saveSessionSettings(file, newSettings));
    auto left = othersBeside(file);
    std::sort(left.begin(), left.end());
    auto expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

using testing::SmallDisk;

TEST(SettingsSaveSafety, OnAFullDiskASaveFailsAndTheOldFileStaysWhole)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path());
    if (!disk.mounted())
        GTEST_SKIP() << "No small disk to fill up: " << disk.failure();

    const fs::path file = folder / "ini";
    const fs::path unusable = folder / "unusable" / "ini";
    ASSERT_TRUE(saveSessionSettings(file, oldSettings));
    fs::create_directory(unusable.parent_path());
    writeFile(unusable, "4,20\r\n");
    ASSERT_TRUE(disk.fillUp(folder / "filler"));

    EXPECT_FALSE(saveSessionSettings(file, newSettings));
    EXPECT_EQ(contentOf(file), oldLine);
    EXPECT_EQ(othersBeside(file), (std::vector<std::string>{"filler", "unusable"})) << "no temporary file is left";

    // The defaults replace an unusable file: they are still used, and the file is left as it was.
    const LoadedSettings loaded = loadSessionSettings(unusable);
    EXPECT_EQ(loaded.values, (SessionSettings{1, 9, 50}));
    EXPECT_TRUE(loaded.defaultsNotSaved);
    EXPECT_EQ(contentOf(unusable), "4,20\r\n");
    EXPECT_TRUE(othersBeside(unusable).empty());

    // With room again both saves succeed: the disk was the only reason they failed.
    fs::remove(folder / "filler");
    EXPECT_TRUE(saveSessionSettings(file, newSettings));
    EXPECT_EQ(contentOf(file), newLine);
    EXPECT_FALSE(loadSessionSettings(unusable).defaultsNotSaved);
    EXPECT_EQ(contentOf(unusable), "1,9,50\r\n");
}

// What a child process writes to `out` before it ends; the text "skip: ..." when it could not set up its case.
std::string reportOfChild(const std::function<std::string()>& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "skip: no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const std::string report = work();
        const bool written = ::write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got = 0; child > 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return report;
}

// The program's folder and the user's configuration folder both on a file system mounted read-only.
std::string onAReadOnlyFileSystem(const fs::path& folder, const std::function<std::string()>& work)
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("skip: no mount namespace of its own: ") + std::strerror(errno);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        return std::string("skip: no tmpfs: ") + std::strerror(errno);
    fs::create_directories(folder / "program");
    fs::create_directories(folder / "home" / ".config");
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return std::string("skip: no read-only remount: ") + std::strerror(errno);
    return work();
}

// Both folders without write permission, for a user who is not root (root drops to nobody).
std::string withoutWritePermission(const fs::path& folder, const std::function<std::string()>& work)
{
    fs::create_directories(folder / "program");
    fs::create_directories(folder / "home" / ".config");
    for (const fs::path& f : {folder / "program", folder / "home" / ".config"})
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        return std::string("skip: cannot become nobody: ") + std::strerror(errno);
    if (::access((folder / "program").c_str(), W_OK) == 0)
        return "skip: permissions are not enforced here";
    return work();
}

TEST(SettingsSaveSafety, AConfigurationFolderThatCannotBeMadeIsTheReasonGiven)
{
    // A program installed in a folder the user cannot write, and a home whose .config cannot be written either:
    // the defaults cannot be saved, and the reason is the folder, not the file it would have held.
    const struct {
        const char* what;
        std::string (*setUp)(const fs::path&, const std::function<std::string()>&);
        std::errc reason;
    } cases[] = {
        {"read-only file system", onAReadOnlyFileSystem, std::errc::read_only_file_system},
        {"permission denied", withoutWritePermission, std::errc::permission_denied},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        const fs::path config = folder / "home" / ".config" / "Quorbel";
        const std::string report = reportOfChild([&] {
            return c.setUp(folder.path(), [&] {
                const SettingsFileLocation location = settingsFileLocation((folder / "program").string(), config);
                if (location.saveTo != config / "ini")
                    return "saved to " + location.saveTo.string();
                return loadSessionSettings(location).saveFailure;
            });
        });
        if (report.rfind("skip: ", 0) == 0) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << report.substr(6) << '\n';
            continue;
        }
        EXPECT_EQ(report,
                  std::make_error_code(c.reason).message() + ": the folder " + config.string() + " could not be made")
            << c.what;
    }
}

} // namespace
} // namespace quorbel

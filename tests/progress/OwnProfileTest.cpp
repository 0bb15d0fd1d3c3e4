// The child's name and the practice setting written into the user's own history, as Quorbel Progress sets them: both
// or neither, and the reason when the history cannot take them (another program writing it, a read-only disk).
#include "progress/logic/OwnProfile.h"

#include "history/HistoryLocation.h"
#include "history/HistoryReader.h"
#include "history/HistoryStore.h"

#include "ChildProcess.h"
#include "HistoryTestSupport.h"
#include "SmallDisk.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::ChildProcess;
using quorbel::testing::SmallDisk;
using quorbel::testing::TemporaryFolder;

// Only against a hang: a writing that never ends fails the test instead of holding it.
constexpr auto hangGuard = 60s;

// A user whose data folder is in the test's own folder.
OwnProfileOptions userIn(const fs::path& folder, std::chrono::milliseconds lockWait = 2000ms)
{
    OwnProfileOptions options;
    // The folder is captured by value, as the options are copied into another thread and may
    // outlive the caller's path. Only these two variables are answered, so the user's real data
    // folder is not consulted through the environment.
    options.user.environment = [folder](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_DATA_HOME") {
            return folder.string();
        }
        if (std::string(name) == "HOME") {
            return (folder / "home").string();
        }
        return std::nullopt;
    };
    options.lockWait = lockWait;
    return options;
}

// Opens the file anew at each call, so a check sees what has reached the file and not what the
// writer holds in memory.
history::HistoryProfile profileOf(const fs::path& file)
{
    return history::HistoryReader::open(file, {}, nullptr, history::HistoryReader::Sharing::Live)->profile();
}

// Runs the writing on another thread, so that one that hangs becomes a failed test. The change and
// the options are taken by value because the task may still use them after this function has
// returned.
ProfileWriting writeWithin(ProfileChange change, OwnProfileOptions options)
{
    auto written = std::async(std::launch::async, [change, options] { return writeOwnProfile(change, options); });
    if (written.wait_for(hangGuard) != std::future_status::ready) {
        ADD_FAILURE() << "the writing did not end";
        // The destructor of a future from std::async waits for its task, so returning with it here
        // would hang after all. Moving it into a detached thread leaves the waiting to that
        // thread.
        std::thread([kept = std::move(written)]() mutable { kept.wait(); }).detach();
        return {};
    }
    return written.get();
}

// Stored in the history as "mix share=half operations=multiplication", the text the first test
// compares with.
facts::PracticeSetting halfOfMultiplication()
{
    facts::PracticeSetting setting;
    setting.on = true;
    setting.share = facts::PracticeShare::Half;
    setting.operations = facts::OperationSet::only(Operation::Multiplication);
    return setting;
}

TEST(OwnProfile, TheNameAndTheSettingAreWrittenIntoTheOwnHistoryMadeWhenThereIsNone)
{
    TemporaryFolder folder;
    const OwnProfileOptions user = userIn(folder.path());
    const fs::path file = history::historyFileLocation(user.user);
    ASSERT_FALSE(fs::exists(file));
    // The spaces around the name are taken off before it is stored, while the one inside stays.
    const ProfileWriting first = writeWithin({"  Ann Lee ", halfOfMultiplication()}, user);
    EXPECT_TRUE(first.written) << english(first.failure.value_or(UserText::verbatim("")));
    EXPECT_EQ(profileOf(file).childName, "Ann Lee");
    EXPECT_EQ(profileOf(file).practiceSetting, "mix share=half operations=multiplication");
    // What a change leaves out stays as it was.
    EXPECT_TRUE(writeWithin({std::nullopt, facts::PracticeSetting{}}, user).written);
    EXPECT_EQ(profileOf(file).childName, "Ann Lee");
    EXPECT_EQ(profileOf(file).practiceSetting, "off");
    EXPECT_TRUE(writeWithin({"Ann", std::nullopt}, user).written);
    EXPECT_EQ(profileOf(file).childName, "Ann");
    EXPECT_EQ(profileOf(file).practiceSetting, "off");
}

// Neither value is written when one is refused: the grown-up is told why and may try again.
TEST(OwnProfile, ANameThatIsNoNameWritesNothingAndSaysWhy)
{
    TemporaryFolder folder;
    const OwnProfileOptions user = userIn(folder.path());
    // Known values go in first, so that a refused change that wrote one of its two parts would
    // show.
    ASSERT_TRUE(writeWithin({"Ann", facts::PracticeSetting{}}, user).written);
    // Three spaces leave nothing after trimming, a line break makes two lines, and 201 characters
    // are one more than the limit. The practice setting sent along is valid, so the name alone
    // causes the refusal.
    for (const std::string& name : {std::string("   "), std::string("Ann\nLee"), std::string(201, 'x')}) {
        const ProfileWriting refused = writeWithin({name, halfOfMultiplication()}, user);
        EXPECT_FALSE(refused.written) << name;
        const std::string failure = english(refused.failure.value_or(UserText::verbatim("")));
        EXPECT_NE(failure.find("is not a line of 1 to 200 characters"), std::string::npos) << failure;
        const history::HistoryProfile profile = profileOf(history::historyFileLocation(user.user));
        EXPECT_EQ(profile.childName, "Ann");
        EXPECT_EQ(profile.practiceSetting, "off");
    }
}

// Another program holding the history's write lock past the wait: not written, and said so; written once it is gone.
TEST(OwnProfile, AHistoryAnotherProgramHoldsIsNotWrittenAndSaysSo)
{
    TemporaryFolder folder;
    // A short wait for the lock, as this test has to sit through it in full.
    const OwnProfileOptions user = userIn(folder.path(), 300ms);
    const fs::path file = history::historyFileLocation(user.user);
    ASSERT_TRUE(writeWithin({"Ann", std::nullopt}, user).written);
    {
        ChildProcess holder({QUORBEL_HISTORY_PROBE, "hold-lock", file.string(), "600000"}, {});
        // The holder reports once it has the lock. Writing before that line could get in first and
        // succeed.
        ASSERT_EQ(holder.readLine(hangGuard), "locked");
        const ProfileWriting held = writeWithin({"Ben", std::nullopt}, user);
        EXPECT_FALSE(held.written);
        EXPECT_EQ(english(held.failure.value_or(UserText::verbatim(""))),
                  "another program is writing the history: try again in a moment");
    }
    // The holder's block has ended, so the same change must now go through: the failed attempt
    // leaves nothing behind that blocks a later one.
    const ProfileWriting later = writeWithin({"Ben", std::nullopt}, user);
    EXPECT_TRUE(later.written) << english(later.failure.value_or(UserText::verbatim("")));
    EXPECT_EQ(profileOf(file).childName, "Ben");
}

TEST(OwnProfile, AHistoryOnADiskThatCannotBeWrittenIsNotWrittenAndSaysSo)
{
    TemporaryFolder folder;
    const SmallDisk disk(folder.path(), "4m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "No disk of the test's own: " << disk.failure();
    }
    const OwnProfileOptions user = userIn(folder.path());
    // The history must be made while the disk still takes writes; the refusal is then about
    // changing an existing file.
    ASSERT_TRUE(writeWithin({"Ann", std::nullopt}, user).written);
    ASSERT_TRUE(disk.setReadOnly(true));
    const ProfileWriting refused = writeWithin({"Ben", std::nullopt}, user);
    EXPECT_FALSE(refused.written);
    const std::string failure = english(refused.failure.value_or(UserText::verbatim("")));
    // Without its first letter the text matches both "Read-only" and "read-only".
    EXPECT_NE(failure.find("ead-only"), std::string::npos) << failure;
    ASSERT_TRUE(disk.setReadOnly(false));
    EXPECT_EQ(profileOf(history::historyFileLocation(user.user)).childName, "Ann");
}

TEST(OwnProfile, WithoutAHomeFolderThereIsNoHistoryToWrite)
{
    OwnProfileOptions nobody;
    nobody.user.environment = [](const char*) { return std::nullopt; };
    // The account's home is a second source beside the environment. Both must give nothing, or the
    // machine's own account could supply a folder and the test would write there.
    nobody.user.accountHome = [] { return std::nullopt; };
    const ProfileWriting refused = writeWithin({"Ann", std::nullopt}, nobody);
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(english(refused.failure.value_or(UserText::verbatim(""))),
              "there is no home folder to keep the history in");
}

} // namespace
} // namespace quorbel::progress

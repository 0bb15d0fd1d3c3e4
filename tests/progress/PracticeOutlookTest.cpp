// What Quorbel Progress shows for the next session of the child's own history: the facts read as the quiz reads
// them, whatever the history's practice setting, within the settings file's numbers; the very plan the quiz makes for
// the same history and numbers with the setting's operations ticked.
#include "progress/logic/PracticeOutlook.h"

#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "facts/HistoryPractice.h"
#include "facts/StorePracticeHistory.h"
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "session/SessionProblems.h"

#include "MissedFacts.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quorbel::progress {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using history::testing::Product;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

constexpr history::WallTimeMs day = 86400000;

// The child's history: 7 × 8 and 6 × 7 missed in each of five sessions, then a session with 3 × 4 right; practice
// kept as `setting`.
void writeHistory(const fs::path& file, const std::string& setting)
{
    const history::WallTimeMs firstDay = history::wallTimeNow() - 7 * day;
    const auto store = history::HistoryStore::openOwn(file, firstDay);
    history::testing::writeMissedFiveTimes(*store, firstDay, {{7, 8}, {6, 7}});
    std::vector<history::HistoryEvent> right = history::testing::missedSession("right", firstDay + 6 * day, {{3, 4}});
    // Right at the first pick: the wrong pick left out.
    std::erase_if(right, [](const history::HistoryEvent& event) {
        const auto* pick = std::get_if<history::AnswerPicked>(&event);
        return pick != nullptr && !pick->pick.right;
    });
    for (history::HistoryEvent& event : right) {
        if (auto* pick = std::get_if<history::AnswerPicked>(&event)) {
            pick->order = 1;
        }
    }
    store->apply(right);
    store->setPracticeSettingText(setting);
}

facts::PracticeSetting mixing(facts::PracticeShare share, facts::OperationSet operations = facts::OperationSet::all())
{
    return {true, share, operations};
}

struct OutlookCase {
    const char* what;
    const char* settingsFile; // none: no file
    facts::PracticeSetting setting;
    std::string expected;
};

TEST(PracticeOutlook, TheNextSessionNamesTheFactsMissedWithinTheSettingsFilesNumbersAndTheSettingsOperations)
{
    const OutlookCase cases[] = {
        {"half, 2 to 9", "2,9,50\r\n", mixing(facts::PracticeShare::Half),
         "next session: 8 of 50 problems from 3 facts that need practice: 6 × 7, 7 × 8, 3 × 4"},
        {"a session of 20", "2,9,20\r\n", mixing(facts::PracticeShare::Quarter),
         "next session: about 3 of 20 problems from 3 facts that need practice: 6 × 7, 7 × 8, 3 × 4"},
        // 7 × 8 and 6 × 7 lie beyond 1 to 6; 3 × 4 is known, and a quarter's 12 rows give it one.
        {"1 to 6", "1,6,50\r\n", mixing(facts::PracticeShare::Quarter),
         "next session: 1 of 50 problems from 1 fact that needs practice: 3 × 4"},
        {"no settings file: 1 to 9", nullptr, mixing(facts::PracticeShare::All),
         "next session: 8 of 50 problems from 3 facts that need practice: 6 × 7, 7 × 8, 3 × 4"},
        {"an unusable settings file: 1 to 9", "two,nine\r\n", mixing(facts::PracticeShare::All),
         "next session: 8 of 50 problems from 3 facts that need practice: 6 × 7, 7 × 8, 3 × 4"},
        {"addition only", "2,9,50\r\n",
         mixing(facts::PracticeShare::Half, facts::OperationSet::only(Operation::Addition)),
         "next session: no fact needs practice within its operations and numbers, every problem is drawn at random"},
        {"off", "2,9,50\r\n", {}, "next session: practice is off, every problem is drawn at random"},
    };
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    // Practice off in the history: the facts are read all the same.
    writeHistory(file, "off");
    for (const OutlookCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path settingsFile = folder / "ini";
        fs::remove(settingsFile);
        if (c.settingsFile != nullptr) {
            writeFile(settingsFile, c.settingsFile);
        }
        const PracticeOutlook outlook = readPracticeOutlook(file, settingsFile);
        EXPECT_EQ(outlook.failure, "");
        EXPECT_EQ(outlook.settingsFromFile, c.settingsFile != nullptr && c.settingsFile[0] != 't');
        EXPECT_EQ(facts::nextSessionText(planOf(outlook, c.setting)), c.expected);
        // Only looked at: a missing or unusable settings file is left as it was.
        EXPECT_EQ(fs::exists(settingsFile), c.settingsFile != nullptr);
        if (c.settingsFile != nullptr) {
            EXPECT_EQ(contentOf(settingsFile), c.settingsFile);
        }
    }
}

// The plan shown is the one the quiz's practice makes at the next session from the same history and numbers, with
// the setting's operations ticked.
TEST(PracticeOutlook, IsThePlanTheQuizMakesForTheSameHistoryAndNumbers)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    writeHistory(file, "mix share=half operations=multiplication");
    writeFile(folder / "ini", "2,9,50\r\n");
    const facts::PracticeSetting setting =
        mixing(facts::PracticeShare::Half, facts::OperationSet::only(Operation::Multiplication));
    const facts::PracticePlan shown = planOf(readPracticeOutlook(file, folder / "ini"), setting);

    facts::HistoryPractice practice([file] { return std::make_shared<facts::StorePracticeHistory>(file); },
                                    std::make_shared<SteadyClock>());
    practice.prepareNextSession();
    ASSERT_TRUE(practice.waitUntilRead(30s));
    SessionState state;
    state.operationFlags[static_cast<int>(Operation::Multiplication)] = 1;
    ClockSeededRandom random(5, [] { return 0; });
    generateProblems(state, random, LoadedSettings{{2, 9, 50}});
    practice.mixInto(state, random);
    ASSERT_TRUE(practice.lastPlan());
    EXPECT_EQ(shown.rows, practice.lastPlan()->rows);
    ASSERT_FALSE(shown.rows.empty());
}

TEST(PracticeOutlook, AHistoryNotYetThereHasNoFactsAndOneThatCannotBeReadSaysWhy)
{
    TemporaryFolder folder;
    const PracticeOutlook none = readPracticeOutlook(folder / "history.sqlite", folder / "ini");
    EXPECT_TRUE(none.candidates.empty());
    EXPECT_EQ(none.failure, "");
    EXPECT_FALSE(fs::exists(folder / "history.sqlite")) << "never made";

    writeFile(folder / "history.sqlite", std::string(8192, '\x7f'));
    const PracticeOutlook damaged = readPracticeOutlook(folder / "history.sqlite", folder / "ini");
    EXPECT_TRUE(damaged.candidates.empty());
    EXPECT_NE(damaged.failure, "");
    EXPECT_EQ(contentOf(folder / "history.sqlite"), std::string(8192, '\x7f')) << "never changed";
}

} // namespace
} // namespace quorbel::progress

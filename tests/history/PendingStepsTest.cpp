// Steps kept at a program's end for the next to write: the file's text read back as it was or refused, where the
// files are kept, and how the next program writes them, once.
#include "history/PendingSteps.h"
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/PendingFiles.h"
#include "history/Sqlite.h"

#include "HistoryTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbel::history {
namespace {

namespace fs = std::filesystem;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using testing::modeOf;

// Milliseconds since 1970: 2026-03-02 09:00 UTC, the time at which FakeWallClock starts too.
constexpr WallTimeMs now = 1772442000000;

// A session with every kind of step, its texts holding what a line of the file must not: tabs, line ends,
// backslashes, a NUL, and letters beyond ASCII.
PendingSteps pendingSession(const fs::path& store)
{
    // Three questions give 12 steps: the begin, three steps each for questions 1 and 2, four for
    // question 3 with its wrong first pick, and the results. The names and the abandoned session
    // below bring the list to 15, and the damage cases further down count on these positions.
    const std::string uuid = newUuid();
    PendingSteps pending{store.string(), "database or disk is full", 2, testing::wholeSession(uuid, now, 3)};
    // Index 1 is the first question asked, right after the begin; std::get would throw if another
    // kind of step stood there. The sentence holds both a real line end and a backslash followed
    // by n, which must not become the same thing in the file.
    std::get<QuestionAsked>(pending.steps[1]).question.sentence = "Tab\there, \\n not a line end,\r\nZoë's \\ end\\";
    // The length 7 takes in the NUL and the c after it; without it the string would end at the B.
    pending.steps.push_back(NameGiven{uuid, std::string("Ann\tB\0c", 7)});
    pending.steps.push_back(NameGiven{uuid, "Zoë"});
    // A fresh uuid, so this step belongs to no session begun in the list.
    pending.steps.push_back(SessionAbandoned{newUuid(), now + 5});
    return pending;
}

TEST(PendingSteps, EveryKindOfStepReadsBackAsItWasWritten)
{
    const PendingSteps pending = pendingSession("/home/a user/.local/share/Quorbel/history.sqlite");
    const PendingReading reading = readPendingSteps(pendingStepsText(pending));
    ASSERT_TRUE(reading.pending) << reading.damage;
    EXPECT_EQ(*reading.pending, pending);
}

TEST(PendingSteps, StepsBeyondTheLargestFileAreLeftOutAndCounted)
{
    PendingSteps pending = pendingSession("/h/history.sqlite");
    const std::size_t all = pending.steps.size();
    const std::string whole = pendingStepsText(pending);
    // The limit lies 200 bytes under the full size, so at least one step has to go. The shortened
    // text must still carry a valid end line, as it is read back without damage below.
    const std::string cut = pendingStepsText(pending, whole.size() - 200);
    ASSERT_LE(cut.size(), whole.size() - 200);
    const PendingReading reading = readPendingSteps(cut);
    ASSERT_TRUE(reading.pending) << reading.damage;
    const std::size_t kept = reading.pending->steps.size();
    EXPECT_LT(kept, all);
    // The count starts at 2 in pendingSession, so leaving out one step of the 15 would make it 3:
    // earlier losses and these add up.
    EXPECT_EQ(reading.pending->dropped, pending.dropped + (all - kept));
    // The steps kept are the first ones, in their order. Cutting the expected list to the same
    // length also keeps std::equal, which is given no end for its second range, within both lists.
    pending.steps.resize(kept);
    EXPECT_TRUE(std::equal(pending.steps.begin(), pending.steps.end(), reading.pending->steps.begin()));
}

// The file's text with its end line made anew, as a text changed on purpose would have it.
std::string resealed(std::string body, std::size_t steps)
{
    // This is 64-bit FNV-1a: XOR first, then multiply, wrapping at 2^64. It must agree with the
    // checksum that readPendingSteps expects, or each resealed text would be refused for its
    // checksum instead of for the fault put into it.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : body) {
        // Without the cast, a byte above 127, as in "Zoë", could be sign-extended and change the
        // upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the closing NUL; leading zeros are kept, so the width is fixed.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    // The count stands outside the hashed body, so a wrong count can go with a right checksum.
    return body + "end\t" + std::to_string(steps) + "\t" + hex + "\n";
}

std::string bodyOf(const std::string& text)
{
    // Searched from the back, because the end line is the last one. The body keeps its final line
    // end, so resealed can append a new end line directly.
    return text.substr(0, text.rfind("end\t"));
}

// One way to spoil a good text, with the exact reason expected for its refusal. The function is a
// plain pointer, so the lambdas given for it cannot capture anything; what they need comes in as
// the text and its number of steps.
struct Damage {
    std::string name;
    std::string (*damaged)(const std::string& text, std::size_t steps);
    std::string why;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the
// bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedPendingText : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPendingText, IsRefusedWhole)
{
    const PendingSteps pending = pendingSession("/h/history.sqlite");
    const PendingReading reading =
        readPendingSteps(GetParam().damaged(pendingStepsText(pending), pending.steps.size()));
    EXPECT_FALSE(reading.pending);
    EXPECT_EQ(reading.damage, GetParam().why);
}

// Cases that alter the body under its old end line fail on the checksum. Those that go through
// resealed have a right one and so reach the checks behind it: the kind of file, the fields of
// each step and the count.
INSTANTIATE_TEST_SUITE_P(
    Each, DamagedPendingText,
    ::testing::Values(
        Damage{"Empty", [](const std::string&, std::size_t) { return std::string(); }, "cut short"},
        Damage{"CutInHalf", [](const std::string& text, std::size_t) { return text.substr(0, text.size() / 2); },
               "cut short"},
        Damage{"LastLineEndCut", [](const std::string& text, std::size_t) { return text.substr(0, text.size() - 1); },
               "cut short"},
        Damage{"AStepLeftOut",
               [](const std::string& text, std::size_t) {
                   std::string body = bodyOf(text);
                   const std::size_t asked = body.find("asked\t");
                   body.erase(asked, body.find('\n', asked) + 1 - asked);
                   // The old end line is put back as it was. Its count is now one too high as
                   // well, yet the checksum is the reason reported.
                   return body + text.substr(bodyOf(text).size());
               },
               "its content does not match its checksum"},
        Damage{"AByteChanged",
               [](const std::string& text, std::size_t) {
                   std::string changed = text;
                   // Flipping the lowest bit gives a different byte whatever stood there.
                   changed[changed.find("picked\t") + 60] ^= 1;
                   return changed;
               },
               "its content does not match its checksum"},
        Damage{"LargerThanAny",
               [](const std::string&, std::size_t) { return std::string(largestPendingFile + 1, '\n'); },
               "larger than such a file may be"},
        Damage{"AnotherKindOfFile", [](const std::string&, std::size_t) { return resealed("SQLite format 3\n", 0); },
               "not a file of kept steps"},
        Damage{"APickAtE",
               [](const std::string& text, std::size_t steps) {
                   std::string body = bodyOf(text);
                   const std::size_t picked = body.find("picked\t");
                   // uuid, question, order, then the position.
                   std::size_t field = picked;
                   // Each round moves to the start of the next field, so four rounds go from the
                   // line's first word to the position.
                   for (int tab = 0; tab < 4; ++tab) {
                       field = body.find('\t', field) + 1;
                   }
                   // Positions run from 1 for A to 4 for D, so 5 is the first value beyond them.
                   // The first pick is the third step, after the begin and the question asked.
                   body[field] = '5';
                   return resealed(body, steps);
               },
               "step 3 holds what no step is"},
        Damage{"AFieldTooMany",
               [](const std::string& text, std::size_t steps) {
                   std::string body = bodyOf(text);
                   // Tabs inside texts are escaped, so this match can only be the abandoned
                   // session's line, the 15th and last step.
                   body.insert(body.find('\n', body.find("left\t")), "\t7");
                   return resealed(body, steps);
               },
               "step 15 holds what no step is"},
        Damage{"AnEscapeNoStepHas",
               [](const std::string& text, std::size_t steps) {
                   std::string body = bodyOf(text);
                   // The first "Zoë" is in the question's sentence, step 2, and not the name given
                   // near the end.
                   body.insert(body.find("Zoë"), "\\x");
                   return resealed(body, steps);
               },
               "step 2 holds what no step is"},
        Damage{"TheCountWrong",
               [](const std::string& text, std::size_t steps) { return resealed(bodyOf(text), steps + 1); },
               "its count of steps is wrong"}),
    [](const ::testing::TestParamInfo<Damage>& each) { return each.param.name; });

// A store with a folder beside it for spare pending files, as the runtime folder.
struct Rig {
    // The order of the members matters: the paths are built from the folder and the store is
    // opened at the path. They are destroyed in reverse, so the store closes before its folder
    // goes.
    TemporaryFolder folder;
    fs::path file = folder / "Quorbel" / "history.sqlite";
    fs::path spare = folder / "run" / "Quorbel";
    std::unique_ptr<HistoryStore> store = HistoryStore::openOwn(file, now);
    // Makes "run" but not "run/Quorbel", which is left for keepPendingSteps to create with its own
    // permissions.
    Rig() { fs::create_directories(spare.parent_path()); }
};

TEST(PendingFiles, KeptStepsAreWrittenOnceAndTheFileRemovedOnlyThen)
{
    Rig rig;
    const PendingSteps pending = pendingSession(rig.file);
    const KeptSteps kept = keepPendingSteps(pending, rig.spare);
    ASSERT_EQ(kept.file, rig.file.parent_path() / "history.sqlite.pending-1") << kept.failure;
    EXPECT_EQ(modeOf(kept.file), 0600);

    const Recovery recovery = recoverPendingSteps(*rig.store, rig.spare, now);
    // All 15 steps count as written, the one for the unknown session included.
    EXPECT_EQ(recovery.steps, pending.steps.size());
    EXPECT_TRUE(recovery.complete);
    EXPECT_FALSE(fs::exists(kept.file));
    // The last step leaves a session the store never had: it is no session.
    const std::vector<SessionRecord> sessions = rig.store->sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].outcome, SessionOutcome::Finished);
    EXPECT_EQ(sessions[0].questionsRecorded, 3);
    // Two names were given; the later one stands.
    EXPECT_EQ(sessions[0].name, "Zoë");
    EXPECT_EQ(rig.store->takeNotices(),
              std::vector<std::string>{"2 steps of the sessions recorded while the history could not be written "
                                       "(database or disk is full) could not be kept: more were waiting than "
                                       "Quorbel keeps."});
    EXPECT_EQ(recoverPendingSteps(*rig.store, rig.spare, now).steps, 0u);
}

TEST(PendingFiles, AFileThatCannotBeWrittenIntoTheStoreStaysForALaterTry)
{
    Rig rig;
    const KeptSteps kept = keepPendingSteps(pendingSession(rig.file), rig.spare);
    ASSERT_FALSE(kept.file.empty()) << kept.failure;
    const std::string before = contentOf(kept.file);
    // Another program's transaction holds the store past the busy timeout.
    const auto busy = HistoryStore::openOwn(rig.file, {.now = now, .busyWait = [](int) { return false; }});
    SqliteDatabase holder(rig.file, SqliteDatabase::Mode::ReadWrite);
    // SQLite allows one writer at a time, and IMMEDIATE takes that place now rather than at the
    // first write.
    holder.execute("BEGIN IMMEDIATE");
    EXPECT_THROW(recoverPendingSteps(*busy, rig.spare, now), SqliteError);
    holder.execute("ROLLBACK");
    EXPECT_TRUE(contentOf(kept.file) == before);
    EXPECT_GT(recoverPendingSteps(*rig.store, rig.spare, now).steps, 0u);
    EXPECT_FALSE(fs::exists(kept.file));
}

TEST(PendingFiles, AFileAnotherProgramIsWritingIsLeftToIt)
{
    Rig rig;
    const KeptSteps kept = keepPendingSteps(pendingSession(rig.file), rig.spare);
    ASSERT_FALSE(kept.file.empty()) << kept.failure;
    const int held = ::open(kept.file.c_str(), O_RDWR | O_CLOEXEC);
    // A flock belongs to the open file description, so this descriptor shuts out another one
    // opened in the same process, just as another program's would. Closing it gives the lock up.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const Recovery meanwhile = recoverPendingSteps(*rig.store, rig.spare, now);
    EXPECT_EQ(meanwhile.steps, 0u);
    EXPECT_FALSE(meanwhile.complete);
    EXPECT_TRUE(rig.store->sessions().empty());
    ::close(held);
    EXPECT_GT(recoverPendingSteps(*rig.store, rig.spare, now).steps, 0u);
}

TEST(PendingFiles, ADamagedFileIsMovedAsideWithANoticeAndNothingOfItWritten)
{
    Rig rig;
    const PendingSteps pending = pendingSession(rig.file);
    const KeptSteps kept = keepPendingSteps(pending, rig.spare);
    const std::string text = contentOf(kept.file);
    writeFile(kept.file, text.substr(0, text.size() / 2));
    EXPECT_EQ(recoverPendingSteps(*rig.store, rig.spare, now).steps, 0u);
    EXPECT_TRUE(rig.store->sessions().empty());
    // The date in the name is the local one, so it is worked out here rather than written down,
    // and the test holds in any time zone.
    const fs::path aside = rig.file.parent_path() / ("history.sqlite.pending-1.broken-" + isoDate(toLocal(now)));
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_FALSE(fs::exists(kept.file));
    EXPECT_EQ(rig.store->takeNotices(),
              std::vector<std::string>{"Steps of a session that Quorbel had kept to write into the history later "
                                       "could not be read back (cut short): the file was moved aside as " +
                                       aside.filename().string() + "."});
}

TEST(PendingFiles, StepsTheStoresFolderCannotTakeAreKeptInTheSpareFolderAndWrittenFromThereIntoTheirOwnStoreOnly)
{
    Rig rig;
    // Its store has the same file name in another folder, so just the path recorded in the pending
    // file tells the two stores apart.
    Rig other;
    const fs::path spare = rig.spare;
    // A store whose folder is gone keeps its steps in the spare folder; a second store's steps go there too.
    const PendingSteps gone = pendingSession(rig.folder / "gone" / "history.sqlite");
    const KeptSteps keptGone = keepPendingSteps(gone, spare);
    EXPECT_EQ(keptGone.file, spare / "history.sqlite.pending-1") << keptGone.failure;
    EXPECT_EQ(modeOf(spare), 0700);
    // This store's steps, kept there when its folder was full.
    const PendingSteps own = pendingSession(rig.file);
    writeFile(spare / "history.sqlite.pending-2", pendingStepsText(own));

    EXPECT_EQ(recoverPendingSteps(*rig.store, spare, now).steps, own.steps.size());
    EXPECT_TRUE(fs::exists(keptGone.file)) << "another store's steps were taken";
    EXPECT_EQ(recoverPendingSteps(*other.store, spare, now).steps, 0u);
    EXPECT_TRUE(fs::exists(keptGone.file));
}

TEST(PendingFiles, StepsNoFolderTakesSayWhy)
{
    TemporaryFolder folder;
    // A plain file where a folder is needed: nothing can be made beneath it, so the spare folder
    // fails as well as the store's missing one.
    writeFile(folder / "a file", "");
    const KeptSteps kept =
        keepPendingSteps(pendingSession(folder / "gone" / "history.sqlite"), folder / "a file" / "run");
    EXPECT_TRUE(kept.file.empty());
    EXPECT_NE(kept.failure.find("Not a directory"), std::string::npos) << kept.failure;
}

} // namespace
} // namespace quorbel::history

/*
 * Runs problem generation and session start against a real settings file in a temporary folder,
 * then checks the session state, the returned SessionStart and the bytes left in the file. A test
 * writes the file, or leaves it out, and then calls generate(), which sets the operation flags and
 * fills the fixture's state, so checks on the state belong after that call. The parameterized
 * cases reuse the same fixture for number ranges that contain 0. The last test needs no file: it
 * builds SessionStart values by hand and checks the wording of the warning.
 */
#include "session/SessionProblems.h"
#include "session/SessionStartWarning.h"

#include "core/ClockSeededRandom.h"

#include "FakeClock.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace quorbel {
namespace {

using testing::contentOf;
using testing::TemporaryFolder;
using testing::writeFile;

// The enumerator's numeric value is the index, so each Operation used here must be a valid index
// into OperationFlags.
OperationFlags only(std::initializer_list<Operation> ops)
{
    OperationFlags flags;
    for (Operation op : ops)
        flags[static_cast<int>(op)] = 1;
    return flags;
}

// Counts reseeds while drawing from a real generator.
class CountingRandom final : public IRandomSource {
public:
    // Draws come from the real generator, so the tests check ranges of answers and not exact
    // problems.
    double next() override { return inner_.next(); }
    void reseed() override
    {
        ++reseeds;
        inner_.reseed();
    }
    int reseeds = 0;

private:
    ClockSeededRandom inner_{99};
};

// Builds a session from a settings file in a fresh folder.
class GenerateProblemsTest : public ::testing::Test {
protected:
    // Replaces the flags as a whole, while the other values a test put into the state beforehand
    // are still there when generation begins.
    SessionStart generate(std::initializer_list<Operation> ops)
    {
        state.operationFlags = only(ops);
        return generateProblems(state, random, file);
    }

    TemporaryFolder folder;
    // Members are initialized in the order of declaration, so the folder has to stand above the
    // path that is built from it.
    std::filesystem::path file = folder / "ini";
    SessionState state;
    CountingRandom random;
};

TEST_F(GenerateProblemsTest, ReadsTheFileResetsTheCountersAndFillsEveryRow)
{
    writeFile(file, "5,12,10\r\n");
    // Stale values on purpose: the checks below can then tell a reset from a value that was never
    // touched.
    state.questionNumber = 17;
    state.poolIndex = 3;

    const SessionStart loaded = generate({Operation::Addition});

    EXPECT_FALSE(loaded.settings.replacedByDefaults);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(state.problemsPerSession, 10);
    EXPECT_EQ(state.questionNumber, 1);
    // 49 is the last index of the 50 rows, so a freshly filled pool does not start at index 0. The
    // pool keeps its 50 rows although the session asks only 10 problems.
    EXPECT_EQ(state.poolIndex, 49);
    EXPECT_EQ(state.poolSize, 50);
    for (const PoolRow& row : state.problemPool) {
        EXPECT_FALSE(row.text.empty());
        // Operands 5 to 12, addition: answers 10 to 24.
        EXPECT_GE(row.correctAnswer(), 10);
        EXPECT_LE(row.correctAnswer(), 24);
    }
    EXPECT_EQ(contentOf(file), "5,12,10\r\n");
}

TEST_F(GenerateProblemsTest, AMissingFileIsCreatedWithTheDefaultsAndUsed)
{
    // No file is written first, so the file read back below can only come from the call itself.
    const SessionStart loaded = generate({Operation::Multiplication});

    EXPECT_TRUE(loaded.settings.replacedByDefaults);
    EXPECT_EQ(contentOf(file), "1,9,50\r\n");
    EXPECT_EQ(state.problemsPerSession, 50);
    for (const PoolRow& row : state.problemPool) {
        EXPECT_GE(row.correctAnswer(), 4); // operands 2 to 9, or a fixed fact
        // Products of operands up to 9 end at 81; the wider bound leaves room for the fixed facts.
        EXPECT_LE(row.correctAnswer(), 900);
    }
}

TEST_F(GenerateProblemsTest, AHandEditedWordFallsBackToTheDefaultsInsteadOfEndingTheProgram)
{
    // One unreadable field discards the whole line: 9 and 50 could be read, yet the file is
    // rewritten with all three defaults.
    writeFile(file, "two,9,50\r\n");

    const SessionStart loaded = generate({Operation::Division});

    EXPECT_TRUE(loaded.settings.replacedByDefaults);
    EXPECT_EQ(contentOf(file), "1,9,50\r\n");
    for (const PoolRow& row : state.problemPool)
        EXPECT_LE(row.correctAnswer(), 9);
}

TEST_F(GenerateProblemsTest, SettingsTwoTwoGiveOperandsOfTwoOnly)
{
    writeFile(file, "2,2,5\r\n");

    generate({Operation::Addition, Operation::Subtraction});

    EXPECT_EQ(state.problemsPerSession, 5);
    // 2 + 2 = 4 and 2 - 2 = 0 are the only possible answers when both operands are 2.
    for (const PoolRow& row : state.problemPool)
        EXPECT_TRUE(row.correctAnswer() == 4 || row.correctAnswer() == 0) << row.text;
}

TEST_F(GenerateProblemsTest, ASessionStartsWithFreshCountersAndItsStartTimeOnceTheProblemsAreReady)
{
    writeFile(file, "5,12,10\r\n");
    // startSession() is called directly here, without generate(), so the test has to set the flags
    // itself.
    state.operationFlags = only({Operation::Addition});
    state.correctFirstTry = 7;
    state.problemUsed.fill(true);
    testing::FakeClock clock;
    // Moves the clock off its initial reading, so the start time has to be taken from the clock at
    // the call.
    clock.advance(std::chrono::minutes(5));

    startSession(state, random, clock, file);

    EXPECT_EQ(state.sessionStartTime, clock.now());
    EXPECT_EQ(state.correctFirstTry, 0);
    EXPECT_EQ(state.questionNumber, 1);
    EXPECT_FALSE(state.problemUsed[0]);
    EXPECT_FALSE(state.problemUsed[49]);
}

struct ZeroRangeCase {
    const char* what;
    // The contents to write, not a path; the test also expects to read them back unchanged.
    const char* file;
    // Refers to an array that lives as long as zeroRanges, which is static, so copies of a row
    // stay valid while the tests run.
    std::initializer_list<Operation> ops;
    // The settings the session runs on, which differ from those in the file when there is no
    // divisor.
    SessionSettings used;
    bool noDivisor;
    std::int32_t lowestAnswer;
    std::int32_t highestAnswer;
};

void PrintTo(const ZeroRangeCase& c, std::ostream* out)
{
    *out << c.what;
}

class ZeroRangeTest : public GenerateProblemsTest, public ::testing::WithParamInterface<ZeroRangeCase> {};

TEST_P(ZeroRangeTest, KeepsTheFileAndDividesOnlyByOtherNumbers)
{
    const ZeroRangeCase& c = GetParam();
    writeFile(file, c.file);

    const SessionStart start = generate(c.ops);

    EXPECT_FALSE(start.settings.replacedByDefaults);
    EXPECT_EQ(contentOf(file), c.file);
    EXPECT_EQ(start.used, c.used);
    EXPECT_EQ(start.noDivisorInRange, c.noDivisor);
    // A warning is expected exactly when no divisor was in range; otherwise the optional must be
    // empty.
    EXPECT_EQ(sessionStartWarning(start, file).has_value(), c.noDivisor);
    EXPECT_EQ(state.problemsPerSession, 20);
    for (const PoolRow& row : state.problemPool) {
        EXPECT_GE(row.correctAnswer(), c.lowestAnswer) << row.text;
        EXPECT_LE(row.correctAnswer(), c.highestAnswer) << row.text;
    }
}

using enum Operation;
// The answer bounds are inclusive and follow from the settings used. From -5 to 5, subtraction
// gives at most 5 - (-5) = 10, and its lowest expected answer is 0, so no problem has a negative
// result. In the last row addition runs on 1 to 9 as well, hence 9 + 9 = 18.
const ZeroRangeCase zeroRanges[] = {
    {"ZeroToNineAddition", "0,9,20\r\n", {Addition}, {0, 9, 20}, false, 0, 18},
    {"AcrossZeroSubtraction", "-5,5,20\r\n", {Subtraction}, {-5, 5, 20}, false, 0, 10},
    {"ZeroToNineDivision", "0,9,20\r\n", {Division}, {0, 9, 20}, false, 0, 9},
    {"AcrossZeroDivision", "-5,5,20\r\n", {Division}, {-5, 5, 20}, false, -5, 5},
    {"ZeroAloneMultiplication", "0,0,20\r\n", {Multiplication}, {0, 0, 20}, false, 0, 0},
    // 0 alone leaves nothing to divide by: the session runs on 1 to 9 and the user is told.
    {"ZeroAloneDivision", "0,0,20\r\n", {Division}, {1, 9, 20}, true, 2, 9},
    {"ReversedZeroAloneWithDivision", "0,-1,20\r\n", {Addition, Division}, {1, 9, 20}, true, 2, 18},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Ranges, ZeroRangeTest, ::testing::ValuesIn(zeroRanges),
                         [](const auto& row) { return row.param.what; });

TEST(SessionStartWarning, NamesTheFileTheReasonAndTheNumbersUsed)
{
    // The first path is read from and the second saved to. The two warnings below differ in which
    // one they name: a failed save names the second, a range without a divisor the first.
    const SettingsFileLocation location{"/opt/quorbel/ini", "/home/kim/.config/Quorbel/ini"};

    SessionStart notSaved{{defaultSessionSettings, true, true, "Permission denied"}, defaultSessionSettings};
    EXPECT_EQ(sessionStartWarning(notSaved, location),
              "The settings file could not be read, and a new one could not be written in its place:\n"
              "/home/kim/.config/Quorbel/ini\n\nPermission denied.\n\n"
              "This session uses the smallest number 1, the largest number 9 and 50 math problems.");

    // The file asks for 99 problems, but the text says 50, because the message gives the number
    // that will really be asked.
    SessionStart noDivisor{{{0, 0, 99}}, {1, 9, 99}, true};
    EXPECT_EQ(sessionStartWarning(noDivisor, location),
              "Division needs a number other than 0 to divide by, but the settings file\n/opt/quorbel/ini\n\n"
              "allows no number but 0: its smallest number is 0 and its largest 0.\n\n"
              "This session uses the smallest number 1, the largest number 9 and 50 math problems. "
              "The settings file was left as it was; RE-INITIAL sets new numbers.");

    // A range of 0 alone brings no warning by itself; the flag for a missing divisor has to be set
    // too.
    EXPECT_EQ(sessionStartWarning({{{0, 0, 20}}, {0, 0, 20}}, location), std::nullopt);
    EXPECT_EQ(sessionStartWarning({{defaultSessionSettings, true}, defaultSessionSettings}, location), std::nullopt)
        << "defaults saved in place of an unreadable file are used without a word";
}

} // namespace
} // namespace quorbel

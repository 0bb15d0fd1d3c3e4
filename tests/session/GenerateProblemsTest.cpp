#include "session/SessionProblems.h"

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
    LoadedSettings generate(std::initializer_list<Operation> ops)
    {
        state.operationFlags = only(ops);
        return generateProblems(state, random, file);
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "ini";
    SessionState state;
    CountingRandom random;
};

TEST_F(GenerateProblemsTest, ReadsTheFileResetsTheCountersAndFillsEveryRow)
{
    writeFile(file, "5,12,10\r\n");
    state.questionNumber = 17;
    state.poolIndex = 3;

    const LoadedSettings loaded = generate({Operation::Addition});

    EXPECT_FALSE(loaded.replacedByDefaults);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(state.problemsPerSession, 10);
    EXPECT_EQ(state.questionNumber, 1);
    EXPECT_EQ(state.poolIndex, 49);
    EXPECT_EQ(state.poolSize, 50);
    EXPECT_EQ(state.choiceCount, 4);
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
    const LoadedSettings loaded = generate({Operation::Multiplication});

    EXPECT_TRUE(loaded.replacedByDefaults);
    EXPECT_EQ(contentOf(file), "1,9,50\r\n");
    EXPECT_EQ(state.problemsPerSession, 50);
    for (const PoolRow& row : state.problemPool) {
        EXPECT_GE(row.correctAnswer(), 4); // operands 2 to 9, or a fixed fact
        EXPECT_LE(row.correctAnswer(), 900);
    }
}

TEST_F(GenerateProblemsTest, AHandEditedWordFallsBackToTheDefaultsInsteadOfEndingTheProgram)
{
    writeFile(file, "two,9,50\r\n");

    const LoadedSettings loaded = generate({Operation::Division});

    EXPECT_TRUE(loaded.replacedByDefaults);
    EXPECT_EQ(contentOf(file), "1,9,50\r\n");
    for (const PoolRow& row : state.problemPool)
        EXPECT_LE(row.correctAnswer(), 9);
}

TEST_F(GenerateProblemsTest, SettingsTwoTwoGiveOperandsOfTwoOnly)
{
    writeFile(file, "2,2,5\r\n");

    generate({Operation::Addition, Operation::Subtraction});

    EXPECT_EQ(state.problemsPerSession, 5);
    for (const PoolRow& row : state.problemPool)
        EXPECT_TRUE(row.correctAnswer() == 4 || row.correctAnswer() == 0) << row.text;
}

TEST_F(GenerateProblemsTest, ASessionStartsWithFreshCountersAndItsStartTimeOnceTheProblemsAreReady)
{
    writeFile(file, "5,12,10\r\n");
    state.operationFlags = only({Operation::Addition});
    state.correctFirstTry = 7;
    state.problemUsed.fill(true);
    testing::FakeClock clock;
    clock.advance(std::chrono::minutes(5));

    startSession(state, random, clock, file);

    EXPECT_EQ(state.sessionStartTime, clock.now());
    EXPECT_EQ(state.correctFirstTry, 0);
    EXPECT_EQ(state.questionNumber, 1);
    EXPECT_FALSE(state.problemUsed[0]);
    EXPECT_FALSE(state.problemUsed[49]);
}

} // namespace
} // namespace quorbel

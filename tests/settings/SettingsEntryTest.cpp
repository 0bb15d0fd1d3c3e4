/*
 * Checks the three-box dialogue that asks for the session settings, without a user interface.
 * ScriptedBoxes hands enterSessionSettings() a callback that records each prompt and default reply
 * and answers from a prepared list. The tests then compare the returned settings with the expected
 * ones, or the recorded boxes with the exact texts. Replies are listed in the order of asking:
 * largest number, smallest number, number of problems.
 */
#include "settings/SettingsEntry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorbel {
namespace {

// One input box as the entry asked it.
struct Asked {
    std::string prompt;
    std::int32_t defaultReply = 0;
};

// Answers the boxes from a list of replies (nullopt stands for Cancel) and records what was asked.
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(std::vector<std::optional<std::string>> replies) : replies_(std::move(replies)) {}

    // The callback holds a pointer to this object, so the object must outlive it and stay where it
    // is.
    AskReply asker()
    {
        return [this](const std::string& prompt, std::int32_t defaultReply) {
            // Recorded before the check below, so the size already counts the current box and its
            // reply is at size - 1.
            asked.push_back({prompt, defaultReply});
            // A box too many ends the test with an exception instead of reading past the end of
            // the list.
            if (asked.size() > replies_.size())
                throw std::logic_error("more boxes than replies");
            return replies_[asked.size() - 1];
        };
    }

    std::vector<Asked> asked;

private:
    std::vector<std::optional<std::string>> replies_;
};

struct EntryRow {
    const char* what;
    std::vector<std::optional<std::string>> replies;
    SessionSettings expected;
};

void PrintTo(const EntryRow& row, std::ostream* out)
{
    *out << row.what;
}

class EnterSessionSettings : public ::testing::TestWithParam<EntryRow> {};

TEST_P(EnterSessionSettings, AsksAllThreeBoxesAndKeepsEveryValueInRange)
{
    ScriptedBoxes boxes(GetParam().replies);
    const SessionSettings entered = enterSessionSettings(boxes.asker(), NumberFormat{});
    // Cancel does not end the entry: the row with three cancelled replies also expects three
    // boxes.
    EXPECT_EQ(boxes.asked.size(), 3u);
    EXPECT_EQ(entered.smallest, GetParam().expected.smallest);
    EXPECT_EQ(entered.largest, GetParam().expected.largest);
    EXPECT_EQ(entered.problemsPerSession, GetParam().expected.problemsPerSession);
}

// Gives the same settings as an empty reply; the rows for both expect 2, 9 and 50.
const std::optional<std::string> cancel = std::nullopt;

INSTANTIATE_TEST_SUITE_P(Replies, EnterSessionSettings,
                         ::testing::Values(EntryRow{"largest above 999", {"1000", "1", "50"}, {2, 999, 50}},
                                           EntryRow{"smallest above largest", {"20", "30", "7"}, {20, 20, 7}},
                                           EntryRow{"fraction rounded down, zeros", {"12.9", "0", "0"}, {2, 12, 50}},
                                           EntryRow{"blanks around the number", {"  15  ", "5", "-4"}, {5, 15, 50}},
                                           EntryRow{"every reply cancelled", {cancel, cancel, cancel}, {2, 9, 50}},
                                           EntryRow{"every reply empty", {"", "", ""}, {2, 9, 50}},
                                           EntryRow{"letters", {"ten", "two", "many"}, {2, 9, 50}},
                                           EntryRow{"number followed by text", {"12abc", "4 apples", "7x"}, {2, 9, 50}},
                                           EntryRow{"only the smallest unreadable", {"40", "x", "10"}, {2, 40, 10}},
                                           EntryRow{"unreadable largest counts as 9", {"", "30", "10"}, {9, 9, 10}}),
                         [](const ::testing::TestParamInfo<EntryRow>& row) {
                             // GoogleTest allows no blanks or punctuation in test names, so
                             // "largest above 999" becomes "largest_above_999". Descriptions must
                             // still differ after this replacement.
                             std::string name = row.param.what;
                             // The cast in the loop is needed because std::isalnum is undefined
                             // for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(EnterSessionSettingsBoxes, PromptsAndDefaultRepliesInOrder)
{
    // 1000 is above the limit on purpose, so the second prompt shows whether the typed or the
    // limited number is used.
    ScriptedBoxes boxes({"1000", "1", "50"});
    enterSessionSettings(boxes.asker(), NumberFormat{});
    ASSERT_EQ(boxes.asked.size(), 3u);
    EXPECT_EQ(boxes.asked[0].prompt,
              "Flintwise randomly displays math problems with numbers between the largest and smallest number that "
              "you enter now.\nEnter the largest number, between 3 and 999, then select OK to continue.");
    EXPECT_EQ(boxes.asked[0].defaultReply, 9);
    // The largest number as limited, not as typed.
    EXPECT_EQ(boxes.asked[1].prompt, "Enter the smallest number, between 2 and  999, then select OK to continue.");
    // The offered 1 lies below the range named in the prompt; when it is accepted, it is raised to
    // 2.
    EXPECT_EQ(boxes.asked[1].defaultReply, 1);
    EXPECT_EQ(boxes.asked[2].prompt,
              "HOW MANY MATH PROBLEMS DO YOU WANT TO DO IN THIS SESSION?  ENTER NUMBER BETWEEN 1 AND 50.");
    EXPECT_EQ(boxes.asked[2].defaultReply, 50);
}

TEST(EnterSessionSettingsBoxes, SecondPromptNamesTheLargestNumberChosen)
{
    // The first reply and the number the second prompt must show: 12.9 is rounded down, 2 is
    // raised to 3, and a cancelled or unreadable reply counts as 9.
    const std::pair<std::optional<std::string>, std::string> rows[] = {
        {"12.9", "12"}, {"2", "3"}, {cancel, "9"}, {"abc", "9"}};
    for (const auto& [reply, shown] : rows) {
        ScriptedBoxes boxes({reply, "1", "50"});
        enterSessionSettings(boxes.asker(), NumberFormat{});
        ASSERT_EQ(boxes.asked.size(), 3u);
        // The two blanks before the number belong to the expected text.
        EXPECT_EQ(boxes.asked[1].prompt,
                  "Enter the smallest number, between 2 and  " + shown + ", then select OK to continue.")
            << "first reply " << reply.value_or("(cancel)");
    }
}

TEST(EnterSessionSettingsBoxes, RepliesAreReadInTheSystemsNumberFormat)
{
    NumberFormat germany;
    germany.decimalPoint = ",";
    germany.groupSeparator = ".";
    // Each reply would be read differently without the German format: "12,5" and "3,7" would be no
    // numbers. "1.000" is read as 1000, which is out of range and so becomes 50; in the C form it
    // would be 1.
    ScriptedBoxes boxes({"12,5", "3,7", "1.000"});
    EXPECT_EQ(enterSessionSettings(boxes.asker(), germany), (SessionSettings{3, 12, 50}));
}

} // namespace
} // namespace quorbel

/*
 * Checks the one-line text form of a practice setting in both directions, and how many rows each
 * share stands for. Settings are written out and compared with exact text, then that text is
 * parsed back. The parser is held to the writer's exact spelling, and anything that departs from
 * it must give the default setting, which is off.
 */
#include "facts/PracticeSetting.h"

#include <gtest/gtest.h>

namespace quorbel::facts {
namespace {

constexpr OperationSet multiplicationAndDivision =
    OperationSet::only(Operation::Multiplication).with(Operation::Division);

TEST(PracticeSetting, IsKeptAsOneLineAndReadBack)
{
    // A setting that is off is written as "off" whatever its share and operations, and the
    // operations part is left out when all four are in.
    const std::pair<PracticeSetting, const char*> cases[] = {
        {{}, "off"},
        {{false, PracticeShare::All, OperationSet::only(Operation::Division)}, "off"},
        {{true, PracticeShare::Quarter, OperationSet::all()}, "mix share=quarter"},
        {{true, PracticeShare::Half, OperationSet::all()}, "mix share=half"},
        {{true, PracticeShare::All, OperationSet::all()}, "mix share=all"},
        {{true, PracticeShare::Half, multiplicationAndDivision}, "mix share=half operations=multiplication,division"},
        {{true, PracticeShare::Quarter, OperationSet::only(Operation::Addition).with(Operation::Subtraction)},
         "mix share=quarter operations=addition,subtraction"},
    };
    for (const auto& [setting, text] : cases) {
        EXPECT_EQ(practiceSettingText(setting), text);
        if (setting.on) {
            EXPECT_EQ(parsePracticeSetting(text), setting) << text;
        } else {
            // Share and operations are lost in "off", so the second case comes back as the default
            // setting, not as the one written.
            EXPECT_EQ(parsePracticeSetting(text), PracticeSetting{}) << text;
        }
    }
    EXPECT_EQ(practiceSettingText({true, PracticeShare::Half, OperationSet::none()}), "off")
        << "practice of no operation is none";
    // The writer never spells out all four operations, but the parser takes the full list and
    // gives the same setting as without it.
    EXPECT_EQ(parsePracticeSetting("mix share=all operations=addition,subtraction,multiplication,division"),
              (PracticeSetting{true, PracticeShare::All, OperationSet::all()}));
}

TEST(PracticeSetting, AnythingElseIsOff)
{
    const char* unreadable[] = {
        "",
        "on",
        "mix",
        "mix share=",
        "mix share=third",
        "mix share=HALF",
        "Mix share=half",
        " mix share=half",
        "mix share=half ",
        "mix  share=half",
        "mix share=half\r\n",
        "mix share=half operations=",
        "mix share=half operations=times",
        "mix share=half operations=division,multiplication",
        "mix share=half operations=division,division",
        "mix share=half operations=division,",
        "mix share=half extra=1",
        "mix share=half operations=division extra=1",
        "mix operations=division share=half",
        "off share=half",
    };
    for (const char* text : unreadable)
        EXPECT_EQ(parsePracticeSetting(text), PracticeSetting{}) << '"' << text << '"';
    // "mix share=half" has 14 characters, so a length of 15 takes in the zero byte, which a plain
    // C string would have ended at.
    EXPECT_EQ(parsePracticeSetting(std::string_view("mix share=half\0", 15)), PracticeSetting{});
}

TEST(PracticeSetting, ASharesRowsAreNeverMoreThanItsShareOfFifty)
{
    // A quarter of fifty is 12.5, and the half row is dropped, not rounded up.
    EXPECT_EQ(practiceRowsOf(PracticeShare::Quarter), 12);
    EXPECT_EQ(practiceRowsOf(PracticeShare::Half), 25);
    EXPECT_EQ(practiceRowsOf(PracticeShare::All), 50);
}

} // namespace
} // namespace quorbel::facts

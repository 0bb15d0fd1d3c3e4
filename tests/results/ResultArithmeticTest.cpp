/*
 * Checks the calculations behind the results page one at a time, without opening a window:
 * captions, percentage, grade, elapsed time, background colour, placement on paper and the PDF's
 * file name. Most checks are tables, where a row struct holds inputs and expected output, a TEST_P
 * body calls the function under test once, and INSTANTIATE_TEST_SUITE_P feeds it the rows. The
 * remaining TESTs cover cases too few for a table. Nothing is shared between rows, so they can run
 * in any order; only the colour test depends on sequence, since it takes two colours from one
 * scripted random source.
 */
#include "results/logic/ResultArithmetic.h"
#include "results/logic/CertificateFileName.h"
#include "results/logic/PagePlacement.h"
#include "results/logic/RandomBackground.h"
#include "results/logic/ResultCaptions.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace quorbel {
namespace {

using namespace std::chrono_literals;

// Names each table row after its `name`, in test names and in messages.
template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& row)
{
    // Google Test accepts only letters, digits and underscores here, and the names must be unique
    // within a suite. That is why rows are called six_of_ten and not "6 of 10".
    return row.param.name;
}

// Google Test finds PrintTo through the namespace of its argument, so this must stay in the same
// namespace as the row structs. Without it a failing row would be printed as raw bytes. The
// constraint limits the template to types that have a `name` to print.
template <typename Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// One finished session and the captions expected for it. `correct` and `total` are both int, so
// swapping them in a row still compiles.
struct CaptionCase {
    const char* name;
    int correct;
    int total;
    std::chrono::steady_clock::duration elapsed;
    const char* percentage;
    const char* grade;
    const char* elapsedTime;
    const char* questionCount;
};

// The leading :: matters: inside namespace quorbel a plain `testing` means quorbel::testing, where
// the test doubles live.
class ResultCaptionsTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ResultCaptionsTest, ShowsTheSessionsResult)
{
    // The braces fill the session result by position: right answers, questions, time. The heading
    // does not depend on the row, so it is compared with a fixed text that ends in a blank.
    const CaptionCase& row = GetParam();
    const ResultCaptions captions = resultCaptions({row.correct, row.total, row.elapsed}, "Quorbel");
    EXPECT_EQ(captions.percentage, row.percentage);
    EXPECT_EQ(captions.grade, row.grade);
    EXPECT_EQ(captions.elapsedTime, row.elapsedTime);
    EXPECT_EQ(captions.questionCount, row.questionCount);
    EXPECT_EQ(captions.heading, "Quorbel LEVEL ");
}

// The rows cover each grade and the rounding of the percentage together. For two_of_three, 2 / 3 =
// 0.6667 gives 66.67% and, lying between 0.6 and 0.7, a D; its 25 hours show that the hours run on
// past a day. For thirty_one_of_thirty_two, 96.875% becomes 96.88%.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ResultCaptionsTest,
    ::testing::Values(CaptionCase{"all_ten", 10, 10, 65s, "YOU MADE 100.00%, YOUR GRADE IS:", "A",
                                  "TOTAL TIME ELAPSED : 00:01:05", "TOTAL NUMBER OF QUESTION : 10"},
                      CaptionCase{"six_of_ten", 6, 10, 0s, "YOU MADE 60.00%, YOUR GRADE IS:", "D",
                                  "TOTAL TIME ELAPSED : 00:00:00", "TOTAL NUMBER OF QUESTION : 10"},
                      CaptionCase{"five_of_ten", 5, 10, 59s, "YOU MADE 50.00%, YOUR GRADE IS:", "F",
                                  "TOTAL TIME ELAPSED : 00:00:59", "TOTAL NUMBER OF QUESTION : 10"},
                      CaptionCase{"seven_of_ten", 7, 10, 1h, "YOU MADE 70.00%, YOUR GRADE IS:", "C",
                                  "TOTAL TIME ELAPSED : 01:00:00", "TOTAL NUMBER OF QUESTION : 10"},
                      CaptionCase{"eight_of_ten", 8, 10, 10min, "YOU MADE 80.00%, YOUR GRADE IS:", "B",
                                  "TOTAL TIME ELAPSED : 00:10:00", "TOTAL NUMBER OF QUESTION : 10"},
                      CaptionCase{"nine_of_ten", 9, 10, 23h + 59min + 59s, "YOU MADE 90.00%, YOUR GRADE IS:", "A",
                                  "TOTAL TIME ELAPSED : 23:59:59", "TOTAL NUMBER OF QUESTION : 10"},
                      CaptionCase{"two_of_three", 2, 3, 25h + 3min + 10s, "YOU MADE 66.67%, YOUR GRADE IS:", "D",
                                  "TOTAL TIME ELAPSED : 25:03:10", "TOTAL NUMBER OF QUESTION : 3"},
                      CaptionCase{"none_of_one", 0, 1, 3s, "YOU MADE 0.00%, YOUR GRADE IS:", "F",
                                  "TOTAL TIME ELAPSED : 00:00:03", "TOTAL NUMBER OF QUESTION : 1"},
                      CaptionCase{"one_of_eight", 1, 8, 65s, "YOU MADE 12.50%, YOUR GRADE IS:", "F",
                                  "TOTAL TIME ELAPSED : 00:01:05", "TOTAL NUMBER OF QUESTION : 8"},
                      // 1/32 is 3.125 % exactly: the half goes up.
                      CaptionCase{"one_of_thirty_two", 1, 32, 65s, "YOU MADE 3.13%, YOUR GRADE IS:", "F",
                                  "TOTAL TIME ELAPSED : 00:01:05", "TOTAL NUMBER OF QUESTION : 32"},
                      CaptionCase{"thirty_one_of_thirty_two", 31, 32, 65s, "YOU MADE 96.88%, YOUR GRADE IS:", "A",
                                  "TOTAL TIME ELAPSED : 00:01:05", "TOTAL NUMBER OF QUESTION : 32"},
                      CaptionCase{"forty_four_of_fifty", 44, 50, 65s, "YOU MADE 88.00%, YOUR GRADE IS:", "B",
                                  "TOTAL TIME ELAPSED : 00:01:05", "TOTAL NUMBER OF QUESTION : 50"}),
    rowName<CaptionCase>);

// `fraction` is a share of one, not a percentage: 0.7 stands for 70.00%.
struct PercentCase {
    const char* name;
    double fraction;
    const char* text;
};

class PercentageTextTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentageTextTest, WritesThePattern)
{
    EXPECT_EQ(percentageText(GetParam().fraction), GetParam().text);
}

// Two decimals of a percentage are four decimals of the fraction, so the halves sit at the fifth:
// 0.00005 is 0.005% and becomes 0.01%, while 0.0000499 becomes 0.00%. A negative value that rounds
// to nothing must lose its minus sign, so -0.00001 reads 0.00% and not -0.00%.
INSTANTIATE_TEST_SUITE_P(
    Fractions, PercentageTextTest,
    ::testing::Values(
        PercentCase{"seven_tenths", 0.7, "70.00%"}, PercentCase{"two_thirds", 2.0 / 3.0, "66.67%"},
        PercentCase{"one_third", 1.0 / 3.0, "33.33%"}, PercentCase{"one", 1.0, "100.00%"},
        PercentCase{"zero", 0.0, "0.00%"}, PercentCase{"one_eighth", 0.125, "12.50%"},
        // Halves away from zero, also where the double lies a hair below the half it reads as.
        PercentCase{"exact_half_up", 0.03125, "3.13%"}, PercentCase{"half_held_below_in_binary", 0.01005, "1.01%"},
        PercentCase{"another_half_held_below", 0.14125, "14.13%"}, PercentCase{"just_below_a_half", 0.0100499, "1.00%"},
        PercentCase{"smallest_half_up", 0.00005, "0.01%"}, PercentCase{"below_the_smallest_half", 0.0000499, "0.00%"},
        PercentCase{"tiny", 1e-300, "0.00%"}, PercentCase{"carries_into_the_whole_part", 0.99995, "100.00%"},
        PercentCase{"more_than_all", 1.5, "150.00%"}, PercentCase{"negative_half_away_from_zero", -0.00125, "-0.13%"},
        PercentCase{"negative_rounding_to_zero", -0.00001, "0.00%"}),
    rowName<PercentCase>);

// Here the grade is a single char, as gradeFor's result is compared, whereas CaptionCase holds it
// as text.
struct GradeCase {
    const char* name;
    double fraction;
    char grade;
};

class GradeTest : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeTest, ByTheUnroundedFraction)
{
    EXPECT_EQ(gradeFor(GetParam().fraction), GetParam().grade);
}

// Each threshold belongs to the better grade. std::nextafter(0.6, 0.0) is the largest double below
// 0.6 and must still be an F, while 3.0 / 5.0 yields the same double as the literal 0.6 and must
// be a D. A tolerance added to the comparison would break the just_below rows.
INSTANTIATE_TEST_SUITE_P(Thresholds, GradeTest,
                         ::testing::Values(GradeCase{"zero", 0.0, 'F'},
                                           GradeCase{"just_below_d", std::nextafter(0.6, 0.0), 'F'},
                                           GradeCase{"three_of_five", 3.0 / 5.0, 'D'},
                                           GradeCase{"just_below_c", std::nextafter(0.7, 0.0), 'D'},
                                           GradeCase{"seven_of_ten", 7.0 / 10.0, 'C'},
                                           GradeCase{"just_below_b", std::nextafter(0.8, 0.0), 'C'},
                                           GradeCase{"four_of_five", 4.0 / 5.0, 'B'},
                                           // 89.995 % reads as 90.00 % but is not yet an A.
                                           GradeCase{"rounds_to_ninety_percent", 0.89995, 'B'},
                                           GradeCase{"nine_of_ten", 9.0 / 10.0, 'A'}, GradeCase{"all", 1.0, 'A'}),
                         rowName<GradeCase>);

// The rows mix seconds, milliseconds and hours; they convert to the steady clock's duration
// without loss, so the 999 ms really reach the function.
struct ElapsedCase {
    const char* name;
    std::chrono::steady_clock::duration elapsed;
    const char* text;
};

class ElapsedTimeTest : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTimeTest, AsHoursMinutesAndSeconds)
{
    EXPECT_EQ(elapsedTimeText(GetParam().elapsed), GetParam().text);
}

// Seconds are cut, not rounded: 65 s + 999 ms stays 00:01:05. Hours are padded to two digits but
// may grow to three, as in 100:00:01, and a negative length is shown as zero.
INSTANTIATE_TEST_SUITE_P(Lengths, ElapsedTimeTest,
                         ::testing::Values(ElapsedCase{"one_minute_five", 65s, "00:01:05"},
                                           ElapsedCase{"part_second_dropped", 65s + 999ms, "00:01:05"},
                                           ElapsedCase{"under_a_second", 999ms, "00:00:00"},
                                           ElapsedCase{"last_second_of_a_day", 24h - 1s, "23:59:59"},
                                           ElapsedCase{"a_whole_day", 24h, "24:00:00"},
                                           ElapsedCase{"twenty_five_hours", 25h + 3min + 10s, "25:03:10"},
                                           ElapsedCase{"hundred_hours", 100h + 1s, "100:00:01"},
                                           ElapsedCase{"negative", -5s, "00:00:00"}),
                         rowName<ElapsedCase>);

// The trailing blank is easy to lose in an edit and is part of the caption. dateCaption puts its
// label before a date that has already been formatted.
TEST(ResultCaptions, HeadingEndsWithABlankAfterLevelAndDateFollowsItsLabel)
{
    EXPECT_EQ(resultCaptions({1, 1, 0s}, "Quorbel").heading, "Quorbel LEVEL ");
    EXPECT_EQ(dateCaption("12/22/26"), "TODAY'S DATE : 12/22/26");
}

TEST(RandomBackground, RedGreenBlueInThatOrderEachRoundedFromOneDraw)
{
    // Six draws make two colours. 1.0 - 0x1p-53 is the largest double below 1, the highest value a
    // source with range [0, 1) can give.
    testing::ScriptedRandom random({0.0, 0.5, 1.0 - 0x1p-53, 0.25, 0.75, 0.1});
    // 0.5 × 255 = 127.5 goes to the even 128; R just below 1 still gives at most 255.
    EXPECT_EQ(randomBackground(random), (Rgb{0, 128, 255}));
    // Exactly three draws per colour: a fourth would shift the next colour, which has to start at
    // 0.25.
    EXPECT_EQ(random.drawsTaken(), 3u);
    // 63.75, 191.25, 25.5 (the even 26).
    EXPECT_EQ(randomBackground(random), (Rgb{64, 191, 26}));
}

// `placement` is filled in the order scale, left, top, with the offsets in page units.
struct PlacementCase {
    const char* name;
    double width, height, pageWidth, pageHeight;
    PagePlacement placement;
};

class PagePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The scale is the smaller of the two page-to-content ratios, and the space left over in the other
// direction is halved.
TEST_P(PagePlacementTest, AsLargeAsFitsCentred)
{
    const PlacementCase& row = GetParam();
    const PagePlacement placement = fitCentred(row.width, row.height, row.pageWidth, row.pageHeight);
    EXPECT_DOUBLE_EQ(placement.scale, row.placement.scale);
    EXPECT_DOUBLE_EQ(placement.left, row.placement.left);
    EXPECT_DOUBLE_EQ(placement.top, row.placement.top);
}

// For wide_on_tall the ratios are 1280 / 640 = 2 and 2000 / 456 = 4.39, so the scale is 2 and the
// top offset (2000 - 912) / 2 = 544. For shrunk they are 0.25 and 0.5: the content becomes 500 ×
// 250 and stands 125 down.
INSTANTIATE_TEST_SUITE_P(Pages, PagePlacementTest,
                         ::testing::Values(
                             // Width decides: 640 × 456 on 1280 × 2000 is doubled and stands in the middle down.
                             PlacementCase{"wide_on_tall", 640, 456, 1280, 2000, {2, 0, (2000 - 912) / 2.0}},
                             // Height decides.
                             PlacementCase{"tall_on_wide", 100, 200, 1000, 400, {2, (1000 - 200) / 2.0, 0}},
                             PlacementCase{"exact_fit", 300, 200, 600, 400, {2, 0, 0}},
                             PlacementCase{"shrunk", 2000, 1000, 500, 500, {0.25, 0, 125}}),
                         rowName<PlacementCase>);

TEST(CertificateFileName, TitleDateAndNumber)
{
    using namespace std::chrono;
    // Month and day are padded to two digits, as in 01-05, but the number at the end is not.
    EXPECT_EQ(certificateFileName(year(2026) / December / 22, 1), "Quorbel certificate 2026-12-22 1.pdf");
    EXPECT_EQ(certificateFileName(year(2027) / January / 5, 12), "Quorbel certificate 2027-01-05 12.pdf");
}

} // namespace
} // namespace quorbel

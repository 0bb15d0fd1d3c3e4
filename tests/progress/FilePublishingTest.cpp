/*
 * Checks that a numbered file name is title, date and number joined by spaces, then dot and
 * extension.
 */
#include "progress/logic/FilePublishing.h"

#include <gtest/gtest.h>

namespace quorbel::progress {
namespace {

TEST(FilePublishing, TheNthFileOfAKindOnADayIsNamedByItsNumber)
{
    EXPECT_EQ(numberedFileName("Quorbel progress report", "2026-12-24", 3, "pdf"),
              "Quorbel progress report 2026-12-24 3.pdf");
}

} // namespace
} // namespace quorbel::progress

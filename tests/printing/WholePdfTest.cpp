/*
 * Checks isWholePdf against a table of contents: a content is whole when the PDF header is its
 * very first text and the %%EOF trailer its last, with only whitespace allowed after it.
 */
#include "printing/logic/WholePdf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbel {
namespace {

TEST(WholePdf, AWholePdfBeginsWithItsHeaderAndEndsWithItsTrailer)
{
    struct Case {
        std::string content;
        bool whole;
    };
    const std::vector<Case> cases{{"%PDF-1.4\n...\n%%EOF\n", true},
                                  {"%PDF-1.4\n" + std::string(5000, 'x') + "\n%%EOF", true},
                                  {"%PDF-1.4\n...\n%%EOF\r\n  ", true},
                                  // Cut short while it was drawn: no trailer.
                                  {"%PDF-1.4\n" + std::string(5000, 'x'), false},
                                  {"%PDF-1.4\n...\n%%EOF\n1 0 obj", false},
                                  {"", false},
                                  {"\n\n", false},
                                  {"hello %%EOF", false},
                                  {" %PDF-1.4\n%%EOF", false}};
    for (const Case& c : cases) {
        // A failure prints at most twenty characters, which keeps the 5000-character rows short;
        // for the empty content substr(0, 20) is valid and gives an empty string.
        EXPECT_EQ(isWholePdf(c.content), c.whole) << c.content.substr(0, 20);
    }
}

} // namespace
} // namespace quorbel

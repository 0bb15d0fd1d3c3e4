// English goes through the language files like every language, and must give the very sentences the program has
// always given: composeSentence with the English tables is the reference.
#include "engine/ProblemTemplates.h"
#include "engine/SentenceComposer.h"
#include "engine/WordProblemLanguage.h"
#include "engine/WordTables.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

TEST(EnglishSentences, EveryTemplateWithEveryNameAndItemPairIsAsItWas)
{
    const LanguageCatalogue& english = WordProblemLanguage().catalogue();
    ASSERT_EQ(english.code, "en");
    const std::pair<std::int32_t, std::int32_t> operands[] = {{7, 3}, {0, 2}, {-12, 1234567}};
    int compared = 0;
    for (int op = 1; op <= 4; ++op) {
        for (int t = 0; t <= 10; ++t) {
            for (std::size_t k1 = 0; k1 < wordTableSize; ++k1) {
                for (std::size_t k2 = 0; k2 < wordTableSize; ++k2) {
                    for (const auto& [a, b] : operands) {
                        const auto operation = static_cast<Operation>(op);
                        const TemplateValues before{
                            PersonNames[k1], PersonNames[k2], ItemWords[k1], ItemWords[k2], a, b};
                        ASSERT_EQ(composeWordProblem(english, operation, t, {k1, k2, a, b}),
                                  composeSentence(operation, t, before))
                            << "operation " << op << " template " << t << " names " << k1 << ", " << k2;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 4 * 11 * 23 * 23 * 3);
}

} // namespace
} // namespace quorbel

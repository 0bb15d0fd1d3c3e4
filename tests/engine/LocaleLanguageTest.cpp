#include "engine/LocaleLanguage.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

struct LocaleCase {
    LocaleSettings settings;
    const char* language;
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << "LANGUAGE=" << c.settings.language << " LC_ALL=" << c.settings.lcAll
         << " LC_MESSAGES=" << c.settings.lcMessages << " LANG=" << c.settings.lang;
}

class LocaleChoosesTheLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleChoosesTheLanguage, AsADesktopProgramDoes)
{
    EXPECT_EQ(wordProblemLanguageFor(GetParam().settings).code(), GetParam().language);
}

// The windows choose theirs by the same rule from the languages' codes alone, without reading the files whole.
TEST_P(LocaleChoosesTheLanguage, TheSameForTheWindows)
{
    EXPECT_EQ(languageCodeFor(GetParam().settings, WordProblemLanguage::has), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LocaleChoosesTheLanguage,
    ::testing::Values(
        // LANG alone, in its usual spellings.
        LocaleCase{{"", "", "", "de_DE.UTF-8"}, "de"}, LocaleCase{{"", "", "", "fr_CA"}, "fr"},
        LocaleCase{{"", "", "", "es"}, "es"}, LocaleCase{{"", "", "", "es_MX.utf8"}, "es"},
        LocaleCase{{"", "", "", "de_AT@euro"}, "de"}, LocaleCase{{"", "", "", "DE_de"}, "de"},
        LocaleCase{{"", "", "", "en_GB.UTF-8"}, "en"}, LocaleCase{{"", "", "", "pt_BR.UTF-8"}, "en"},
        // C, POSIX and nothing set: English, whatever LANGUAGE asks.
        LocaleCase{{"", "", "", ""}, "en"}, LocaleCase{{"", "", "", "C"}, "en"},
        LocaleCase{{"", "", "", "C.UTF-8"}, "en"}, LocaleCase{{"", "", "", "POSIX"}, "en"},
        LocaleCase{{"de", "", "", ""}, "en"}, LocaleCase{{"fr:de", "C.UTF-8", "", "de_DE.UTF-8"}, "en"},
        // LC_ALL before LC_MESSAGES before LANG.
        LocaleCase{{"", "fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8"}, "fr"},
        LocaleCase{{"", "", "de_DE.UTF-8", "es_ES.UTF-8"}, "de"}, LocaleCase{{"", "", "C", "es_ES.UTF-8"}, "en"},
        // LANGUAGE's list, by preference, over the locale; a language the program lacks is passed over.
        LocaleCase{{"de:fr", "", "", "en_US.UTF-8"}, "de"}, LocaleCase{{"it:fr:de", "", "", "en_US.UTF-8"}, "fr"},
        LocaleCase{{"en:de", "", "", "de_DE.UTF-8"}, "en"}, LocaleCase{{"fr_CA:es", "", "", "de_DE.UTF-8"}, "fr"},
        LocaleCase{{"it:pt", "", "", "es_ES.UTF-8"}, "es"}, LocaleCase{{"it", "", "", "sv_SE.UTF-8"}, "en"},
        LocaleCase{{":de:", "", "", "en_US.UTF-8"}, "de"}, LocaleCase{{"::", "", "", "fr_FR.UTF-8"}, "fr"}));

// A language is had by its code exactly when its file reads as that language.
TEST(LanguageCodes, AreTheFilesOwn)
{
    for (const WordProblemLanguage& language : WordProblemLanguage::all()) {
        EXPECT_TRUE(WordProblemLanguage::has(language.code())) << language.code();
    }
    for (const char* code : {"", "e", "it", "d", "de ", "english", "C"}) {
        EXPECT_FALSE(WordProblemLanguage::has(code)) << code;
    }
}

} // namespace
} // namespace quorbel

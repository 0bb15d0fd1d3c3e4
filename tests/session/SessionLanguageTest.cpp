// The language of a session's word problems: the one handed in, else the one the system's language settings ask
// for.
#include "session/SessionProblems.h"

#include "core/ClockSeededRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorbel {
namespace {

// The same numbers at every session: a reseed leaves the generator as it is.
class RepeatingRandom final : public IRandomSource {
public:
    double next() override { return inner_.next(); }
    // Empty so that a reseed from inside the generation cannot move the sequence. Were it passed
    // on to inner_, two pools could hold different numbers and a comparison row by row would mean
    // nothing.
    void reseed() override {}

private:
    ClockSeededRandom inner_{2026};
};

// Starts from a fresh state and a fresh generator on each call, so two pools differ by language
// alone. Without a language it calls the overload that takes none, which is the way the locale
// tests reach the system's settings.
ProblemPool poolIn(const std::optional<WordProblemLanguage>& language)
{
    SessionState state;
    for (int op = 1; op <= 4; ++op)
        state.operationFlags[op] = 1;
    RepeatingRandom random;
    const LoadedSettings loaded{{2, 30, 20}};
    if (language)
        generateProblems(state, random, loaded, *language);
    else
        generateProblems(state, random, loaded);
    return state.problemPool;
}

TEST(SessionLanguage, AGermanSessionHasTheEnglishOnesNumbersInGermanSentences)
{
    const ProblemPool english = poolIn(WordProblemLanguage());
    const ProblemPool german = poolIn(WordProblemLanguage::withCode("de"));
    for (std::size_t row = 0; row < english.size(); ++row) {
        EXPECT_EQ(german[row].operation, english[row].operation) << row;
        EXPECT_EQ(german[row].operandA, english[row].operandA) << row;
        EXPECT_EQ(german[row].operandB, english[row].operandB) << row;
        EXPECT_EQ(german[row].choices, english[row].choices) << row;
        EXPECT_NE(german[row].text, english[row].text) << row;
    }
}

// Sets the locale's variables for the test's life and puts back what was there.
class LocaleEnvironment {
public:
    // A null argument leaves that variable unset. All four names are cleared before either is set,
    // so a LANG or LC_MESSAGES of the machine running the tests cannot decide the outcome.
    LocaleEnvironment(const char* language, const char* lcAll)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied into a string before the variable is unset, as getenv's pointer
            // may not outlive a change to the environment. An empty optional marks a variable that
            // was not set, which differs from one set to nothing.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        if (language)
            ::setenv("LANGUAGE", language, 1);
        if (lcAll)
            ::setenv("LC_ALL", lcAll, 1);
    }
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

std::string firstText(const ProblemPool& pool)
{
    return pool[0].text;
}

// The expected texts are made first, with the language handed in. Each locale then lives in a
// block of its own, so its destructor restores the environment before the next one saves it.
TEST(SessionLanguage, ASessionSpeaksTheLanguageTheSystemsSettingsAskFor)
{
    const std::string english = firstText(poolIn(WordProblemLanguage()));
    const std::string french = firstText(poolIn(WordProblemLanguage::withCode("fr")));
    const std::string spanish = firstText(poolIn(WordProblemLanguage::withCode("es")));
    {
        const LocaleEnvironment locale(nullptr, "fr_FR.UTF-8");
        EXPECT_EQ(firstText(poolIn(std::nullopt)), french);
    }
    {
        // LANGUAGE outranks LC_ALL and its list is read from the left: "es:fr" gives Spanish,
        // neither French nor the German of LC_ALL.
        const LocaleEnvironment locale("es:fr", "de_DE.UTF-8");
        EXPECT_EQ(firstText(poolIn(std::nullopt)), spanish);
    }
    // Under C, LANGUAGE is not read; an English locale without it is English.
    for (const char* cLocale : {"C", "C.UTF-8", "POSIX"}) {
        const LocaleEnvironment locale("de", cLocale);
        EXPECT_EQ(firstText(poolIn(std::nullopt)), english) << cLocale;
    }
    {
        const LocaleEnvironment locale(nullptr, "en_US.UTF-8");
        EXPECT_EQ(firstText(poolIn(std::nullopt)), english);
    }
}

} // namespace
} // namespace quorbel

#include "WordProblemLanguage.h"

#include "LanguageFileReader.h"
#include "WordProblemFiles.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel {
namespace {

constexpr std::string_view englishCode = "en";

// The built-in language files, read once, English first. The tests read every one, so a file that cannot be read
// never gets this far.
const std::vector<LanguageCatalogue>& builtInLanguages()
{
    static const std::vector<LanguageCatalogue> languages = [] {
        std::vector<LanguageCatalogue> read;
        for (const WordProblemFile& file : wordProblemFiles())
            read.push_back(readLanguageFile(file.text, file.name));
        std::stable_partition(read.begin(), read.end(),
                              [](const LanguageCatalogue& language) { return language.code == englishCode; });
        if (read.empty() || read.front().code != englishCode)
            throw std::logic_error("the English word problems are missing");
        return read;
    }();
    return languages;
}

} // namespace

WordProblemLanguage::WordProblemLanguage() : index_(0)
{
}

std::optional<WordProblemLanguage> WordProblemLanguage::withCode(std::string_view code)
{
    const std::vector<LanguageCatalogue>& languages = builtInLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == code)
            return WordProblemLanguage(i);
    return std::nullopt;
}

std::vector<WordProblemLanguage> WordProblemLanguage::all()
{
    std::vector<WordProblemLanguage> languages;
    for (std::size_t i = 0; i < builtInLanguages().size(); ++i)
        languages.push_back(WordProblemLanguage(i));
    return languages;
}

const LanguageCatalogue& WordProblemLanguage::catalogue() const
{
    return builtInLanguages()[index_];
}

} // namespace quorbel

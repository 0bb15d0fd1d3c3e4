/*
 * Keeps the built-in language files parsed in one shared list, so that a WordProblemLanguage need
 * be no more than an index into it. The default constructor, withCode and all make such indexes,
 * and catalogue turns one back into its entry. The list is filled on first use and not changed
 * after, so indexes and references stay good. has leaves the list alone and scans the raw texts
 * instead.
 */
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
        // The default constructor takes index 0 to be English, so English must end up in front;
        // the stable form keeps the other languages in file order.
        std::stable_partition(read.begin(), read.end(),
                              [](const LanguageCatalogue& language) { return language.code == englishCode; });
        if (read.empty() || read.front().code != englishCode)
            throw std::logic_error("the English word problems are missing");
        return read;
    }();
    return languages;
}

// The value of a file's "language: de" line; the reader holds it to be one, in small letters.
std::string_view languageLineOf(std::string_view text)
{
    constexpr std::string_view key = "language:";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.starts_with(key)) {
            line.remove_prefix(key.size());
            const std::size_t first = line.find_first_not_of(" \t");
            const std::size_t last = line.find_last_not_of(" \t\r");
            // For "language: de\r" the rest is " de\r", first is 1 and last is 2, which gives "de"
            // without the carriage return of a Windows line ending.
            return first == std::string_view::npos ? std::string_view() : line.substr(first, last - first + 1);
        }
        start = end + 1;
    }
    return {};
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

bool WordProblemLanguage::has(std::string_view code)
{
    // English needs no scan, as builtInLanguages throws when it is absent.
    if (code == englishCode)
        return true;
    for (const WordProblemFile& file : wordProblemFiles())
        if (languageLineOf(file.text) == code)
            return true;
    return false;
}

const LanguageCatalogue& WordProblemLanguage::catalogue() const
{
    return builtInLanguages()[index_];
}

} // namespace quorbel

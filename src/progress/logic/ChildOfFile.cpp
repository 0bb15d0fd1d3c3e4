/*
 * Derives a child's name from a file's path by trying three candidates in turn: the file's own
 * stem, the name of the folder that holds it, then the complete file name with its extension. The
 * first that childNameFault accepts once trimmed wins, and "Unnamed" is the last resort.
 */
#include "progress/logic/ChildOfFile.h"

#include "history/RecordChecks.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quorbel::progress {

namespace {

std::string folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The name a file was given, rather than the one Quorbel gives it: before its first dot.
std::string ownNameOf(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    // Cutting at the first dot drops every suffix, so "ann.old.sqlite" gives "ann". Without a dot,
    // find returns npos and substr keeps the whole name.
    const std::string stem = name.substr(0, name.find('.'));
    const std::string lower = folded(stem);
    if (lower == "history" || lower.rfind("quorbel sessions", 0) == 0) {
        return {};
    }
    return stem;
}

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::string childNamedAfterFile(const std::filesystem::path& file)
{
    const std::filesystem::path absolute = file.lexically_normal();
    for (const std::string& candidate :
         {ownNameOf(absolute), absolute.parent_path().filename().string(), absolute.filename().string()}) {
        std::string name = trimmed(candidate);
        if (!history::childNameFault(name)) {
            return name;
        }
    }
    return "Unnamed";
}

} // namespace quorbel::progress

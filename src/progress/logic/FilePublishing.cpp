/*
 * Gives finished temporary files numbered final names without replacing a file already there. The
 * work is done by hard links: link fails when the name exists, so testing and taking a name are
 * one step, and the numbers are tried upwards from 1. Both publishing functions then remove the
 * temporary names whatever the result, so a caller must not count on them afterwards.
 */
#include "progress/logic/FilePublishing.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace quorbel::progress {

namespace fs = std::filesystem;

std::string numberedFileName(const std::string& stem, const std::string& date, int number, const std::string& extension)
{
    return stem + " " + date + " " + std::to_string(number) + "." + extension;
}

fs::path temporaryNameIn(const fs::path& folder, const std::string& kind)
{
    // The process id keeps two running programs apart; within one process, the same folder and
    // kind give the same name again.
    return folder / (".quorbel-" + kind + ".tmp-" + std::to_string(::getpid()));
}

std::optional<fs::path> publishWithoutReplacing(const fs::path& temporary, const std::function<std::string(int)>& name,
                                                int mostNumbers)
{
    std::optional<fs::path> published;
    for (int number = 1; number <= mostNumbers && !published; ++number) {
        const fs::path candidate = temporary.parent_path() / name(number);
        if (::link(temporary.c_str(), candidate.c_str()) == 0) {
            published = candidate;
        } else if (errno != EEXIST) {
            // Only a taken name is worth another number; after any other error, such as a folder
            // that cannot be written to, the search ends without a result.
            break;
        }
    }
    std::error_code ignored;
    // After a success the contents live on under the new link; after a failure this discards them.
    fs::remove(temporary, ignored);
    return published;
}

std::optional<std::pair<fs::path, fs::path>>
publishPairWithoutReplacing(const fs::path& firstTemporary, const std::function<std::string(int)>& firstName,
                            const fs::path& secondTemporary, const std::function<std::string(int)>& secondName,
                            int mostNumbers)
{
    std::optional<std::pair<fs::path, fs::path>> published;
    for (int number = 1; number <= mostNumbers && !published; ++number) {
        const fs::path first = firstTemporary.parent_path() / firstName(number);
        const fs::path second = secondTemporary.parent_path() / secondName(number);
        if (::link(firstTemporary.c_str(), first.c_str()) != 0) {
            if (errno == EEXIST) {
                // A number taken for the first file is skipped for the second too, so that a pair
                // shares one number.
                continue;
            }
            break;
        }
        if (::link(secondTemporary.c_str(), second.c_str()) == 0) {
            published.emplace(first, second);
            break;
        }
        // Saved at once, because the unlink below may overwrite errno. If only the second name is
        // taken at number 1, the first link goes again and both files try number 2.
        const int failure = errno;
        // Only the link just made goes again: the name was free a moment ago.
        ::unlink(first.c_str());
        if (failure != EEXIST) {
            break;
        }
    }
    std::error_code ignored;
    fs::remove(firstTemporary, ignored);
    fs::remove(secondTemporary, ignored);
    return published;
}

bool isWholePdf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char head[5] = {};
    if (!in.read(head, 5) || std::string(head, 5) != "%PDF-") {
        return false;
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<long long>(in.tellg());
    // The end marker is sought in the last 1024 bytes, or in the whole file if it is shorter: with
    // 3000 bytes, reading starts at 1976. A file broken off while being written can have the right
    // beginning and still lack this marker.
    const long long tail = std::min<long long>(size, 1024);
    in.seekg(size - tail);
    const std::string end((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return end.find("%%EOF") != std::string::npos;
}

} // namespace quorbel::progress

#include "progress/logic/FilePublishing.h"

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
    return folder / (".quorbel-" + kind + ".tmp-" + std::to_string(::getpid()));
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
    const long long tail = std::min<long long>(size, 1024);
    in.seekg(size - tail);
    const std::string end((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return end.find("%%EOF") != std::string::npos;
}

} // namespace quorbel::progress

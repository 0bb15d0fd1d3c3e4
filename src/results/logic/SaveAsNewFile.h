#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorbel {

// How saving a new file went: where it is, or why it could not be saved.
struct NewFile {
    std::filesystem::path path; // empty when nothing was saved
    std::string failure;        // why not, when nothing was saved
};

// Saves `content` as a new file in `folder` (made when it is missing) under the first of the names nameFor(1),
// nameFor(2), ... nameFor(mostNumbers) that is free: a file already there, whoever made it, is never replaced. The
// content is written to a temporary file in the folder and flushed to the disk first, and given its name only once
// the disk holds all of it, so a file under such a name is always whole. When anything fails, no file is left.
NewFile saveAsNewFile(const std::filesystem::path& folder, const std::function<std::string(int number)>& nameFor,
                      int mostNumbers, std::string_view content);

} // namespace quorbel

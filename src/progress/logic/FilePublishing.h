#pragma once

#include <filesystem>
#include <string>

namespace quorbel::progress {

// The name of the n-th file of a kind on a day: "Quorbel progress report 2026-12-24 1.pdf".
std::string numberedFileName(const std::string& stem, const std::string& date, int number,
                             const std::string& extension);

// A file written beside its final place under a temporary name of this process's own, to be published once
// complete.
std::filesystem::path temporaryNameIn(const std::filesystem::path& folder, const std::string& kind);

} // namespace quorbel::progress

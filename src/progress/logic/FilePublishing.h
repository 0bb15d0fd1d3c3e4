#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace quorbel::progress {

// The name of the n-th file of a kind on a day: "Quorbel progress report 2026-12-24 1.pdf".
std::string numberedFileName(const std::string& stem, const std::string& date, int number,
                             const std::string& extension);

// A file written beside its final place under a temporary name of this process's own, to be published once
// complete.
std::filesystem::path temporaryNameIn(const std::filesystem::path& folder, const std::string& kind);

// Gives a complete temporary file its final name: the first of name(1), name(2), ... that no file has, never
// replacing one (a hard link made where no file is, then the temporary name removed). The name given, or none
// when no name was free or the folder refused; the temporary file is removed either way.
std::optional<std::filesystem::path> publishWithoutReplacing(const std::filesystem::path& temporary,
                                                             const std::function<std::string(int)>& name,
                                                             int mostNumbers = 9999);

// The same for two files that belong together: both get the first number under which neither name is taken. The
// two names given, or none; both temporary files are removed either way.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>>
publishPairWithoutReplacing(const std::filesystem::path& firstTemporary,
                            const std::function<std::string(int)>& firstName,
                            const std::filesystem::path& secondTemporary,
                            const std::function<std::string(int)>& secondName, int mostNumbers = 9999);

// Whether a file looks like a whole PDF document: it begins with "%PDF-" and its last kilobyte holds "%%EOF".
bool isWholePdf(const std::filesystem::path& file);

} // namespace quorbel::progress

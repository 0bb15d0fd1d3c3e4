#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorbel::files {

// The names a new file may take, in the order they are tried: nameFor(1), nameFor(2), ...
using NumberedName = std::function<std::string(int number)>;

// How giving a file its name went: the name it has, or why it has none.
struct NewFile {
    std::filesystem::path path; // empty when the file was not named
    std::string failure;        // why not, when it was not
};

// Two files that belong together, named under one number.
struct NewFilePair {
    std::filesystem::path first;
    std::filesystem::path second;
    std::string failure;
};

// The one way the program gives a file a name: `from` is renamed to `to` unless a file, link or folder already has
// that name, which is never replaced (a second link, where the file system cannot rename so). 0 when named, else the
// error: EEXIST when the name is taken.
int nameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a folder, so that the names given in it are on the disk as well as the files.
void flushFolder(const std::filesystem::path& folder);

// Gives a complete temporary file the first free name of nameFor(1) ... nameFor(mostNumbers) in its folder. The
// file is flushed to the disk before it is named, and the folder after, so a file under such a name is always whole
// and stays named after a power cut. The temporary file is gone either way.
NewFile publishAsNewFile(const std::filesystem::path& temporary, const NumberedName& nameFor, int mostNumbers);

// The same for two complete temporary files in one folder: both take the first number under which neither name is
// taken. Both temporary files are gone either way.
NewFilePair publishAsNewFilePair(const std::filesystem::path& firstTemporary, const NumberedName& firstName,
                                 const std::filesystem::path& secondTemporary, const NumberedName& secondName,
                                 int mostNumbers);

// Saves `content` as a new file in `folder` (made when it is missing) under the first free name: written to a
// hidden temporary file of this process's own first, then published as above. When anything fails, no file is left.
// The file has `mode` less the process's umask (0600 for a file only its owner may read).
NewFile saveAsNewFile(const std::filesystem::path& folder, const NumberedName& nameFor, int mostNumbers,
                      std::string_view content, int mode = 0666);

} // namespace quorbel::files

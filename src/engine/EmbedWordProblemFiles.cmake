# Writes OUTPUT, a C++ source that holds the language files FILES (parted by "|") as byte arrays, behind
# wordProblemFiles() (WordProblemFiles.h). Run by the build whenever a file changes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ByteArray.cmake)
string(REPLACE "|" ";" files "${FILES}")
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  quorbel_byte_array("${file}" file${index} array size)
  string(APPEND arrays "${array}")
  string(APPEND entries "        {\"${name}\", textOf(file${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by EmbedWordProblemFiles.cmake from src/engine/word-problems: do not edit.
#include \"engine/WordProblemFiles.h\"

#include <array>

namespace quorbel {
namespace {

${arrays}
std::string_view textOf(const unsigned char* bytes, std::size_t size)
{
    return {reinterpret_cast<const char*>(bytes), size};
}

} // namespace

std::span<const WordProblemFile> wordProblemFiles()
{
    static const std::array<WordProblemFile, ${index}> files{{
${entries}    }};
    return files;
}

} // namespace quorbel
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

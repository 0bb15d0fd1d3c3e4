# Writes OUTPUT, a C++ source that holds the .qm files FILES of the languages LANGUAGES (each list parted by "|") as
# byte arrays, behind quorbel::FUNCTION() (texts/BuiltInTranslation.h). Run by the build whenever one changes.
include(${CMAKE_CURRENT_LIST_DIR}/ByteArray.cmake)
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" languages "${LANGUAGES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  list(GET languages ${index} language)
  quorbel_byte_array("${file}" messages${index} array size)
  string(APPEND arrays "${array}")
  # The array ends in a 0 of its own, which is not the file's.
  string(APPEND entries "        {\"${language}\", {messages${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by cmake/EmbedTranslations.cmake from translations/*.ts: do not edit.
#include \"texts/BuiltInTranslation.h\"

#include <array>

namespace quorbel {
namespace {

${arrays}
} // namespace

std::span<const BuiltInTranslation> ${FUNCTION}()
{
    static const std::array<BuiltInTranslation, ${index}> translations{{
${entries}    }};
    return translations;
}

} // namespace quorbel
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

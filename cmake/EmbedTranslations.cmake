# Writes OUTPUT, a C++ source that holds the .qm files FILES of the languages LANGUAGES (each list parted by "|") as
# byte arrays, behind quorbel::FUNCTION() (texts/BuiltInTranslation.h). Run by the build whenever one changes.
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" languages "${LANGUAGES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  list(GET languages ${index} language)
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  # Twenty bytes a line (CMake's expressions have no counted repeats).
  string(REPEAT "0x..," 20 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char messages${index}[] = {\n    ${bytes}};\n")
  string(APPEND entries "        {\"${language}\", messages${index}},\n")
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

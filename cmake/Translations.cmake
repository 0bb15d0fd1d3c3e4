# The translations of a program's texts, through Qt's tools (lupdate and lrelease, Debian's qt6-l10n-tools).
#
# quorbel_add_translations(<target> NAME <name> FUNCTION <function> SOURCES <folder>...)
#
# A language is one file translations/<name>_<language>.ts (found anew when one is added). The build makes each a
# .qm file with lrelease and puts them all into the static library <target> as data, behind
# `std::span<const BuiltInTranslation> quorbel::<function>()` (declared in texts/BuiltInTranslation.h), which the
# program hands to useProgramLanguage (texts/ProgramLanguage.h). The target <name>_lupdate brings the .ts files in
# step with the texts of the source folders; the test translations_<name> checks that they are (no text of the code
# without its translation, no translation of a text no longer in it) and that every translation has its source's
# placeholders.
find_program(QUORBEL_LUPDATE lupdate HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)
find_program(QUORBEL_LRELEASE lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)

# How lupdate reads the code: the plain libraries mark their texts with QUORBEL_TEXT and QUORBEL_COUNTED_TEXT
# (core/UserText.h), which it reads as Qt's own marks; the headers found as the build finds them (from src/, where
# lupdate runs), so that it knows the namespace a class's tr() names its context after; line numbers relative, so
# that a change above a text does not change every reference below it.
set(QUORBEL_LUPDATE_OPTIONS
    -I src -tr-function-alias QT_TRANSLATE_NOOP+=QUORBEL_TEXT,QT_TRANSLATE_N_NOOP+=QUORBEL_COUNTED_TEXT
    -extensions h,cpp -locations relative -no-obsolete -silent)

function(quorbel_add_translations target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;FUNCTION" "SOURCES")
  file(GLOB ts_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/${arg_NAME}_*.ts")
  list(SORT ts_files)
  set(qm_files)
  set(languages)
  foreach(ts IN LISTS ts_files)
    get_filename_component(base "${ts}" NAME_WE)
    string(REGEX REPLACE "^${arg_NAME}_" "" language "${base}")
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/${base}.qm")
    add_custom_command(OUTPUT "${qm}" COMMAND ${QUORBEL_LRELEASE} -silent "${ts}" -qm "${qm}" DEPENDS "${ts}"
                       COMMENT "Building the ${language} translation of ${arg_NAME}" VERBATIM)
    list(APPEND qm_files "${qm}")
    list(APPEND languages "${language}")
  endforeach()

  set(embedded "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  string(REPLACE ";" "|" qm_list "${qm_files}")
  string(REPLACE ";" "|" language_list "${languages}")
  add_custom_command(
    OUTPUT "${embedded}"
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${embedded} -DFUNCTION=${arg_FUNCTION} -DFILES=${qm_list}
            -DLANGUAGES=${language_list} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTranslations.cmake
    DEPENDS ${qm_files} ${PROJECT_SOURCE_DIR}/cmake/EmbedTranslations.cmake ${PROJECT_SOURCE_DIR}/cmake/ByteArray.cmake
    COMMENT "Building the translations of ${arg_NAME} in"
    VERBATIM)
  add_library(${target} STATIC "${embedded}")
  target_link_libraries(${target} PUBLIC quorbel_texts)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)

  set(folders)
  foreach(folder IN LISTS arg_SOURCES)
    list(APPEND folders "${PROJECT_SOURCE_DIR}/${folder}")
  endforeach()
  add_custom_target(${arg_NAME}_lupdate
    COMMAND ${QUORBEL_LUPDATE} ${QUORBEL_LUPDATE_OPTIONS} ${folders} -ts ${ts_files}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Bringing translations/${arg_NAME}_*.ts in step with the texts of ${arg_SOURCES}"
    VERBATIM)
  # For the test of the translation files (tests/translations): the name, then its folders, parted by "|".
  string(REPLACE ";" "|" folder_list "${arg_SOURCES}")
  set_property(GLOBAL APPEND PROPERTY QUORBEL_TRANSLATIONS "${arg_NAME}|${folder_list}")
endfunction()

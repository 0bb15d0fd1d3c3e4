# Every library's headers are included as "<folder>/<file>.h", through an include folder of the library's own in the
# build tree that holds nothing but a link to the library's source folder. A target so sees the headers of the
# libraries it links, and of what those pass on, and no others: an include that the links do not declare fails to
# build. (Were the include folder src/, every target would see every library's headers.)
#
# quorbel_library_headers(<target> <folder>) links <folder> (as written in the includes, e.g. "forms" or
# "quiz/logic") to the current source folder and hands the include folder on to everything that links <target>.
function(quorbel_library_headers target folder)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  set(link "${root}/${folder}")
  # A link an earlier layout left, at the folder or on the way to it, goes (only the link: file(REMOVE) unlinks it).
  string(REPLACE "/" ";" parts "${folder}")
  set(path "${root}")
  foreach(part IN LISTS parts)
    string(APPEND path "/${part}")
    if(IS_SYMLINK "${path}")
      file(READ_SYMLINK "${path}" linked)
      if(NOT path STREQUAL link OR NOT linked STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        file(REMOVE "${path}")
      endif()
    endif()
  endforeach()
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

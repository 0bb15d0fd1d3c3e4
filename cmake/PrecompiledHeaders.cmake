# Precompiled headers for the targets that include Qt Widgets, QtTest or GoogleTest: those headers take one to two
# seconds to parse in every file that includes them, while most files of ours take less than that themselves.
#
# quorbel_precompile_headers() is called once, after every target is defined, so that a new library or test gets
# its precompiled header without a line of its own. Targets of one folder that are compiled alike (the same kind,
# the same libraries linked, the same definitions and options) share one precompiled header, made by the first of
# them: a folder of one-file test programs parses Qt and QtTest once, not once a program. A precompiled header made
# with other flags than a file's is refused (-Winvalid-pch) or, with clang, an error; hence only targets compiled
# alike share one. Plain C++ libraries get none: their files are quick to compile, and they must go on compiling
# without headers they do not include themselves. A file that forgets an include of Qt's or GoogleTest's still
# compiles here; -DQUORBEL_PRECOMPILED_HEADERS=OFF shows it.
option(QUORBEL_PRECOMPILED_HEADERS "Precompile the Qt, QtTest and GoogleTest headers" ON)
# clang makes a precompiled header in about the time it takes to parse its headers once; GCC takes three to four
# times that and writes some 200 MB, which pays only where many files share it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUORBEL_PCH_MIN_FILES 8 CACHE STRING "The fewest files that share a precompiled header")
else()
  set(QUORBEL_PCH_MIN_FILES 2 CACHE STRING "The fewest files that share a precompiled header")
endif()

set(QUORBEL_PCH_STANDARD
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <memory> <optional> <string> <string_view>
    <thread> <vector>)
set(QUORBEL_PCH_WIDGETS
    <QAction> <QApplication> <QColor> <QEvent> <QFontMetrics> <QImage> <QKeyEvent> <QMenuBar> <QObject>
    <QPainter> <QPointer> <QString> <QStringList> <QTimer> <QWidget>)
set(QUORBEL_PCH_QTEST <QSignalSpy> <QTest>)
set(QUORBEL_PCH_GTEST <gtest/gtest.h>)

include(${CMAKE_CURRENT_LIST_DIR}/TargetsBelow.cmake)

# The targets whose compile requirements reach target: what it links, and what those pass on, transitively.
# Link-only entries and other generator expressions carry no headers of interest and are left out.
function(quorbel_compile_dependencies target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(type ${current} TYPE)
    if(current STREQUAL target AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
    else()
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      if(link MATCHES "^\\$<|^::@" OR NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(quorbel_compiled_source_count target out)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(quorbel_precompile_headers)
  if(NOT QUORBEL_PRECOMPILED_HEADERS)
    return()
  endif()
  quorbel_targets_below("${PROJECT_SOURCE_DIR}" targets)
  set(groups)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    quorbel_compile_dependencies(${target} dependencies)
    set(headers)
    if(Qt6::Widgets IN_LIST dependencies)
      list(APPEND headers ${QUORBEL_PCH_WIDGETS})
    endif()
    if(Qt6::Test IN_LIST dependencies)
      list(APPEND headers ${QUORBEL_PCH_QTEST})
    endif()
    if(GTest::gtest IN_LIST dependencies OR GTest::gtest_main IN_LIST dependencies)
      list(APPEND headers ${QUORBEL_PCH_GTEST})
    endif()
    if(NOT headers)
      continue()
    endif()

    # Targets compiled alike: same folder, kind, links, definitions, options and code model.
    set(key)
    foreach(property SOURCE_DIR TYPE LINK_LIBRARIES COMPILE_DEFINITIONS COMPILE_OPTIONS POSITION_INDEPENDENT_CODE
                     CXX_VISIBILITY_PRESET AUTOMOC)
      get_target_property(value ${target} ${property})
      if(property STREQUAL "LINK_LIBRARIES")
        list(SORT value)
      endif()
      string(APPEND key "${value}|")
    endforeach()
    string(MD5 group "${key}")
    if(NOT group IN_LIST groups)
      list(APPEND groups ${group})
      set(group_${group}_headers ${headers})
    endif()
    list(APPEND group_${group}_targets ${target})
  endforeach()

  foreach(group IN LISTS groups)
    set(members ${group_${group}_targets})
    set(files 0)
    foreach(member IN LISTS members)
      quorbel_compiled_source_count(${member} count)
      math(EXPR files "${files} + ${count}")
    endforeach()
    # One file alone gains nothing: the headers would be parsed once either way.
    if(files LESS QUORBEL_PCH_MIN_FILES)
      continue()
    endif()
    list(POP_FRONT members owner)
    target_precompile_headers(${owner} PRIVATE ${QUORBEL_PCH_STANDARD} ${group_${group}_headers})
    foreach(member IN LISTS members)
      target_precompile_headers(${member} REUSE_FROM ${owner})
    endforeach()
  endforeach()
endfunction()

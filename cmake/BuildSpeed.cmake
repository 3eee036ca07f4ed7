# What keeps a fresh build short on a small machine (CI builds the sanitizer build from scratch on
# two processors): a faster linker, and the standard headers precompiled once per target instead
# of parsed again by every file.

# lld links a test program (some 400 MB of code and debugging information) in about half the
# processor time of the default linker. Where it is not installed, the default one links.
include(CheckLinkerFlag)
option(ORLENTA_LLD "Link with lld where it is installed" ON)
if(ORLENTA_LLD)
  check_linker_flag(CXX "-fuse-ld=lld" ORLENTA_LLD_LINKS)
  if(ORLENTA_LLD_LINKS)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Every file of the program reads some forty thousand lines of standard headers before its own
# code, which took more than a second of its compilation in the sanitizer build. A target with
# more than a few files reads them once, from a precompiled header (GCC only: clang checks the
# macros of a target's files against its header more strictly). They are on by default in the
# unoptimised build only: optimising, GCC 12 reports its false array-bounds warnings on the
# standard library's inlined string code once that code comes from a precompiled header. Through
# ccache they stay off by default: ccache does not cache a file compiled with a precompiled header
# ("could not use precompiled header"), and a warm cache spares more than the headers do.
set(orlenta_pch_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(orlenta_pch_default ON)
endif()
option(ORLENTA_PCH "Precompile the standard headers of each target (GCC)" ${orlenta_pch_default})
# Most of a sanitizer build's time goes to the code each file generates again for the inline
# functions of the headers it shares with the others (strings, containers, the test framework).
# A unity build compiles a group of files as one, and so that code once a group; it is on where the
# precompiled headers are, for the same reasons. The groups are made so that no file's own names
# (an unnamed namespace, a static function, a macro) meet another file of its group
# (cmake/unity_groups.py).
option(ORLENTA_UNITY "Compile each target's files in groups (unity build)" ${orlenta_pch_default})
set(ORLENTA_UNITY_GROUP_SIZE 8)
# A test (a class of the test framework's) derives from a fixture in an unnamed namespace: GCC
# warns of that when the fixture's file is included by another, as the unity sources do.
if(ORLENTA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# Those that three files in four include, directly or through the project's headers.
set(ORLENTA_PCH_STANDARD
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <functional> <limits> <memory> <mutex> <optional> <span> <sstream> <string> <string_view>
    <tuple> <unordered_map> <utility> <vector>)
# The test framework, which every test file includes.
set(ORLENTA_PCH_TEST <gtest/gtest.h>)

# A target with fewer files than this compiles faster without a header of its own.
set(ORLENTA_PCH_MIN_SOURCES 8)

function(orlenta_cxx_source_count target out_var)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(${out_var} ${count} PARENT_SCOPE)
endfunction()

# The precompiled headers of one target: the test programs built on the test support library
# take its header, as they share its flags; every other target with enough files gets its own
# (standard headers only: Qt's would bring its keyword macros into files that never include Qt).
function(orlenta_precompile_headers target)
  get_target_property(existing ${target} PRECOMPILE_HEADERS)
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(existing OR reused)
    return()
  endif()
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(target MATCHES "^test_" AND "orlenta_testsupport" IN_LIST libraries)
    target_precompile_headers(${target} REUSE_FROM orlenta_testsupport)
    return()
  endif()
  orlenta_cxx_source_count(${target} count)
  if(count LESS ORLENTA_PCH_MIN_SOURCES AND NOT target STREQUAL "orlenta_testsupport")
    return()
  endif()
  set(headers ${ORLENTA_PCH_STANDARD})
  if(target STREQUAL "orlenta_testsupport")
    list(APPEND headers ${ORLENTA_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Every target of a folder and the folders below it that compiles files of the project (no
# imported or custom target).
function(orlenta_targets_below dir out_var)
  get_property(all DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(targets "")
  foreach(target ${all})
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported AND type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      list(APPEND targets ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    orlenta_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

# Groups one target's C++ files for the unity build (files with options of their own compile
# alone, as CMake keeps them out of unity sources anyway).
function(orlenta_unity_groups target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    get_source_file_property(alone ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(alone)
      continue()
    endif()
    list(APPEND files ${source})
  endforeach()
  list(LENGTH files count)
  if(count LESS 2)
    return()
  endif()
  set(list_file ${CMAKE_BINARY_DIR}/unity-groups/${target}.txt)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/unity-groups)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/unity_groups.py ${ORLENTA_UNITY_GROUP_SIZE}
                          ${list_file} ${files} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(WARNING "No unity groups for ${target}: its files compile one by one")
    return()
  endif()
  file(STRINGS ${list_file} entries)
  foreach(entry ${entries})
    list(GET entry 0 group)
    list(GET entry 1 file)
    if(NOT group STREQUAL "-")
      set_property(SOURCE ${file} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${target}_${group})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Applied once every target is defined (at the end of the top CMakeLists.txt), so that a target
# added later gets its headers without a line of its own.
function(orlenta_speed_up_targets)
  orlenta_targets_below(${PROJECT_SOURCE_DIR} targets)
  if(ORLENTA_UNITY)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    foreach(target ${targets})
      orlenta_unity_groups(${target})
    endforeach()
  endif()
  if(NOT ORLENTA_PCH)
    return()
  endif()
  # The test support library first: the test programs reuse its header.
  if(TARGET orlenta_testsupport)
    orlenta_precompile_headers(orlenta_testsupport)
  endif()
  foreach(target ${targets})
    orlenta_precompile_headers(${target})
  endforeach()
endfunction()

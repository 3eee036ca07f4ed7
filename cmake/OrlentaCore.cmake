# The data core: the file store and every data-file format, the configuration file's bytes, the
# retrieval engine, the thermodynamic routines, the exports with their job queue and the level-1
# to level-2 file transformation, on the base below it (sample times, the text table, the text
# formats, the settings objects, the notices). It links the platform layer alone.
file(GLOB ORLENTA_CORE_SOURCES CONFIGURE_DEPENDS src/base/*.cpp src/files/*.cpp src/retrieval/*.cpp
     src/export/*.cpp src/level2/*.cpp)
# The windows of those subsystems (the file-joining and file-list dialogs, the retrieval editor,
# the transformation window) and the level-2 thread live in sub-folders of their own, which the
# globs above leave to the application.

add_library(orlenta_core STATIC ${ORLENTA_CORE_SOURCES})
target_include_directories(orlenta_core PUBLIC src)
target_link_libraries(orlenta_core PUBLIC orlenta_platform)

# A layer's include check: a farm of the headers the layer may see (paths below src) made anew in
# the build tree, and a build step, a dependency of the layer's library, that preprocesses the
# layer's checked sources with the farm alone (CheckLayerIncludes.cmake) and fails with the
# message and the include it names. Further arguments: more files the step depends on.
file(GLOB_RECURSE ORLENTA_ALL_HEADERS CONFIGURE_DEPENDS src/*.h)
function(orlenta_layer_include_check layer library headers sources message comment)
  set(farm ${CMAKE_BINARY_DIR}/${layer}-include)
  file(REMOVE_RECURSE ${farm})
  foreach(header ${headers})
    get_filename_component(folder ${farm}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${farm}/${header} SYMBOLIC)
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/${layer}-include.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFARM=${farm} "-DINCLUDES=${NETCDF_INCLUDE_DIRS}"
            "-DSOURCES=${sources}" "-DMESSAGE=${message}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${sources} ${ORLENTA_ALL_HEADERS} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake ${ARGN}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(check_${layer}_includes DEPENDS ${stamp})
  add_dependencies(${library} check_${layer}_includes)
endfunction()

# The build check: every core source is preprocessed with an include path that holds the platform
# layer, the base and the core's own headers alone, so a core file that includes a window (or any
# header of the application) fails the build with the include it names.
set(ORLENTA_CORE_FARM_HEADERS "")  # also the layers above see these
file(GLOB ORLENTA_CORE_VISIBLE_HEADERS RELATIVE ${PROJECT_SOURCE_DIR}/src src/platform/*.h src/base/*.h
     src/files/*.h src/retrieval/*.h src/export/*.h src/level2/*.h)
foreach(header ${ORLENTA_CORE_VISIBLE_HEADERS})
  # A header of a file that stays with the application is not the core's.
  string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
  if(EXISTS ${PROJECT_SOURCE_DIR}/src/${source} AND NOT header MATCHES "^(platform|base)/")
    list(FIND ORLENTA_CORE_SOURCES ${PROJECT_SOURCE_DIR}/src/${source} index)
    if(index EQUAL -1)
      continue()
    endif()
  endif()
  list(APPEND ORLENTA_CORE_FARM_HEADERS ${header})
endforeach()
orlenta_layer_include_check(
  core orlenta_core "${ORLENTA_CORE_FARM_HEADERS}" "${ORLENTA_CORE_SOURCES}"
  "A data core source includes a header outside the core (a window, the main window, the radiometer object or another part of the application)"
  "Checking that the data core includes nothing of the application")

# The second half of the check: every object of the core, linked whole with the platform layer
# alone, leaves nothing unresolved (a core file that calls into the application fails here).
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/core-link-check.cpp CONTENT "int main() { return 0; }\n")
add_executable(orlenta_core_link_check ${CMAKE_BINARY_DIR}/core-link-check.cpp)
target_link_libraries(orlenta_core_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,orlenta_core>" orlenta_platform)

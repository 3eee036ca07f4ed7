# The instrument: the radiometer object and its serial protocol, the port scan and the connection,
# the data-package, utility, positioning and slave threads, the TCP client, the relay server and
# the file transfer, the level-2 cycle, and the product side of the live objects (src/products).
# It is to link the data core and the platform layer alone; what it shows or asks goes through
# link/InstrumentEvents.h, which the application implements. Its windows live in windows/
# sub-folders, which are the application's.
file(GLOB ORLENTA_INSTRUMENT_SOURCES CONFIGURE_DEPENDS src/link/*.cpp src/acquisition/*.cpp src/tcp/*.cpp
     src/level2/online/*.cpp src/products/*/*.cpp)
add_library(orlenta_instrument STATIC ${ORLENTA_INSTRUMENT_SOURCES})
target_include_directories(orlenta_instrument PUBLIC src)
target_link_libraries(orlenta_instrument PUBLIC orlenta_core orlenta_platform)

# The build check: every instrument source is preprocessed with an include path that holds
# the core's headers (as its own check chooses them) and the instrument's. A header of the
# instrument's folders that declares a window is the application's, wherever it lies; a source
# that includes an instrument header which includes something above fails too.
file(GLOB instrument_headers RELATIVE ${PROJECT_SOURCE_DIR}/src src/link/*.h src/acquisition/*.h src/tcp/*.h
     src/level2/online/*.h src/products/*/*.h)
set(ORLENTA_INSTRUMENT_VISIBLE_HEADERS ${ORLENTA_CORE_FARM_HEADERS})
foreach(header ${instrument_headers})
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} window REGEX "public plat::Form([^a-zA-Z_]|$)")
  if(NOT window)
    list(APPEND ORLENTA_INSTRUMENT_VISIBLE_HEADERS ${header})
  endif()
endforeach()
orlenta_layer_include_check(
  instrument orlenta_instrument "${ORLENTA_INSTRUMENT_VISIBLE_HEADERS}" "${ORLENTA_INSTRUMENT_SOURCES}"
  "An instrument source includes a header above the instrument (a window, the main window, a live display or another part of the application)"
  "Checking that the instrument includes nothing of the application")

# The second half of the check: every object of the instrument, linked whole with the core and the
# platform layer alone, leaves nothing unresolved (an instrument file that calls into the
# application fails here).
add_executable(orlenta_instrument_link_check ${CMAKE_BINARY_DIR}/core-link-check.cpp)
target_link_libraries(orlenta_instrument_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,orlenta_instrument>"
                      orlenta_core orlenta_platform)

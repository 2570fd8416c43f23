# Compile time. Each library and test executable is compiled in batches of
# sources (a unity build: one compiler run per batch reads the shared headers
# once), and the heavy headers are precompiled once per target.
#
# A source that cannot share a batch with others sets SKIP_UNITY_BUILD_INCLUSION
# next to the reason, in the build file of its target. Names at namespace scope
# in a library's .cpp file (anonymous namespaces, static functions) must
# therefore be unique within their library; GAME_UNITY_BUILD=OFF compiles every
# file on its own, which also shows a missing include.
#
# Test and benchmark files name their helpers freely (kStep, Recorder, ...):
# each keeps them in `namespace GAME_FILE_LOCAL {`, a namespace of its own in a
# batch and the anonymous namespace when the file compiles alone (see
# game_batch_file_local).

option(GAME_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${GAME_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)

# Debug information: line tables alone by default, which keep file and line in
# backtraces, sanitizer reports and profiles at a fraction of the compile and
# link time of full information; "full" adds variables and types for a
# debugger.
set(GAME_DEBUG_INFO lines CACHE STRING "Debug information of Debug and RelWithDebInfo builds: lines or full")
set_property(CACHE GAME_DEBUG_INFO PROPERTY STRINGS lines full)
if(GAME_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
elseif(NOT GAME_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "GAME_DEBUG_INFO is '${GAME_DEBUG_INFO}'; it takes lines or full")
endif()

# Debug sections are compressed, in objects and programs alike: each test
# program links the whole game, and uncompressed its line tables and names
# take two thirds of its size, enough to fill a small disk across the normal,
# sanitizer and fuzz builds. Debuggers, sanitizers and profilers read them as
# they are.
add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)

# The libraries are thin archives: they name their objects instead of
# holding a second copy of them, which the sanitizer build's libraries made
# more than a gigabyte.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# lld links the large test programs several times faster than the default
# linker.
find_program(GAME_LLD ld.lld)
if(GAME_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The standard headers most sources use, and fmt, which every layer may use.
set(GAME_PRECOMPILED_COMMON
  <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h>)

# Precompiles the common headers and the given ones for a target. Give a
# target only headers its own sources may include: the JSON library is for
# the platform layer, GoogleTest for the tests.
function(game_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${GAME_PRECOMPILED_COMMON} ${ARGN})
endfunction()

# Compiles the given sources of the current folder's targets on their own,
# outside the batches. Say why beside each call.
function(game_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Lets a target's sources keep their own names in `namespace GAME_FILE_LOCAL {`
# and compiles them in batches: each file of a batch gets a namespace of its
# own, named after its path, and a file compiled alone gets the anonymous
# namespace. A file that still opens an anonymous namespace at file scope
# would share it with its batch, so it compiles alone, with a warning.
function(game_batch_file_local target)
  target_compile_definitions(${target} PRIVATE GAME_FILE_LOCAL=)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_UNIQUE_ID GAME_FILE_LOCAL)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_source_file_property(alone "${source}" SKIP_UNITY_BUILD_INCLUSION)
    if(NOT alone)
      file(STRINGS "${source}" anonymous REGEX "^namespace {$" LIMIT_COUNT 1)
      if(anonymous)
        message(WARNING "${source} opens an anonymous namespace, so it compiles alone; "
          "its own names belong in `namespace GAME_FILE_LOCAL {`")
        game_compile_alone("${source}")
      endif()
    endif()
  endforeach()
endfunction()

# Parallel jobs by memory as well as by cores. An instrumented compile of one
# batch takes up to 1.7 GB and an instrumented test program's link about
# 4 GB; on a machine of 24 GB and 8 cores, ninja's default of ten jobs with
# a few links among them runs out of memory and the build slows to a crawl.
# Links get a pool of their own and the compiles share what is left.
cmake_host_system_information(RESULT GAME_HOST_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT GAME_HOST_CORES QUERY NUMBER_OF_LOGICAL_CORES)
if(GAME_SANITIZE)
  set(game_compile_mb 1800)
  set(game_link_mb 4500)
else()
  set(game_compile_mb 1200)
  set(game_link_mb 2500)
endif()
math(EXPR GAME_LINK_JOBS "2 * ${GAME_HOST_MEMORY_MB} / (5 * ${game_link_mb})")
if(GAME_LINK_JOBS LESS 1)
  set(GAME_LINK_JOBS 1)
endif()
math(EXPR GAME_COMPILE_JOBS "(${GAME_HOST_MEMORY_MB} - ${GAME_LINK_JOBS} * ${game_link_mb}) / ${game_compile_mb}")
math(EXPR game_core_jobs "${GAME_HOST_CORES} + 2")
if(GAME_COMPILE_JOBS GREATER game_core_jobs)
  set(GAME_COMPILE_JOBS ${game_core_jobs})
elseif(GAME_COMPILE_JOBS LESS 1)
  set(GAME_COMPILE_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS game_compile=${GAME_COMPILE_JOBS} game_link=${GAME_LINK_JOBS})
set(CMAKE_JOB_POOL_COMPILE game_compile)
set(CMAKE_JOB_POOL_LINK game_link)
set(CMAKE_JOB_POOL_PRECOMPILE_HEADER game_compile)
message(STATUS "Parallel jobs: ${GAME_COMPILE_JOBS} compiles, ${GAME_LINK_JOBS} links (${GAME_HOST_MEMORY_MB} MB, ${GAME_HOST_CORES} cores)")

# Compile time. Each library and test executable is compiled in batches of
# sources (a unity build: one compiler run per batch reads the shared headers
# once), and the heavy headers are precompiled once per target.
#
# A source that cannot share a batch with others sets SKIP_UNITY_BUILD_INCLUSION
# next to the reason, in the build file of its target. Names at namespace scope
# in a .cpp file (anonymous namespaces, static functions) must therefore be
# unique within their library; GAME_UNITY_BUILD=OFF compiles every file on its
# own, which also shows a missing include.

option(GAME_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${GAME_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)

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

#!/usr/bin/env bash
# Configures and builds the game. Usage: scripts/build.sh [--sanitize] [target...]
# The normal build lives in build/, the sanitizer build in build-asan/.
# Debug information is line tables alone; for a debugger that shows variables,
# configure with full information: cmake -B build -DGAME_DEBUG_INFO=full
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
# The normal build compiles by counts of a training run made just before it
# (see cmake/ProfileGuided.cmake); GAME_PROFILE=OFF in the environment builds
# without them.
profile=${GAME_PROFILE:-USE}
cmake_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=OFF -DGAME_PROFILE="$profile")
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build_dir=build-asan
  # The sanitizer build runs the tests only: no benchmarks, and the least
  # optimisation (see GAME_SANITIZE in CMakeLists.txt). It is clang's, which
  # compiles it faster than g++ does and has libFuzzer: the fuzz targets
  # (GAME_FUZZ) link the same instrumented layer libraries as the tests.
  profile=OFF
  cmake_flags=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF
    -DCMAKE_CXX_COMPILER=clang++-14 -DGAME_FUZZ=ON)
fi

bash scripts/install-deps.sh
# The compiler cache serves every clone on this machine alike: paths are
# hashed relative to the clone, whatever folder it is in.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
# Precompiled headers are cached too; the build defines no time macros.
export CCACHE_SLOPPINESS=pch_defines,time_macros
if [ "$profile" = USE ]; then
  bash scripts/train-profile "$build_dir"
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja "${cmake_flags[@]}" >/dev/null
elif ! grep -qx "GAME_PROFILE:STRING=$profile" "$build_dir/CMakeCache.txt"; then
  cmake "$build_dir" -DGAME_PROFILE="$profile" >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build "$build_dir" --target "$@"
else
  cmake --build "$build_dir"
fi

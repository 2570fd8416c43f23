#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: scripts/test.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
# The sanitizer's build loads screens more slowly beside the unthrottled
# ticks: the end-to-end scripts wait longer for them.
wait_scale=1
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-asan
  wait_scale=4
fi
# No source or test includes from a layer above its own (before the build, so
# such an include fails at once).
python3 scripts/check-layers
bash scripts/build.sh "$@"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The run's wall and CPU time go to the build folder for scripts/build-cost.
TIMEFORMAT='wall %R user %U sys %S'
{ time ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" 2>&3; } 3>&2 2>"$build_dir/ctest-time.txt"

# The shipped content loads without a warning.
"$build_dir/bin/content-check" data

# The game itself, headless, as a player would start it.
smoke_dir=$(mktemp -d)
trap 'rm -rf "$smoke_dir"' EXIT
"$build_dir/bin/game" --headless --fast --data-dir "$smoke_dir" --seconds 5

# A battle is a function of its seed and input: replays write the same state
# hash step by step, and a battle that reads the clock, or draws while its
# opening waits, is caught.
bash scripts/replay-check.sh "$build_dir"
bash scripts/replay-check.sh --clock-fault "$build_dir"
bash scripts/replay-check.sh --opening-fault "$build_dir"

# The game as a player walks it: every end-to-end script, the road repeated
# byte for byte, and screens that draw from the battle's generator caught.
E2E_WAIT_SCALE=$wait_scale bash scripts/e2e-check.sh "$build_dir"
E2E_WAIT_SCALE=$wait_scale bash scripts/e2e-check.sh --screen-fault "$build_dir"

#!/usr/bin/env bash
# Sets up, builds and runs the game. Every argument goes to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
if ! bash scripts/build.sh game >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
exec build/bin/game --data-dir "${GAME_DATA_DIR:-$PWD/build/userdata}" "$@"

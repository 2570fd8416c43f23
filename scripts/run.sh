#!/usr/bin/env bash
# Sets up, builds and runs the game. Every argument goes to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh game >/dev/null
exec build/bin/game --data-dir "${GAME_DATA_DIR:-$PWD/build/userdata}" "$@"

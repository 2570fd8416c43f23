#!/usr/bin/env bash
# The end-to-end check: the game played headless as a player plays it.
#   1. every script of tests/e2e/ from a fresh data folder (or, with a
#      NAME.account beside it, from the account it names): each must exit 0
#      (a wait that runs out or a check that fails names its line and ends
#      the run with 1);
#   2. the road twice on two fresh folders of one install, with one seed and
#      clock.startUtc: the account files must be byte-identical and the
#      battles' state hashes the same, step by step;
#   3. a third run on the first road's folder: the hub it opens on shows the
#      numbers the first road's hub showed last;
#   4. the road's output and log never hold the install's device id or a
#      credential of its folder; lines at error level are listed.
#
# Usage: scripts/e2e-check.sh [--screen-fault] [build-dir]
#   --screen-fault  has the screens draw from the battle's generator on
#                   purpose (developer builds): passes only when step 2
#                   catches it.
set -euo pipefail
cd "$(dirname "$0")/.."

screen_fault=0
if [ "${1:-}" = "--screen-fault" ]; then
  screen_fault=1
  shift
fi
build_dir=${1:-build}
game="$PWD/$build_dir/bin/game"
[ -x "$game" ] || { echo "e2e check: there is no game at $game (build it first)" >&2; exit 2; }
seed=20261228
clock=2026-06-01T09:00:00Z
# One install: the folders of the repeated roads share its device id.
device_id=e2e0c0ffee0c0ffee0c0ffee0c0ffee0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play NAME FOLDER [OPTIONS...]: one headless run in FOLDER, from inside
# $work/NAME (where a script's screenshots land); its output goes to
# $work/NAME.out and its standard error to $work/NAME.err.
play() {
  local name=$1 folder=$2
  shift 2
  mkdir -p "$work/$name" "$folder"
  if ! (cd "$work/$name" && GAME_TEST_SCREENS_DRAW_BATTLE_RANDOM=$screen_fault "$game" --headless --fast \
        --seed "$seed" --set "clock.startUtc=$clock" --data-dir "$folder" "$@" \
        >"$work/$name.out" 2>"$work/$name.err"); then
    echo "e2e check: run '$name' failed:" >&2
    tail -n 15 "$work/$name.out" >&2
    return 1
  fi
}

# A new install's folder that already knows its device id.
install() {
  mkdir -p "$1"
  echo "$device_id" >"$1/device_id"
}

# The hub's numbers as each visit printed them.
hub_lines() { grep '^Hub: ' "$1" || true; }

# The folder a script starts from: a fresh one, or, for a script with a
# NAME.account file beside it that reads "challenge", a copy of the account
# scripts/challenge-account.sh makes (made once per check).
start_folder() {
  local name=$1 folder=$2 account=tests/e2e/$1.account
  [ -f "$account" ] || return 0
  case $(tr -d '[:space:]' <"$account") in
    challenge)
      if [ ! -d "$work/challenge.account" ]; then
        scripts/challenge-account.sh "$work/challenge.account" "$build_dir" >"$work/challenge.account.out" ||
          { echo "e2e check: the challenge account could not be made" >&2; return 1; }
      fi
      cp -r "$work/challenge.account" "$folder"
      ;;
    *)
      echo "e2e check: $account names no account this check knows (challenge)" >&2
      return 1
      ;;
  esac
}

if [ "$screen_fault" = 0 ]; then
  failed=0
  for script in tests/e2e/*.jsonl; do
    name=$(basename "$script" .jsonl)
    if start_folder "$name" "$work/$name.data"; then
      play "$name" "$work/$name.data" --script "$PWD/$script" || failed=1
    else
      failed=1
    fi
  done
  [ "$failed" = 0 ] || exit 1
fi

install "$work/first.data"
install "$work/second.data"
play first "$work/first.data" --script "$PWD/tests/e2e/road.jsonl" --state-hash "$work/first.hash"
play second "$work/second.data" --script "$PWD/tests/e2e/road.jsonl" --state-hash "$work/second.hash"

differences=0
if ! cmp -s "$work/first.data/data/playerInfo2.data" "$work/second.data/data/playerInfo2.data"; then
  echo "e2e check: the two roads saved different accounts" >&2
  differences=$((differences + 1))
fi
set +e
scripts/state-hash-diff "$work/first.hash" "$work/second.hash"
status=$?
set -e
case $status in
  0) ;;
  1) differences=$((differences + 1)) ;;
  *) exit 2 ;;
esac
if [ "$screen_fault" = 1 ]; then
  if [ "$differences" -eq 0 ]; then
    echo "e2e check: FAILED: screens drew from the battle's generator and the roads stayed alike" \
         "(is this a build without developer tools?)" >&2
    exit 1
  fi
  echo "e2e check: screens that draw from the battle's generator are caught"
  exit 0
fi
[ "$differences" -eq 0 ] || { echo "e2e check: FAILED: one seed, clock and script played two runs" >&2; exit 1; }

# The saved account opens on the hub the road left.
play again "$work/first.data" --script "$PWD/tests/e2e/hub.jsonl"
left=$(hub_lines "$work/first.out" | tail -n 1)
found=$(hub_lines "$work/again.out" | head -n 1)
if [ -z "$left" ] || [ "$left" != "$found" ]; then
  echo "e2e check: FAILED: the road left the hub at '$left', the next start found '$found'" >&2
  exit 1
fi

# Nothing secret and nothing at error level on the road: neither the
# install's device id nor any credential the road's folder keeps.
secrets=("$device_id")
while IFS= read -r secret; do
  [ -n "$secret" ] && secrets+=("$secret")
done < <(python3 -c 'import json, sys
for value in json.load(open(sys.argv[1])).values():
    if isinstance(value, str) and len(value) >= 8: print(value)' "$work/first.data/credentials.json" 2>/dev/null || true)
for file in "$work/first.out" "$work/first.err" "$work/first.data/game.log"; do
  for secret in "${secrets[@]}"; do
    if grep -qF -- "$secret" "$file"; then
      echo "e2e check: FAILED: $file holds the install's device id or a credential" >&2
      exit 1
    fi
  done
done
if grep -n '^\[error\]' "$work/first.err" >&2; then
  echo "e2e check: note: the road logged the lines at error level above" >&2
fi
echo "e2e check: $(ls tests/e2e/*.jsonl | wc -l) scripts played; the road repeats byte for byte" \
     "($(wc -l <"$work/first.hash") battle steps) and its hub is found again: $found"

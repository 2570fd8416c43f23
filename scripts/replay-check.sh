#!/usr/bin/env bash
# The replay check: a battle is a function of the binary, the content, the
# account, the seed and the input. Node 1 is played on a new account twice
# with one seed and one input script, and a third time replaying the input
# the second run recorded; all three must write the same state hash, step by
# step. A difference names the first step and entity that differ.
#
# Usage: scripts/replay-check.sh [--clock-fault] [build-dir]
#   --clock-fault  has every run's battle read the clock on purpose (developer
#                  builds): passes only when the check catches it.
set -euo pipefail
cd "$(dirname "$0")/.."

clock_fault=0
if [ "${1:-}" = "--clock-fault" ]; then
  clock_fault=1
  shift
fi
build_dir=${1:-build}
game="$build_dir/bin/game"
script=tests/fixtures/replay/node-1-walk-and-fight.jsonl
seed=20261228
# Long enough for the script's moves and the first monsters' fight; a clock
# read shows within the first seconds.
seconds=20
[ "$clock_fault" = 1 ] && seconds=5
[ -x "$game" ] || { echo "replay check: there is no game at $game (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

usage=$("$game" --help)
supports() { grep -q -- "$1" <<<"$usage"; }
seed_options=()
supports --seed && seed_options=(--seed "$seed")

# One headless run on a new account; its state hash goes to $work/$1.hash.
play() {
  local name=$1
  shift
  if ! GAME_TEST_CLOCK_IN_BATTLE=$clock_fault "$game" --headless --fast --seconds "$seconds" \
      --data-dir "$work/$name.account" --state-hash "$work/$name.hash" "$@" \
      >"$work/$name.out" 2>"$work/$name.log"; then
    echo "replay check: run '$name' failed; its log:" >&2
    tail -n 20 "$work/$name.log" >&2
    exit 2
  fi
}

# Node 1 is entered straight from the title; the replay's record names it.
play first "${seed_options[@]}" --node 1 --script "$script"
runs=(second)
if supports --record; then
  # The replay plays the second run's record alone: seed and node come from it.
  play second "${seed_options[@]}" --node 1 --script "$script" --record "$work/second.input"
  play replay --script "$work/second.input"
  runs+=(replay)
else
  echo "replay check: this game records no input yet; comparing two runs of the script"
  play second "${seed_options[@]}" --node 1 --script "$script"
fi

steps=$(wc -l <"$work/first.hash")
if [ "$steps" -eq 0 ]; then
  echo "replay check: the runs wrote no state hash (no battle was played)" >&2
  exit 2
fi

differences=0
for run in "${runs[@]}"; do
  set +e
  scripts/state-hash-diff "$work/first.hash" "$work/$run.hash"
  status=$?
  set -e
  case $status in
    0) ;;
    1) differences=$((differences + 1)) ;;
    *) exit 2 ;;
  esac
done

if [ "$clock_fault" = 1 ]; then
  if [ "$differences" -eq 0 ]; then
    echo "replay check: FAILED: battles that read the clock gave the same state hashes" \
         "(is this a build without developer tools?)" >&2
    exit 1
  fi
  echo "replay check: a battle that reads the clock is caught"
  exit 0
fi
if [ "$differences" -gt 0 ]; then
  echo "replay check: FAILED: the same seed and input played different battles" >&2
  exit 1
fi
if [ "${#runs[@]}" -eq 2 ]; then
  echo "replay check: node 1's second run and the replay of its record match the first over $steps steps"
else
  echo "replay check: node 1's second run matches the first over $steps steps"
fi

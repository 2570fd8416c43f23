#!/usr/bin/env bash
# Makes a data folder whose account has the tower and the daily challenge
# unlocked, by playing the game as a player would: the road of
# tests/e2e/road.jsonl first (the new hero plays the first battle's lesson,
# is named "Mina" at the hub and wins node 1 from the world map), then world-map nodes 2 to 8 of map 1 NORMAL in
# order (after the hub's equipment and skills lessons, tests/e2e/accounts/equipment-lesson.jsonl
# and skills-lesson.jsonl), each entered from the title (`--node N`) and won on auto-play, then
# node 8 again until the hero is level 10 (the tower asks for
# level 8 and node 5 cleared, the daily challenge for level 10 and node 8).
# With --arena FROM it makes the arena's account instead: FOLDER starts as a
# copy of FROM, a challenge account this script made, whose hero then wins
# nodes 9 and 10 and node 10 again until level 14 (the arena asks for level
# 14 and node 10 cleared); its hero first buys 20 more inventory slots at
# the equipment popup (tests/e2e/accounts/more-inventory.jsonl: the challenge
# account's inventory fills on the way, and a full inventory refuses every
# node). The win that brings level 12 opens mastery, whose lesson leads from
# the win popup to the mastery screen; that run ends there, and the lesson
# is then taken from the hub (tests/e2e/accounts/mastery-lesson.jsonl).
# The win that opens the arena is played by a script instead
# (tests/e2e/accounts/arena-lesson.jsonl): the hub that shows the arena's
# notice after it shows the arena's lesson too, and only then (the notice
# rules the lesson out for later sessions); the script takes the lesson up to
# its reward and stops at its pointer at the arena, before the season is
# joined; the arena account's line then gives the numbers its hub showed
# before that reward.
# With --raid FROM it makes the raid's account: FOLDER starts as a copy of
# FROM, an arena account this script made, whose hero then wins nodes 1 to 5
# of map 2 (11 to 15) and node 15 again until level 18 (the raid asks for
# level 18 and node 2_5 cleared).
# The challenge account's hero then takes the tower's lesson from the hub
# (tests/e2e/accounts/tower-lesson.jsonl), the raid account's hero the
# raid's (accounts/raid-lesson.jsonl), so that the scripts on these accounts
# find their screens free of the lesson. With --before-lesson COPY, COPY gets
# the folder as it stood just before the run of the account's lesson (the
# arena's: before the win that opens the arena), an account whose lesson is
# still to come.
# With --veteran FROM it makes the veteran account: FOLDER starts as a copy
# of FROM, a raid account this script made, whose hero then redeems the gift
# code of tests/e2e/accounts/veteran.codes at the settings' gift-code popup
# (tests/e2e/accounts/veteran-stock.jsonl): a pet, runes and a relic. No
# battle is fought.
#
# Every run is headless and unthrottled with one seed; the clock of the k-th
# run starts k hours after 2026-05-01T00:00:00Z (the arena's runs: after
# 2026-05-03T00:00:00Z, when the challenge account's at most 40 runs are
# over; the raid's after 2026-05-05T00:00:00Z, after the arena's; the
# veteran's after 2026-05-07T00:00:00Z); the stamina refills between runs as it would for a player coming
# back, a month before the end-to-end check's own clock, so the check's runs
# on the folder come after them. The same build and content always make the
# same account file.
#
# Usage: scripts/challenge-account.sh [--arena FROM | --raid FROM | --veteran FROM] [--before-lesson COPY]
#          FOLDER [build-dir]
#   FOLDER must not exist yet, or be empty. On success the script prints one
#   line, "Challenge account: level L ... in FOLDER" ("Arena account: ...",
#   "Raid account: ...", "Veteran account: ..."),
#   and exits 0; a run that fails (a lost battle, a refused entry) stops it
#   with 1 and its output, as does a run that ends away from the hub.
#   COPY, like FOLDER, must not exist yet or be empty.
#   FOLDER, FROM and COPY are taken from where the script is called; build-dir, from
#   the repository's root unless it is absolute. E2E_WAIT_SCALE multiplies the
#   road's waits as it does the end-to-end check's.
set -euo pipefail

usage() {
  echo "Usage: $0 [--arena FROM | --raid FROM | --veteran FROM] [--before-lesson COPY] FOLDER [build-dir]" >&2
  exit 2
}
from=
made=challenge
if [ "${1:-}" = "--arena" ] || [ "${1:-}" = "--raid" ] || [ "${1:-}" = "--veteran" ]; then
  [ $# -ge 3 ] && [ -n "$2" ] || usage
  made=${1#--}
  from=$(realpath -m -- "$2")
  shift 2
fi
before_lesson=
if [ "${1:-}" = "--before-lesson" ]; then
  [ $# -ge 3 ] && [ -n "$2" ] || usage
  before_lesson=$(realpath -m -- "$2")
  shift 2
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then usage; fi
if [ -n "$from" ] && [ ! -f "$from/data/playerInfo2.data" ]; then
  echo "challenge account: $from holds no account" >&2
  exit 2
fi
folder=$(realpath -m -- "$1")
build_dir=${2:-build}
cd "$(dirname "$0")/.."
case $build_dir in
  /*) game="$build_dir/bin/game" ;;
  *) game="$PWD/$build_dir/bin/game" ;;
esac
[ -x "$game" ] || { echo "challenge account: there is no game at $game (build it first)" >&2; exit 2; }
for target in "$folder" $before_lesson; do
  if [ -e "$target" ] && [ -n "$(ls -A "$target")" ]; then
    echo "challenge account: $target is not empty" >&2
    exit 2
  fi
done
mkdir -p "$folder"
seed=20261228
# A script played on the account before its nodes, when it has one, and the
# gift codes imported for it.
first_script=
lesson_scripts=(accounts/equipment-lesson.jsonl accounts/skills-lesson.jsonl)
# The lessons a later win opens, by the screen the run leaves for.
declare -A later_lessons=(["Screen: Mastery"]=accounts/mastery-lesson.jsonl)
# The lesson of the hub the arena's opening leads to, played with that win.
arena_lesson=accounts/arena-lesson.jsonl
first_codes=
# The hub's lesson the hero takes once its nodes are won; none for the
# arena and the veteran accounts.
last_lesson=
if [ "$made" = arena ]; then
  cp -r "$from/." "$folder"
  account=Arena
  first_clock=2026-05-03T00:00:00Z
  first_script=accounts/more-inventory.jsonl
  first_node=9
  last_node=10
  level_wanted=14
elif [ "$made" = raid ]; then
  cp -r "$from/." "$folder"
  account=Raid
  first_clock=2026-05-05T00:00:00Z
  first_node=11
  last_node=15
  level_wanted=18
  last_lesson=accounts/raid-lesson.jsonl
elif [ "$made" = veteran ]; then
  cp -r "$from/." "$folder"
  account=Veteran
  first_clock=2026-05-07T00:00:00Z
  first_script=accounts/veteran-stock.jsonl
  first_codes=tests/e2e/accounts/veteran.codes
  # No nodes: the stock is all it adds.
  first_node=1
  last_node=0
  level_wanted=0
else
  # One install: its device id is fixed too, as the account file keeps it.
  echo "c4a11e9ec4a11e9ec4a11e9ec4a11e90" >"$folder/device_id"
  account=Challenge
  first_clock=2026-05-01T00:00:00Z
  first_node=1
  last_node=8
  level_wanted=10
  last_lesson=accounts/tower-lesson.jsonl
fi
if [ -n "$before_lesson" ] && [ -z "$last_lesson" ] && [ "$made" != arena ]; then
  echo "challenge account: the $made account takes no lesson to keep a folder before" >&2
  exit 2
fi
# A bound on the replays of the last node: more means the experience the
# nodes give has changed and the account would take too long to make.
most_runs=40

output=$(mktemp)
road=$(mktemp -d)
# The folder as it was before the last run of the arena's last node.
before=$(mktemp -d)
trap 'rm -rf "$output" "$road" "$before"' EXIT
scripts/scale-waits "${E2E_WAIT_SCALE:-1}" tests/e2e "$road" || exit 2

# keep_before_lesson: with --before-lesson, the folder as it is now (the
# account's lesson still to come) into COPY.
keep_before_lesson() {
  [ -n "$before_lesson" ] || return 0
  mkdir -p "$before_lesson"
  cp -r "$folder/." "$before_lesson"
}

# play_run WHAT OPTIONS...: one headless run, the runs-th, on the folder; its
# output in $output. A failure (WHAT names it) stops the script.
play_run() {
  local what=$1
  shift
  local clock
  clock=$(date -u -d "$first_clock + $runs hours" +%Y-%m-%dT%H:%M:%SZ)
  if ! "$game" --headless --fast --seed "$seed" --set "clock.startUtc=$clock" --data-dir "$folder" \
       "$@" >"$output" 2>&1; then
    echo "challenge account: $what at $clock failed:" >&2
    grep -v '^\[' "$output" | tail -n 15 >&2
    exit 1
  fi
  runs=$((runs + 1))
}

# read_hub WHAT: the last hub line of the run just played, in $hub; a run
# (WHAT names it) that ended away from the hub stops the script.
read_hub() {
  hub=$(grep '^Hub: ' "$output" | tail -n 1 || true)
  [ -n "$hub" ] && return
  echo "challenge account: $1 ended away from the hub ($(grep '^Screen: ' "$output" | tail -n 1 || true)):" >&2
  grep -v '^\[' "$output" | tail -n 15 >&2
  exit 1
}

level=0
runs=0
# No automatic bundle offer nor the seasonal sale opens over the screens these
# runs play (the remote switch "auto_notify_bundle", the sale's dates in the
# past); the accounts made from this one keep both.
mkdir -p "$folder"
[ -f "$folder/remote_config.json" ] || echo '{"auto_notify_bundle": false, "shop_black_friday_time": "2000-01-01T00:00:00|2000-01-02T00:00:00"}' \
  >"$folder/remote_config.json"
if [ -n "$first_codes" ]; then
  "$game" --import-gift-codes "$first_codes" --data-dir "$folder" >"$output" 2>&1 ||
    { echo "challenge account: the gift codes of $first_codes could not be imported:" >&2; cat "$output" >&2; exit 1; }
fi
hub=
if [ -n "$first_script" ]; then
  play_run "$first_script" --script "$road/$first_script"
  read_hub "$first_script"
fi
node=$first_node
while [ "$node" -le "$last_node" ] || [ "$level" -lt "$level_wanted" ]; do
  if [ "$runs" -ge "$most_runs" ]; then
    echo "challenge account: the hero is level $level after $runs runs; level $level_wanted is not in reach" >&2
    exit 1
  fi
  entered=$((node <= last_node ? node : last_node))
  # A new account's first visit walks the road (the first battle's lesson,
  # then it names its hero at the hub and plays node 1 from the world map);
  # the others enter directly.
  if [ "$node" -eq 1 ]; then
    play_run "node $entered" --script "$road/road.jsonl"
    # Then the hub's lessons, each taken before a win offers it over the
    # win popup, where the runs below only know the lobby.
    for lesson in "${lesson_scripts[@]}"; do
      play_run "$lesson" --script "$road/$lesson"
    done
  else
    if [ "$made" = arena ] && [ "$entered" -eq "$last_node" ]; then
      find "$before" -mindepth 1 -delete
      cp -r "$folder/." "$before"
    fi
    play_run "node $entered" --node "$entered"
    # The win that opens a lesson's screen offers the lesson over the win
    # popup: the run leaves through it, and the lesson is taken from the hub.
    left_for=$(grep '^Screen: ' "$output" | tail -n 1 || true)
    if ! grep -q '^Hub: ' "$output" && [ -n "${later_lessons[$left_for]:-}" ]; then
      play_run "${later_lessons[$left_for]}" --script "$road/${later_lessons[$left_for]}"
    fi
  fi
  read_hub "the run of node $entered"
  level=$(sed -n 's/^Hub: level \([0-9]*\),.*/\1/p' <<<"$hub")
  [ -n "$level" ] || { echo "challenge account: the hub told no level after node $entered" >&2; exit 1; }
  # The win that brings the level the arena asks for, its last node won,
  # opens the arena: that run is played once more, from the folder as it was
  # before and at the same time, by the arena's lesson.
  if [ "$made" = arena ] && [ "$entered" -eq "$last_node" ] && [ "$level" -ge "$level_wanted" ]; then
    find "$folder" -mindepth 1 -delete
    cp -r "$before/." "$folder"
    keep_before_lesson
    runs=$((runs - 1))
    play_run "$arena_lesson" --script "$road/$arena_lesson"
    read_hub "$arena_lesson"
  fi
  node=$((node + 1))
done
if [ -n "$last_lesson" ]; then
  keep_before_lesson
  play_run "$last_lesson" --script "$road/$last_lesson"
  read_hub "$last_lesson"
fi
# Nor does the war event's daily popup over the runs made from this account
# (the replays' among them): it counts as shown for good.
python3 - "$folder/prefs.json" <<'PY'
import json, os, sys
target = sys.argv[1]
values = json.load(open(target, encoding="utf-8")) if os.path.exists(target) else {}
values["lastTimeShowEventWar"] = 2147483647
with open(target, "w", encoding="utf-8") as out:
    json.dump(values, out)
PY
echo "$account account: ${hub#Hub: } after $runs runs, in $folder"

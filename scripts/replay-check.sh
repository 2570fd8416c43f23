#!/usr/bin/env bash
# The replay check: a battle is a function of the binary, the content, the
# account, the seed and the input. Each mode is played twice with one seed
# and one input script, and a third time replaying the input the second run
# recorded; all three must write the same state hash, step by step:
#   - node 1, entered straight from the title on a new account;
#   - tower floor 1, entered straight from the title, and the daily
#     challenge, walked to from the hub by tests/e2e/daily-challenge.jsonl,
#     each on a copy of the account scripts/challenge-account.sh makes;
#   - the arena duel of tests/e2e/arena-duel.jsonl, entered straight from
#     the title by the challenge account's hero against the opponent's file
#     the script's first line names, from the versus screen to its outcome;
#     and a fourth time with the rune card tapped four seconds later: the
#     opening holds the battle longer, and from the step the battle first
#     moves to its outcome the hashes must be the first run's;
#   - node 1 again, entered straight from the title by a hero wearing a
#     cosmetic wing: the challenge account after the gift codes of
#     tests/fixtures/replay/wear-wing.codes and tests/fixtures/replay/wear-wing.jsonl;
#   - raid room 601, walked to from the hub by tests/e2e/raid-battle.jsonl
#     on the raid account scripts/challenge-account.sh makes from the
#     challenge account (its entry and party search on the local cloud).
# A difference names the first step and entity that differ. A record of one
# mode given with another mode's option must be refused, naming both.
#
# Usage: scripts/replay-check.sh [--clock-fault | --opening-fault] [build-dir]
#   --clock-fault    has node 1's battle read the clock on purpose (developer
#                    builds): passes only when the check catches it.
#   --opening-fault  has the battle draw from its generator while its opening
#                    waits (developer builds) and plays only the arena duel:
#                    passes only when the later rune tap catches it.
set -euo pipefail
cd "$(dirname "$0")/.."

clock_fault=0
opening_fault=0
case ${1:-} in
  --clock-fault) clock_fault=1; shift ;;
  --opening-fault) opening_fault=1; shift ;;
esac
build_dir=${1:-build}
case $build_dir in
  /*) game="$build_dir/bin/game" ;;
  *) game="$PWD/$build_dir/bin/game" ;;
esac
script=$PWD/tests/fixtures/replay/node-1-walk-and-fight.jsonl
seed=20261228
# The end-to-end check's clock: the day's free entry of the daily challenge.
clock=2026-06-01T09:00:00Z
# Long enough for the script's moves and the first monsters' fight; a clock
# read shows within the first seconds. The daily challenge's walk from the
# title through the hub takes about ten seconds before its battle.
seconds=20
daily_seconds=40
# The raid's walk from the title through the hub, the cloud link and the
# raid's screen takes about ten seconds, its battle about half a minute.
raid_seconds=60
[ "$clock_fault" = 1 ] && seconds=5
[ -x "$game" ] || { echo "replay check: there is no game at $game (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play NAME SECONDS [OPTIONS...]: one headless run in its own data folder
# ($work/NAME.account, a copy of the challenge account when ACCOUNT=challenge)
# from inside $work/NAME (where a script's screenshots land); its state hash
# goes to $work/NAME.hash. ACCOUNT=winged starts from the worn-wing account
# instead. EXPECT_REFUSAL=1 wants the start refused instead.
play() {
  local name=$1 run_seconds=$2
  shift 2
  mkdir -p "$work/$name"
  [ -n "${ACCOUNT:-}" ] && cp -r "$work/$ACCOUNT.account" "$work/$name.account"
  local status=0
  (cd "$work/$name" && GAME_TEST_CLOCK_IN_BATTLE=$clock_fault GAME_TEST_DRAW_IN_OPENING=$opening_fault \
      "$game" --headless --fast \
      --seconds "$run_seconds" --set "clock.startUtc=$clock" --data-dir "$work/$name.account" \
      --state-hash "$work/$name.hash" "$@" >"$work/$name.out" 2>"$work/$name.log") || status=$?
  if [ "${EXPECT_REFUSAL:-0}" = 1 ]; then
    [ "$status" -ne 0 ] && return 0
    echo "replay check: FAILED: run '$name' was not refused" >&2
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "replay check: run '$name' failed; its output and log:" >&2
    tail -n 10 "$work/$name.out" "$work/$name.log" >&2
    exit 2
  fi
}

# check_mode NAME KIND SECONDS [OPTIONS...]: the mode's first run, its
# second run recorded to $work/NAME.input and the replay of that record
# alone (its seed and entry come from it). The first run's battle must be
# of KIND ("World-map node", "Tower floor", "Daily challenge" or "Raid
# room"); `matched`
# gets its name ("tower floor 1 (898 steps)") when the other two write its
# state hash.
differences=0
matched=()
check_mode() {
  local name=$1 kind=$2 run_seconds=$3
  shift 3
  play "$name.first" "$run_seconds" "$@"
  play "$name.second" "$run_seconds" "$@" --record "$work/$name.input"
  play "$name.replay" "$run_seconds" --script "$work/$name.input"
  local entered
  entered=$(grep -m 1 -E '^(World-map node|Tower floor|Daily challenge|Arena duel|Raid room): ' "$work/$name.first.out" || true)
  if [ "${entered%%:*}" != "$kind" ]; then
    echo "replay check: the $name run entered '${entered:-no battle}', not a $kind" >&2
    exit 2
  fi
  local steps
  steps=$(wc -l <"$work/$name.first.hash")
  if [ "$steps" -eq 0 ]; then
    echo "replay check: the $name runs wrote no state hash (no battle was played)" >&2
    exit 2
  fi
  local run status before=$differences
  for run in second replay; do
    set +e
    scripts/state-hash-diff "$work/$name.first.hash" "$work/$name.$run.hash"
    status=$?
    set -e
    case $status in
      0) ;;
      1) differences=$((differences + 1)) ;;
      *) exit 2 ;;
    esac
  done
  local what
  case $kind in
    "World-map node") what=node ;;
    "Arena duel") what="the arena duel with $(basename "${entered#*: }")" ;;
    *) what=${kind,,} ;;
  esac
  if [ "$kind" = "Arena duel" ]; then
    [ "$differences" -eq "$before" ] && matched+=("$what ($steps steps)")
  else
    [ "$differences" -eq "$before" ] && matched+=("$what ${entered#*: } ($steps steps)")
  fi
  return 0
}

# first_moving_step NAME: the state hash line of run NAME at which its
# battle first moved (its log names it).
first_moving_step() {
  local first
  first=$(sed -n 's/^State hash: the battle steps from line \([0-9][0-9]*\)$/\1/p' "$work/$1.log" | head -n 1)
  if [ -z "$first" ]; then
    echo "replay check: the $1 run's battle never moved" >&2
    exit 2
  fi
  echo "$first"
}

# from_first_move NAME LINES: LINES state hash lines of run NAME from the
# one its battle first moved at, numbered from 1 again.
from_first_move() {
  local first
  first=$(first_moving_step "$1")
  # One reader of the whole file: a pipe closed early by `head` could stop
  # its writer with SIGPIPE, which pipefail turns into a failed check.
  awk -v from="$first" -v count="$2" 'FNR >= from && FNR < from + count { $1 = FNR - from + 1; print }' "$work/$1.hash"
}

# check_late_rune: the arena duel of the first arena run again, the rune
# card tapped late_rune_ticks later (before the card picks itself), which
# holds the battle longer in its opening. `late_rune_differs` becomes 1 when
# its hashes from the battle's first step to the first run's end differ.
late_rune_ticks=200
late_rune_differs=0
check_late_rune() {
  python3 - "$PWD/tests/e2e/arena-duel.jsonl" "$work/arena-late.jsonl" "$late_rune_ticks" <<'LATE' ||
import json, os, sys
source, target, ticks = sys.argv[1], sys.argv[2], int(sys.argv[3])
folder = os.path.dirname(source)
steps, tapped = [], False
for line in open(source, encoding="utf-8"):
    step = json.loads(line)
    if "arena" in step:
        step["arena"] = os.path.normpath(os.path.join(folder, step["arena"]))
    if "SelectArenaRunePopup" in step.get("tap", ""):
        step["after"] += ticks
        tapped = True
    steps.append(json.dumps(step))
open(target, "w", encoding="utf-8").write("\n".join(steps) + "\n")
sys.exit(0 if tapped else 1)
LATE
    { echo "replay check: tests/e2e/arena-duel.jsonl taps no rune card" >&2; exit 2; }
  ACCOUNT=challenge play arena.late "$((daily_seconds + late_rune_ticks / 50 + 1))" --seed "$seed" \
    --script "$work/arena-late.jsonl"
  local first lines
  first=$(first_moving_step arena.first)
  lines=$(($(wc -l <"$work/arena.first.hash") - first + 1))
  from_first_move arena.first "$lines" >"$work/arena.first.moving.hash"
  from_first_move arena.late "$lines" >"$work/arena.late.moving.hash"
  if [ "$(wc -l <"$work/arena.late.moving.hash")" -lt "$lines" ]; then
    echo "replay check: the late rune run ended before the first run's $lines steps of battle" >&2
    exit 2
  fi
  set +e
  scripts/state-hash-diff "$work/arena.first.moving.hash" "$work/arena.late.moving.hash"
  local status=$?
  set -e
  case $status in
    0) ;;
    1) late_rune_differs=1 ;;
    *) exit 2 ;;
  esac
  return 0
}

if [ "$opening_fault" = 1 ]; then
  scripts/challenge-account.sh "$work/challenge.account" "$build_dir" >"$work/challenge.out" ||
    { echo "replay check: the challenge account could not be made" >&2; exit 2; }
  ACCOUNT=challenge play arena.first "$daily_seconds" --seed "$seed" --script "$PWD/tests/e2e/arena-duel.jsonl"
  check_late_rune
  if [ "$late_rune_differs" -eq 0 ]; then
    echo "replay check: FAILED: a battle that draws while its opening waits gave the same state hashes" \
         "after a later rune tap (is this a build without developer tools?)" >&2
    exit 1
  fi
  echo "replay check: a battle that draws while its opening waits is caught"
  exit 0
fi

check_mode node "World-map node" "$seconds" --seed "$seed" --node 1 --script "$script"

if [ "$clock_fault" = 1 ]; then
  if [ "$differences" -eq 0 ]; then
    echo "replay check: FAILED: battles that read the clock gave the same state hashes" \
         "(is this a build without developer tools?)" >&2
    exit 1
  fi
  echo "replay check: a battle that reads the clock is caught"
  exit 0
fi

scripts/challenge-account.sh "$work/challenge.account" "$build_dir" >"$work/challenge.out" ||
  { echo "replay check: the challenge account could not be made" >&2; exit 2; }
ACCOUNT=challenge check_mode tower "Tower floor" "$seconds" --seed "$seed" --floor 1 --script "$script"
ACCOUNT=challenge check_mode daily "Daily challenge" "$daily_seconds" --seed "$seed" \
  --script "$PWD/tests/e2e/daily-challenge.jsonl"
ACCOUNT=challenge check_mode arena "Arena duel" "$daily_seconds" --seed "$seed" \
  --script "$PWD/tests/e2e/arena-duel.jsonl"
check_late_rune
differences=$((differences + late_rune_differs))
# So far all matched: the duel is the last one named.
[ "$differences" -eq 0 ] && matched[${#matched[@]} - 1]+=" also with a later rune tap"

# The worn-wing account: the gift codes' cosmetics, the first of which, a
# wing, the hero puts on from the equipment popup.
cp -r "$work/challenge.account" "$work/winged.account"
"$game" --import-gift-codes "$PWD/tests/fixtures/replay/wear-wing.codes" --data-dir "$work/winged.account" \
  >"$work/winged.codes.out" 2>&1 || { echo "replay check: the gift codes could not be imported" >&2; exit 2; }
wing_script=$PWD/tests/fixtures/replay/wear-wing.jsonl
(cd "$work" && "$game" --headless --fast --set "clock.startUtc=$clock" --data-dir "$work/winged.account" \
  --script "$wing_script" >"$work/winged.out" 2>"$work/winged.log") ||
  { echo "replay check: the hero could not put the wing on:" >&2; tail -n 5 "$work/winged.log" >&2; exit 2; }
python3 - "$work/winged.account/data/playerInfo2.data" <<'WORN' ||
import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
worn = account["MainCharacterCollectDatas"][0]["_characterEquippedEquipmentData"]["equippedEquipmentData"]
sys.exit(0 if worn.get("COSMETIC_WING", -1) >= 0 else 1)
WORN
  { echo "replay check: the worn-wing account wears no wing" >&2; exit 2; }
ACCOUNT=winged check_mode wing "World-map node" "$seconds" --seed "$seed" --node 1 --script "$script"

scripts/challenge-account.sh --arena "$work/challenge.account" "$work/arena.account" "$build_dir" >"$work/arena.out" &&
  scripts/challenge-account.sh --raid "$work/arena.account" "$work/raid.account" "$build_dir" >"$work/raid.out" ||
  { echo "replay check: the raid account could not be made" >&2; exit 2; }
ACCOUNT=raid check_mode raid "Raid room" "$raid_seconds" --seed "$seed" --script "$PWD/tests/e2e/raid-battle.jsonl"

if [ "$differences" -gt 0 ]; then
  echo "replay check: FAILED: the same seed and input played different battles" >&2
  exit 1
fi

# A record replayed with another mode's option is refused before it plays,
# naming the record's mode and the option.
refused() {
  local name=$1 said=$2
  shift 2
  ACCOUNT=challenge EXPECT_REFUSAL=1 play "$name" "$seconds" "$@"
  if ! grep -qF -- "$said" "$work/$name.log"; then
    echo "replay check: FAILED: run '$name' was refused without naming both modes ('$said'):" >&2
    tail -n 5 "$work/$name.log" >&2
    exit 1
  fi
}
refused tower-as-node "the script is a record of tower floor 1, but --node 1 was given" \
  --script "$work/tower.input" --node 1
refused arena-as-node "the script is a record of arena duel with " --script "$work/arena.input" --node 1
daily=$(grep -m 1 '^Daily challenge: ' "$work/daily.first.out")
refused daily-as-floor "the script is a record of daily challenge ${daily#*: }, but --floor 1 was given" \
  --script "$work/daily.input" --floor 1
refused raid-as-node "the script is a record of raid room 601, but --node 1 was given" --script "$work/raid.input" --node 1

echo "replay check: each second run and the replay of its record match the first: ${matched[0]}," \
     "${matched[1]}, ${matched[2]}, ${matched[3]}, with a worn wing, ${matched[4]}, and ${matched[5]}; a record given" \
     "another mode's option is refused"

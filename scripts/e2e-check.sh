#!/usr/bin/env bash
# The end-to-end check: the game played headless as a player plays it.
#   1. every script of tests/e2e/ from a new install past the first
#      battle's lesson (first-battle.jsonl and the road: from a fresh data
#      folder, playing it; with a NAME.account beside it, from the account
#      it names): each must exit 0
#      (a wait that runs out or a check that fails names its line and ends
#      the run with 1);
#   2. the road twice on two fresh folders of one install, with one seed and
#      clock.startUtc: the account files must be byte-identical and the
#      battles' state hashes the same, step by step; and drops.jsonl's battle
#      twice from the challenge account: its account files too;
#   3. a third run on the first road's folder: the hub it opens on shows the
#      numbers the first road's hub showed last; a run on music-off.jsonl's
#      folder finds the music as that script left it (tests/e2e/next-start/);
#   4. the road's output and log never hold the install's device id or a
#      credential of its folder, nor a line at error level;
#   5. a script with a NAME.analytics beside it wrote those events, in that
#      order (others may come between), to its folder's analytics.jsonl; the
#      road in a window wrote the same events as headless, and the daily
#      challenge in a window the same events of its list.
#
# Usage: scripts/e2e-check.sh [--screen-fault] [build-dir]
#   --screen-fault  has the screens draw from the battle's generator on
#                   purpose (developer builds): passes only when step 2
#                   catches it.
# E2E_WAIT_SCALE (a whole number, default 1) multiplies every script's waits
# ("within", see scripts/scale-waits) for a slower build, the sanitizer's.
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

# The scripts played: tests/e2e/, or a copy with its waits scaled.
e2e=$PWD/tests/e2e
wait_scale=${E2E_WAIT_SCALE:-1}
if [ "$wait_scale" != 1 ]; then
  # The copy sits where the scripts do, beside the other test folders (a
  # script names the files it reads by paths relative to itself).
  e2e=$work/tests/e2e
  mkdir -p "$work/tests"
  for sibling in tests/*; do
    [ "$sibling" = tests/e2e ] || ln -s "$PWD/$sibling" "$work/$sibling"
  done
  scripts/scale-waits "$wait_scale" tests/e2e "$e2e" || exit 2
fi

# At most this many runs at once (E2E_JOBS); the runs are independent.
jobs_max=${E2E_JOBS:-4}

# play NAME FOLDER [OPTIONS...]: one headless run in FOLDER, from inside
# $work/NAME (where a script's screenshots land); its output goes to
# $work/NAME.out and its standard error to $work/NAME.err. With WINDOWED=1
# in its environment the run opens a window of SDL's dummy video driver
# instead (the hero on auto-play, as headless); with WINDOWED=manual the
# window's player is the script, keys and taps, the hero's fight too.
play() {
  local name=$1 folder=$2
  shift 2
  mkdir -p "$work/$name" "$folder"
  local mode=(--headless)
  case ${WINDOWED:-0} in
    1) mode=(--auto) ;;
    manual) mode=(--manual) ;;
  esac
  if ! (cd "$work/$name" && GAME_TEST_SCREENS_DRAW_BATTLE_RANDOM=$screen_fault DISPLAY=${DISPLAY:-:e2e} \
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" "${mode[@]}" --fast \
        --seed "$seed" --set "clock.startUtc=$clock" --data-dir "$folder" "$@" \
        >"$work/$name.out" 2>"$work/$name.err"); then
    echo "e2e check: run '$name' failed:" >&2
    tail -n 15 "$work/$name.out" >&2
    return 1
  fi
}

# in_background COMMAND...: runs it beside the others, at most $jobs_max at
# once; `finish` waits for them all and fails when one did.
background_failed=$work/background.failed
in_background() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  { "$@" || touch "$background_failed"; } &
}
finish() {
  wait
  [ ! -e "$background_failed" ]
}

# A new install's folder that already knows its device id.
install() {
  mkdir -p "$1"
  echo "$device_id" >"$1/device_id"
}

# The hub's numbers as each visit printed them.
hub_lines() { grep '^Hub: ' "$1" || true; }

# The account a script starts from: none (a fresh folder), or, for a script
# with a NAME.account file beside it, the account that file names.
account_of() {
  local account=tests/e2e/$1.account
  if [ -f "$account" ]; then tr -d '[:space:]' <"$account"; fi
}

# set_remote_values NAME FOLDER: the remote configuration of the folder
# (remote_config.json) switches the automatic bundle offers off
# ("auto_notify_bundle") and closes the seasonal sale (its dates,
# "shop_black_friday_time", in the past), so that no offer opens over the
# screens a script plays, unless a NAME.remote beside the script gives values
# of its own, which are written over the folder's.
set_remote_values() {
  local name=$1 folder=$2
  mkdir -p "$folder"
  python3 - "$folder/remote_config.json" "tests/e2e/$name.remote" <<'PY'
import json, os, sys
target, extra = sys.argv[1], sys.argv[2]
values = json.load(open(target, encoding="utf-8")) if os.path.exists(target) else {}
values["auto_notify_bundle"] = False
values["shop_black_friday_time"] = "2000-01-01T00:00:00|2000-01-02T00:00:00"
if os.path.exists(extra):
    values.update(json.load(open(extra, encoding="utf-8")))
with open(target, "w", encoding="utf-8") as out:
    json.dump(values, out)
PY
}

# set_preference_values NAME FOLDER: the device preferences of the folder
# (prefs.json) hold the war event's daily popup as shown for good
# ("lastTimeShowEventWar" at the largest time the preference holds), so that
# it opens over no script's screens, unless a NAME.prefs beside the script
# gives values of its own, which are written over the folder's.
set_preference_values() {
  local name=$1 folder=$2
  mkdir -p "$folder"
  python3 - "$folder/prefs.json" "tests/e2e/$name.prefs" <<'PY'
import json, os, sys
target, extra = sys.argv[1], sys.argv[2]
values = json.load(open(target, encoding="utf-8")) if os.path.exists(target) else {}
values["lastTimeShowEventWar"] = 2147483647
if os.path.exists(extra):
    values.update(json.load(open(extra, encoding="utf-8")))
with open(target, "w", encoding="utf-8") as out:
    json.dump(values, out)
PY
}

# play_script NAME RUN FOLDER [OPTION...]: plays script NAME as run RUN in
# FOLDER, with the options given; with
# a NAME.window beside it in a window whose player is the script; with a
# NAME.settings beside it, each of its KEY=VALUE lines as a --set; with a
# NAME.codes beside it (a gift-code feed), its codes imported into the
# folder's cloud first by the operators' importer (developer builds). With
# HEADLESS_MANUAL=1 in its environment it plays headless, its hero played
# by the script as in its window.
play_script() {
  local name=$1 run=$2 folder=$3
  shift 3
  local options=(--script "$e2e/$name.jsonl" "$@")
  set_remote_values "$name" "$folder"
  set_preference_values "$name" "$folder"
  if [ -f "tests/e2e/$name.settings" ]; then
    while IFS= read -r line; do
      [ -n "$line" ] && options+=(--set "$line")
    done <"tests/e2e/$name.settings"
  fi
  if [ -f "tests/e2e/$name.codes" ]; then
    mkdir -p "$folder"
    "$game" --import-gift-codes "tests/e2e/$name.codes" --data-dir "$folder" >"$work/$run.codes.out" 2>&1 ||
      { echo "e2e check: the gift codes of $name could not be imported:" >&2; cat "$work/$run.codes.out" >&2; return 1; }
  fi
  if [ "${HEADLESS_MANUAL:-0}" = 1 ]; then
    play "$run" "$folder" "${options[@]}" --manual
  elif [ -f "tests/e2e/$name.window" ]; then
    WINDOWED=manual play "$run" "$folder" "${options[@]}"
  else
    play "$run" "$folder" "${options[@]}"
  fi
}

# play_from_account NAME [RUN [OPTION...]]: plays script NAME from its account (a copy
# of the challenge, the arena, the raid or the veteran account that scripts/challenge-account.sh
# made, each once per check, or of the challenge, the arena or the raid account as
# it stood before its lesson, before-tower-lesson, before-arena-lesson and
# before-raid-lesson), as run RUN
# (default NAME) in $work/RUN.data;
# with a NAME.window beside it, in a window whose player is the script, as a
# fresh folder's.
play_from_account() {
  local name=$1 run=${2:-$1}
  shift $(($# < 2 ? $# : 2))
  case $(account_of "$name") in
    challenge | arena | raid | veteran | before-tower-lesson | before-arena-lesson | before-raid-lesson)
      cp -r "$work/$(account_of "$name").account" "$work/$run.data"
      ;;
    *)
      echo "e2e check: tests/e2e/$name.account names no account this check knows (challenge, arena, raid, veteran," \
           "before-tower-lesson, before-arena-lesson, before-raid-lesson)" >&2
      return 1
      ;;
  esac
  play_script "$name" "$run" "$work/$run.data" "$@"
}

make_challenge_account() {
  scripts/challenge-account.sh --before-lesson "$work/before-tower-lesson.account" "$work/challenge.account" \
    "$build_dir" >"$work/challenge.account.out" ||
    { echo "e2e check: the challenge account could not be made" >&2; return 1; }
}

# The arena account goes on from the challenge account, the raid account
# from the arena account, the veteran account from the raid account; their
# scripts run one after another once all are made, beside the challenge
# account's.
scripts_of() {
  local script
  for script in tests/e2e/*.jsonl; do
    script=$(basename "$script" .jsonl)
    [ "$(account_of "$script")" = "$1" ] && echo "$script"
  done
  return 0
}
make_arena_and_raid_accounts_and_play() {
  scripts/challenge-account.sh --arena "$work/challenge.account" --before-lesson "$work/before-arena-lesson.account" \
    "$work/arena.account" "$build_dir" \
    >"$work/arena.account.out" || { echo "e2e check: the arena account could not be made" >&2; return 1; }
  scripts/challenge-account.sh --raid "$work/arena.account" --before-lesson "$work/before-raid-lesson.account" \
    "$work/raid.account" "$build_dir" >"$work/raid.account.out" ||
    { echo "e2e check: the raid account could not be made" >&2; return 1; }
  scripts/challenge-account.sh --veteran "$work/raid.account" "$work/veteran.account" "$build_dir" \
    >"$work/veteran.account.out" || { echo "e2e check: the veteran account could not be made" >&2; return 1; }
  local name
  for name in $(scripts_of arena) $(scripts_of before-arena-lesson) $(scripts_of raid) $(scripts_of before-raid-lesson) $(scripts_of veteran); do
    play_from_account "$name" || return 1
  done
}

# The developer scene's scripts: each plays on a test account of its own,
# headless and once more in a window, and must leave the player's account
# as it found it.
dev_scripts="dev-scene dev-battles dev-level-design dev-ai-scene dev-pvp dev-daily dev-preview dev-tools dev-raid"

# A new hero's first start plays the first battle's lesson: the road and
# first-battle.jsonl (in its window) play it themselves; every other script
# from a fresh start begins after it, on a copy of one install whose first
# start played first-battle.jsonl headless.
first_battle_install=$work/first-battle.headless.data
make_first_battle_install() {
  set_remote_values first-battle "$first_battle_install"
  set_preference_values first-battle "$first_battle_install"
  play first-battle.headless "$first_battle_install" --script "$e2e/first-battle.jsonl"
}

# First the runs from fresh folders, the two roads and the windowed road,
# beside the making of the challenge account; then the runs that start from
# what those left.
install "$work/first.data"
install "$work/second.data"
install "$work/window.data"
if [ "$screen_fault" = 0 ]; then
  if ls tests/e2e/*.account >/dev/null 2>&1; then in_background make_challenge_account; fi
  make_first_battle_install || exit 1
  for script in tests/e2e/*.jsonl; do
    name=$(basename "$script" .jsonl)
    if [ -n "$(account_of "$name")" ]; then continue; fi
    case $name in first-battle | road) ;; *) cp -r "$first_battle_install" "$work/$name.data" ;; esac
    in_background play_script "$name" "$name" "$work/$name.data"
  done
  WINDOWED=1 in_background play window "$work/window.data" --script "$e2e/road.jsonl"
fi
in_background play first "$work/first.data" --script "$e2e/road.jsonl" --state-hash "$work/first.hash"
in_background play second "$work/second.data" --script "$e2e/road.jsonl" --state-hash "$work/second.hash"
finish || exit 1
if [ "$screen_fault" = 0 ]; then
  if [ -n "$(scripts_of arena)$(scripts_of before-arena-lesson)$(scripts_of raid)$(scripts_of before-raid-lesson)$(scripts_of veteran)" ]; then
    in_background make_arena_and_raid_accounts_and_play
  fi
  for script in tests/e2e/*.jsonl; do
    name=$(basename "$script" .jsonl)
    case $(account_of "$name") in
      '' | arena | before-arena-lesson | raid | before-raid-lesson | veteran) ;;
      *)
        if [ "$name" = dev-battles ]; then
          in_background play_from_account "$name" "$name" --state-hash "$work/$name.hash"
        else
          in_background play_from_account "$name"
        fi
        ;;
    esac
  done
  # The battle that drops.jsonl plays, once more from the same account, seed
  # and clock: its drops must come out alike.
  in_background play_from_account drops drops.again
  # The AI test battle of dev-battles.jsonl, once more from the same account,
  # seed and clock: its state hashes must come out alike.
  in_background play_from_account dev-battles dev-battles.again --state-hash "$work/dev-battles.again.hash"
  # The developer scene's scripts once more, each in a window whose hero
  # plays itself, by the window's mouse and key events.
  for name in $dev_scripts; do WINDOWED=1 in_background play_from_account "$name" "$name.window"; done
  # The daily challenge once more, in a window whose hero plays itself.
  WINDOWED=1 in_background play_from_account daily-challenge daily-challenge.window
  # The event hub's script, played in a window above, once more headless.
  HEADLESS_MANUAL=1 in_background play_from_account events events.headless
  # The invasion's script once more, in a window whose hero plays itself.
  WINDOWED=1 in_background play_from_account invasion invasion.window
  # On a copy: the first road's own folder is compared below.
  cp -r "$work/first.data" "$work/again.data"
  in_background play again "$work/again.data" --script "$e2e/hub.jsonl"
  in_background play music-off.next "$work/music-off.data" --script "$e2e/next-start/music-off.jsonl"
  finish || exit 1
  # On the folder skills.jsonl (an account script, above) left.
  play skills.next "$work/skills.data" --script "$e2e/next-start/skills.jsonl" || exit 1
fi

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
if ! cmp -s "$work/drops.data/data/playerInfo2.data" "$work/drops.again.data/data/playerInfo2.data"; then
  echo "e2e check: FAILED: one battle played twice from one account, seed and clock saved different drops" >&2
  exit 1
fi
if ! scripts/state-hash-diff "$work/dev-battles.hash" "$work/dev-battles.again.hash" >/dev/null; then
  echo "e2e check: FAILED: the AI test battle played twice from one seed came out different" >&2
  exit 1
fi
# The developer scene's reminder panel (dev-reminders.jsonl) put the game's
# schedule on the test source: at the quit, the one reminder it sets, the
# stamina's, once; none of the game's own (its daily gift and quests).
if ! python3 -c 'import json, sys
pending = json.load(open(sys.argv[1], encoding="utf-8"))["pending"]
due = [(n["title"], n["periodMs"]) for n in pending]
sys.exit(0 if due == [("Stamina full", 0)] else "the reminders due are %s" % due)' "$work/dev-reminders.data/notifications.json"; then
  echo "e2e check: FAILED: the developer scene's test reminders were not scheduled as typed" >&2
  exit 1
fi
# The developer scene's test heroes play on an account of their own,
# headless and in a window.
for name in $dev_scripts; do
  for run in "$name" "$name.window"; do
    if ! cmp -s "$work/challenge.account/data/playerInfo2.data" "$work/$run.data/data/playerInfo2.data"; then
      echo "e2e check: FAILED: the developer scene's test hero changed the player's account ($run)" >&2
      exit 1
    fi
  done
done
# The developer controls of dev-tools.jsonl reached the local cloud: its
# harness initialised, signed in anonymously, saved the test account and
# loaded it back; the social token it was given is in no output.
for line in 'init successfully' 'login anonymously: success: True error: ' 'Cirrus log in status: True' \
            'success True error: ' 'error code Ok' ' user data: {'; do
  if ! grep -qF -- "$line" "$work/dev-tools.data/game.log"; then
    echo "e2e check: FAILED: the cloud harness did not log '$line'" >&2
    exit 1
  fi
done
token=$(sed -n 's/^dev\.cloud\.facebookToken=//p' tests/e2e/dev-tools.settings)
for file in "$work/dev-tools.out" "$work/dev-tools.err" "$work/dev-tools.data/game.log"; do
  if grep -qF -- "$token" "$file"; then
    echo "e2e check: FAILED: $file holds the cloud harness's social token" >&2
    exit 1
  fi
done
# In a window, by the window's mouse and key events, the road saves the
# same account.
if ! cmp -s "$work/first.data/data/playerInfo2.data" "$work/window.data/data/playerInfo2.data"; then
  echo "e2e check: FAILED: the road in a window saved another account than headless" >&2
  exit 1
fi

# The events of a folder's analytics.jsonl, one name a line, in the engine
# service's form (the names as the game sends them).
analytics_events() {
  python3 - "$1/analytics.jsonl" <<'PY'
import json, sys
try:
    lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
except FileNotFoundError:
    lines = []
for line in lines:
    event = json.loads(line)
    if event.get("custom"):
        print(event["event"])
PY
}

# Every name of NAME.analytics appears in the run's events in that order.
check_analytics() {
  local list=$1 folder=$2
  python3 - "$list" <(analytics_events "$folder") <<'PY' || return 1
import sys
wanted = [n.strip() for n in open(sys.argv[1], encoding="utf-8") if n.strip() and not n.startswith("#")]
sent = [n.strip() for n in open(sys.argv[2], encoding="utf-8")]
at = 0
for name in wanted:
    while at < len(sent) and sent[at] != name:
        at += 1
    if at == len(sent):
        print(f"e2e check: FAILED: {sys.argv[1]}: the run wrote no '{name}' where the list expects it", file=sys.stderr)
        print("  events written: " + ", ".join(sent), file=sys.stderr)
        sys.exit(1)
    at += 1
PY
}

for list in tests/e2e/*.analytics; do
  [ -e "$list" ] || continue
  name=$(basename "$list" .analytics)
  folder=$work/$name.data
  [ "$name" = road ] && folder=$work/first.data
  check_analytics "$list" "$folder" || exit 1
done
if ! cmp -s <(analytics_events "$work/first.data") <(analytics_events "$work/window.data"); then
  echo "e2e check: FAILED: the road in a window wrote other analytics events than headless" >&2
  exit 1
fi
# The events of a folder that a NAME.analytics names, in the order written.
listed_events() {
  grep -Fx -f <(grep -v '^#' "$1" | grep .) <(analytics_events "$2") || true
}
if ! cmp -s <(listed_events tests/e2e/daily-challenge.analytics "$work/daily-challenge.data") \
            <(listed_events tests/e2e/daily-challenge.analytics "$work/daily-challenge.window.data"); then
  echo "e2e check: FAILED: the daily challenge in a window wrote other events of its list than headless" >&2
  exit 1
fi

# The first battle's lesson is saved complete (group 0) wherever a first
# start played it: headless, in its window, and on the road.
for folder in "$first_battle_install" "$work/first-battle.data" "$work/first.data"; do
  if ! python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
done = account["MainCharacterCollectDatas"][0]["tutorialData"]["listIdsComplete"]
sys.exit(0 if 0 in done else "the lessons complete are %s" % done)' "$folder/data/playerInfo2.data"; then
    echo "e2e check: FAILED: the first battle's lesson is not saved complete in $folder" >&2
    exit 1
  fi
done

# The saved account opens on the hub the road left.
left=$(hub_lines "$work/first.out" | tail -n 1)
found=$(hub_lines "$work/again.out" | head -n 1)
if [ -z "$left" ] || [ "$left" != "$found" ]; then
  echo "e2e check: FAILED: the road left the hub at '$left', the next start found '$found'" >&2
  exit 1
fi

# The challenge account opens on a hub that counts the pieces it kept:
# those worn neither by the hero nor by a pet, out of the inventory's slots.
kept=$(python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
inventories, worn = [], set()
def walk(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "equipmentCollectDatas": inventories.append(value)
            # A hero that never got a piece keeps no inventory at all.
            elif key == "inventoryData" and value is None: inventories.append({})
            elif key == "equippedEquipmentData": worn.update(v for v in value.values() if v >= 0)
            else: walk(value)
    elif isinstance(node, list):
        for value in node: walk(value)
walk(account)
if len(inventories) != 1: sys.exit("the account holds %d inventories" % len(inventories))
print(sum(1 for piece in inventories[0].values() if piece["collectID"] not in worn))' \
  "$work/challenge.account/data/playerInfo2.data") || { echo "e2e check: FAILED: the challenge account's pieces cannot be counted" >&2; exit 1; }
inventory_hub=$(hub_lines "$work/inventory.out" | head -n 1)
if ! grep -qE ", equipment $kept/[1-9][0-9]*\$" <<<"$inventory_hub"; then
  echo "e2e check: FAILED: the challenge account kept $kept pieces, its hub shows '$inventory_hub'" >&2
  exit 1
fi

# The level-up (level-up.jsonl: node 2 takes a new hero to level 2) left
# its one skill point by level in the account, beside the one bonus point
# a new hero starts with.
points=$(python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
skills = account["MainCharacterCollectDatas"][0]["characterSkillData"]
print(skills["pointBylevel"], skills["pointBonus"])' "$work/level-up.data/data/playerInfo2.data") ||
  { echo "e2e check: FAILED: the level-up's account cannot be read" >&2; exit 1; }
if [ "$points" != "1 1" ]; then
  echo "e2e check: FAILED: after the level-up the account holds skill points (by level, bonus) $points, not 1 1" >&2
  exit 1
fi

# The achievements' and the campaign's claims (achievements.jsonl on the
# challenge account, campaign.jsonl on a new one) are in their accounts.
claims=$(python3 -c 'import json, sys
def hero(folder):
    account = json.loads(json.loads(open(folder + "/data/playerInfo2.data", encoding="utf-8-sig").read()))
    return account["MainCharacterCollectDatas"][0]
flags = hero(sys.argv[1])["achievementData"]["achievementItemDatas"]
statuses = hero(sys.argv[2])["sevenDayCampaignData"]["questStatuses"]
print(sorted(int(k) for k, v in flags.items() if v["isClaimed"]), sorted(int(k) for k, v in statuses.items() if v["isClaimed"]))' \
  "$work/achievements.data" "$work/campaign.data") ||
  { echo "e2e check: FAILED: the achievements' or the campaign's account cannot be read" >&2; exit 1; }
if [ "$claims" != "[4, 13] [101]" ]; then
  echo "e2e check: FAILED: the accounts hold the claimed achievements and campaign quests $claims, not [4, 13] [101]" >&2
  exit 1
fi

# The invasion's and the war event's claims and tokens (invasion.jsonl, on
# the challenge account): day 1's free gift and the war event's first
# milestone claimed, tokens from the daily-challenge run, the Demon Pass
# bought and the track's first milestone claimed on both sides, all under
# the current events' records; headless and in a window alike.
for run in invasion invasion.window; do
if ! invasion=$(python3 - "$work/$run.data/data/playerInfo2.data" <<'PY'
import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
hero = account["MainCharacterCollectDatas"][0]
invasion = hero["demonInvasionData"]
if invasion["eventId"] != "di_2026_06": sys.exit("the invasion record is of event %s" % invasion["eventId"])
if invasion["dailyGiftData"]["claimedRewardsFree"] != [1]: sys.exit("the calendar's claims are %s" % invasion["dailyGiftData"])
if invasion["tokenData"]["token"] <= 0: sys.exit("the run earned no tokens")
if not invasion["isUnlockDemonPass"]: sys.exit("the Demon Pass is not unlocked")
track = invasion["rewardData"]
if (track["claimedRewardsFree"], track["claimedRewardsDemon"]) != ([1], [1]): sys.exit("the track's claims are %s" % track)
war = hero["eventWarDatas"].get("1")
if war is None or war["rewardData"]["claimedRewards"] != [1]: sys.exit("the war event's claims are %s" % war)
print(invasion["tokenData"]["token"])
PY
); then
  echo "e2e check: FAILED: the invasion's account ($run) does not hold its claims and tokens" >&2
  exit 1
fi
done

# The event hub's claims (events.jsonl, on the challenge account), played
# in a window and headless: the request pack bought with the battle's
# coins, the crystal threshold claimed and the login event's first day, the
# same both ways.
if ! python3 - "$work/events.data/data/playerInfo2.data" "$work/events.headless.data/data/playerInfo2.data" <<'PY'
import json, sys
def claims(path):
    hero = json.loads(json.loads(open(path, encoding="utf-8-sig").read()))["MainCharacterCollectDatas"][0]
    request = hero["doravRequestEventData"]
    return (request["previousExchangeTimes"], request["eventCoin"], sorted(hero["moreThanCrystalEventData"]["rewardClaimed"]),
            hero["eventLoginData"]["lastClaimDay"])
window, headless = claims(sys.argv[1]), claims(sys.argv[2])
if window != headless: sys.exit("in a window %s, headless %s" % (window, headless))
if window != (1, 0, ["1"], 1): sys.exit("the pack, coins, crystal claims and login day are %s" % (window,))
PY
then
  echo "e2e check: FAILED: the event hub's accounts do not hold its claims" >&2
  exit 1
fi

# The offers (offers.jsonl, on the challenge account) bought the Growth Pack
# in the local store and claimed its instant rewards: the account holds the
# package with level 0 claimed.
packages=$(python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1] + "/data/playerInfo2.data", encoding="utf-8-sig").read()))
print([(p["productId"], p["levelClaimed"]) for p in account["MainCharacterCollectDatas"][0]["levelUpPackageBoughtDatas"]])' \
  "$work/offers.data") || { echo "e2e check: FAILED: the offers' account cannot be read" >&2; exit 1; }
if [ "$packages" != "[(3001, [0])]" ]; then
  echo "e2e check: FAILED: after offers.jsonl the account holds the level-up packages $packages, not [(3001, [0])]" >&2
  exit 1
fi

# The seasonal sale (seasonal-sale.jsonl, on the challenge account) made the
# day's ten items, sold the first, and made a record for each of its eight
# bundles.
sale=$(python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1] + "/data/playerInfo2.data", encoding="utf-8-sig").read()))
sale = account["MainCharacterCollectDatas"][0]["shopBlackFridayData"]
print(len(sale["itemsData"]), [i["productId"] for i in sale["itemsData"] if i["soldOut"]], len(sale["packsData"]))' \
  "$work/seasonal-sale.data") || { echo "e2e check: FAILED: the seasonal sale's account cannot be read" >&2; exit 1; }
if [ "$sale" != "10 [8001] 8" ]; then
  echo "e2e check: FAILED: after seasonal-sale.jsonl the sale's record reads $sale, not 10 [8001] 8" >&2
  exit 1
fi

# The flash sale (flash-sale.jsonl, on the arena account) drew six offers
# and sold the first.
flash=$(python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1] + "/data/playerInfo2.data", encoding="utf-8-sig").read()))
sale = account["MainCharacterCollectDatas"][0]["flashSaleEventData"]
print(len(sale["itemIds"]), sale["itemHasBought"] == sale["itemIds"][:1])' \
  "$work/flash-sale.data") || { echo "e2e check: FAILED: the flash sale's account cannot be read" >&2; exit 1; }
if [ "$flash" != "6 True" ]; then
  echo "e2e check: FAILED: after flash-sale.jsonl the flash sale's record reads $flash, not 6 True" >&2
  exit 1
fi

# hero_uid INSTALL FOLDER: the cloud's name of the hero Mina of FOLDER's account,
# made on INSTALL: its device id, the hero's name and the second it
# was created.
hero_uid() {
  python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[2] + "/data/playerInfo2.data", encoding="utf-8-sig").read()))
print("%s_Mina_%d" % (open(sys.argv[1] + "/device_id").read().strip(), account["MainCharacterCollectDatas"][0]["timeCreateCharacter"]))' "$1" "$2"
}

# The arena's entry (arena-entry.jsonl, on the arena account): the hero
# joined the cloud's newest arena season at its level, 14, and its snapshot
# lies in the run's cloud, made at that level too.
if ! arena_joined=$(python3 - "$work/arena-entry.data/cloud.sqlite" "$(hero_uid "$work/arena.account" "$work/arena-entry.data")" <<'PY'
import sqlite3, sys
cloud = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True)
hero = sys.argv[2]
(season,) = cloud.execute("SELECT MAX(id) FROM season WHERE feature = 'arena'").fetchone()
row = cloud.execute("SELECT level FROM arena_progress WHERE season = ? AND uid = ?", (season, hero)).fetchone()
if row is None: sys.exit("the hero %s is not in arena season %s" % (hero, season))
if row[0] != 14: sys.exit("the hero joined arena season %s at level %s, not 14" % (season, row[0]))
snapshot = cloud.execute("SELECT value FROM node WHERE instance = 'default' AND path = ?",
                         ("arena/usersData/mainCharactersData/%s/level" % hero,)).fetchone()
if snapshot is None or snapshot[0] != "14": sys.exit("the cloud holds no snapshot of the hero at level 14")
print(season)
PY
); then
  echo "e2e check: FAILED: the arena's entry left no season joined with the hero's snapshot" >&2
  exit 1
fi

# The raid's entry (raid-entry.jsonl, on the raid account): the hero joined
# the cloud's newest raid season on every difficulty, its raid snapshot lies
# in the run's cloud at level 18, and the account's raid record holds the
# day's entries: the table's 5 a day, and 5 for each open difficulty.
if ! raid_joined=$(python3 - "$work/raid-entry.data/cloud.sqlite" "$(hero_uid "$work/raid.account" "$work/raid-entry.data")" \
                     "$work/raid-entry.data/data/playerInfo2.data" <<'PY'
import json, sqlite3, sys
cloud = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True)
hero = sys.argv[2]
(season,) = cloud.execute("SELECT MAX(id) FROM season WHERE feature = 'raid'").fetchone()
joined = [row[0] for row in cloud.execute("SELECT di FROM raid_progress WHERE season = ? AND uid = ? ORDER BY di", (season, hero))]
if joined != [1, 2, 3, 4]: sys.exit("the hero %s is in raid season %s on the difficulties %s, not 1 to 4" % (hero, season, joined))
snapshot = cloud.execute("SELECT value FROM node WHERE instance = 'raid' AND path = ?",
                         ("raid/usersData/mainCharactersData/%s/level" % hero,)).fetchone()
if snapshot is None or snapshot[0] != "18": sys.exit("the cloud holds no raid snapshot of the hero at level 18")
account = json.loads(json.loads(open(sys.argv[3], encoding="utf-8-sig").read()))
raid = account["MainCharacterCollectDatas"][0]["raidData"]
entries = {name: counter["curKey"] for name, counter in raid["entries"].items()}
if raid["dailyEntry"]["curKey"] != 5 or entries != {"Normal": 5, "Hard": 5, "Hell": 5}:
    sys.exit("the raid record holds %s entries today and %s by difficulty" % (raid["dailyEntry"]["curKey"], entries))
print(season)
PY
); then
  echo "e2e check: FAILED: the raid's entry left no season joined with the hero's snapshot and the day's entries" >&2
  exit 1
fi

# The raid's battle (raid-battle.jsonl, and raid.jsonl after its screens,
# on the raid account): room 601 alone and won, so the cloud counts one
# battle and one boss killed on Normal, the account one entry less of the
# day's and of Normal's, and the battle's time played.
for raid_run in raid-battle raid; do
if ! raid_won=$(python3 - "$work/$raid_run.data/cloud.sqlite" "$(hero_uid "$work/raid.account" "$work/$raid_run.data")" \
                  "$work/$raid_run.data/data/playerInfo2.data" <<'PY'
import json, sqlite3, sys
cloud = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True)
hero = sys.argv[2]
(season,) = cloud.execute("SELECT MAX(id) FROM season WHERE feature = 'raid'").fetchone()
normal = cloud.execute("SELECT bc, bk FROM raid_progress WHERE season = ? AND uid = ? AND di = 1", (season, hero)).fetchone()
if normal != (1, 1): sys.exit("the cloud counts %s battles and bosses killed on Normal, not (1, 1)" % (normal,))
account = json.loads(json.loads(open(sys.argv[3], encoding="utf-8-sig").read()))
raid = account["MainCharacterCollectDatas"][0]["raidData"]
if raid["dailyEntry"]["curKey"] != 4 or raid["entries"]["Normal"]["curKey"] != 4 or raid["totalLocalPlayedTime"] <= 0:
    sys.exit("the raid record holds %s entries today, %s of Normal and %s s played"
             % (raid["dailyEntry"]["curKey"], raid["entries"]["Normal"]["curKey"], raid["totalLocalPlayedTime"]))
print(raid["totalLocalPlayedTime"])
PY
); then
  echo "e2e check: FAILED: the raid's battle of $raid_run.jsonl left no won battle in the cloud and the account" >&2
  exit 1
fi
done

# The pet screens (pets.jsonl headless, pet-screens.jsonl in a window) made
# the veteran's pet the hero's companion and put auto-equip's proposal on it:
# the saved account's pet slot names a pet wearing pieces of the inventory.
for run in pets pet-screens; do
  if ! worn=$(python3 - "$work/$run.data/data/playerInfo2.data" <<'PY'
import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
hero = account["MainCharacterCollectDatas"][0]
inventory = hero["inventoryData"]
pet = inventory["petCollectDatas"].get(str(hero["petEquippedData"]["petCollectId"]))
if pet is None: sys.exit("the hero's pet slot names no pet of the inventory")
worn = [i for i in pet["petEquippedEquipmentData"]["equippedEquipmentData"].values() if i != -1]
missing = [i for i in worn if str(i) not in inventory["equipmentCollectDatas"]]
if not worn or missing: sys.exit("the pet wears %s, of which %s are not in the inventory" % (worn, missing))
print(len(worn))
PY
); then
    echo "e2e check: FAILED: after $run the hero has no companion wearing equipment" >&2
    exit 1
  fi
done

# The hero selection (roster.jsonl, on the raid account) created Ruzoz as
# "Storm" beside Mina, and the trial hero was never added: the saved account
# holds exactly those two, Mina selected again.
if ! heroes=$(python3 - "$work/roster.data/data/playerInfo2.data" <<'PY'
import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
heroes = [(h["groupId"], h["displayName"]) for h in account["MainCharacterCollectDatas"]]
if sorted(heroes) != [(1, "Mina"), (2, "Storm")]: sys.exit("the account holds %s" % heroes)
selected = [h["groupId"] for h in account["MainCharacterCollectDatas"] if h["id"] == account["currentSelectCharacter"]]
if selected != [1]: sys.exit("the selected hero is of group %s, not Mina's" % selected)
print(len(heroes))
PY
); then
  echo "e2e check: FAILED: after roster.jsonl the account does not hold Mina and Storm with Mina selected" >&2
  exit 1
fi

# The memory shard's node, won with every shard dropping, left the shard in
# the hero's inventory: node 1_9 offers shard 3 of mirror 1001.
if ! python3 - "$work/memory-shard.data/data/playerInfo2.data" <<'PY'
import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
shards = account["MainCharacterCollectDatas"][0]["inventoryData"]["memoryShardCollectDatas"]
if "1001003" not in shards: sys.exit("the hero holds the shards %s" % sorted(shards))
PY
then
  echo "e2e check: FAILED: after memory-shard the hero does not hold the shard it won" >&2
  exit 1
fi

# The daily login (daily-login.jsonl) saved day 1's claim on the current
# sheet and row 1's video reward, and the run's quit left the reminders it
# scheduled in notifications.json, the daily gift among them.
if ! python3 - "$work/daily-login.data" <<'PY'
import json, sys
folder = sys.argv[1]
account = json.loads(json.loads(open(folder + "/data/playerInfo2.data", encoding="utf-8-sig").read()))
hero = account["MainCharacterCollectDatas"][0]
sheets = hero["dailyLoginDatas"]
current = sheets[max(sheets, key=int)]
if current["dayClaimReward"] != [1]: sys.exit("the sheet's claimed days are %s" % current["dayClaimReward"])
if hero["freeEquipmentData"]["firstAdsLastTimeClaim"] == 0: sys.exit("video row 1 was not claimed")
pending = json.load(open(folder + "/notifications.json"))["pending"]
if "Daily gift" not in [n["title"] for n in pending]: sys.exit("the reminders are %s" % [n["title"] for n in pending])
PY
then
  echo "e2e check: FAILED: after daily-login the account or the reminders do not hold the day's claims" >&2
  exit 1
fi

# The skill screen (skills.jsonl) saved every change at once: Rising
# Slash's Power rune raised to 5 and lowered to 4, its Tactic rune to 3,
# and the first combo hit raised with the 3 points left.
runes=$(python3 -c 'import json, sys
account = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))
runes = account["MainCharacterCollectDatas"][0]["pvePresetData"]["skillEquippedData"]["activeSkillRuneData"]["1001"]
loadout = account["MainCharacterCollectDatas"][0]["pvePresetData"]["skillEquippedData"]
print(runes["powerRuneLevel"], runes["arcaneRuneLevel"], runes["tacticRuneLevel"], loadout["signatureSkillLevelDatas"]["1"]["level"])' "$work/skills.data/data/playerInfo2.data") ||
  { echo "e2e check: FAILED: the skill screen's account cannot be read" >&2; exit 1; }
if [ "$runes" != "4 0 3 3" ]; then
  echo "e2e check: FAILED: after the skill screen the account holds runes (power, arcane, tactic) and first combo hit $runes, not 4 0 3 3" >&2
  exit 1
fi

# The swap of skills.jsonl traded the first slot's Rising Slash for Blade
# Storm, and its controls page flipped the layout's form: layout 2 to 1.
slots=$(python3 -c 'import json, sys
hero = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))["MainCharacterCollectDatas"][0]
print(hero["pvePresetData"]["skillEquippedData"]["listActiveSkillEquipped"], hero["characterSkillData"]["controllerLayoutId"])' "$work/skills.data/data/playerInfo2.data") ||
  { echo "e2e check: FAILED: the skill screen's account cannot be read" >&2; exit 1; }
if [ "$slots" != "[1004, 1002, 1003] 1" ]; then
  echo "e2e check: FAILED: after the swap and the controls the account holds slots and layout $slots, not [1004, 1002, 1003] 1" >&2
  exit 1
fi

# The rune commands of rune-commands.jsonl saved each change: 3 of the 5
# common survival runes combined into 1 magic one beside the account's 3
# (310 souls), one of the 2 left sold (155 souls), a magic offense rune
# slotted into the first weapon and taken out again (135 souls) back onto
# its stack of 3; then the weapon reforged with the one common socket ore
# rune (8 souls) and the new piece taken: one piece reforged once, the
# socket stack gone.
rune_changes=$(python3 -c 'import json, sys
hero = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))["MainCharacterCollectDatas"][0]
runes = {(r["type"], r["rarity"]): r["count"] for r in hero["inventoryData"]["runes"]}
pieces = hero["inventoryData"]["equipmentCollectDatas"].values()
filled = sum(1 for p in pieces for s in p.get("runeSlots", []) if not s["isEmpty"])
reforged = sorted(p.get("reforgeCount", 0) for p in pieces if p.get("reforgeCount", 0))
print(hero["soul"], runes.get((30, 20)), runes.get((30, 30)), runes.get((10, 30)), filled, runes.get((51, 20)), reforged)' \
  "$work/rune-commands.data/data/playerInfo2.data") ||
  { echo "e2e check: FAILED: the rune commands' account cannot be read" >&2; exit 1; }
if [ "$rune_changes" != "218171 1 4 3 0 None [1]" ]; then
  echo "e2e check: FAILED: after the rune commands the account holds souls, common and magic survival runes," \
       "magic offense runes, filled slots, common socket ore runes and reforge counts $rune_changes," \
       "not 218171 1 4 3 0 None [1]" >&2
  exit 1
fi

# The training of mastery.jsonl saved its change: the three common offense
# runes of the bench (of the four the gift code gave) fed into Fury, which
# the arena account's mastery lesson had trained to 500 experience: 2000,
# level 1, for 3 x 500 souls;
# then its relic enhancement: the first two relics of the list (60
# experience together) fed into a rare one for 2 x 800 souls (the price of
# level 3, which 60 experience reaches), leaving 2 of the 4 relics in the
# inventory.
mastery_changes=$(python3 -c 'import json, sys
hero = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))["MainCharacterCollectDatas"][0]
runes = {(r["type"], r["rarity"]): r["count"] for r in hero["inventoryData"]["runes"]}
exp = {m["masteryId"]: m["exp"] for m in hero["masteryData"]["masteryLevelDatas"]}
relics = [p for p in hero["inventoryData"]["equipmentCollectDatas"].values() if p["configId"]["EquipmentType"] == 50]
print(hero["soul"], runes.get((10, 20)), exp.get(1), len(relics), sorted(p["ancientExpObscured"] for p in relics)[-1])' \
  "$work/mastery.data/data/playerInfo2.data") ||
  { echo "e2e check: FAILED: the mastery training's account cannot be read" >&2; exit 1; }
if [ "$mastery_changes" != "77699 1 2000 2 60" ]; then
  echo "e2e check: FAILED: after the mastery training and the relic enhancement the account holds souls, common" \
       "offense runes, Fury's experience, relics and the most relic experience $mastery_changes, not 77699 1 2000 2 60" >&2
  exit 1
fi

# The crafting commands of crafting-commands.jsonl saved each change: three
# rare weapons from the gift code and one crafted (27 pieces + 4), three
# salvaged into at least one powder each, 2 powder sold.
crafting_changes=$(python3 -c 'import json, sys
hero = json.loads(json.loads(open(sys.argv[1], encoding="utf-8-sig").read()))["MainCharacterCollectDatas"][0]
logs = [m["CraftingMaterialLogData"] for m in hero["inventoryData"]["materials"]]
salvaged = sum(log["logAdd"].get("SalvageItem", 0) for log in logs)
sold = sum(log["logConsume"].get("Sell", 0) for log in logs)
print(len(hero["inventoryData"]["equipmentCollectDatas"]), salvaged >= 3, sold)' "$work/crafting-commands.data/data/playerInfo2.data") ||
  { echo "e2e check: FAILED: the crafting commands' account cannot be read" >&2; exit 1; }
if [ "$crafting_changes" != "28 True 2" ]; then
  echo "e2e check: FAILED: after the crafting commands the account holds pieces, salvaged powder (at least 3)" \
       "and sold powder $crafting_changes, not 28 True 2" >&2
  exit 1
fi

# The cloud's seasons (cloud-seasons.jsonl, title to hub and out): the
# start-up's server time came from the cloud's function, and the operator's
# seed went into the fresh cloud file once.
if ! grep -q '^Server time from the cloud: ' "$work/cloud-seasons.data/game.log"; then
  echo "e2e check: FAILED: the start-up's server time did not come from the cloud" >&2
  exit 1
fi
seeded=$(grep -c 'Cloud seed loaded into the fresh cloud file' "$work/cloud-seasons.data/game.log" || true)
if [ "$seeded" != 1 ]; then
  echo "e2e check: FAILED: the cloud's seed was loaded $seeded times into the fresh cloud file" >&2
  exit 1
fi

# The music switched off at the hub (music-off.jsonl, which then quits
# through the quit dialog) is off at the next start: its switch in the
# settings reads so, and the sound plays without music.
if ! grep -qx 'Sound: music off, sound effects on' "$work/music-off.next.out"; then
  echo "e2e check: FAILED: the music switched off was not applied at the next start:" \
       "$(grep '^Sound: ' "$work/music-off.next.out" || echo 'no sound line')" >&2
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
  echo "e2e check: FAILED: the road logged the lines at error level above" >&2
  exit 1
fi
echo "e2e check: $(ls tests/e2e/*.jsonl | wc -l) scripts played; the road repeats byte for byte" \
     "($(wc -l <"$work/first.hash") battle steps), in a window too, and its hub is found again: $found;" \
     "the music switched off stays off; the challenge account's hub counts its $kept pieces;" \
     "the arena account joined arena season $arena_joined, the raid account raid season $raid_joined" \
     "and won room 601 in ${raid_won} s"

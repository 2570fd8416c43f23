#!/usr/bin/env python3
"""Writes bench/content/, the overlay of data/ the battle benchmarks play:
world-map node 1 becomes one stage of six waves of map-1 monsters of
several kinds, melee and ranged, one wave every 25 s whatever the hero
kills, the map's boss in the last, so the fight lasts the benchmarks' three
minutes with the hero alive to the end.

Usage: python3 bench/make_content.py [--check]
  (from any folder) rewrites the overlay; with --check, writes nothing and
  fails, naming the file, when the overlay is not what data/ now gives.
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
OVERLAY = ROOT / "bench" / "content"

NODE = "1"
STAGE = 11
# The reference battle: six waves, one every 25 s whatever the hero kills
# (each before the hero has beaten the last), each of 11 to 14 monsters of
# three or four kinds spawned side by side over its first 10 s. Goblin
# Slingers and Frost Sprites shoot (stones and ice shards), Goblin Bombers
# throw, Sporelings burst; the last wave brings the Rootmother, the map's
# boss, who calls spiderlings.
# Each wave is (seconds from the stage's start, [(monster, count), ...]).
WAVES = [
    (0, [("1002_1_3", 4), ("1002_2_3", 4), ("1003_1_3", 3)]),
    (25, [("1002_2_3", 4), ("2002_1_3", 4), ("1003_1_3", 4)]),
    (50, [("4001_1_3", 4), ("1002_2_3", 4), ("3005_1_3", 4)]),
    (75, [("1002_1_3", 4), ("2002_1_3", 4), ("4001_1_3", 4)]),
    (100, [("1003_1_3", 4), ("1002_2_3", 5), ("2002_1_3", 4)]),
    (125, [("4005_1_3", 1), ("1002_2_3", 5), ("2002_1_3", 4), ("4001_1_3", 4)]),
]
SPAWN_INTERVAL = 2.0
# The monsters' attack, defence and health against the node's own, and
# their health again on its own: hero 1_1 at level 20 on auto-play lives to
# the end of the three minutes, while the ranged monsters live long enough
# to keep shooting and the last wave and its boss still stand at the end.
STAT_SCALE = 0.08
HEALTH_SCALE = 72.0
# The Rootmother's attack again on its own: a boss that turns to a hero
# behind it and keeps casting would otherwise end the hero's run in the last
# wave, before the three minutes are out.
BOSS = "4005_1_3"
BOSS_ATTACK_SCALE = 0.25


def text_of(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def dungeon_config():
    config = json.loads((DATA / "config" / "DungeonConfig.json").read_text(encoding="utf-8"))
    node = config["dungeons"][NODE]
    node["stageIds"] = [STAGE]
    node["gateIds"] = []
    node["stageActivatorIds"] = []
    node["statScale"] = STAT_SCALE
    node["averageTime"] = 180
    monsters = sum(count for _, kinds in WAVES for _, count in kinds)
    config["stages"][str(STAGE)]["goals"] = [f"KillAllEnemy.{monsters}"]
    config["stages"][str(STAGE)]["challengeIds"] = []
    return config


def monster_config():
    config = json.loads((DATA / "config" / "MonsterConfig.json").read_text(encoding="utf-8"))
    fought = {monster for _, kinds in WAVES for monster, _ in kinds}
    for sheet, rows in config.items():
        if not sheet.startswith("level_"):
            continue
        for monster in fought & rows.keys():
            rows[monster]["HP"] = round(rows[monster]["HP"] * HEALTH_SCALE)
        if BOSS in rows:
            rows[BOSS]["Atk"] = round(rows[BOSS]["Atk"] * BOSS_ATTACK_SCALE)
    return config


def spawner():
    spawner = json.loads((DATA / "templates" / "MapConfig" / "Map1" / "Spawner" / "node_01.json")
                         .read_text(encoding="utf-8"))
    # The waves run side by side from the stage's start (wave order -1), each
    # after its own wait, so the spawning follows the clock of the battle and
    # not the hero's kills.
    spawner["components"][0]["groupStageSpawnerByWave"] = False
    waves = []
    for number, (wait, kinds) in enumerate(WAVES, 1):
        waves.append({
            "name": f"Wave{number}",
            "children": [{
                "name": f"Spawn{number}_{kind}",
                "position": [6 + 3 * kind, 0, 0],
                "components": [{
                    "type": "TriggerComponent",
                    "wave": -1,
                    "startTriggerInspector.triggerName": "WaitForSeconds",
                    "startTriggerInspector.waitTime": float(wait),
                    "mainTriggerInspector.triggerName": "SpawnOverTime",
                    "mainTriggerInspector.monsterId": monster,
                    "mainTriggerInspector.spawnInterval": SPAWN_INTERVAL,
                    "mainTriggerInspector.spawnCount": count,
                    "mainTriggerInspector.xAxisAmplitude": 3,
                    "mainTriggerInspector.xAxisDensity": 5,
                }],
            } for kind, (monster, count) in enumerate(kinds, 1)],
        })
    spawn_positions = next(child for child in spawner["children"] if child["name"] == "SpawnPos")
    spawn_positions["children"] = [{"name": "stage0", "children": waves}]
    spawner["children"] = [child for child in spawner["children"]
                           if child["name"] not in ("Gates", "StageActivators")]
    return spawner


def main(argv):
    files = {
        "config/DungeonConfig.json": text_of(dungeon_config()),
        "config/MonsterConfig.json": text_of(monster_config()),
        "templates/MapConfig/Map1/Spawner/node_01.json": text_of(spawner()),
    }
    if argv[1:] == ["--check"]:
        stale = [relative for relative, text in files.items()
                 if not (OVERLAY / relative).is_file()
                 or (OVERLAY / relative).read_text(encoding="utf-8") != text]
        for relative in stale:
            print(f"bench/content/{relative} is not what data/ gives now: run python3 bench/make_content.py")
        return 1 if stale else 0
    if argv[1:]:
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    for relative, text in files.items():
        path = OVERLAY / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes bench/content/, the overlay of data/ the battle benchmark plays:
world-map node 1 becomes one stage of four waves of ten map-1 monsters,
spawned over the first two minutes whatever the hero kills, with monsters
sized so the battle outlasts the benchmark's three minutes.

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
# (monster, seconds from the stage's start); ten of each, one every three
# seconds, so each wave spawns over 30 s and the last one ends at two minutes.
# The first wave is of the map's common monsters, the others of its boss at
# level 3, whose health keeps the hero busy past three minutes.
WAVES = [("1002_1_3", 0), ("4005_1_3", 30), ("4005_1_3", 60), ("4005_1_3", 90)]
MONSTERS_PER_WAVE = 10
SPAWN_INTERVAL = 3.0
# The monsters' attack, defence and health against the node's own: hero 1_1
# at level 10 on auto-play still fights a dozen of them after three minutes,
# and lives.
STAT_SCALE = 1.5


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
    config["stages"][str(STAGE)]["goals"] = [f"KillAllEnemy.{len(WAVES) * MONSTERS_PER_WAVE}"]
    config["stages"][str(STAGE)]["challengeIds"] = []
    return config


def spawner():
    spawner = json.loads((DATA / "templates" / "MapConfig" / "Map1" / "Spawner" / "node_01.json")
                         .read_text(encoding="utf-8"))
    # The waves run side by side from the stage's start (wave order -1), each
    # after its own wait, so the spawning follows the clock of the battle and
    # not the hero's kills.
    spawner["components"][0]["groupStageSpawnerByWave"] = False
    waves = []
    for number, (monster, wait) in enumerate(WAVES, 1):
        waves.append({
            "name": f"Wave{number}",
            "children": [{
                "name": f"Spawn{number}_1",
                "position": [6 + 4 * number, 0, 0],
                "components": [{
                    "type": "TriggerComponent",
                    "wave": -1,
                    "startTriggerInspector.triggerName": "WaitForSeconds",
                    "startTriggerInspector.waitTime": float(wait),
                    "mainTriggerInspector.triggerName": "SpawnOverTime",
                    "mainTriggerInspector.monsterId": monster,
                    "mainTriggerInspector.spawnInterval": SPAWN_INTERVAL,
                    "mainTriggerInspector.spawnCount": MONSTERS_PER_WAVE,
                    "mainTriggerInspector.xAxisAmplitude": 3,
                    "mainTriggerInspector.xAxisDensity": 5,
                }],
            }],
        })
    spawn_positions = next(child for child in spawner["children"] if child["name"] == "SpawnPos")
    spawn_positions["children"] = [{"name": "stage0", "children": waves}]
    spawner["children"] = [child for child in spawner["children"]
                           if child["name"] not in ("Gates", "StageActivators")]
    return spawner


def main(argv):
    files = {
        "config/DungeonConfig.json": text_of(dungeon_config()),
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

#!/usr/bin/env python3
"""Names the battle grounds' art (data/art/maps/) in the terrain templates:
the ground itself, and behind it the layers a battle shows, each a clear
shape (nothing shows without its art) at its own depth, so the battle's
perspective camera moves the far ones slower than the near ones:

  Sky at depth 80, Far (hills, peaks, towers) at 30, Near at 8, and the
  Soil under the ground strip.

Run from the repository root: python3 scripts/content/map_art.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
TERRAINS = ROOT / "data/templates/MapConfig"
# Each terrain's art folder under data/art/maps/.
LOOKS = {
    "Map1/Terrain/terrain_1.json": "map1",
    "Map2/Terrain/terrain_1.json": "map2",
    "Tower/Terrain/tower_terrain.json": "tower",
    "Daily/Terrain/daily_terrain.json": "map2",
    "Raid/Terrain/raid_terrain.json": "tower",
    "Tutorial/Terrain/terrain_1.json": "map1",
    "Arena/Terrain/arena_terrain_0.json": "map1",
    "Arena/Terrain/arena_terrain_1.json": "map2",
    "Arena/Terrain/arena_terrain_2.json": "tower",
}
CLEAR = "00000000"
# name, y, depth, width beyond the ground's, height, sorting order, and the
# width of one piece: a layer is laid as pieces side by side, each its
# picture at the picture's own proportions (none: one piece).
LAYERS = [
    ("Sky", 10.0, 80.0, 240.0, 120.0, -30, None),
    ("Far", 5.0, 30.0, 120.0, 12.0, -20, 48.0),
    ("Near", 2.0, 8.0, 50.0, 6.0, -10, 24.0),
    ("Soil", -4.0, 0.0, 30.0, 7.0, -1, None),
]


def layer(name, x, y, depth, width, height, order, look):
    return {"name": name, "position": [round(x, 3), y, depth], "components": [
        {"type": "ShapeRenderer", "shape": "Rect", "width": width, "height": height, "color": CLEAR,
         "sortingOrder": order, "art": f"maps/{look}/{name.lower()}"}]}


def pieces(name, x, y, depth, width, height, order, piece, look):
    if piece is None:
        return [layer(name, x, y, depth, width, height, order, look)]
    count = max(1, round(width / piece))
    left = x - piece * count / 2
    return [layer(name, left + piece * (i + 0.5), y, depth, piece, height, order, look) for i in range(count)]


def main():
    for relative, look in LOOKS.items():
        path = TERRAINS / relative
        terrain = json.loads(path.read_text())
        children = [child for child in terrain["children"] if child["name"] not in {l[0] for l in LAYERS}]
        ground = next(child for child in children if child["name"] == "Ground")
        shape = next(c for c in ground["components"] if c["type"] == "ShapeRenderer")
        shape["art"] = f"maps/{look}/ground"
        x = ground["position"][0]
        layers = [made for name, y, depth, extra, height, order, piece in LAYERS
                  for made in pieces(name, x, y, depth, shape["width"] + extra, height, order, piece, look)]
        terrain["children"] = layers + children
        path.write_text(json.dumps(terrain, indent=1) + "\n")


if __name__ == "__main__":
    main()

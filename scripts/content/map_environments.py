#!/usr/bin/env python3
"""Writes the battle scenery templates under data/templates/MapConfig/: each
mode folder's terrain, terrain collider and stage cameras, and the shared
ground-influence settings.

A terrain collider's root carries MapColliderBoundariesConfig naming its
children "Left", "Right", "Top" and "Bottom"; the ground's top is at y 0,
its box under "Bottom" (layer Default), the walls beyond both ends under
"Walls" (layer HardBlock, 20 high). A stage-camera template holds one child
"Stage<n>" per stage with the children "Left" and "Right" at the x the
battle camera's bounds take in that stage. Run from the repository root; the
committed JSON is the source of truth. The terrains' art layers are named by
scripts/content/map_art.py: run it after this one.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MAP_CONFIG = ROOT / "data/templates/MapConfig"
CEILING = 19
WALL_HEIGHT = 20
# The first stage's camera stops at x -2: the left wall stands there, so no
# knock or retreat takes a fighter out of view.
CAMERA_LEFT = -2

def node(name, position=None, components=None, children=None, layer=None):
    made = {"name": name}
    if layer:
        made["layer"] = layer
    if position:
        made["position"] = position
    if components:
        made["components"] = components
    if children:
        made["children"] = children
    return made


def box(size_x, size_y, center_y):
    return {"type": "BoxCollider", "centerX": 0, "centerY": center_y, "sizeX": size_x, "sizeY": size_y}


def terrain_collider(name, left, right, wall_left):
    """The ground spans the terrain from left to right; the left wall and
    boundary stand at wall_left."""
    width = right - left
    walls = [
        node("LeftWall", [wall_left - 0.5, WALL_HEIGHT / 2 - 1, 0], [box(1, WALL_HEIGHT, 0)], layer="HardBlock"),
        node("RightWall", [right + 0.5, WALL_HEIGHT / 2 - 1, 0], [box(1, WALL_HEIGHT, 0)], layer="HardBlock"),
    ]
    ground = node("Ground", [(left + right) / 2, 0, 0], [box(width, 1, -0.5)], layer="Default")
    return node(name, components=[{"type": "MapColliderBoundariesConfig", "left": "Left", "right": "Right",
                                   "top": "Top", "bottom": "Bottom"}],
                children=[node("Left", [wall_left, 0, 0]), node("Right", [right, 0, 0]), node("Top", [0, CEILING, 0]),
                          node("Bottom", children=[ground]), node("Walls", children=walls)])


def terrain(name, left, right):
    # The backdrop and the ground the scenery is drawn on, as placed objects.
    return node(name, children=[
        node("Backdrop", [(left + right) / 2, 8, 5]),
        node("Ground", [(left + right) / 2, -0.5, 0], [ground_look(right - left)]),
    ])


def ground_look(width):
    # The ground is drawn as an earth-brown strip one unit deep, behind the fighters.
    return {"type": "ShapeRenderer", "shape": "Rect", "width": width, "height": 1, "color": "6B4A2B",
            "sortingOrder": 0}


def stage_cameras(name, bounds):
    return node(name, children=[
        node(f"Stage{n}", children=[node("Left", [left, 0, 0]), node("Right", [right, 0, 0])])
        for n, (left, right) in enumerate(bounds, start=1)
    ])


def adventure_bounds(stages):
    # Stage k (from 0) spans x 20k .. 20k + 20; the view may look 2 units past.
    return [(20 * k - 2, 20 * k + 22) for k in range(stages)]


def write(path, tree):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tree, indent=1) + "\n")


# folder, terrain and collider ids, ground ends, stage-camera templates.
SCENERY = [
    ("Map1", "terrain_1", "collider_1", (-10, 70), {"stagecam_2": adventure_bounds(2), "stagecam_3": adventure_bounds(3)}),
    ("Map2", "terrain_1", "collider_1", (-10, 70), {"stagecam_2": adventure_bounds(2), "stagecam_3": adventure_bounds(3)}),
    # The first battle: x 0..30, 30..80 (the view stops at 57 while the hero
    # walks on), 80..110.
    ("Tutorial", "terrain_1", "collider_1", (-10, 120), {"stagecam_3": [(-2, 32), (28, 57), (78, 112)]}),
    ("Tower", "tower_terrain", "tower_collider", (-10, 30), {"stagecam_1": adventure_bounds(1)}),
    # A challenge plays every round on the same ground, up to five rounds.
    ("Daily", "daily_terrain", "daily_collider", (-10, 30), {"stagecam_1": [(-2, 22)] * 5}),
    ("Raid", "raid_terrain", "raid_collider", (-10, 30), {"stagecam_1": adventure_bounds(1)}),
]

ARENA_GROUNDS = ["arena_terrain_0", "arena_terrain_1", "arena_terrain_2"]


def main():
    for folder, terrain_id, collider_id, (left, right), cameras in SCENERY:
        base = MAP_CONFIG / folder
        write(base / "Terrain" / f"{terrain_id}.json", terrain(terrain_id, left, right))
        write(base / "TerrainCollider" / f"{collider_id}.json",
              terrain_collider(collider_id, left, right, CAMERA_LEFT))
        for camera_id, bounds in cameras.items():
            write(base / "StageCamera" / f"{camera_id}.json", stage_cameras(camera_id, bounds))
    arena = MAP_CONFIG / "Arena"
    for ground in ARENA_GROUNDS:
        write(arena / "Terrain" / f"{ground}.json", terrain(ground, -20, 20))
    write(arena / "TerrainCollider" / "arena_collider_1.json", terrain_collider("arena_collider_1", -20, 20, -20))
    write(arena / "StageCamera" / "stageCamera_1.json", stage_cameras("stageCamera_1", [(-20, 20)]))
    write(MAP_CONFIG / "Influence" / "Influence_1.json",
          node("Influence_1", components=[{"type": "MovementInfluenceByEnvironmentConfig", "enableInfluence": False,
                                           "influenceDuration": 0.3, "influenceDistance": 0.7}]))


if __name__ == "__main__":
    main()

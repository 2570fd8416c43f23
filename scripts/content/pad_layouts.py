#!/usr/bin/env python3
"""Writes what the battle pad reads besides its own template:

- data/ui/atlases/AtlasSkillIcon.json: one icon per skill icon name that the
  hero and relic skill rows of data/config/ name, coloured by hero;
- data/tools/ControllerLayoutConfig.json and one template per controller
  layout (data/templates/GUIPrefabs/ControllerLayouts/<Name>.json), whose
  SkillInputLayoutTemplate parts give the pad's controls their places.

Run from anywhere; the committed JSON is the source of truth for the game.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / "data/config"
ATLAS = ROOT / "data/ui/atlases/AtlasSkillIcon.json"
LAYOUT_ASSET = ROOT / "data/tools/ControllerLayoutConfig.json"
LAYOUT_FOLDER = ROOT / "data/templates/GUIPrefabs/ControllerLayouts"

ICON_SIZE = [96, 96]
# The icon colour of each hero (group_sub); relic skills are gold.
HERO_COLOURS = {"1_1": "C8503C", "2_1": "3CA050", "3_1": "3C78C8", "3_2": "8A3CD2", "4_1": "C8A03C", "0_0": "E6C850"}
DEFAULT_COLOUR = "808080"

# The layout parts in the order the pad takes them.
PARTS = ["btn_jump", "btn_dash", "btn_attack", "container_skill1", "container_skill2", "container_skill3",
         "container_skill_ultimate", "container_ancient1", "container_ancient2"]

# Per form: each part's local position and scale (x, y, scale) below the pad.
FORMS = {
    # Form 1: a larger attack button with the skills in a tight arc.
    0: {
        "btn_jump": (180, -235, 0.9), "btn_dash": (340, -40, 0.9), "btn_attack": (300, -175, 1.15),
        "container_skill1": (160, -95, 1.0), "container_skill2": (205, 15, 1.0), "container_skill3": (315, 80, 1.0),
        "container_skill_ultimate": (60, -35, 1.1), "container_ancient1": (30, -235, 0.9),
        "container_ancient2": (-70, -235, 0.9),
    },
    # Form 2: every control at its own size, spread out.
    1: {
        "btn_jump": (170, -230, 1.0), "btn_dash": (330, -50, 1.0), "btn_attack": (300, -190, 1.0),
        "container_skill1": (170, -100, 1.0), "container_skill2": (220, 10, 1.0), "container_skill3": (330, 70, 1.0),
        "container_skill_ultimate": (70, -40, 1.0), "container_ancient1": (40, -230, 1.0),
        "container_ancient2": (-60, -230, 1.0),
    },
}
# Style 1 swaps the jump and dash buttons.
SWAPPED = {"btn_jump": "btn_dash", "btn_dash": "btn_jump"}
# id: (form, style); layout 2 is the default for a hero that chose none.
LAYOUTS = {1: (0, 0), 2: (1, 0), 3: (0, 1), 4: (1, 1)}


def write_json(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=1) + "\n")


def skill_icons():
    icons = {}
    heroes = json.loads((CONFIG / "HeroConfig.json").read_text())
    relics = json.loads((CONFIG / "AncientEquipmentConfig.json").read_text())
    for rows in (heroes["characterActiveSkillStats"], relics["activeSkillStats"]):
        for row in rows.values():
            hero = f'{row["groupId"]}_{row["subId"]}'
            icons.setdefault(row["icon"], HERO_COLOURS.get(hero, DEFAULT_COLOUR))
    return {name: {"size": ICON_SIZE, "color": colour, "shape": "Circle"} for name, colour in sorted(icons.items())}


def layout_template(name, form, style):
    places = FORMS[form]
    children = []
    for part in PARTS:
        x, y, scale = places[SWAPPED.get(part, part) if style == 1 else part]
        children.append({"name": part, "layer": "UI", "position": [x, y, 0], "scale": [scale, scale, 1]})
    component = {"type": "SkillInputLayoutTemplate"}
    component.update({part: part for part in PARTS})
    return {"name": name, "layer": "UI", "components": [component], "children": children}


def main():
    write_json(ATLAS, {"sprites": skill_icons()})
    layouts = []
    for layout_id, (form, style) in LAYOUTS.items():
        name = f"ControllerLayout{layout_id}"
        write_json(LAYOUT_FOLDER / f"{name}.json", layout_template(name, form, style))
        layouts.append({"id": layout_id, "prefab": f"GUIPrefabs/ControllerLayouts/{name}", "style": style, "form": form})
    write_json(LAYOUT_ASSET, {"layouts": layouts})


if __name__ == "__main__":
    main()

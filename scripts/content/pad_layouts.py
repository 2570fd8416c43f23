#!/usr/bin/env python3
"""Writes what the battle pad reads besides its own template:

- data/ui/atlases/AtlasSkillIcon.json: one icon per skill icon name that the
  hero and relic skill rows of data/config/ name, coloured by hero, and the
  daily challenge's buff icons;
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

# The daily challenge's buffs: square icons, each its own colour.
BUFF_COLOURS = {"buff_attack": "EF4444", "buff_berserk": "F97316", "buff_bloodlust": "B91C1C",
                "buff_defense": "3B82F6", "buff_sacrifice": "7C3AED", "buff_survival": "22C55E"}

# The layout parts in the order the pad takes them.
PARTS = ["btn_jump", "btn_dash", "btn_attack", "container_skill1", "container_skill2", "container_skill3",
         "container_skill_ultimate", "container_ancient1", "container_ancient2"]

# Each part's local position from the pad's point, the screen's bottom right
# corner: a compact arc around the attack button.
PLACES = {
    "btn_jump": (-310, 60), "btn_dash": (-65, 300), "btn_attack": (-130, 130), "container_skill1": (-265, 290),
    "container_skill2": (-170, 345), "container_skill3": (-420, 120), "container_skill_ultimate": (-310, 180),
    "container_ancient1": (-520, 50), "container_ancient2": (-530, 150),
}
# Per form, the parts' scales: form 1 has a larger attack and ultimate and
# smaller jump, dash and relic buttons; form 2 has every control at its own size.
FORMS = {
    0: {"btn_jump": 0.9, "btn_dash": 0.9, "btn_attack": 1.15, "container_skill_ultimate": 1.1,
        "container_ancient1": 0.9, "container_ancient2": 0.9},
    1: {},
}
# The buttons drawn by the template itself, a frame around their icon: (frame
# size, icon size). The skill containers get their looks from the pad.
BUTTON_FACES = {"btn_jump": (110, 80), "btn_dash": (110, 80), "btn_attack": (130, 100)}
# Style 1 swaps the jump and dash buttons.
SWAPPED = {"btn_jump": "btn_dash", "btn_dash": "btn_jump"}
# id: (form, style); layout 2 is the default for a hero that chose none.
LAYOUTS = {1: (0, 0), 2: (1, 0), 3: (0, 1), 4: (1, 1)}


def write_json(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=1) + "\n")


def hero_icons(tables):
    """Icon name -> colour for the skill rows of the tables, in their order."""
    icons = {}
    for rows in tables:
        for row in rows.values():
            hero = f'{row["groupId"]}_{row["subId"]}'
            icons.setdefault(row["icon"], HERO_COLOURS.get(hero, DEFAULT_COLOUR))
    return icons


def skill_icons():
    """The active and relic skills' icons by name, then the buffs', then the
    moves' and passive skills' in their tables' order."""
    heroes = json.loads((CONFIG / "HeroConfig.json").read_text())
    relics = json.loads((CONFIG / "AncientEquipmentConfig.json").read_text())
    active = hero_icons([heroes["characterActiveSkillStats"], relics["activeSkillStats"]])
    sprites = {name: {"size": ICON_SIZE, "color": colour, "shape": "Circle"} for name, colour in sorted(active.items())}
    sprites.update({name: {"size": ICON_SIZE, "color": colour, "shape": "Rect"}
                    for name, colour in sorted(BUFF_COLOURS.items())})
    for name, colour in hero_icons([heroes["signatureSkillStats"], heroes["passiveSkillStats"]]).items():
        sprites.setdefault(name, {"size": ICON_SIZE, "color": colour, "shape": "Circle"})
    return sprites


def sprite(name, size, depth):
    return {"type": "Sprite", "atlas": "AtlasElement", "sprite": name, "width": size, "height": size, "depth": depth,
            "color": "FFFFFF"}


def layout_template(name, form, style):
    children = []
    for part in PARTS:
        x, y = PLACES[SWAPPED.get(part, part) if style == 1 else part]
        scale = FORMS[form].get(part, 1.0)
        child = {"name": part, "layer": "UI", "position": [x, y, 0], "scale": [scale, scale, 1]}
        if part in BUTTON_FACES:
            frame, icon = BUTTON_FACES[part]
            child["components"] = [sprite("skill_frame", frame, 12)]
            child["children"] = [{"name": "Icon", "layer": "UI", "components": [sprite(part, icon, 13)]}]
        children.append(child)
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

#!/usr/bin/env python3
"""Writes the looks the heroes' models put on with a piece: worn weapons, and
cosmetic chest armour and helmets (worn chest armour and helmets never show
on the model; cosmetic wings and weapons are scripts/content/cosmetic_looks.py's).
Their pictures go under data/art/fighters/looks/ and, for every hero folder of
the equipment visual table (data/config/EquipmentVisualConfig.json), their
templates under data/templates/Equipment/.

A look is a model fragment: a "Shape" whose one art part takes the place of
the hero's own part of the same motion (weapon "weapon", chest armour "body",
helmet "head"), on the same joint, at the same size and hold, as the hero's
model (data/templates/Characters/) carries it. The pictures are the hero's
own parts (scripts/content/fighter_art.py) in the colours of the piece's
rarity (a weapon) or of its cosmetic set (the colours of the wing of the same
visual id), the trim brighter as the visual id grows. Run from the repository
root, after fighter_art.py: python3 scripts/content/worn_looks.py
"""

import json
import pathlib

import cosmetic_looks
import fighter_art

ROOT = pathlib.Path(__file__).resolve().parents[2]
VISUALS = ROOT / "data/config/EquipmentVisualConfig.json"
TEMPLATES = ROOT / "data/templates"
MODELS = ROOT / "data/templates/Characters"
ART_NAME = "fighters/looks"

# The hero folder of the visual table: the hero's model, palette, weapon and
# chest armour (a robe stays a robe; helmets are all closed helms). A folder
# without a hero of its own takes the first hero's.
HEROES = {
    "Char1": ("Group_1/1/1_1_Prefab.json", "max", {"weapon": "sword", "body": "armour", "head": "helm"}),
    "Char2": ("Group_2/1/2_1_Prefab.json", "ruzoz", {"weapon": "staff", "body": "robe", "head": "helm"}),
    "Char3": ("Group_3/1/3_1_Prefab.json", "dorav", {"weapon": "daggers", "body": "armour", "head": "helm"}),
    "Char4": ("Group_4/1/4_1_Prefab.json", "mount", {"weapon": "hammer", "body": "armour", "head": "helm"}),
    "Char5": ("Group_1/1/1_1_Prefab.json", "max", {"weapon": "sword", "body": "armour", "head": "helm"}),
}
# The rarity word that ends a look's path, and its colours (main, metal).
RARITIES = {
    "damaged": ("#7C6A58", "#9C8B72"),
    "common": ("#8A93A0", "#B4C6DC"),
    "magic": ("#2F9E5E", "#9FE3B8"),
    "rare": ("#2F6FD0", "#A9C8F5"),
    "legendary": ("#C9731C", "#F6C76A"),
    "ultimate": ("#B62B2B", "#F59A9A"),
}
# kind of the visual table: (motion, drawer)
KINDS = {
    "weaponAvailables": ("weapon", "weapon"),
    "cosmeticChestArmorAvailables": ("body", "humanoid_torso"),
    "cosmeticHelmetAvailables": ("head", "humanoid_head"),
}


def hero_parts(model_path):
    """The hero model's art parts by motion."""
    model = json.loads((MODELS / model_path).read_text())
    shape = fighter_art.shape_of(model)
    return {part["motion"]: part for part in shape["art"]["parts"]}


def darker(colour, amount=0.35):
    """The colour moved towards black by the amount."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(c * (1 - amount)):02X}" for c in (r, g, b))


def look_palette(hero_look, rarity, visual_id):
    main, metal = cosmetic_looks.WINGS[visual_id][:2] if visual_id in cosmetic_looks.WINGS else RARITIES[rarity]
    base = fighter_art.PALETTES[hero_look]
    # The trim is the look's own colour, brighter as the visual id grows.
    accent = fighter_art.lighter(main, min(0.5, 0.08 * (visual_id % 100)))
    return dict(base, main=main, dark=darker(main), metal=metal, accent=accent)


def picture(drawer, variant, palette, size):
    gradients, body = fighter_art.DRAWERS[drawer](palette, variant)
    return fighter_art.svg(size[0], size[1], body, gradients)


def look_template(name, part, art, colour):
    shown = dict(part, art=art)
    return {"name": name, "children": [
        {"name": part["joint"]},
        {"name": "Shape", "components": [{"type": "ShapeRenderer", "shape": "Rect", "width": part["size"][0],
                                          "height": part["size"][1], "color": colour.lstrip("#"),
                                          "sortingOrder": 10, "art": {"parts": [shown]}}]}]}


def main():
    table = json.loads(VISUALS.read_text())
    for folder, (model, hero_look, variants) in HEROES.items():
        parts = hero_parts(model)
        for kind, (motion, drawer) in KINDS.items():
            variant = variants[motion]
            for path, name, visual_id in cosmetic_looks.looks(table, kind):
                if f"/{folder}/" not in f"/{path}":
                    continue
                rarity = name.rsplit("_", 1)[1]
                palette = look_palette(hero_look, rarity, visual_id)
                art = f"{ART_NAME}/{hero_look}/{name}"
                cosmetic_looks.write(fighter_art.ART / f"{art}.svg",
                                     picture(drawer, variant, palette, parts[motion]["size"]))
                template = look_template(name, parts[motion], art, palette["main"])
                cosmetic_looks.write(TEMPLATES / f"{path}.json", json.dumps(template, indent=2) + "\n")


if __name__ == "__main__":
    main()

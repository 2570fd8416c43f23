#!/usr/bin/env python3
"""Writes the cosmetic wings and weapons: their pictures under
data/art/fighters/cosmetics/ and, for every hero folder of the equipment
visual table (data/config/EquipmentVisualConfig.json), their templates under
data/templates/Equipment/.

A wing's template is one picture the game hangs on the hero's wing joint,
drawn just behind the hero; a wing that glows carries its glow as a show-off
effect, which the battle takes away. A cosmetic weapon's template is a model
fragment: a "Shape" whose one art part, of the weapon's motion, takes the
place of the hero's own weapon on the joint beside it. Pictures are drawn in
the game's flat style (filled shapes, a soft gradient, a 3-pixel outline) at
64 pixels a model unit. Run from the repository root:
python3 scripts/content/cosmetic_looks.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
VISUALS = ROOT / "data/config/EquipmentVisualConfig.json"
TEMPLATES = ROOT / "data/templates"
ART = ROOT / "data/art/fighters/cosmetics"
PIXELS_PER_UNIT = 64
S = 3
INK = 'stroke="#1B1A22" stroke-width="3" stroke-linejoin="round"'
RARITY_PATHS = ("visualCommonPath", "visualUnCommonPath", "visualMagicPath", "visualRarePath",
                "visualLegendaryPath", "visualUltimatePath")
# Drawn under the hero's own shape (sorting order 10).
WING_ORDER = 9

# visual id: (main colour, light colour, glows)
WINGS = {
    101: ("#7A8CA8", "#C9D4E6", False),
    102: ("#B0452E", "#F2A65A", False),
    103: ("#3E7D4F", "#A8E0A0", False),
    104: ("#6A3FA0", "#E0C8FF", True),
}
# visual id: (blade colour, hilt colour)
WEAPONS = {
    101: ("#9FB4C8", "#6B3F1D"),
    102: ("#E8743B", "#3A2A1A"),
    103: ("#5FC27A", "#2E4A2E"),
    104: ("#B57BFF", "#F5C518"),
}
WING_SIZE = (1.4, 1.1)
# The hero's own sword's size and hold (scripts/content/fighter_art.py).
WEAPON_PART = {"joint": "spine01_joint", "motion": "weapon", "size": [0.3, 1.2], "pivot": [0.5, -0.48],
               "offset": [0.14, 0.33]}


def svg(width, height, defs, body):
    w, h = round(width * PIXELS_PER_UNIT), round(height * PIXELS_PER_UNIT)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs(w, h)}</defs>\n{body(w, h)}\n</svg>\n')


def light(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def wing_picture(main, pale):
    def body(w, h):
        # Two feathered halves spread from the middle of the back.
        half = lambda side: (
            f'<path d="M {w / 2} {h * 0.55} Q {w / 2 + side * w * 0.2} {S} {w / 2 + side * (w / 2 - S)} {S + h * 0.05} '
            f'Q {w / 2 + side * w * 0.4} {h * 0.35} {w / 2 + side * (w / 2 - S)} {h * 0.5} '
            f'Q {w / 2 + side * w * 0.35} {h * 0.7} {w / 2 + side * w * 0.3} {h - S} '
            f'Q {w / 2 + side * w * 0.15} {h * 0.75} {w / 2} {h * 0.55} Z" fill="url(#feather)" {INK}/>')
        vein = lambda side: (f'<path d="M {w / 2} {h * 0.55} Q {w / 2 + side * w * 0.25} {h * 0.3} '
                             f'{w / 2 + side * w * 0.42} {h * 0.15}" fill="none" stroke="{main}" stroke-width="4"/>')
        return half(-1) + half(1) + vein(-1) + vein(1)
    return svg(*WING_SIZE, lambda w, h: light("feather", pale, main), body)


def glow_picture(pale):
    def body(w, h):
        return f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - S}" fill="url(#glow)" {INK}/>'
    return svg(0.6, 0.6, lambda w, h: light("glow", "#FFFFFF", pale), body)


def weapon_picture(blade, hilt):
    def body(w, h):
        return (f'<rect x="{w * 0.38}" y="{S}" width="{w * 0.24}" height="{h * 0.16}" fill="{hilt}" {INK}/>'
                f'<path d="M {w * 0.3} {h * 0.23} L {w * 0.7} {h * 0.23} L {w * 0.78} {h * 0.8} L {w / 2} {h - S} '
                f'L {w * 0.22} {h * 0.8} Z" fill="url(#blade)" {INK}/>'
                f'<rect x="{S}" y="{h * 0.16}" width="{w - 2 * S}" height="{h * 0.07}" rx="3" fill="{hilt}" {INK}/>')
    return svg(*WEAPON_PART["size"], lambda w, h: light("blade", "#FFFFFF", blade), body)


def wing_template(name, visual_id, glows):
    wing = {"name": name, "components": [
        {"type": "ShapeRenderer", "shape": "Rect", "width": WING_SIZE[0], "height": WING_SIZE[1],
         "color": WINGS[visual_id][0].lstrip("#"), "sortingOrder": WING_ORDER,
         "art": f"fighters/cosmetics/wing_{visual_id}"}]}
    if glows:
        wing["components"].append({"type": "ModelEffectEditor", "fxShowOff": ["Glow"]})
        wing["children"] = [{"name": "Glow", "position": [0, 0.3, 0], "components": [
            {"type": "ShapeRenderer", "shape": "Circle", "width": 0.6, "height": 0.6, "color": "FFFFFF",
             "sortingOrder": WING_ORDER - 1, "art": f"fighters/cosmetics/wing_{visual_id}_glow"}]}]
    return wing


def weapon_template(name, visual_id):
    part = dict(WEAPON_PART, art=f"fighters/cosmetics/weapon_{visual_id}")
    return {"name": name, "children": [
        {"name": WEAPON_PART["joint"]},
        {"name": "Shape", "components": [{"type": "ShapeRenderer", "shape": "Rect", "width": part["size"][0],
                                          "height": part["size"][1], "color": WEAPONS[visual_id][0].lstrip("#"),
                                          "sortingOrder": 10, "art": {"parts": [part]}}]}]}


def looks(table, kind):
    """(template path, visual id) of every look of that kind, per hero folder."""
    for key, row in sorted(table[kind].items()):
        for folder in sorted(set(row["visualFolderParent"].values())):
            for field in RARITY_PATHS:
                name = row.get(field, "")
                if name and "null" not in name:
                    yield f"{folder}/{name}", name, int(key)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    table = json.loads(VISUALS.read_text())
    for visual_id, (main_colour, pale, glows) in WINGS.items():
        write(ART / f"wing_{visual_id}.svg", wing_picture(main_colour, pale))
        if glows:
            write(ART / f"wing_{visual_id}_glow.svg", glow_picture(pale))
    for visual_id, (blade, hilt) in WEAPONS.items():
        write(ART / f"weapon_{visual_id}.svg", weapon_picture(blade, hilt))
    for path, name, visual_id in looks(table, "cosmeticWingAvailables"):
        write(TEMPLATES / f"{path}.json", json.dumps(wing_template(name, visual_id, WINGS[visual_id][2]), indent=2) + "\n")
    for path, name, visual_id in looks(table, "cosmeticWeaponAvailables"):
        write(TEMPLATES / f"{path}.json", json.dumps(weapon_template(name, visual_id), indent=2) + "\n")


if __name__ == "__main__":
    main()

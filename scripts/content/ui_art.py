#!/usr/bin/env python3
"""Writes the interface's art (data/art/ui/<atlas>/<sprite>.svg): panels,
frames, buttons, bars, tabs and the atlases' icons (stars, locks, chests,
tombs, map nodes, currencies, rarities, item kinds, skills by group).

Each picture is drawn at its sprite's size in the atlas, in the game's flat
style: filled shapes, one soft gradient at most, a dark 3-pixel outline.
Its main fill is the sprite's own atlas colour, so a picture shows where the
sprite's box showed, in the same colour. A sprite no drawer here matches
keeps its box ("white", the tinted plain panel, among them).

Run from the repository root: python3 scripts/content/ui_art.py
"""

import json
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
ATLASES = ROOT / "data/ui/atlases"
OUT = ROOT / "data/art/ui"
INK = "#1B1A22"
# Sprites that are a tinted plain area: their box is their look.
PLAIN = {"white", "empty", "bg_light", "warning_vignette", "objective_flash", "skill_cooldown", "skill_ready_fx"}
# Hero groups' colours for skill emblems: ancient, Max, Ruzoz, Dorav, Mount.
GROUP_COLOURS = {"0": "#D4A017", "1": "#3A6FD8", "2": "#9B4DDB", "3": "#1FA5A0", "4": "#6B7280"}


def shade(colour, amount):
    """The colour lightened (amount > 0) or darkened (amount < 0)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if amount >= 0:
        r, g, b = (round(c + (255 - c) * amount) for c in (r, g, b))
    else:
        r, g, b = (round(c * (1 + amount)) for c in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def svg(width, height, body, defs=""):
    defs = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
            f'viewBox="0 0 {width:g} {height:g}">\n{defs}{body}\n</svg>\n')


def vertical(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def outlined(shape, fill, width=3):
    return shape.replace("/>", f' fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>')


# --- drawers: (width, height, colour) -> svg ---------------------------------

def panel(w, h, c, radius=None, flat=False):
    """A framed panel or button: rounded, lit from the top (or flat), a shine along the top."""
    r = radius if radius is not None else min(10, h / 3, w / 3)
    defs = "" if flat else vertical("face", shade(c, 0.18), shade(c, -0.18))
    body = outlined(f'<rect x="1.5" y="1.5" width="{w - 3:g}" height="{h - 3:g}" rx="{r:g}"/>', c if flat else "url(#face)")
    if h >= 14 and w >= 14:
        # A shine along the top edge, inside the part a sliced sprite keeps.
        shine = min(h / 2 - 5, 6)
        body += (f'\n<rect x="4.5" y="4.5" width="{w - 9:g}" height="{shine:g}" rx="{min(shine / 2, r):g}" '
                 f'fill="#FFFFFF" fill-opacity="0.18"/>')
    return svg(w, h, body, defs)


def bar(w, h, c):
    """A bar's fill or trough: square ends, a light stripe along its top."""
    body = f'<rect x="0" y="0" width="{w:g}" height="{h:g}" fill="{c}"/>'
    body += f'\n<rect x="0" y="{h * 0.12:g}" width="{w:g}" height="{h * 0.28:g}" fill="#FFFFFF" fill-opacity="0.25"/>'
    body += f'\n<rect x="0" y="{h * 0.8:g}" width="{w:g}" height="{h * 0.2:g}" fill="{shade(c, -0.35)}"/>'
    return svg(w, h, body)


def star_shape(cx, cy, outer, fill, stroke):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else outer * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return outlined(f'<polygon points="{" ".join(points)}"/>', fill, f"{stroke:.1f}")


def star(w, h, c):
    defs = vertical("face", shade(c, 0.3), shade(c, -0.2))
    return svg(w, h, star_shape(w / 2, h * 0.53, min(w, h) * 0.47, "url(#face)", max(1.5, min(w, h) / 20)), defs)


def lock(w, h, c, opened=False):
    s = min(w / 40, h / 48)
    ox, oy = (w - 40 * s) / 2, (h - 48 * s) / 2
    shift = -10 if opened else 0
    shackle = (f'<path d="M {ox + (11 + shift) * s:.1f} {oy + 22 * s:.1f} V {oy + 14 * s:.1f} '
               f'A {9 * s:.1f} {9 * s:.1f} 0 0 1 {ox + (29 + shift) * s:.1f} {oy + 14 * s:.1f} V {oy + 22 * s:.1f}" '
               f'fill="none" stroke="{INK}" stroke-width="{7 * s:.1f}" stroke-linecap="round"/>')
    shackle += (f'\n<path d="M {ox + (11 + shift) * s:.1f} {oy + 22 * s:.1f} V {oy + 14 * s:.1f} '
                f'A {9 * s:.1f} {9 * s:.1f} 0 0 1 {ox + (29 + shift) * s:.1f} {oy + 14 * s:.1f} V {oy + 22 * s:.1f}" '
                f'fill="none" stroke="{shade(c, 0.2)}" stroke-width="{3 * s:.1f}" stroke-linecap="round"/>')
    body = outlined(f'<rect x="{ox + 4 * s:.1f}" y="{oy + 21 * s:.1f}" width="{32 * s:.1f}" height="{25 * s:.1f}" '
                    f'rx="{4 * s:.1f}"/>', c)
    body += (f'\n<circle cx="{ox + 20 * s:.1f}" cy="{oy + 31 * s:.1f}" r="{3.5 * s:.1f}" fill="{INK}"/>'
             f'<rect x="{ox + 18.5 * s:.1f}" y="{oy + 32 * s:.1f}" width="{3 * s:.1f}" height="{8 * s:.1f}" fill="{INK}"/>')
    return svg(w, h, shackle + "\n" + body)


def chest(w, h, c, state):
    """A chest: closed, glowing when it can be opened, or open and empty."""
    body = ""
    if state == "available":
        body += f'<ellipse cx="{w / 2:g}" cy="{h / 2:g}" rx="{w / 2:g}" ry="{h / 2:g}" fill="#FDE68A" fill-opacity="0.55"/>\n'
    lid_top = h * 0.18
    lid_bottom = h * 0.45
    base = outlined(f'<rect x="{w * 0.1:.1f}" y="{lid_bottom:.1f}" width="{w * 0.8:.1f}" height="{h * 0.47:.1f}" rx="2"/>', c)
    if state == "open":
        lid = outlined(f'<path d="M {w * 0.1:.1f} {lid_bottom:.1f} L {w * 0.18:.1f} {lid_top - h * 0.1:.1f} '
                       f'L {w * 0.82:.1f} {lid_top - h * 0.1:.1f} L {w * 0.9:.1f} {lid_bottom:.1f} Z"/>', shade(c, -0.3))
        inside = f'<rect x="{w * 0.16:.1f}" y="{lid_bottom:.1f}" width="{w * 0.68:.1f}" height="{h * 0.1:.1f}" fill="{INK}"/>'
        body += lid + "\n" + base + "\n" + inside
    else:
        lid = outlined(f'<path d="M {w * 0.1:.1f} {lid_bottom:.1f} V {lid_top + h * 0.08:.1f} '
                       f'Q {w * 0.5:.1f} {lid_top - h * 0.12:.1f} {w * 0.9:.1f} {lid_top + h * 0.08:.1f} '
                       f'V {lid_bottom:.1f} Z"/>', shade(c, 0.15))
        body += base + "\n" + lid
    band = shade("#D4A017", 0.0)
    body += (f'\n<rect x="{w * 0.44:.1f}" y="{lid_bottom - h * 0.08:.1f}" width="{w * 0.12:.1f}" height="{h * 0.2:.1f}" '
             f'fill="{band}" stroke="{INK}" stroke-width="1.5"/>')
    return svg(w, h, body)


def tomb(w, h, c):
    body = outlined(f'<path d="M {w * 0.15:.1f} {h * 0.95:.1f} V {h * 0.35:.1f} '
                    f'A {w * 0.35:.1f} {w * 0.35:.1f} 0 0 1 {w * 0.85:.1f} {h * 0.35:.1f} V {h * 0.95:.1f} Z"/>', c)
    body += (f'\n<rect x="{w * 0.45:.1f}" y="{h * 0.25:.1f}" width="{w * 0.1:.1f}" height="{h * 0.45:.1f}" fill="{INK}"/>'
             f'<rect x="{w * 0.32:.1f}" y="{h * 0.36:.1f}" width="{w * 0.36:.1f}" height="{h * 0.09:.1f}" fill="{INK}"/>')
    body += f'\n<rect x="0" y="{h * 0.92:.1f}" width="{w:g}" height="{h * 0.08:.1f}" fill="#4D7C0F"/>'
    return svg(w, h, body)


def disc(w, h, c):
    """A round map node or button: a lit disc in a dark ring."""
    r = min(w, h) / 2 - 2
    defs = (f'<radialGradient id="face" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{shade(c, 0.35)}"/>'
            f'<stop offset="1" stop-color="{shade(c, -0.15)}"/></radialGradient>')
    body = outlined(f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r:g}"/>', "url(#face)")
    body += (f'\n<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r * 0.78:g}" fill="none" stroke="#FFFFFF" '
             f'stroke-opacity="0.35" stroke-width="{max(1.5, r * 0.06):.1f}"/>')
    return svg(w, h, body, defs)


def boss_node(w, h, c):
    """A boss's map node: a shield with a crown on it."""
    body = outlined(f'<path d="M {w * 0.1:.1f} {h * 0.1:.1f} H {w * 0.9:.1f} V {h * 0.5:.1f} '
                    f'Q {w * 0.9:.1f} {h * 0.8:.1f} {w * 0.5:.1f} {h * 0.95:.1f} '
                    f'Q {w * 0.1:.1f} {h * 0.8:.1f} {w * 0.1:.1f} {h * 0.5:.1f} Z"/>', c)
    body += "\n" + outlined(f'<polygon points="{w * 0.28:.1f},{h * 0.55:.1f} {w * 0.28:.1f},{h * 0.3:.1f} '
                            f'{w * 0.39:.1f},{h * 0.42:.1f} {w * 0.5:.1f},{h * 0.25:.1f} {w * 0.61:.1f},{h * 0.42:.1f} '
                            f'{w * 0.72:.1f},{h * 0.3:.1f} {w * 0.72:.1f},{h * 0.55:.1f}"/>', "#F5C518", 2)
    return svg(w, h, body)


def skull(w, h, c):
    body = outlined(f'<path d="M {w * 0.2:.1f} {h * 0.5:.1f} A {w * 0.3:.1f} {h * 0.32:.1f} 0 1 1 {w * 0.8:.1f} {h * 0.5:.1f} '
                    f'V {h * 0.68:.1f} H {w * 0.66:.1f} V {h * 0.85:.1f} H {w * 0.34:.1f} V {h * 0.68:.1f} '
                    f'H {w * 0.2:.1f} Z"/>', c)
    body += (f'\n<circle cx="{w * 0.38:.1f}" cy="{h * 0.48:.1f}" r="{w * 0.08:.1f}" fill="{INK}"/>'
             f'<circle cx="{w * 0.62:.1f}" cy="{h * 0.48:.1f}" r="{w * 0.08:.1f}" fill="{INK}"/>')
    return svg(w, h, body)


def gem(w, h, c):
    cx = w / 2
    points = (f"{cx:.1f},{h * 0.08:.1f} {w * 0.88:.1f},{h * 0.38:.1f} {cx:.1f},{h * 0.92:.1f} "
              f"{w * 0.12:.1f},{h * 0.38:.1f}")
    defs = vertical("face", shade(c, 0.4), shade(c, -0.25))
    body = outlined(f'<polygon points="{points}"/>', "url(#face)")
    body += (f'\n<polygon points="{cx:.1f},{h * 0.08:.1f} {w * 0.62:.1f},{h * 0.38:.1f} {cx:.1f},{h * 0.92:.1f} '
             f'{w * 0.38:.1f},{h * 0.38:.1f}" fill="#FFFFFF" fill-opacity="0.25"/>')
    return svg(w, h, body, defs)


def soul(w, h, c):
    s = min(w, h)
    ox, oy = (w - s) / 2, (h - s) / 2
    body = outlined(f'<path d="M {ox + s * 0.5:.1f} {oy + s * 0.06:.1f} C {ox + s * 0.62:.1f} {oy + s * 0.25:.1f} '
                    f'{ox + s * 0.9:.1f} {oy + s * 0.38:.1f} {ox + s * 0.9:.1f} {oy + s * 0.62:.1f} '
                    f'A {s * 0.4:.1f} {s * 0.32:.1f} 0 0 1 {ox + s * 0.1:.1f} {oy + s * 0.62:.1f} '
                    f'C {ox + s * 0.1:.1f} {oy + s * 0.4:.1f} {ox + s * 0.38:.1f} {oy + s * 0.3:.1f} '
                    f'{ox + s * 0.5:.1f} {oy + s * 0.06:.1f} Z"/>', c)
    body += (f'\n<circle cx="{ox + s * 0.38:.1f}" cy="{oy + s * 0.64:.1f}" r="{s * 0.06:.1f}" fill="{INK}"/>'
             f'<circle cx="{ox + s * 0.62:.1f}" cy="{oy + s * 0.64:.1f}" r="{s * 0.06:.1f}" fill="{INK}"/>')
    return svg(w, h, body)


def bolt(w, h, c):
    points = (f"{w * 0.58:.1f},{h * 0.05:.1f} {w * 0.2:.1f},{h * 0.55:.1f} {w * 0.46:.1f},{h * 0.55:.1f} "
              f"{w * 0.38:.1f},{h * 0.95:.1f} {w * 0.8:.1f},{h * 0.42:.1f} {w * 0.54:.1f},{h * 0.42:.1f}")
    return svg(w, h, outlined(f'<polygon points="{points}"/>', c))


def sword(w, h, c):
    body = outlined(f'<polygon points="{w * 0.78:.1f},{h * 0.1:.1f} {w * 0.9:.1f},{h * 0.1:.1f} {w * 0.9:.1f},{h * 0.22:.1f} '
                    f'{w * 0.4:.1f},{h * 0.72:.1f} {w * 0.28:.1f},{h * 0.6:.1f}"/>', shade(c, 0.3))
    body += "\n" + outlined(f'<polygon points="{w * 0.2:.1f},{h * 0.56:.1f} {w * 0.26:.1f},{h * 0.5:.1f} '
                            f'{w * 0.5:.1f},{h * 0.74:.1f} {w * 0.44:.1f},{h * 0.8:.1f}"/>', "#D4A017", 2)
    body += "\n" + outlined(f'<polygon points="{w * 0.3:.1f},{h * 0.7:.1f} {w * 0.1:.1f},{h * 0.9:.1f} '
                            f'{w * 0.14:.1f},{h * 0.94:.1f} {w * 0.34:.1f},{h * 0.74:.1f}"/>', "#7C4A1E", 2)
    return svg(w, h, body)


def armour(w, h, c):
    body = outlined(f'<path d="M {w * 0.3:.1f} {h * 0.12:.1f} L {w * 0.5:.1f} {h * 0.2:.1f} L {w * 0.7:.1f} {h * 0.12:.1f} '
                    f'L {w * 0.9:.1f} {h * 0.3:.1f} L {w * 0.78:.1f} {h * 0.45:.1f} L {w * 0.74:.1f} {h * 0.88:.1f} '
                    f'H {w * 0.26:.1f} L {w * 0.22:.1f} {h * 0.45:.1f} L {w * 0.1:.1f} {h * 0.3:.1f} Z"/>', c)
    return svg(w, h, body)


def helmet(w, h, c):
    body = outlined(f'<path d="M {w * 0.15:.1f} {h * 0.75:.1f} V {h * 0.5:.1f} A {w * 0.35:.1f} {h * 0.38:.1f} 0 0 1 '
                    f'{w * 0.85:.1f} {h * 0.5:.1f} V {h * 0.75:.1f} H {w * 0.6:.1f} V {h * 0.5:.1f} H {w * 0.4:.1f} '
                    f'V {h * 0.75:.1f} Z"/>', c)
    return svg(w, h, body)


def trousers(w, h, c):
    body = outlined(f'<path d="M {w * 0.25:.1f} {h * 0.12:.1f} H {w * 0.75:.1f} L {w * 0.82:.1f} {h * 0.9:.1f} '
                    f'H {w * 0.56:.1f} L {w * 0.5:.1f} {h * 0.4:.1f} L {w * 0.44:.1f} {h * 0.9:.1f} H {w * 0.18:.1f} Z"/>', c)
    return svg(w, h, body)


def ring(w, h, c):
    r = min(w, h) * 0.3
    body = (f'<circle cx="{w / 2:g}" cy="{h * 0.58:.1f}" r="{r:.1f}" fill="none" stroke="{INK}" stroke-width="{r * 0.5:.1f}"/>'
            f'<circle cx="{w / 2:g}" cy="{h * 0.58:.1f}" r="{r:.1f}" fill="none" stroke="{c}" stroke-width="{r * 0.3:.1f}"/>')
    body += "\n" + outlined(f'<polygon points="{w / 2:g},{h * 0.08:.1f} {w * 0.62:.1f},{h * 0.2:.1f} {w / 2:g},{h * 0.32:.1f} '
                            f'{w * 0.38:.1f},{h * 0.2:.1f}"/>', "#60A5FA", 2)
    return svg(w, h, body)


def amulet(w, h, c):
    body = (f'<path d="M {w * 0.25:.1f} {h * 0.1:.1f} Q {w * 0.5:.1f} {h * 0.6:.1f} {w * 0.75:.1f} {h * 0.1:.1f}" '
            f'fill="none" stroke="{INK}" stroke-width="3"/>')
    body += "\n" + outlined(f'<circle cx="{w / 2:g}" cy="{h * 0.62:.1f}" r="{min(w, h) * 0.24:.1f}"/>', c)
    return svg(w, h, body)


def arrow_up(w, h, c):
    points = (f"{w / 2:g},{h * 0.08:.1f} {w * 0.9:.1f},{h * 0.5:.1f} {w * 0.64:.1f},{h * 0.5:.1f} "
              f"{w * 0.64:.1f},{h * 0.92:.1f} {w * 0.36:.1f},{h * 0.92:.1f} {w * 0.36:.1f},{h * 0.5:.1f} {w * 0.1:.1f},{h * 0.5:.1f}")
    return svg(w, h, outlined(f'<polygon points="{points}"/>', c))


def close_button(w, h, c):
    cross = (f'<path d="M {w * 0.34:.1f} {h * 0.34:.1f} L {w * 0.66:.1f} {h * 0.66:.1f} M {w * 0.66:.1f} {h * 0.34:.1f} '
             f'L {w * 0.34:.1f} {h * 0.66:.1f}" stroke="#FFFFFF" stroke-width="{min(w, h) * 0.1:.1f}" stroke-linecap="round"/>')
    return disc(w, h, c).replace("\n</svg>", "\n" + cross + "\n</svg>")


def skill(group):
    """A skill's emblem: a disc in the hero group's colour with its mark."""
    def draw(w, h, c):
        colour = GROUP_COLOURS.get(group, c)
        r = min(w, h) / 2 - 2
        defs = (f'<radialGradient id="face" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{shade(colour, 0.35)}"/>'
                f'<stop offset="1" stop-color="{shade(colour, -0.3)}"/></radialGradient>')
        body = outlined(f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r:g}"/>', "url(#face)")
        body += "\n" + star_shape(w / 2, h * 0.53, r * 0.55, "#FFF7D6", 2)
        return svg(w, h, body, defs)
    return draw


def play(w, h, c):
    triangle = outlined(f'<polygon points="{w / 2 - h * 0.18:.1f},{h * 0.28:.1f} {w / 2 + h * 0.24:.1f},{h * 0.5:.1f} '
                        f'{w / 2 - h * 0.18:.1f},{h * 0.72:.1f}"/>', "#FFFFFF", 2)
    # Flat: the tower's floor shows its orange where it is picked.
    return panel(w, h, c, radius=h / 2, flat=True).replace("\n</svg>", "\n" + triangle + "\n</svg>")


# Sprite names (a pattern on the name) and how each is drawn.
DRAWERS = [
    (r"^icon_star_dark$|^icon_star$|^star", star),
    (r"^(icon_)?lock$", lock),
    (r"^icon_unlock$", lambda w, h, c: lock(w, h, c, opened=True)),
    (r"^chest_\d_(close|available|open)$", None),
    (r"^tomb_\d$", tomb),
    (r"^bg_node_boss_", boss_node),
    (r"^bg_node_", disc),
    (r"^icon_boss_\d$", skull),
    (r"^play$", play),
    (r"^btn_close$", close_button),
    (r"^(rarity_|icon_item_Crystal$)", gem),
    (r"^icon_item_Soul$", soul),
    (r"^icon_item_Stamina$", bolt),
    (r"^(icon_slot_WEAPON|icon_slot_COSMETIC_WEAPON|item_weapon_|item_cosmetic_weapon_)", sword),
    (r"^(icon_slot_CHEST_ARMOR|icon_slot_COSMETIC_CHEST_ARMOR|item_chest_armor_|item_cosmetic_chest_armor_)", armour),
    (r"^(icon_slot_HELMET|icon_slot_COSMETIC_HELMET|item_helmet_|item_cosmetic_helmet_)", helmet),
    (r"^(icon_slot_PANT|item_pant)", trousers),
    (r"^(icon_slot_RING|item_ring_)", ring),
    (r"^(icon_slot_AMULET|item_amulet_)", amulet),
    (r"^(buff_|arrow_green$|stat_up_badge$)", arrow_up),
    (r"^skill_(\d)_\d+_\d+$", None),
    (r"^(bar_|small_hp_bar_|exp_bar_)", bar),
    (r"^(button_|win_button$|win_offer$|btn_|tab)", panel),
    (r"(_bg|_panel|panel_|_frame|frame_|banner)", panel),
    (r"^(item_frame_|bg_rarity_|tier_badge$|badge_)", panel),
]


def drawer_for(name):
    for pattern, drawer in DRAWERS:
        match = re.search(pattern, name)
        if not match:
            continue
        if pattern.startswith("^chest"):
            return lambda w, h, c, state=match.group(1): chest(w, h, c, state)
        if pattern.startswith("^skill"):
            return skill(match.group(1))
        return drawer
    return None


def main():
    written = 0
    for path in sorted(ATLASES.rglob("*.json")):
        atlas = path.stem
        for name, sprite in json.loads(path.read_text())["sprites"].items():
            if name in PLAIN:
                continue
            drawer = drawer_for(name)
            if drawer is None:
                continue
            width, height = sprite["size"]
            colour = "#" + sprite.get("color", "FFFFFF")[:6].upper()
            target = OUT / atlas / f"{name}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(drawer(width, height, colour))
            written += 1
    print(f"{written} pictures written under {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()

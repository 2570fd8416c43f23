#!/usr/bin/env python3
"""Writes the interface's art (data/art/ui/<atlas>/<sprite>.svg): panels,
frames, buttons, bars, tabs and the atlases' icons (stars, locks, chests,
tombs, map nodes, currencies, rarities, item kinds, skills by group).

Each picture is drawn at its sprite's size in the atlas, in the game's flat
style: filled shapes, one soft gradient at most, a dark 3-pixel outline.
Its main fill is the sprite's own atlas colour, so a picture shows where the
sprite's box showed, in the same colour and as clear as the box (a colour's
alpha is the picture's opacity). Every sprite of the atlases has a drawer;
one without is named when the script runs, and the content check warns of
its missing picture.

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
    return (f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">'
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
    defs = (f'<radialGradient id="face" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="{shade(c, 0.35)}"/>'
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
        defs = (f'<radialGradient id="face" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="{shade(colour, 0.35)}"/>'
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


def lit_sheet(w, h, c):
    """The plain sheet the screens tint into buttons, squares, masks and
    rules: lit from the top, its upper half the tint itself, no outline, so
    it reads at any size it is stretched to. Drawn large, so a stretched box
    keeps a smooth light."""
    w = h = 64
    defs = (f'<linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFFFFF"/>'
            f'<stop offset="0.55" stop-color="#FFFFFF"/><stop offset="1" stop-color="{shade(c, -0.22)}"/></linearGradient>')
    body = f'<rect x="0" y="0" width="{w:g}" height="{h:g}" fill="url(#face)"/>'
    body += f'\n<rect x="0" y="{h * 0.04:g}" width="{w:g}" height="{h * 0.1:g}" fill="#FFFFFF" fill-opacity="0.35"/>'
    return svg(w, h, body, defs)


def clear(w, h, c):
    """A sprite that shows nothing: its picture is as clear as its box."""
    return svg(w, h, f'<rect x="0" y="0" width="{w:g}" height="{h:g}" fill="#000000" fill-opacity="0"/>')


def glow(w, h, c):
    """A soft light strip: brightest along its middle, fading to its ends."""
    defs = (f'<linearGradient id="face" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="{c}" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="{c}"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></linearGradient>')
    return svg(w, h, f'<rect x="0" y="0" width="{w:g}" height="{h:g}" rx="{h / 2:g}" fill="url(#face)"/>', defs)


def vignette(w, h, c):
    """The screen's warning edge: clear in the middle, the colour at the rim.
    Drawn at a quarter of the screen: it is stretched over it."""
    w, h = w / 4, h / 4
    defs = (f'<radialGradient id="face" cx="50%" cy="50%" r="72%"><stop offset="0.55" stop-color="{c}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{c}"/></radialGradient>')
    return svg(w, h, f'<rect x="0" y="0" width="{w:g}" height="{h:g}" fill="url(#face)"/>', defs)


def halo(w, h, c):
    """A round glow: the colour in the middle fading out to the rim."""
    defs = (f'<radialGradient id="face" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{c}"/>'
            f'<stop offset="0.6" stop-color="{c}" stop-opacity="0.7"/><stop offset="1" stop-color="{c}" stop-opacity="0"/>'
            f'</radialGradient>')
    return svg(w, h, f'<ellipse cx="{w / 2:g}" cy="{h / 2:g}" rx="{w / 2:g}" ry="{h / 2:g}" fill="url(#face)"/>', defs)


def veil(w, h, c):
    """A flat round veil over a button (a cooldown, a silence): no outline."""
    return svg(w, h, f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{min(w, h) / 2:g}" fill="{c}"/>')


def silenced(w, h, c):
    """A silenced skill: its veil crossed by a bar."""
    r = min(w, h) / 2
    bar_ = (f'<path d="M {w / 2 - r * 0.55:.1f} {h / 2 + r * 0.55:.1f} L {w / 2 + r * 0.55:.1f} {h / 2 - r * 0.55:.1f}" '
            f'stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="{r * 0.16:.1f}" stroke-linecap="round"/>')
    return veil(w, h, c).replace("\n</svg>", "\n" + bar_ + "\n</svg>")


def ring_glow(w, h, c):
    """A ring of light round a round button."""
    r = min(w, h) / 2
    return svg(w, h, f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r * 0.86:.1f}" fill="none" stroke="{c}" '
                     f'stroke-width="{r * 0.2:.1f}"/>')


def pad(w, h, c):
    """The touch pad's base and knob: a disc with a darker rim and a lit middle."""
    r = min(w, h) / 2 - 2
    defs = (f'<radialGradient id="face" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="{shade(c, 0.3)}"/>'
            f'<stop offset="1" stop-color="{shade(c, -0.2)}"/></radialGradient>')
    body = (f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r:g}" fill="url(#face)" stroke="{INK}" stroke-opacity="0.6" '
            f'stroke-width="3"/>')
    return svg(w, h, body, defs)


def arrow_right(w, h, c):
    points = (f"{w * 0.06:.1f},{h * 0.34:.1f} {w * 0.52:.1f},{h * 0.34:.1f} {w * 0.52:.1f},{h * 0.08:.1f} "
              f"{w * 0.94:.1f},{h * 0.5:.1f} {w * 0.52:.1f},{h * 0.92:.1f} {w * 0.52:.1f},{h * 0.66:.1f} "
              f"{w * 0.06:.1f},{h * 0.66:.1f}")
    defs = vertical("face", shade(c, 0.25), shade(c, -0.2))
    return svg(w, h, outlined(f'<polygon points="{points}"/>', "url(#face)", max(1.5, min(w, h) / 20)), defs)


def arrow_down(w, h, c):
    points = (f"{w / 2:g},{h * 0.92:.1f} {w * 0.9:.1f},{h * 0.5:.1f} {w * 0.64:.1f},{h * 0.5:.1f} "
              f"{w * 0.64:.1f},{h * 0.08:.1f} {w * 0.36:.1f},{h * 0.08:.1f} {w * 0.36:.1f},{h * 0.5:.1f} {w * 0.1:.1f},{h * 0.5:.1f}")
    return svg(w, h, outlined(f'<polygon points="{points}"/>', c, max(1.0, min(w, h) / 16)))


def check(w, h, c, boxed=False):
    """A tick, on a lit disc (a done objective) or alone (a check box's mark)."""
    s = min(w, h)
    tick = (f'<path d="M {w / 2 - s * 0.26:.1f} {h / 2 + s * 0.02:.1f} L {w / 2 - s * 0.06:.1f} {h / 2 + s * 0.22:.1f} '
            f'L {w / 2 + s * 0.28:.1f} {h / 2 - s * 0.2:.1f}" fill="none" stroke="{{stroke}}" stroke-width="{{width}}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    if boxed:
        return svg(w, h, tick.format(stroke=INK, width=f"{s * 0.26:.1f}") + "\n" + tick.format(stroke=c, width=f"{s * 0.14:.1f}"))
    return disc(w, h, c).replace("\n</svg>", "\n" + tick.format(stroke="#FFFFFF", width=f"{s * 0.14:.1f}") + "\n</svg>")


def head_shape(cx, cy, r, skin, hair):
    """A hero's head: a face in its hair, two eyes."""
    body = outlined(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"/>', skin, f"{max(1.5, r / 10):.1f}")
    body += "\n" + outlined(f'<path d="M {cx - r:.1f} {cy:.1f} A {r:.1f} {r:.1f} 0 0 1 {cx + r:.1f} {cy:.1f} '
                            f'Q {cx + r * 0.4:.1f} {cy - r * 0.45:.1f} {cx - r * 0.2:.1f} {cy - r * 0.3:.1f} '
                            f'Q {cx - r * 0.7:.1f} {cy - r * 0.2:.1f} {cx - r:.1f} {cy:.1f} Z"/>', hair, f"{max(1.5, r / 10):.1f}")
    body += (f'\n<circle cx="{cx - r * 0.35:.1f}" cy="{cy + r * 0.15:.1f}" r="{r * 0.1:.1f}" fill="{INK}"/>'
             f'<circle cx="{cx + r * 0.35:.1f}" cy="{cy + r * 0.15:.1f}" r="{r * 0.1:.1f}" fill="{INK}"/>')
    return body


def avatar(w, h, c):
    """A hero's portrait: a head and shoulders on a disc of the hero's colour."""
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    defs = (f'<radialGradient id="face" cx="50%" cy="35%" r="70%"><stop offset="0" stop-color="{shade(c, 0.35)}"/>'
            f'<stop offset="1" stop-color="{shade(c, -0.2)}"/></radialGradient>')
    body = outlined(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"/>', "url(#face)")
    body += "\n" + outlined(f'<path d="M {cx - r * 0.62:.1f} {cy + r * 0.8:.1f} Q {cx - r * 0.6:.1f} {cy + r * 0.28:.1f} '
                            f'{cx:.1f} {cy + r * 0.28:.1f} Q {cx + r * 0.6:.1f} {cy + r * 0.28:.1f} {cx + r * 0.62:.1f} '
                            f'{cy + r * 0.8:.1f} Z"/>', shade(c, -0.45), 2)
    body += "\n" + head_shape(cx, cy - r * 0.12, r * 0.38, "#F2C9A0", shade(c, -0.55))
    return svg(w, h, body, defs)


def portrait_ring(w, h, c):
    r = min(w, h) / 2
    return svg(w, h, f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r - 3:.1f}" fill="none" stroke="{INK}" stroke-width="6"/>'
                     f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r - 3:.1f}" fill="none" stroke="{c}" stroke-width="3"/>')


def potion(w, h, c):
    """A round flask of the colour, its cork on top."""
    s = min(w, h)
    cx = w / 2
    body = outlined(f'<path d="M {cx - s * 0.1:.1f} {h * 0.18:.1f} V {h * 0.36:.1f} A {s * 0.3:.1f} {s * 0.3:.1f} 0 1 0 '
                    f'{cx + s * 0.1:.1f} {h * 0.36:.1f} V {h * 0.18:.1f} Z"/>', c, f"{max(1.5, s / 24):.1f}")
    body += (f'\n<ellipse cx="{cx - s * 0.1:.1f}" cy="{h * 0.56:.1f}" rx="{s * 0.07:.1f}" ry="{s * 0.12:.1f}" '
             f'fill="#FFFFFF" fill-opacity="0.45"/>')
    body += "\n" + outlined(f'<rect x="{cx - s * 0.13:.1f}" y="{h * 0.08:.1f}" width="{s * 0.26:.1f}" height="{h * 0.12:.1f}" '
                            f'rx="{s * 0.03:.1f}"/>', "#9A6B3A", f"{max(1.0, s / 32):.1f}")
    return svg(w, h, body)


def rune(w, h, c):
    """A rune stone: a rounded six-sided stone with a cut mark."""
    s = min(w, h)
    cx, cy, r = w / 2, h / 2, s * 0.45
    points = " ".join(f"{cx + r * math.cos(math.pi / 6 + i * math.pi / 3):.1f},{cy + r * math.sin(math.pi / 6 + i * math.pi / 3):.1f}"
                      for i in range(6))
    defs = vertical("face", shade(c, 0.3), shade(c, -0.3))
    body = outlined(f'<polygon points="{points}"/>', "url(#face)", f"{max(1.5, s / 24):.1f}")
    body += (f'\n<path d="M {cx:.1f} {cy - r * 0.55:.1f} V {cy + r * 0.55:.1f} M {cx:.1f} {cy - r * 0.1:.1f} '
             f'L {cx + r * 0.35:.1f} {cy - r * 0.4:.1f} M {cx:.1f} {cy + r * 0.15:.1f} L {cx - r * 0.35:.1f} {cy - r * 0.15:.1f}" '
             f'fill="none" stroke="{INK}" stroke-width="{max(1.5, s / 14):.1f}" stroke-linecap="round"/>')
    return svg(w, h, body, defs)


def heart_shape(cx, cy, r, fill, width):
    return outlined(f'<path d="M {cx:.1f} {cy + r * 0.85:.1f} C {cx - r * 1.4:.1f} {cy - r * 0.1:.1f} {cx - r * 0.7:.1f} '
                    f'{cy - r * 1.1:.1f} {cx:.1f} {cy - r * 0.35:.1f} C {cx + r * 0.7:.1f} {cy - r * 1.1:.1f} {cx + r * 1.4:.1f} '
                    f'{cy - r * 0.1:.1f} {cx:.1f} {cy + r * 0.85:.1f} Z"/>', fill, width)


def shield_shape(cx, cy, r, fill, width):
    return outlined(f'<path d="M {cx - r * 0.8:.1f} {cy - r * 0.8:.1f} H {cx + r * 0.8:.1f} V {cy:.1f} '
                    f'Q {cx + r * 0.8:.1f} {cy + r * 0.65:.1f} {cx:.1f} {cy + r:.1f} '
                    f'Q {cx - r * 0.8:.1f} {cy + r * 0.65:.1f} {cx - r * 0.8:.1f} {cy:.1f} Z"/>', fill, width)


def flame_shape(cx, cy, r, fill, width):
    return outlined(f'<path d="M {cx:.1f} {cy - r:.1f} C {cx + r * 0.3:.1f} {cy - r * 0.4:.1f} {cx + r * 0.9:.1f} '
                    f'{cy - r * 0.1:.1f} {cx + r * 0.7:.1f} {cy + r * 0.45:.1f} A {r * 0.72:.1f} {r * 0.55:.1f} 0 0 1 '
                    f'{cx - r * 0.7:.1f} {cy + r * 0.45:.1f} C {cx - r * 0.9:.1f} {cy:.1f} {cx - r * 0.2:.1f} '
                    f'{cy - r * 0.3:.1f} {cx:.1f} {cy - r:.1f} Z"/>', fill, width)


def crystal_shape(cx, cy, r, fill, width):
    points = f"{cx:.1f},{cy - r:.1f} {cx + r * 0.6:.1f},{cy:.1f} {cx:.1f},{cy + r:.1f} {cx - r * 0.6:.1f},{cy:.1f}"
    return outlined(f'<polygon points="{points}"/>', fill, width)


def blade_shape(cx, cy, r, fill, width):
    points = (f"{cx + r * 0.75:.1f},{cy - r * 0.95:.1f} {cx + r * 0.95:.1f},{cy - r * 0.75:.1f} {cx - r * 0.35:.1f},{cy + r * 0.55:.1f} "
              f"{cx - r * 0.55:.1f},{cy + r * 0.35:.1f}")
    guard = (f"{cx - r * 0.75:.1f},{cy + r * 0.25:.1f} {cx - r * 0.25:.1f},{cy + r * 0.75:.1f}")
    return (outlined(f'<polygon points="{points}"/>', fill, width)
            + f'\n<polyline points="{guard}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>')


def chevrons_shape(cx, cy, r, fill, width):
    return "\n".join(f'<path d="M {cx - r * 0.7 + dx:.1f} {cy - r * 0.7:.1f} L {cx + dx:.1f} {cy:.1f} L {cx - r * 0.7 + dx:.1f} '
                     f'{cy + r * 0.7:.1f}" fill="none" stroke="{fill}" stroke-width="{float(width) * 1.6:.1f}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>' for dx in (0.0, r * 0.7))


def target_shape(cx, cy, r, fill, width):
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.75:.1f}" fill="none" stroke="{fill}" stroke-width="{width}"/>'
            f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.25:.1f}" fill="{fill}"/>'
            f'<path d="M {cx:.1f} {cy - r:.1f} V {cy - r * 0.45:.1f} M {cx:.1f} {cy + r:.1f} V {cy + r * 0.45:.1f} '
            f'M {cx - r:.1f} {cy:.1f} H {cx - r * 0.45:.1f} M {cx + r:.1f} {cy:.1f} H {cx + r * 0.45:.1f}" '
            f'stroke="{fill}" stroke-width="{width}"/>')


def chain_shape(cx, cy, r, fill, width):
    return "\n".join(f'<ellipse cx="{cx + dx:.1f}" cy="{cy + dy:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.26:.1f}" '
                     f'transform="rotate(-45 {cx + dx:.1f} {cy + dy:.1f})" fill="none" stroke="{fill}" stroke-width="{width}"/>'
                     for dx, dy in ((-r * 0.35, r * 0.35), (r * 0.35, -r * 0.35)))


def star_mark(cx, cy, r, fill, width):
    return star_shape(cx, cy, r, fill, float(width))


def plus_shape(cx, cy, r, fill, width):
    return outlined(f'<path d="M {cx - r * 0.3:.1f} {cy - r:.1f} H {cx + r * 0.3:.1f} V {cy - r * 0.3:.1f} H {cx + r:.1f} '
                    f'V {cy + r * 0.3:.1f} H {cx + r * 0.3:.1f} V {cy + r:.1f} H {cx - r * 0.3:.1f} V {cy + r * 0.3:.1f} '
                    f'H {cx - r:.1f} V {cy - r * 0.3:.1f} H {cx - r * 0.3:.1f} Z"/>', fill, width)


def burst_shape(cx, cy, r, fill, width):
    points = []
    for i in range(16):
        radius = r if i % 2 == 0 else r * 0.55
        angle = i * math.pi / 8
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return outlined(f'<polygon points="{" ".join(points)}"/>', fill, width)


def wave_shape(cx, cy, r, fill, width):
    return "\n".join(f'<path d="M {cx - r:.1f} {cy + dy:.1f} Q {cx - r * 0.5:.1f} {cy + dy - r * 0.4:.1f} {cx:.1f} {cy + dy:.1f} '
                     f'T {cx + r:.1f} {cy + dy:.1f}" fill="none" stroke="{fill}" stroke-width="{float(width) * 1.4:.1f}" '
                     f'stroke-linecap="round"/>' for dy in (-r * 0.4, r * 0.4))


def skull_mark(cx, cy, r, fill, width):
    return (outlined(f'<path d="M {cx - r * 0.7:.1f} {cy:.1f} A {r * 0.7:.1f} {r * 0.7:.1f} 0 1 1 {cx + r * 0.7:.1f} {cy:.1f} '
                     f'V {cy + r * 0.45:.1f} H {cx + r * 0.35:.1f} V {cy + r * 0.8:.1f} H {cx - r * 0.35:.1f} '
                     f'V {cy + r * 0.45:.1f} H {cx - r * 0.7:.1f} Z"/>', fill, width)
            + f'<circle cx="{cx - r * 0.3:.1f}" cy="{cy:.1f}" r="{r * 0.17:.1f}" fill="{INK}"/>'
              f'<circle cx="{cx + r * 0.3:.1f}" cy="{cy:.1f}" r="{r * 0.17:.1f}" fill="{INK}"/>')


def fist_shape(cx, cy, r, fill, width):
    return (outlined(f'<rect x="{cx - r * 0.7:.1f}" y="{cy - r * 0.45:.1f}" width="{r * 1.4:.1f}" height="{r * 1.1:.1f}" '
                     f'rx="{r * 0.3:.1f}"/>', fill, width)
            + f'<path d="M {cx - r * 0.25:.1f} {cy - r * 0.45:.1f} V {cy:.1f} M {cx + r * 0.2:.1f} {cy - r * 0.45:.1f} V {cy:.1f}" '
              f'stroke="{INK}" stroke-width="{width}"/>')


# A passive's mark by what its name says (the first that matches).
PASSIVE_MARKS = [
    ("Heal|Hp|Hope|Healing|Survival|BestFriend", heart_shape),
    ("Def|ReduceDmg|Barrier|Immue|Resist|Endurance|LastStand|HardMuscle", shield_shape),
    ("Burn|Rage|Berserk|Bloodlust|Blastwave", flame_shape),
    ("Freeze|Pertrified|Immaterial|Vanish|MagicArt", crystal_shape),
    ("Crit|Hunter", target_shape),
    ("Root|Shackle", chain_shape),
    ("Stun|Scream", star_mark),
    ("MovementSpeed|Mobility|movSpd", chevrons_shape),
    ("Cursed|Weakness|Sacrifice|AllIn", skull_mark),
    ("Innate|Fighter|Reflect", fist_shape),
    ("Drop|Bonus", plus_shape),
    ("Attack|atk", blade_shape),
    ("arcane", burst_shape),
]


def mark_for(name):
    for pattern, mark in PASSIVE_MARKS:
        if re.search(pattern, name):
            return mark
    return burst_shape


def emblem(name, round_=False):
    """A passive's or a rune's badge: a lit tile (or disc) of its colour with its mark in light ink."""
    mark = mark_for(name)

    def draw(w, h, c):
        s = min(w, h)
        width = max(1.0, s / 22)
        defs = vertical("face", shade(c, 0.2), shade(c, -0.35))
        if round_:
            back = outlined(f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{s / 2 - width:.1f}"/>', "url(#face)", f"{width:.1f}")
        else:
            back = outlined(f'<rect x="{width / 2:.1f}" y="{width / 2:.1f}" width="{w - width:.1f}" height="{h - width:.1f}" '
                            f'rx="{s * 0.2:.1f}"/>', "url(#face)", f"{width:.1f}")
        return svg(w, h, back + "\n" + mark(w / 2, h / 2, s * 0.3, "#FFF7E0", f"{width:.1f}"), defs)
    return draw


def wing(w, h, c):
    """A cosmetic wing: three feathers fanned from the shoulder."""
    s = min(w, h)
    body = ""
    for i, (length, angle) in enumerate(((0.8, -60), (0.7, -30), (0.55, 0))):
        body += outlined(f'<ellipse cx="{w * 0.3 + s * length * 0.45:.1f}" cy="{h * 0.55:.1f}" rx="{s * length * 0.45:.1f}" '
                         f'ry="{s * 0.12:.1f}" transform="rotate({angle} {w * 0.3:.1f} {h * 0.55:.1f})"/>',
                         shade(c, 0.15 - i * 0.15), f"{max(1.5, s / 24):.1f}") + "\n"
    return svg(w, h, body.rstrip())


def relic(w, h, c):
    """An ancient relic: a gem set in a gold ring."""
    s = min(w, h)
    width = max(1.5, s / 24)
    body = outlined(f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{s * 0.42:.1f}"/>', "#C8962A", f"{width:.1f}")
    body += f'\n<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{s * 0.32:.1f}" fill="none" stroke="#F5D27A" stroke-width="{width:.1f}"/>'
    body += "\n" + crystal_shape(w / 2, h / 2, s * 0.26, c, f"{width:.1f}")
    return svg(w, h, body)


def eye(w, h, c, crossed=False):
    """A look shown (an open eye) or hidden (the eye struck through)."""
    s = min(w, h)
    width = max(1.5, s / 16)
    body = outlined(f'<path d="M {w / 2 - s * 0.38:.1f} {h / 2:g} Q {w / 2:g} {h / 2 - s * 0.38:.1f} {w / 2 + s * 0.38:.1f} {h / 2:g} '
                    f'Q {w / 2:g} {h / 2 + s * 0.38:.1f} {w / 2 - s * 0.38:.1f} {h / 2:g} Z"/>', c, f"{width:.1f}")
    body += f'\n<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{s * 0.12:.1f}" fill="{INK}"/>'
    if crossed:
        body += (f'\n<line x1="{w / 2 - s * 0.34:.1f}" y1="{h / 2 + s * 0.34:.1f}" x2="{w / 2 + s * 0.34:.1f}" '
                 f'y2="{h / 2 - s * 0.34:.1f}" stroke="{INK}" stroke-width="{width * 1.5:.1f}" stroke-linecap="round"/>')
    return svg(w, h, body)


def piggy(w, h, c):
    """A piggy bank of the currency's colour with a coin going in."""
    s = min(w, h)
    width = max(1.0, s / 20)
    body = outlined(f'<ellipse cx="{w * 0.5:.1f}" cy="{h * 0.6:.1f}" rx="{w * 0.38:.1f}" ry="{h * 0.28:.1f}"/>', c, f"{width:.1f}")
    body += "\n" + outlined(f'<rect x="{w * 0.26:.1f}" y="{h * 0.8:.1f}" width="{w * 0.12:.1f}" height="{h * 0.14:.1f}"/>', c, f"{width:.1f}")
    body += "\n" + outlined(f'<rect x="{w * 0.6:.1f}" y="{h * 0.8:.1f}" width="{w * 0.12:.1f}" height="{h * 0.14:.1f}"/>', c, f"{width:.1f}")
    body += "\n" + outlined(f'<ellipse cx="{w * 0.88:.1f}" cy="{h * 0.58:.1f}" rx="{w * 0.08:.1f}" ry="{h * 0.1:.1f}"/>', shade(c, 0.3), f"{width:.1f}")
    body += "\n" + outlined(f'<circle cx="{w * 0.5:.1f}" cy="{h * 0.22:.1f}" r="{s * 0.15:.1f}"/>', "#F5C518", f"{width:.1f}")
    body += f'\n<circle cx="{w * 0.68:.1f}" cy="{h * 0.52:.1f}" r="{s * 0.04:.1f}" fill="{INK}"/>'
    return svg(w, h, body)


def pet(w, h, c):
    """A pet's face: a round head with ears and eyes, in its colour."""
    s = min(w, h)
    cx, cy, r = w / 2, h * 0.56, s * 0.34
    width = f"{max(1.5, s / 24):.1f}"
    body = outlined(f'<polygon points="{cx - r:.1f},{cy - r * 0.3:.1f} {cx - r * 0.85:.1f},{cy - r * 1.25:.1f} '
                    f'{cx - r * 0.2:.1f},{cy - r * 0.8:.1f}"/>', shade(c, -0.2), width)
    body += "\n" + outlined(f'<polygon points="{cx + r:.1f},{cy - r * 0.3:.1f} {cx + r * 0.85:.1f},{cy - r * 1.25:.1f} '
                            f'{cx + r * 0.2:.1f},{cy - r * 0.8:.1f}"/>', shade(c, -0.2), width)
    body += "\n" + outlined(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"/>', c, width)
    body += (f'\n<circle cx="{cx - r * 0.38:.1f}" cy="{cy - r * 0.1:.1f}" r="{r * 0.13:.1f}" fill="{INK}"/>'
             f'<circle cx="{cx + r * 0.38:.1f}" cy="{cy - r * 0.1:.1f}" r="{r * 0.13:.1f}" fill="{INK}"/>'
             f'<ellipse cx="{cx:.1f}" cy="{cy + r * 0.3:.1f}" rx="{r * 0.14:.1f}" ry="{r * 0.1:.1f}" fill="{INK}"/>')
    return svg(w, h, body)


def ticket(w, h, c):
    """A ticket: a notched card of its colour with a star on it."""
    s = min(w, h)
    x0, x1, y0, y1 = w * 0.1, w * 0.9, h * 0.28, h * 0.72
    notch = (y1 - y0) * 0.22
    body = outlined(f'<path d="M {x0:.1f} {y0:.1f} H {x1:.1f} V {h / 2 - notch:.1f} A {notch:.1f} {notch:.1f} 0 0 0 '
                    f'{x1:.1f} {h / 2 + notch:.1f} V {y1:.1f} H {x0:.1f} V {h / 2 + notch:.1f} A {notch:.1f} {notch:.1f} 0 0 0 '
                    f'{x0:.1f} {h / 2 - notch:.1f} Z"/>', c, f"{max(1.5, s / 24):.1f}")
    body += f'\n<path d="M {w * 0.34:.1f} {y0 + 3:.1f} V {y1 - 3:.1f}" stroke="{INK}" stroke-width="1.5" stroke-dasharray="3 3"/>'
    body += "\n" + star_shape(w * 0.62, h / 2, s * 0.15, "#FFFFFF", 1.5)
    return svg(w, h, body)


def crate(w, h, c):
    """A random piece: a wrapped box of its colour with a star on its lid."""
    s = min(w, h)
    width = f"{max(1.5, s / 24):.1f}"
    body = outlined(f'<rect x="{w * 0.16:.1f}" y="{h * 0.34:.1f}" width="{w * 0.68:.1f}" height="{h * 0.54:.1f}" rx="3"/>', c, width)
    body += "\n" + outlined(f'<rect x="{w * 0.1:.1f}" y="{h * 0.22:.1f}" width="{w * 0.8:.1f}" height="{h * 0.16:.1f}" rx="3"/>',
                            shade(c, 0.2), width)
    body += f'\n<rect x="{w * 0.45:.1f}" y="{h * 0.22:.1f}" width="{w * 0.1:.1f}" height="{h * 0.66:.1f}" fill="#D62828"/>'
    body += "\n" + star_shape(w / 2, h * 0.6, s * 0.14, "#F5C518", 1.5)
    return svg(w, h, body)


def book(w, h, c):
    """A skill point: an open book of the colour with a star over it."""
    s = min(w, h)
    width = f"{max(1.5, s / 24):.1f}"
    body = outlined(f'<path d="M {w / 2:.1f} {h * 0.42:.1f} Q {w * 0.3:.1f} {h * 0.34:.1f} {w * 0.1:.1f} {h * 0.4:.1f} '
                    f'V {h * 0.84:.1f} Q {w * 0.3:.1f} {h * 0.78:.1f} {w / 2:.1f} {h * 0.86:.1f} Z"/>', c, width)
    body += "\n" + outlined(f'<path d="M {w / 2:.1f} {h * 0.42:.1f} Q {w * 0.7:.1f} {h * 0.34:.1f} {w * 0.9:.1f} {h * 0.4:.1f} '
                            f'V {h * 0.84:.1f} Q {w * 0.7:.1f} {h * 0.78:.1f} {w / 2:.1f} {h * 0.86:.1f} Z"/>', shade(c, -0.15), width)
    body += "\n" + star_shape(w / 2, h * 0.2, s * 0.15, "#F5C518", 1.5)
    return svg(w, h, body)


def key(w, h, c):
    s = min(w, h)
    width = f"{max(1.5, s / 24):.1f}"
    body = outlined(f'<path d="M {w * 0.42:.1f} {h * 0.46:.1f} H {w * 0.88:.1f} V {h * 0.58:.1f} H {w * 0.8:.1f} V {h * 0.7:.1f} '
                    f'H {w * 0.7:.1f} V {h * 0.58:.1f} H {w * 0.42:.1f} Z"/>', c, width)
    body += "\n" + outlined(f'<circle cx="{w * 0.28:.1f}" cy="{h * 0.52:.1f}" r="{s * 0.18:.1f}"/>', c, width)
    body += f'\n<circle cx="{w * 0.28:.1f}" cy="{h * 0.52:.1f}" r="{s * 0.07:.1f}" fill="{INK}"/>'
    return svg(w, h, body)


def medal(w, h, c):
    """A war token: a coin of the colour on a ribbon."""
    s = min(w, h)
    width = f"{max(1.5, s / 24):.1f}"
    body = outlined(f'<polygon points="{w * 0.32:.1f},{h * 0.06:.1f} {w * 0.48:.1f},{h * 0.06:.1f} {w * 0.56:.1f},{h * 0.42:.1f} '
                    f'{w * 0.42:.1f},{h * 0.42:.1f}"/>', "#D62828", width)
    body += "\n" + outlined(f'<polygon points="{w * 0.68:.1f},{h * 0.06:.1f} {w * 0.52:.1f},{h * 0.06:.1f} {w * 0.44:.1f},{h * 0.42:.1f} '
                            f'{w * 0.58:.1f},{h * 0.42:.1f}"/>', "#3A6FD8", width)
    body += "\n" + outlined(f'<circle cx="{w / 2:g}" cy="{h * 0.62:.1f}" r="{s * 0.28:.1f}"/>', c, width)
    body += "\n" + star_shape(w / 2, h * 0.63, s * 0.15, shade(c, -0.3), 1.5)
    return svg(w, h, body)


def ore(w, h, c):
    """A crafting material: a faceted lump of ore."""
    s = min(w, h)
    width = f"{max(1.5, s / 24):.1f}"
    body = outlined(f'<polygon points="{w * 0.18:.1f},{h * 0.62:.1f} {w * 0.3:.1f},{h * 0.3:.1f} {w * 0.6:.1f},{h * 0.22:.1f} '
                    f'{w * 0.84:.1f},{h * 0.46:.1f} {w * 0.76:.1f},{h * 0.78:.1f} {w * 0.36:.1f},{h * 0.82:.1f}"/>', c, width)
    body += (f'\n<polygon points="{w * 0.3:.1f},{h * 0.3:.1f} {w * 0.6:.1f},{h * 0.22:.1f} {w * 0.52:.1f},{h * 0.5:.1f}" '
             f'fill="#FFFFFF" fill-opacity="0.35"/>')
    return svg(w, h, body)


def tower(w, h, c):
    """The bloody tower: a crenellated keep with a lit window."""
    width = f"{max(1.5, min(w, h) / 24):.1f}"
    body = outlined(f'<path d="M {w * 0.22:.1f} {h * 0.94:.1f} V {h * 0.22:.1f} H {w * 0.32:.1f} V {h * 0.1:.1f} H {w * 0.44:.1f} '
                    f'V {h * 0.22:.1f} H {w * 0.56:.1f} V {h * 0.1:.1f} H {w * 0.68:.1f} V {h * 0.22:.1f} H {w * 0.78:.1f} '
                    f'V {h * 0.94:.1f} Z"/>', c, width)
    body += "\n" + outlined(f'<path d="M {w * 0.4:.1f} {h * 0.94:.1f} V {h * 0.74:.1f} A {w * 0.1:.1f} {w * 0.1:.1f} 0 0 1 '
                            f'{w * 0.6:.1f} {h * 0.74:.1f} V {h * 0.94:.1f} Z"/>', INK, width)
    body += f'\n<rect x="{w * 0.45:.1f}" y="{h * 0.36:.1f}" width="{w * 0.1:.1f}" height="{h * 0.14:.1f}" fill="#F5C518"/>'
    return svg(w, h, body)


def bubble(w, h, c):
    """A speech bubble, its tail at the bottom left."""
    body = outlined(f'<path d="M {w * 0.12:.1f} {h * 0.06:.1f} H {w * 0.88:.1f} Q {w * 0.96:.1f} {h * 0.06:.1f} {w * 0.96:.1f} '
                    f'{h * 0.2:.1f} V {h * 0.62:.1f} Q {w * 0.96:.1f} {h * 0.76:.1f} {w * 0.88:.1f} {h * 0.76:.1f} H {w * 0.36:.1f} '
                    f'L {w * 0.16:.1f} {h * 0.95:.1f} L {w * 0.2:.1f} {h * 0.76:.1f} H {w * 0.12:.1f} Q {w * 0.04:.1f} {h * 0.76:.1f} '
                    f'{w * 0.04:.1f} {h * 0.62:.1f} V {h * 0.2:.1f} Q {w * 0.04:.1f} {h * 0.06:.1f} {w * 0.12:.1f} {h * 0.06:.1f} Z"/>', c)
    return svg(w, h, body)


def plus(w, h, c):
    return svg(w, h, plus_shape(w / 2, h / 2, min(w, h) * 0.42, c, f"{max(1.0, min(w, h) / 14):.1f}"))


def save_disk(w, h, c):
    """The autosave's disk: a square body with a cut corner, its label and its shutter."""
    m = 2.0
    body = (f'<path d="M {m} {m} H {w * 0.74:.1f} L {w - m} {h * 0.26:.1f} V {h - m} H {m} Z"/>')
    label_ = f'<rect x="{w * 0.22:.1f}" y="{h * 0.52:.1f}" width="{w * 0.56:.1f}" height="{h * 0.36:.1f}" rx="1.5"/>'
    shutter = f'<rect x="{w * 0.3:.1f}" y="{m + 1:.1f}" width="{w * 0.36:.1f}" height="{h * 0.26:.1f}"/>'
    return svg(w, h, outlined(body, c, 2) + "\n" + outlined(label_, "#F9FAFB", 1.5) + "\n" +
               outlined(shutter, shade(c, -0.35), 1.5))


def dot(w, h, c):
    return svg(w, h, outlined(f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{min(w, h) / 2 - 1.5:.1f}"/>', c, 1.5))


def mark_on_disc(mark):
    """A round icon: a lit disc of the colour with a mark in light ink."""
    def draw(w, h, c):
        s = min(w, h)
        return disc(w, h, c).replace("\n</svg>", "\n" + mark(w / 2, h / 2, s * 0.26, "#FFFFFF", f"{max(1.5, s / 24):.1f}") + "\n</svg>")
    return draw


def up_mark(cx, cy, r, fill, width):
    points = (f"{cx:.1f},{cy - r:.1f} {cx + r * 0.8:.1f},{cy:.1f} {cx + r * 0.35:.1f},{cy:.1f} {cx + r * 0.35:.1f},{cy + r:.1f} "
              f"{cx - r * 0.35:.1f},{cy + r:.1f} {cx - r * 0.35:.1f},{cy:.1f} {cx - r * 0.8:.1f},{cy:.1f}")
    return outlined(f'<polygon points="{points}"/>', fill, width)


def bust_mark(cx, cy, r, fill, width):
    return head_shape(cx, cy - r * 0.2, r * 0.7, "#F2C9A0", "#7C4A1E") + "\n" + outlined(
        f'<path d="M {cx - r:.1f} {cy + r:.1f} Q {cx:.1f} {cy + r * 0.2:.1f} {cx + r:.1f} {cy + r:.1f} Z"/>', "#3A6FD8", width)


def swords(w, h, c):
    """A battle mode: two crossed swords on a dark disc."""
    s = min(w, h)
    width = f"{max(1.5, s / 40):.1f}"
    blade = blade_shape(w / 2, h / 2, s * 0.3, "#E5E7EB", width)
    return disc(w, h, c).replace("\n</svg>", f'\n{blade}\n<g transform="translate({w:g} 0) scale(-1 1)">{blade}</g>\n</svg>')


def unranked(w, h, c):
    s = min(w, h)
    return disc(w, h, c).replace("\n</svg>", "\n" + shield_shape(w / 2, h / 2, s * 0.28, shade(c, -0.35), f"{max(1.5, s / 24):.1f}")
                                 + "\n</svg>")


def tier_badge(w, h, c):
    """An arena tier: a shield of the tier's colour with a gem in its middle."""
    width = f"{max(1.5, min(w, h) / 40):.1f}"
    body = outlined(f'<path d="M {w / 2:.1f} {h * 0.04:.1f} L {w * 0.92:.1f} {h * 0.18:.1f} L {w * 0.86:.1f} {h * 0.62:.1f} '
                    f'L {w / 2:.1f} {h * 0.96:.1f} L {w * 0.14:.1f} {h * 0.62:.1f} L {w * 0.08:.1f} {h * 0.18:.1f} Z"/>', c, width)
    body += "\n" + crystal_shape(w / 2, h * 0.44, min(w, h) * 0.2, shade(c, 0.45), width)
    return svg(w, h, body)


def division_badge(count):
    """An arena division: a disc with as many pips as the division's number."""
    def draw(w, h, c):
        pips = "".join(f'\n<circle cx="{w / 2 + (i - (count - 1) / 2) * w * 0.16:.1f}" cy="{h / 2:g}" r="{w * 0.06:.1f}" fill="{INK}"/>'
                       for i in range(count))
        return disc(w, h, c).replace("\n</svg>", pips + "\n</svg>")
    return draw


def flag(w, h, c):
    """A country's flag: its colour with a pale band across it."""
    body = outlined(f'<rect x="1.5" y="1.5" width="{w - 3:g}" height="{h - 3:g}"/>', c, 2)
    body += f'\n<rect x="3" y="{h / 2 - h * 0.12:.1f}" width="{w - 6:g}" height="{h * 0.24:.1f}" fill="#F9FAFB"/>'
    return svg(w, h, body)


def globe(w, h, c):
    """The flag of no country: a globe with its meridian and equator."""
    r = min(w, h) / 2 - 1.5
    body = outlined(f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="{r:.1f}"/>', c, 2)
    body += (f'\n<ellipse cx="{w / 2:g}" cy="{h / 2:g}" rx="{r * 0.45:.1f}" ry="{r:.1f}" fill="none" stroke="{INK}" stroke-width="1.5"/>'
             f'\n<rect x="{w / 2 - r:.1f}" y="{h / 2 - 0.75:.1f}" width="{2 * r:.1f}" height="1.5" fill="{INK}"/>')
    return svg(w, h, body)


# Sprite names (a pattern on the name) and how each is drawn.
DRAWERS = [
    (r"^white$", lit_sheet),
    (r"^empty$", clear),
    (r"^(bg_light|objective_flash)$", glow),
    (r"^warning_vignette$", vignette),
    (r"^skill_ready_fx$", ring_glow),
    (r"^skill_cooldown$", veil),
    (r"^skill_silent$", silenced),
    (r"^joystick_", pad),
    (r"^(Avatar_|avatar_char)", avatar),
    (r"^avatar_ring$", portrait_ring),
    (r"^(arrow|navigator_arrow|next_stage_arrow)$", arrow_right),
    (r"^arrow_red$", arrow_down),
    (r"^objective_done$", check),
    (r"^check_mark$", lambda w, h, c: check(w, h, c, boxed=True)),
    (r"^check_box$", lambda w, h, c: panel(w, h, c, radius=5)),
    (r"^(icon_hp_potion|icon_item_CommonHpPotion)", potion),
    (r"^icon_bonusSoulGain$", mark_on_disc(flame_shape)),
    (r"^(icon_bonusExpGain|icon_item_Exp$|icon_item_BoostItems$)", mark_on_disc(up_mark)),
    (r"^icon_item_Character$", mark_on_disc(bust_mark)),
    (r"^(icon_item_Rune|icon_item_RandomRune)$", rune),
    (r"^rune_", rune),
    (r"^s$", ring_glow),
    (r"^material_", ore),
    (r"^icon_rune_arena_", None),
    (r"^icon_passive_", None),
    (r"^icon_activeSkill_(\d)_", None),
    (r"^skill_charge_pip$", dot),
    (r"^notify_dot$", dot),
    (r"^icon_autosave$", save_disk),
    (r"^charge_badge$", veil),
    (r"^icon_bloodyTower$", tower),
    (r"^bg_7$", panel),
    (r"^(icon_mode|icon_duelArena)$", swords),
    (r"^raid_unrank$", unranked),
    (r"^raid_rank_", mark_on_disc(star_mark)),
    (r"^icon_raid_seasonBg_", panel),
    (r"^arena_tier_\d$", tier_badge),
    (r"^ONE$", division_badge(1)),
    (r"^TWO$", division_badge(2)),
    (r"^THREE$", division_badge(3)),
    (r"^FOUR$", division_badge(4)),
    (r"^FIVE$", division_badge(5)),
    (r"^icon_seasonBg_\d+$", disc),
    (r"^icon_season_\d$", mark_on_disc(star_mark)),
    (r"^icon_global$", globe),
    (r"^icon_(dailyQuest|masterQuest|achievement_\d+|campaign_\d|campaign_master)$", mark_on_disc(star_mark)),
    (r"^icon_mastery_\d$", mark_on_disc(up_mark)),
    (r"^icon_avatar_", avatar),
    (r"^icon_weapon_[a-z]+(_active)?$", sword),
    (r"^icon_tab_(new|hot)$", mark_on_disc(star_mark)),
    (r"^icon_text_", panel),
    (r"^icon_[A-Z]{2}$", flag),
    (r"^(icon_weapon|icon_cosmetic_weapon)$", sword),
    (r"^(icon_chestArmor|icon_cosmetic_chestArmor|item_set_)", armour),
    (r"^(icon_helmet|icon_cosmetic_helmet)$", helmet),
    (r"^icon_pant$", trousers),
    (r"^icon_ring$", ring),
    (r"^icon_amulet$", amulet),
    (r"^(icon_cosmetic_wing|icon_slot_COSMETIC_WING|item_cosmetic_wing_)", wing),
    (r"^(icon_ancient\d?$|item_ancient_)", relic),
    (r"^icon_enable_visual$", eye),
    (r"^(power|arcane|tactic)_rune$", rune),
    (r"^(bg_\d+|bg_skill_enhanced)$", panel),
    (r"^icon_disable_visual$", lambda w, h, c: eye(w, h, c, crossed=True)),
    (r"^icon_piggy_", piggy),
    (r"^(pet_|icon_item_Pet$|icon_item_RandomPet$)", pet),
    (r"^icon_stat_share_", mark_on_disc(up_mark)),
    (r"^skill_\d{2,}_\d+_\d+$", None),
    (r"^chat$", bubble),
    (r"^plus$", plus),
    (r"^icon_item_SkillPoint$", book),
    (r"^icon_item_(ExpTicket|SoulTicket|AutoTicket|VideoTicket|RaidEntry)$", ticket),
    (r"^icon_item_RandomEquipment$", crate),
    (r"^icon_item_CraftingMaterial$", ore),
    (r"^icon_item_WarToken$", medal),
    (r"^icon_item_ArenaKey$", key),
    (r"^icon_star_dark$|^icon_star$|^star", star),
    (r"^(icon_)?lock$", lock),
    (r"^icon_unlock$", lambda w, h, c: lock(w, h, c, opened=True)),
    (r"^chest_\d_(close|available|open)$", None),
    (r"^tomb_\d$", tomb),
    (r"^bg_node_boss_", boss_node),
    (r"^bg_node_", disc),
    (r"^icon_boss_\d$", skull),
    (r"^play$", play),
    (r"^ads_icon(_disable)?$", play),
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
    (r"^icon_resources_crystal$", gem),
    (r"^icon_resources_soul$", soul),
    (r"^PiggySoul$", soul),
    (r"^PiggyCrystal$", gem),
    (r"^icon_videoPoint$", ticket),
    (r"^icon_event_coin$", medal),
    (r"^icon_wartoken_\d+$", medal),
    (r"^bg-event$", panel),
    (r"^icon_treasure_weapon$", sword),
    (r"^icon_treasure_armor$", armour),
    (r"^icon_treasure_accessory$", ring),
    (r"^icon_treasure_cosmetic$", helmet),
    (r"^icon_treasure_rune$", gem),
    (r"^icon_treasure_pet$", soul),
    (r"^icon_treasure_ancient$", amulet),
    (r"^icon_treasure_free_equipment$", medal),
    (r"^icon_card_ring_", ring),
    (r"^icon_card_amulet_", amulet),
    (r"^icon_bundle_\d+$", lambda w, h, c: chest(w, h, c, "close")),
    (r"^icon_crystal_\d+$", gem),
    (r"^icon_soul_\d+$", soul),
    (r"^icon_stamina$", bolt),
    (r"^icon_boost_hppotion$", potion),
    (r"^icon_boost_", ticket),
    (r"^icon_unlock_all$", lambda w, h, c: lock(w, h, c, opened=True)),
    (r"^icon_ore_rune$", rune),
    (r"^icon_arena_key$", key),
    (r"^icon_levelup_\d+$", arrow_up),
    (r"^icon_doubleexp_\d+$", ticket),
    (r"^icon_subscribe_\d+$", medal),
    (r"^icon_levelUpPackage$", arrow_up),
    (r"^icon_doubleExpPackage\d+$", ticket),
    (r"^icon_subscriptionPackage$", medal),
]


def drawer_for(name):
    for pattern, drawer in DRAWERS:
        match = re.search(pattern, name)
        if not match:
            continue
        if pattern.startswith("^chest"):
            return lambda w, h, c, state=match.group(1): chest(w, h, c, state)
        if pattern.startswith("^skill_(\\d)"):
            return skill(match.group(1))
        if pattern.startswith("^skill_\\d{2,}"):
            return skill(None)
        if pattern.startswith("^icon_activeSkill"):
            return skill(match.group(1))
        if pattern in (r"^icon_rune_arena_", r"^icon_passive_"):
            return emblem(name, round_=False)
        return drawer
    return None


def translucent(picture, opacity):
    """The picture as clear as its sprite's colour: its shapes in one group of that opacity."""
    if opacity >= 1.0:
        return picture
    head, _, rest = picture.partition(">\n")
    defs = ""
    if rest.startswith("<defs>"):
        defs, _, rest = rest.partition("</defs>\n")
        defs += "</defs>\n"
    body, _, tail = rest.rpartition("\n</svg>")
    return f'{head}>\n{defs}<g opacity="{opacity:.3f}">\n{body}\n</g>\n</svg>{tail}'


def main():
    written = 0
    undrawn = []
    for path in sorted(ATLASES.rglob("*.json")):
        atlas = path.stem
        for name, sprite in json.loads(path.read_text())["sprites"].items():
            drawer = drawer_for(name)
            if drawer is None:
                undrawn.append(f"{atlas}/{name}")
                continue
            width, height = sprite["size"]
            code = sprite.get("color", "FFFFFF").upper()
            opacity = int(code[6:8], 16) / 255 if len(code) == 8 else 1.0
            target = OUT / atlas / f"{name}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(translucent(drawer(width, height, "#" + code[:6]), opacity))
            written += 1
    print(f"{written} pictures written under {OUT.relative_to(ROOT)}")
    if undrawn:
        print(f"{len(undrawn)} sprites have no drawer: {', '.join(undrawn)}")


if __name__ == "__main__":
    main()

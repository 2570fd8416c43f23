#!/usr/bin/env python3
"""Writes the fighters' art under data/art/fighters/ and names it in the
fighter models of data/templates/Characters/.

Every picture is drawn here, shape by shape, in the game's one flat style:
filled paths, circles, ellipses and rounded rectangles, a soft linear
gradient for light from the top left, and a 3-pixel outline. A monster
family shares one silhouette (its kit) and one palette; elites and bosses
take their family's kit at their larger size, a yellow (elite) or red (boss)
outline and a mark over the head. Pictures are authored at 64 pixels a model
unit; the game rasterises them at the window's scale.

Each model's shape gains an "art" field: its parts, each on a joint the
model carries, with the motion the clips give it. The rest of the model is
left as it stands. Run from the repository root:
python3 scripts/content/fighter_art.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHARACTERS = ROOT / "data/templates/Characters"
ART = ROOT / "data/art"
PIXELS_PER_UNIT = 64
# Looks whose pictures are drawn finer: the pets are a tenth of a unit across,
# where the outline would swallow a picture of 64 pixels a unit, and their
# previews show them four times their size.
DETAIL = {"pet": 6}
STROKE = 3
INK = "#1B1A22"
ELITE_OUTLINE = "#F5C518"
BOSS_OUTLINE = "#D62828"

# --- palettes --------------------------------------------------------------

def palette(main, dark, skin, hair, metal="#D8DEE6", accent="#F5C518", outline=INK):
    return {"main": main, "dark": dark, "skin": skin, "hair": hair, "metal": metal, "accent": accent,
            "outline": outline}

PALETTES = {
    # Heroes (content colours): Max blue, Ruzoz violet, Dorav teal, Mount grey with a red outline.
    "max": palette("#3A6FD8", "#23407E", "#F1C9A5", "#6B3F1D"),
    "ruzoz": palette("#9B4DDB", "#5B2A86", "#E9BE98", "#2B2B2B", metal="#C9A7F0"),
    "dorav": palette("#1FA5A0", "#11605D", "#D9A77C", "#1E1E1E", metal="#BFEFEA"),
    "dorav_arcane": palette("#7CF2E8", "#2FB8AE", "#CFFBF7", "#FFFFFF", metal="#FFFFFF", outline="#FFFFFF"),
    "mount": palette("#6B7280", "#3F444E", "#E0B592", "#8A2B1F", metal="#AEB4BE", outline="#C0392B"),
    # Map 1: greens and browns.
    "goblin": palette("#7A5230", "#4A3020", "#6BAA3A", "#3C6E1E", metal="#9C8B72"),
    "thorn_wolf": palette("#8B5A2B", "#5A3A1B", "#A8743F", "#4E8B2E", accent="#4E8B2E"),
    "boar": palette("#6B4226", "#3E2614", "#8C5A36", "#2F6B22", accent="#E8DCC0"),
    "frost_sprite": palette("#9BD16B", "#5E9A3A", "#DDF3C4", "#7A5230", accent="#7A5230"),
    "sporeling": palette("#8B5A2B", "#5A3A1B", "#E3D6B0", "#6BAA3A", accent="#9FD36A"),
    "rootmother": palette("#5A3B1E", "#3A2612", "#7B5530", "#3F8A2A", accent="#7CC24A"),
    # Map 2: greys and oranges.
    "stone_bat": palette("#6E6A66", "#45423F", "#8C8782", "#E07B28", accent="#E07B28"),
    "quarry": palette("#8A8580", "#57534E", "#A29D97", "#F08C20", accent="#F08C20"),
    "ash": palette("#57534E", "#3A3733", "#B7A99A", "#F28C28", metal="#F28C28", accent="#F28C28"),
    "plague": palette("#6E6A66", "#45423F", "#9DB08A", "#E07B28", metal="#8FA36B", accent="#E07B28"),
    "cinder_ram": palette("#7C7470", "#4D4744", "#948B86", "#F08C20", accent="#F08C20"),
    "ember": palette("#F08C20", "#9A4A10", "#FFD7A0", "#57534E", accent="#FFE08A"),
    "brood": palette("#5B5652", "#3A3633", "#79726C", "#F08C20", accent="#F08C20"),
    "ashen": palette("#57534E", "#2E2B28", "#C9B8A6", "#F06A10", metal="#E6E1DA", accent="#F06A10"),
    # The tower: purples. The raid: crimsons. Pets: small and bright.
    "tower": palette("#7C3AED", "#4C1D95", "#C4B5FD", "#F5C518", metal="#DDD6FE", accent="#F5C518"),
    "raid": palette("#B91C1C", "#7F1D1D", "#FCA5A5", "#1B1A22", metal="#FECACA", accent="#F5C518"),
    "pet": palette("#40B050", "#2A7A36", "#B7F0C0", "#F5C518", accent="#F5C518"),
}

# --- svg writing -----------------------------------------------------------

def svg(width, height, body, gradients="", pixels_per_unit=PIXELS_PER_UNIT):
    w = max(8, round(width * pixels_per_unit))
    h = max(8, round(height * pixels_per_unit))
    content = body(w, h)
    defs = gradients(w, h) if gradients else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{content}\n</svg>\n')


def lighter(colour, amount=0.3):
    """The colour moved towards white by the amount."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(c + (255 - c) * amount):02X}" for c in (r, g, b))


def light(name, colour, w, h):
    """A top-left light over a flat colour: lighter at the top, the colour itself at the bottom."""
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{w * 0.4:.0f}" y2="{h}">'
            f'<stop offset="0" stop-color="{lighter(colour)}"/>'
            f'<stop offset="0.6" stop-color="{colour}"/></linearGradient>')


def ink(p):
    return f'stroke="{p["outline"]}" stroke-width="{STROKE}" stroke-linejoin="round"'


S = STROKE / 2 + 0.5  # the inset that keeps the outline inside the picture

# --- parts by kit ----------------------------------------------------------
# Each drawer takes the palette and a variant, and answers (gradients, body(w, h)).

def capsule(colour, end_colour, p):
    def body(w, h):
        r = (w - 2 * S) / 2
        return (f'<rect x="{S}" y="{S}" width="{w - 2 * S}" height="{h - 2 * S}" rx="{r}" fill="{colour}" {ink(p)}/>\n'
                f'<rect x="{S}" y="{h * 0.72}" width="{w - 2 * S}" height="{h * 0.28 - S}" rx="{r}" fill="{end_colour}" {ink(p)}/>')
    return "", body


def humanoid_head(p, variant):
    def body(w, h):
        cx, cy, r = w / 2, h * 0.54, min(w, h) / 2 - S - 1
        face = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{p["skin"]}" {ink(p)}/>'
        eye = f'<circle cx="{cx + r * 0.45}" cy="{cy - r * 0.05}" r="{max(2, r * 0.12)}" fill="{INK}"/>'
        if variant == "hair":
            top = (f'<path d="M {cx - r} {cy} A {r} {r} 0 0 1 {cx + r} {cy} L {cx + r * 0.2} {cy - r * 0.35} '
                   f'L {cx - r * 0.3} {cy + r * 0.1} Z" fill="{p["hair"]}" {ink(p)}/>')
            return face + top + eye
        if variant == "goblin":
            ear = (f'<polygon points="{cx - r * 0.6},{cy - r * 0.2} {S},{cy - r * 0.9} {cx - r * 0.7},{cy + r * 0.35}" '
                   f'fill="{p["skin"]}" {ink(p)}/>')
            teeth = f'<path d="M {cx + r * 0.3} {cy + r * 0.45} l {r * 0.25} {-r * 0.1}" stroke="#FFFFFF" stroke-width="2"/>'
            eye = f'<circle cx="{cx + r * 0.45}" cy="{cy - r * 0.1}" r="{max(2, r * 0.16)}" fill="#F5C518" {ink(p)}/>'
            return ear + face + eye + teeth
        if variant == "hood":
            hood = (f'<path d="M {cx - r * 1.05} {cy + r * 0.9} L {cx - r} {cy - r * 0.2} A {r} {r} 0 0 1 {cx + r} {cy - r * 0.2} '
                    f'L {cx + r * 0.35} {cy - r * 0.1} L {cx + r * 0.3} {cy + r * 0.9} Z" fill="{p["main"]}" {ink(p)}/>')
            glow = f'<circle cx="{cx + r * 0.55}" cy="{cy + r * 0.1}" r="{max(2, r * 0.14)}" fill="{p["accent"]}"/>'
            return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{INK}" {ink(p)}/>' + hood + glow
        # helm: a closed helmet with a slit and a crest
        helm = (f'<path d="M {cx - r} {cy + r * 0.8} L {cx - r} {cy - r * 0.1} A {r} {r} 0 0 1 {cx + r} {cy - r * 0.1} '
                f'L {cx + r} {cy + r * 0.8} Z" fill="{p["metal"]}" {ink(p)}/>')
        slit = f'<rect x="{cx}" y="{cy - r * 0.05}" width="{r * 0.9}" height="{max(2, r * 0.16)}" fill="{INK}"/>'
        crest = (f'<path d="M {cx - r * 0.2} {cy - r} Q {cx - r * 1.2} {cy - r * 1.1} {cx - r * 1.0} {cy - r * 0.1}" '
                 f'fill="none" stroke="{p["hair"]}" stroke-width="{max(3, r * 0.25)}"/>')
        return crest + helm + slit
    return "", body


def humanoid_torso(p, variant):
    grad = lambda w, h: light("torso", p["main"], w, h)
    def body(w, h):
        if variant == "robe":
            shape = (f'<path d="M {w * 0.3} {S} L {w * 0.7} {S} L {w - S} {h - S} L {S} {h - S} Z" '
                     f'fill="url(#torso)" {ink(p)}/>')
            trim = f'<rect x="{S}" y="{h * 0.8}" width="{w - 2 * S}" height="{h * 0.2 - S}" fill="{p["accent"]}" {ink(p)}/>'
            return shape + trim
        shape = f'<rect x="{S}" y="{S}" width="{w - 2 * S}" height="{h - 2 * S}" rx="{w * 0.22}" fill="url(#torso)" {ink(p)}/>'
        belt = f'<rect x="{S}" y="{h * 0.68}" width="{w - 2 * S}" height="{h * 0.13}" fill="{p["dark"]}" {ink(p)}/>'
        buckle = f'<rect x="{w * 0.55}" y="{h * 0.665}" width="{w * 0.16}" height="{h * 0.16}" fill="{p["accent"]}" {ink(p)}/>'
        if variant == "armour":
            plate = f'<path d="M {w * 0.2} {h * 0.15} L {w * 0.8} {h * 0.15} L {w * 0.7} {h * 0.55} L {w * 0.3} {h * 0.55} Z" fill="{p["metal"]}" {ink(p)}/>'
            return shape + plate + belt + buckle
        return shape + belt + buckle
    return grad, body


def humanoid_arm(p, variant):
    def body(w, h):
        r = (w - 2 * S) / 2
        sleeve = f'<rect x="{S}" y="{S}" width="{w - 2 * S}" height="{h * 0.75}" rx="{r}" fill="{p["main" if variant != "back" else "dark"]}" {ink(p)}/>'
        hand = f'<circle cx="{w / 2}" cy="{h - S - r}" r="{r}" fill="{p["skin"]}" {ink(p)}/>'
        return sleeve + hand
    return "", body


def humanoid_leg(p, variant):
    return capsule(p["dark"] if variant != "back" else INK, INK if variant != "back" else p["dark"], p)


def weapon(p, variant):
    def body(w, h):
        cx = w / 2
        if variant == "sword":
            grip = f'<rect x="{cx - w * 0.12}" y="{S}" width="{w * 0.24}" height="{h * 0.16}" fill="#6B3F1D" {ink(p)}/>'
            guard = f'<rect x="{S}" y="{h * 0.16}" width="{w - 2 * S}" height="{h * 0.07}" rx="3" fill="{p["accent"]}" {ink(p)}/>'
            blade = (f'<path d="M {cx - w * 0.2} {h * 0.23} L {cx + w * 0.2} {h * 0.23} L {cx + w * 0.2} {h * 0.85} '
                     f'L {cx} {h - S} L {cx - w * 0.2} {h * 0.85} Z" fill="{p["metal"]}" {ink(p)}/>')
            return grip + blade + guard
        if variant == "staff":
            stick = f'<rect x="{cx - w * 0.13}" y="{S}" width="{w * 0.26}" height="{h * 0.8}" rx="3" fill="#6B4A2B" {ink(p)}/>'
            orb = f'<circle cx="{cx}" cy="{h - w / 2}" r="{w / 2 - S}" fill="{p["metal"]}" {ink(p)}/>'
            return stick + orb
        if variant == "daggers":
            blade = (f'<path d="M {cx - w * 0.25} {h * 0.3} L {cx + w * 0.25} {h * 0.3} L {cx} {h - S} Z" '
                     f'fill="{p["metal"]}" {ink(p)}/>')
            grip = f'<rect x="{cx - w * 0.15}" y="{S}" width="{w * 0.3}" height="{h * 0.3}" fill="{p["dark"]}" {ink(p)}/>'
            return grip + blade
        if variant == "hammer":
            stick = f'<rect x="{cx - w * 0.1}" y="{S}" width="{w * 0.2}" height="{h * 0.75}" fill="#6B4A2B" {ink(p)}/>'
            head = f'<rect x="{S}" y="{h * 0.68}" width="{w - 2 * S}" height="{h * 0.32 - S}" rx="4" fill="{p["metal"]}" {ink(p)}/>'
            return stick + head
        if variant == "club":
            return (f'<path d="M {cx - w * 0.12} {S} L {cx + w * 0.12} {S} L {w - S} {h - w * 0.4} '
                    f'A {w * 0.42} {w * 0.42} 0 0 1 {S} {h - w * 0.4} Z" fill="#8B5A2B" {ink(p)}/>')
        if variant == "sling":
            return (f'<path d="M {cx} {S} L {cx} {h * 0.7}" stroke="{p["dark"]}" stroke-width="3"/>'
                    f'<circle cx="{cx}" cy="{h * 0.8}" r="{w * 0.3}" fill="{p["metal"]}" {ink(p)}/>')
        # fist: a stone fist for the golems
        return f'<rect x="{S}" y="{S}" width="{w - 2 * S}" height="{h - 2 * S}" rx="{w * 0.25}" fill="{p["main"]}" {ink(p)}/>'
    return "", body


def beast_body(p, variant):
    grad = lambda w, h: light("hide", p["main"], w, h)
    def body(w, h):
        shape = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - S}" ry="{h / 2 - S}" fill="url(#hide)" {ink(p)}/>'
        belly = f'<ellipse cx="{w * 0.55}" cy="{h * 0.68}" rx="{w * 0.3}" ry="{h * 0.2}" fill="{p["skin"]}"/>'
        spines = "".join(
            f'<polygon points="{w * x - 6},{h * 0.2} {w * x},{S} {w * x + 6},{h * 0.2}" fill="{p["accent"]}" {ink(p)}/>'
            for x in (0.3, 0.45, 0.6))
        return spines + shape + belly
    return grad, body


def beast_head(p, variant):
    def body(w, h):
        skull = f'<ellipse cx="{w * 0.42}" cy="{h * 0.55}" rx="{w * 0.36}" ry="{h * 0.36}" fill="{p["main"]}" {ink(p)}/>'
        snout = f'<ellipse cx="{w * 0.78}" cy="{h * 0.65}" rx="{w * 0.2}" ry="{h * 0.16}" fill="{p["skin"]}" {ink(p)}/>'
        nose = f'<circle cx="{w * 0.92}" cy="{h * 0.6}" r="{max(2, w * 0.04)}" fill="{INK}"/>'
        eye = f'<circle cx="{w * 0.55}" cy="{h * 0.45}" r="{max(2, w * 0.06)}" fill="#F5C518" {ink(p)}/>'
        if variant == "horns":
            top = (f'<path d="M {w * 0.3} {h * 0.3} Q {w * 0.05} {S} {w * 0.12} {h * 0.45}" fill="none" '
                   f'stroke="{p["accent"]}" stroke-width="{max(4, w * 0.1)}" stroke-linecap="round"/>')
        elif variant == "tusks":
            top = (f'<polygon points="{w * 0.25},{h * 0.25} {w * 0.32},{S} {w * 0.42},{h * 0.22}" fill="{p["dark"]}" {ink(p)}/>'
                   f'<path d="M {w * 0.8} {h * 0.78} Q {w * 0.95} {h * 0.9} {w * 0.88} {h * 0.55}" fill="none" stroke="{p["accent"]}" stroke-width="4"/>')
        else:
            top = f'<polygon points="{w * 0.2},{h * 0.3} {w * 0.28},{S} {w * 0.45},{h * 0.22}" fill="{p["dark"]}" {ink(p)}/>'
        return top + skull + snout + nose + eye
    return "", body


def beast_leg(p, variant):
    return capsule(p["main"] if variant != "back" else p["dark"], INK, p)


def beast_tail(p, variant):
    def body(w, h):
        return (f'<path d="M {w - S} {h * 0.3} Q {w * 0.4} {h * 0.2} {S} {h - S} Q {w * 0.5} {h * 0.6} {w - S} {h * 0.7} Z" '
                f'fill="{p["dark"]}" {ink(p)}/>')
    return "", body


def flier_body(p, variant):
    grad = lambda w, h: light("fur", p["main"], w, h)
    def body(w, h):
        r = min(w, h) / 2 - S
        shape = f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="url(#fur)" {ink(p)}/>'
        eye = f'<circle cx="{w / 2 + r * 0.4}" cy="{h / 2 - r * 0.15}" r="{max(2, r * 0.18)}" fill="#FFFFFF" {ink(p)}/>'
        pupil = f'<circle cx="{w / 2 + r * 0.48}" cy="{h / 2 - r * 0.15}" r="{max(1, r * 0.08)}" fill="{INK}"/>'
        ears = (f'<polygon points="{w / 2 - r * 0.5},{h / 2 - r * 0.7} {w / 2 - r * 0.3},{S} {w / 2},{h / 2 - r * 0.85}" '
                f'fill="{p["dark"]}" {ink(p)}/>')
        return ears + shape + eye + pupil
    return grad, body


def flier_wing(p, variant):
    def body(w, h):
        colour = p["hair"] if variant != "back" else p["dark"]
        return (f'<path d="M {S} {h - S} L {w * 0.15} {S} Q {w * 0.6} {h * 0.1} {w - S} {h * 0.45} '
                f'Q {w * 0.7} {h * 0.55} {w * 0.6} {h * 0.8} Q {w * 0.35} {h * 0.7} {S} {h - S} Z" '
                f'fill="{colour}" {ink(p)}/>')
    return "", body


def golem_torso(p, variant):
    grad = lambda w, h: light("stone", p["main"], w, h)
    def body(w, h):
        rock = (f'<polygon points="{w * 0.15},{S} {w * 0.85},{h * 0.05} {w - S},{h * 0.5} {w * 0.85},{h - S} '
                f'{w * 0.12},{h - S} {S},{h * 0.45}" fill="url(#stone)" {ink(p)}/>')
        if variant == "wood":
            marks = (f'<path d="M {w * 0.3} {h * 0.2} Q {w * 0.45} {h * 0.5} {w * 0.3} {h * 0.85}" fill="none" stroke="{p["dark"]}" stroke-width="4"/>'
                     f'<path d="M {w * 0.65} {h * 0.15} Q {w * 0.55} {h * 0.5} {w * 0.7} {h * 0.8}" fill="none" stroke="{p["dark"]}" stroke-width="4"/>'
                     f'<circle cx="{w * 0.2}" cy="{h * 0.1}" r="{w * 0.14}" fill="{p["hair"]}" {ink(p)}/>'
                     f'<circle cx="{w * 0.8}" cy="{h * 0.12}" r="{w * 0.12}" fill="{p["accent"]}" {ink(p)}/>')
        else:
            marks = (f'<path d="M {w * 0.35} {h * 0.2} L {w * 0.5} {h * 0.45} L {w * 0.4} {h * 0.7}" fill="none" '
                     f'stroke="{p["hair"]}" stroke-width="4" stroke-linecap="round"/>'
                     f'<circle cx="{w * 0.62}" cy="{h * 0.4}" r="{w * 0.08}" fill="{p["hair"]}"/>')
        return rock + marks
    return grad, body


def golem_head(p, variant):
    def body(w, h):
        block = f'<rect x="{S}" y="{h * 0.1}" width="{w - 2 * S}" height="{h * 0.85}" rx="{w * 0.15}" fill="{p["main"]}" {ink(p)}/>'
        eye = f'<rect x="{w * 0.55}" y="{h * 0.4}" width="{w * 0.3}" height="{h * 0.14}" fill="{p["hair"]}"/>'
        if variant == "wood":
            leaves = "".join(f'<ellipse cx="{w * x}" cy="{h * 0.12}" rx="{w * 0.18}" ry="{h * 0.12}" fill="{p["hair"]}" {ink(p)}/>'
                             for x in (0.25, 0.5, 0.75))
            return block + leaves + eye
        return block + eye
    return "", body


def blob_body(p, variant):
    grad = lambda w, h: light("blob", p["main"], w, h)
    def body(w, h):
        if variant == "mushroom":
            stalk = f'<rect x="{w * 0.28}" y="{h * 0.35}" width="{w * 0.44}" height="{h * 0.65 - S}" rx="{w * 0.18}" fill="{p["skin"]}" {ink(p)}/>'
            eye = f'<circle cx="{w * 0.6}" cy="{h * 0.55}" r="{max(2, w * 0.06)}" fill="{INK}"/>'
            return stalk + eye
        ghost = (f'<path d="M {w * 0.5} {S} C {w - S} {S} {w - S} {h * 0.5} {w * 0.8} {h - S} '
                 f'L {w * 0.6} {h * 0.85} L {w * 0.45} {h - S} L {w * 0.3} {h * 0.85} L {S} {h - S} '
                 f'C {S} {h * 0.5} {S} {S} {w * 0.5} {S} Z" fill="url(#blob)" {ink(p)}/>')
        eyes = (f'<circle cx="{w * 0.62}" cy="{h * 0.3}" r="{max(2, w * 0.07)}" fill="{p["accent"]}" {ink(p)}/>'
                f'<circle cx="{w * 0.82}" cy="{h * 0.3}" r="{max(2, w * 0.06)}" fill="{p["accent"]}" {ink(p)}/>')
        return ghost + eyes
    return grad, body


def mushroom_cap(p, variant):
    def body(w, h):
        cap = (f'<path d="M {S} {h - S} Q {S} {S} {w / 2} {S} Q {w - S} {S} {w - S} {h - S} Z" '
               f'fill="{p["main"]}" {ink(p)}/>')
        spots = "".join(f'<circle cx="{w * x}" cy="{h * y}" r="{w * 0.07}" fill="{p["accent"]}"/>'
                        for x, y in ((0.3, 0.5), (0.55, 0.3), (0.75, 0.6)))
        return cap + spots
    return "", body


def mark(p, variant):
    """The mark over an elite's or a boss's head: a star, or a crown."""
    def body(w, h):
        if variant == "crown":
            return (f'<polygon points="{S},{h - S} {S},{h * 0.3} {w * 0.25},{h * 0.6} {w * 0.5},{S} {w * 0.75},{h * 0.6} '
                    f'{w - S},{h * 0.3} {w - S},{h - S}" fill="#F5C518" stroke="{BOSS_OUTLINE}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
                    f'<circle cx="{w * 0.5}" cy="{h * 0.72}" r="{w * 0.09}" fill="{BOSS_OUTLINE}"/>')
        import math
        points = []
        for i in range(10):
            r = (w / 2 - S) if i % 2 == 0 else (w / 2 - S) * 0.45
            a = math.pi / 2 + i * math.pi / 5
            points.append(f"{w / 2 + r * math.cos(a):.1f},{h / 2 - r * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(points)}" fill="#F5C518" stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round"/>'
    return "", body


DRAWERS = {
    "humanoid_head": humanoid_head, "humanoid_torso": humanoid_torso, "humanoid_arm": humanoid_arm,
    "humanoid_leg": humanoid_leg, "weapon": weapon, "beast_body": beast_body, "beast_head": beast_head,
    "beast_leg": beast_leg, "beast_tail": beast_tail, "flier_body": flier_body, "flier_wing": flier_wing,
    "golem_torso": golem_torso, "golem_head": golem_head, "blob_body": blob_body, "mushroom_cap": mushroom_cap,
    "mark": mark,
}

# --- kits: where each part hangs, in units of the model's height ----------
# (drawer, variant, joint, motion, size, pivot, offset); sizes and offsets are
# multiplied by u, the model's height over that of a hero (2 units).

def humanoid(head, torso, weapon_kind, weapon_size=(0.3, 1.1)):
    return [
        ("humanoid_arm", "back", "spine01_joint", "backArm", (0.24, 0.7), (0.5, 0.12), (-0.14, 0.33)),
        ("humanoid_leg", "back", "body", "backLeg", (0.28, 0.98), (0.5, 0.1), (-0.12, 0.05)),
        ("humanoid_torso", torso, "body", "body", (0.74, 0.62), (0.5, 0.88), (0.0, 0.0)),
        ("humanoid_leg", "front", "body", "frontLeg", (0.28, 0.98), (0.5, 0.1), (0.12, 0.05)),
        ("humanoid_head", head, "head", "head", (0.66, 0.66), (0.5, 0.5), (0.0, 0.12)),
        ("weapon", weapon_kind, "spine01_joint", "weapon", weapon_size, (0.5, -0.52), (0.14, 0.33)),
        ("humanoid_arm", "front", "spine01_joint", "frontArm", (0.24, 0.7), (0.5, 0.12), (0.14, 0.33)),
    ]


def beast(head):
    return [
        ("beast_tail", "", "body", "still", (0.4, 0.35), (1.0, 0.2), (-0.55, -0.12)),
        ("beast_leg", "back", "body", "backLeg", (0.18, 0.5), (0.5, 0.1), (-0.38, -0.35)),
        ("beast_leg", "back", "body", "frontLeg", (0.18, 0.5), (0.5, 0.1), (0.3, -0.35)),
        ("beast_body", "", "body", "body", (1.25, 0.66), (0.5, 0.5), (0.0, -0.2)),
        ("beast_leg", "front", "body", "backLeg", (0.18, 0.5), (0.5, 0.1), (-0.28, -0.38)),
        ("beast_leg", "front", "body", "frontLeg", (0.18, 0.5), (0.5, 0.1), (0.4, -0.38)),
        ("beast_head", head, "body", "head", (0.62, 0.55), (0.3, 0.6), (0.55, 0.12)),
    ]


def flier():
    return [
        ("flier_wing", "back", "body", "wing", (0.7, 0.55), (0.0, 1.0), (-0.05, 0.1)),
        ("flier_body", "", "body", "body", (0.62, 0.62), (0.5, 0.5), (0.0, 0.0)),
        ("flier_wing", "front", "body", "wing", (0.7, 0.55), (0.0, 1.0), (0.0, 0.05)),
    ]


def golem(variant):
    return [
        ("weapon", "fist", "spine01_joint", "backArm", (0.34, 0.9), (0.5, 0.1), (-0.42, 0.3)),
        ("humanoid_leg", "back", "body", "backLeg", (0.34, 0.9), (0.5, 0.1), (-0.2, -0.02)),
        ("humanoid_leg", "front", "body", "frontLeg", (0.34, 0.9), (0.5, 0.1), (0.2, -0.02)),
        ("golem_torso", variant, "body", "body", (1.1, 0.95), (0.5, 0.9), (0.0, -0.05)),
        ("golem_head", variant, "head", "head", (0.5, 0.46), (0.5, 0.5), (0.05, -0.05)),
        ("weapon", "fist", "spine01_joint", "frontArm", (0.34, 0.9), (0.5, 0.1), (0.42, 0.3)),
    ]


def mushroom():
    return [
        ("humanoid_leg", "back", "body", "backLeg", (0.24, 0.6), (0.5, 0.1), (-0.1, -0.3)),
        ("humanoid_leg", "front", "body", "frontLeg", (0.24, 0.6), (0.5, 0.1), (0.1, -0.3)),
        ("blob_body", "mushroom", "body", "body", (0.7, 0.9), (0.5, 0.9), (0.0, 0.45)),
        ("mushroom_cap", "", "head", "head", (1.0, 0.62), (0.5, 0.7), (0.0, -0.15)),
    ]


def wraith():
    return [
        ("blob_body", "ghost", "body", "body", (1.0, 1.6), (0.5, 0.6), (0.0, 0.1)),
        ("humanoid_arm", "front", "spine01_joint", "frontArm", (0.22, 0.6), (0.5, 0.1), (0.25, 0.3)),
    ]


# Each model: its look (palette), its kit and its rank. Families share a kit.
MOB, ELITE, BOSS = "mob", "elite", "boss"
LOOKS = {
    "1_1": ("max", humanoid("hair", "tunic", "sword"), MOB),
    "2_1": ("ruzoz", humanoid("hair", "robe", "staff", (0.3, 1.3)), MOB),
    "3_1": ("dorav", humanoid("hair", "tunic", "daggers", (0.28, 0.6)), MOB),
    "3_2": ("dorav_arcane", humanoid("hair", "robe", "daggers", (0.28, 0.6)), MOB),
    "4_1": ("mount", humanoid("helm", "armour", "hammer", (0.44, 1.2)), MOB),
    # Map 1
    "1002_1": ("goblin", humanoid("goblin", "tunic", "club", (0.34, 0.8)), MOB),
    "1002_2": ("goblin", humanoid("goblin", "tunic", "sling", (0.3, 0.7)), MOB),
    "1003_1": ("thorn_wolf", beast("ears"), MOB),
    "2002_1": ("frost_sprite", flier(), MOB),
    "3005_1": ("sporeling", mushroom(), MOB),
    "4004_1": ("boar", beast("tusks"), ELITE),
    "4005_1": ("rootmother", golem("wood"), BOSS),
    # Map 2
    "3001_1": ("stone_bat", flier(), MOB),
    "4002_1": ("quarry", golem("stone"), MOB),
    "4100_1": ("quarry", golem("stone"), ELITE),
    "4003_1": ("ash", humanoid("hood", "robe", "staff", (0.3, 1.3)), MOB),
    "4101_1": ("plague", humanoid("hood", "robe", "sling", (0.3, 0.7)), MOB),
    "4006_1": ("cinder_ram", beast("horns"), MOB),
    "4007_1": ("brood", beast("horns"), ELITE),
    "10001_1": ("ember", wraith(), ELITE),
    "75004_1": ("ashen", humanoid("helm", "armour", "sword", (0.34, 1.2)), BOSS),
    # Goblins of the other maps, and the mimic, in their family's look.
    "4001_1": ("goblin", humanoid("goblin", "tunic", "sling", (0.3, 0.7)), MOB),
    "4201_1": ("goblin", humanoid("goblin", "tunic", "club", (0.34, 0.8)), MOB),
    "1004_1": ("thorn_wolf", beast("ears"), MOB),
    "1000001_1": ("boar", beast("tusks"), MOB),
    # The tower
    "3100_1": ("tower", golem("stone"), BOSS),
    "4200_1": ("tower", humanoid("helm", "armour", "hammer", (0.44, 1.2)), BOSS),
    "75001_1": ("tower", humanoid("hood", "robe", "staff", (0.3, 1.3)), BOSS),
    "75002_1": ("tower", wraith(), ELITE),
    "75005_1": ("tower", beast("horns"), MOB),
    "75006_1": ("tower", wraith(), MOB),
    "75007_1": ("tower", beast("tusks"), MOB),
    "75009_1": ("tower", humanoid("hood", "robe", "staff", (0.3, 1.3)), BOSS),
    "75011_1": ("tower", flier(), BOSS),
    "75012_1": ("tower", golem("stone"), BOSS),
    "9002_1": ("tower", golem("stone"), MOB),
    "9010_1": ("tower", humanoid("hood", "robe", "staff", (0.3, 1.3)), ELITE),
    # The raid
    "2000001_1": ("raid", golem("stone"), BOSS),
    "2000003_1": ("raid", humanoid("hood", "robe", "sling", (0.3, 0.7)), MOB),
    "9100_1": ("raid", wraith(), BOSS),
    "9100_2": ("raid", humanoid("helm", "armour", "sword", (0.34, 1.2)), BOSS),
    # Pets: small fliers
    "1001_1": ("pet", flier(), MOB),
    "1001_2": ("pet", flier(), MOB),
    "75014_1": ("pet", flier(), MOB),
    "75015_1": ("pet", flier(), MOB),
}


def ranked(colours, rank):
    if rank == MOB:
        return colours
    return dict(colours, outline=ELITE_OUTLINE if rank == ELITE else BOSS_OUTLINE)


def write_parts(look, kit, rank, height):
    """Writes the look's pictures and answers the model's art parts."""
    u = height / 2.0
    colours = ranked(PALETTES[look], rank)
    folder = look if rank == MOB else f"{look}_{rank}"
    parts = []
    for drawer, variant, joint, motion, size, pivot, offset in kit:
        name = f"fighters/{folder}/{drawer}{'_' + variant if variant else ''}"
        size_u = (round(size[0] * u, 3), round(size[1] * u, 3))
        gradients, body = DRAWERS[drawer](colours, variant)
        path = ART / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(svg(size_u[0], size_u[1], body, gradients, PIXELS_PER_UNIT * DETAIL.get(look, 1)))
        parts.append({"art": name, "joint": joint, "motion": motion, "size": list(size_u), "pivot": list(pivot),
                      "offset": [round(offset[0] * u, 3), round(offset[1] * u, 3)]})
    if rank != MOB:
        name = f"fighters/marks/{'crown' if rank == BOSS else 'star'}"
        gradients, body = mark(colours, "crown" if rank == BOSS else "star")
        path = ART / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        side = 0.5 if rank == ELITE else 0.7
        path.write_text(svg(side, side * 0.8, body, gradients))
        parts.append({"art": name, "joint": "HeadPivot", "motion": "still", "size": [side, round(side * 0.8, 3)],
                      "pivot": [0.5, 1.0], "offset": [0.0, 0.1]})
    return parts


def shape_of(model):
    for child in model.get("children", []):
        for component in child.get("components", []):
            if component.get("type") == "ShapeRenderer" and child["name"] == "Shape":
                return component
    return None


def main():
    for key, (look, kit, rank) in LOOKS.items():
        group = key.split("_")[0]
        path = CHARACTERS / f"Group_{group}" / key.split("_")[1] / f"{key}_Prefab.json"
        model = json.loads(path.read_text())
        shape = shape_of(model)
        shape["art"] = {"parts": write_parts(look, kit, rank, shape["height"])}
        path.write_text(json.dumps(model, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()

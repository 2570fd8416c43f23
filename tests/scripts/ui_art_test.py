#!/usr/bin/env python3
"""The game's SVG art as SDL_image reads it: a gradient over its shape's box
must give its ends in percent (bare fractions read as pixels, so the ramp
ends a pixel in and the shape shows its last colour flat); and the
interface pictures of translucent sprites keep their gradients outside the
group that makes them as clear as the sprite."""

import importlib.util
import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
spec = importlib.util.spec_from_file_location("ui_art", ROOT / "scripts" / "content" / "ui_art.py")
ui_art = importlib.util.module_from_spec(spec)
spec.loader.exec_module(ui_art)

GRADIENT = re.compile(r"<(linear|radial)Gradient\b[^>]*>")
COORDINATE = re.compile(r'\b(x1|y1|x2|y2|cx|cy|fx|fy|r)="([^"]*)"')


def bare_fractions(picture):
    """The gradients of a picture whose box coordinates are bare numbers."""
    faults = []
    for match in GRADIENT.finditer(picture):
        tag = match.group(0)
        if 'gradientUnits="userSpaceOnUse"' in tag:
            continue
        bare = [f"{name}={value}" for name, value in COORDINATE.findall(tag) if not value.endswith("%")]
        if bare:
            faults.append(" ".join(bare))
    return faults


class GradientTest(unittest.TestCase):
    def test_the_check_tells_bare_fractions_from_percent_and_user_space(self):
        cases = [
            ('<linearGradient id="a" x1="0" y1="0" x2="0" y2="1">', ["x1=0 y1=0 x2=0 y2=1"]),
            ('<radialGradient id="a" cx="40%" cy="0.35" r="70%">', ["cy=0.35"]),
            ('<linearGradient id="a" x1="0%" y1="0%" x2="0%" y2="100%">', []),
            ('<linearGradient id="a" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="128">', []),
        ]
        for tag, faults in cases:
            with self.subTest(tag=tag):
                self.assertEqual(bare_fractions(tag), faults)

    def test_every_picture_of_the_art_gives_its_gradients_in_percent_or_user_space(self):
        files = sorted((ROOT / "data" / "art").rglob("*.svg"))
        self.assertTrue(files)
        faults = {str(path.relative_to(ROOT)): bare for path in files if (bare := bare_fractions(path.read_text()))}
        self.assertEqual(faults, {})


class TranslucentTest(unittest.TestCase):
    def test_an_opaque_picture_is_left_as_it_is(self):
        picture = ui_art.panel(40, 20, "#336699")
        self.assertEqual(ui_art.translucent(picture, 1.0), picture)

    def test_the_shapes_go_in_one_group_of_the_opacity_and_the_gradients_stay_outside(self):
        for drawer in (ui_art.panel, ui_art.bar, ui_art.lock):
            with self.subTest(drawer=drawer.__name__):
                picture = ui_art.translucent(drawer(40, 20, "#336699"), 0.5)
                self.assertTrue(picture.startswith("<svg "))
                self.assertTrue(picture.endswith("</svg>\n"))
                group = picture.index('<g opacity="0.500">')
                if "<defs>" in picture:
                    self.assertLess(picture.index("</defs>"), group)
                self.assertEqual(picture.count("<g opacity"), 1)
                self.assertLess(group, picture.index("<rect") if "<rect" in picture else picture.index("<path"))
                self.assertLess(picture.rindex("</g>"), picture.rindex("</svg>"))


class DrawersTest(unittest.TestCase):
    def test_every_sprite_of_the_atlases_has_a_drawer(self):
        undrawn = [f"{path.stem}/{name}" for path in sorted((ROOT / "data" / "ui" / "atlases").rglob("*.json"))
                   for name in json.loads(path.read_text())["sprites"] if ui_art.drawer_for(name) is None]
        self.assertEqual(undrawn, [])


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/check-layers on two small trees: one that keeps the layer rule and
one with a fault of each kind planted."""

import subprocess
import sys
import unittest
from pathlib import Path

TESTS = Path(__file__).resolve().parent.parent
SCRIPT = TESTS.parent / "scripts" / "check-layers"
FIXTURES = TESTS / "fixtures" / "layers"


def check(tree):
    return subprocess.run([sys.executable, str(SCRIPT), str(FIXTURES / tree)],
                          capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rule_passes(self):
        result = check("clean")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_every_planted_include_is_named_by_file_and_line(self):
        result = check("upward")
        self.assertEqual(result.returncode, 1)
        located = [line.split(": ", 1)[0] for line in result.stdout.splitlines()]
        self.assertEqual(located, [
            "src/config/enums/Kind.h:3",        # enums reach into the rest of config/
            "src/core/Clock.h:3",               # foundation includes combat
            "src/services/scenes/SceneLoader.h:3",  # a shared service includes a shared screen
            "src/skills/engine/Skill.h:3",      # the skill engine includes battle/
            "src/tools/Tool.h:1",               # a folder that belongs to no layer
            "src/ui/widgets/Button.h:3",        # a shared widget includes a feature
            "src/userdata/Record.h:3",          # saved data reads a table
            "tests/features/shop/ShopTest.h:3", # a feature's test includes the hub
            "tests/platform/JsonFixture.h:3",   # a test includes a test of a higher layer
            "tests/platform/JsonFixture.h:4",   # a test includes src/ of a higher layer
        ])
        self.assertIn("above core/", result.stdout)
        self.assertIn("from features/ above ui/ in the game layer's order", result.stdout)
        self.assertIn("from ui/ above services/ in the game layer's order", result.stdout)


if __name__ == "__main__":
    unittest.main()

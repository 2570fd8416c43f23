#!/usr/bin/env python3
"""scripts/state-hash-diff on pairs of small state hash files: identical
files pass, and each kind of difference is named by its first step and
entity."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent.parent / "scripts" / "state-hash-diff"


def line(step, total, battle, entities):
    """A state hash line; hashes are given as one hex digit, repeated."""
    pairs = "".join(f" {entity}:{digit * 16}" for entity, digit in entities.items())
    return f"{step} {total * 16} battle:{battle * 16}{pairs}"


# Three steps of a battle with the hero (0) and two monsters (3, 4).
BASE = [
    line(7, "a", "b", {0: "c", 3: "d"}),
    line(8, "b", "b", {0: "c", 3: "d", 4: "e"}),
    line(9, "c", "b", {0: "c", 3: "e", 4: "e"}),
]


def run(a_lines, b_lines):
    with tempfile.TemporaryDirectory() as folder:
        a, b = Path(folder) / "a.txt", Path(folder) / "b.txt"
        a.write_text("".join(text + "\n" for text in a_lines))
        b.write_text("".join(text + "\n" for text in b_lines))
        result = subprocess.run([sys.executable, str(SCRIPT), str(a), str(b)], capture_output=True, text=True)
        output = result.stdout + result.stderr
        return result.returncode, output.replace(str(a), "A").replace(str(b), "B")


class StateHashDiffTest(unittest.TestCase):
    def test_identical_files_pass_silently(self):
        self.assertEqual(run(BASE, BASE), (0, ""))

    def test_the_first_difference_is_named_by_step_and_entity(self):
        cases = [
            # (what differs, file B, the words expected)
            ("one entity from step 8 on",
             [BASE[0], line(8, "f", "b", {0: "c", 3: "f", 4: "e"}), line(9, "f", "b", {0: "c", 3: "f", 4: "e"})],
             "step 8: entity 3 differs (dddddddddddddddd against ffffffffffffffff)"),
            ("the lowest id first when two differ",
             BASE[:2] + [line(9, "f", "b", {0: "f", 3: "f", 4: "e"})],
             "step 9: entity 0 differs"),
            ("an entity one run has and the other not",
             [BASE[0], line(8, "f", "b", {0: "c", 3: "d"}), BASE[2]],
             "step 8: entity 4 is only in A"),
            ("the battle's own values",
             BASE[:2] + [line(9, "f", "f", {0: "c", 3: "e", 4: "e"})],
             "step 9: the battle's own values differ"),
            ("a run that stops early",
             BASE[:2],
             "B ends after step 8; A goes on"),
            ("steps numbered differently",
             [line(6, "a", "b", {0: "c", 3: "d"})] + BASE[1:],
             "the steps part: step 7 in A where B has step 6"),
        ]
        for what, b_lines, expected in cases:
            with self.subTest(what):
                code, output = run(BASE, b_lines)
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)

    def test_a_file_that_is_no_state_hash_is_refused_with_its_line(self):
        code, output = run(BASE, BASE[:1] + ["8 not a hash"])
        self.assertEqual(code, 2)
        self.assertIn("B:2: not a state hash line", output)

    def test_a_missing_file_is_refused(self):
        result = subprocess.run([sys.executable, str(SCRIPT), "/nonexistent/a", "/nonexistent/b"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 2)
        self.assertIn("/nonexistent/a: cannot be read", result.stderr)


if __name__ == "__main__":
    unittest.main()

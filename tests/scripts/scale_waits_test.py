#!/usr/bin/env python3
"""scripts/scale-waits on a small folder of scripts: waits are multiplied
(and capped), every other line and file is copied as it is, and a bad
factor or a line that is not JSON is refused."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent.parent / "scripts" / "scale-waits"


def run(factor, files):
    """Scales a folder holding `files` (name: text); the exit status, what
    was said and the copies (name: text)."""
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "source", Path(folder) / "target"
        for name, text in files.items():
            (source / name).parent.mkdir(parents=True, exist_ok=True)
            (source / name).write_text(text)
        result = subprocess.run([sys.executable, str(SCRIPT), str(factor), str(source), str(target)],
                                capture_output=True, text=True)
        copies = {str(path.relative_to(target)): path.read_text() for path in target.rglob("*") if path.is_file()}
        return result.returncode, result.stderr, copies


class ScaleWaitsTest(unittest.TestCase):
    def test_waits_are_multiplied_and_the_rest_is_kept(self):
        script = "\n".join([
            '{"until": "UI/Hub", "within": 3000}',
            '{"after": 25, "tap": "UI/Hub"}',
            "",
            '{"until": "UI/Notice", "within": 400000, "optional": true}',
        ]) + "\n"
        status, said, copies = run(4, {"road.jsonl": script, "next/hub.jsonl": '{"until": "A", "within": 5}\n',
                                       "road.account": "challenge\n"})
        self.assertEqual(status, 0, said)
        lines = [json.loads(text) if text else None for text in copies["road.jsonl"].splitlines()]
        self.assertEqual(lines[0], {"until": "UI/Hub", "within": 12000})
        self.assertEqual(lines[1], {"after": 25, "tap": "UI/Hub"})
        self.assertIsNone(lines[2])
        self.assertEqual(lines[3]["within"], 1000000, "no more than a script takes")
        self.assertEqual(json.loads(copies["next/hub.jsonl"])["within"], 20)
        self.assertEqual(copies["road.account"], "challenge\n")

    def test_a_bad_factor_or_line_is_refused(self):
        for factor in ("0", "-2", "1.5", "x"):
            with self.subTest(factor=factor):
                self.assertEqual(run(factor, {"a.jsonl": "{}\n"})[0], 2)
        status, said, _ = run(2, {"a.jsonl": '{"until": "A", "within": 5}\n{until\n'})
        self.assertEqual(status, 2)
        self.assertIn("a.jsonl:2: not JSON", said)


if __name__ == "__main__":
    unittest.main()

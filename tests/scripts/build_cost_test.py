#!/usr/bin/env python3
"""scripts/build-cost on small build folders: each output's latest compile
counts once, links apart, against the lines of src/ and tests/; the test run's
times come from ctest-time.txt."""

import importlib.machinery
import importlib.util
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent.parent / "scripts" / "build-cost"
loader = importlib.machinery.SourceFileLoader("build_cost", str(SCRIPT))
spec = importlib.util.spec_from_loader("build_cost", loader)
build_cost = importlib.util.module_from_spec(spec)
loader.exec_module(build_cost)


def ninja_log(rows):
    """A ninja log of (start ms, end ms, output) rows."""
    return "# ninja log v5\n" + "".join(f"{start}\t{end}\t0\t{output}\tabcdef\n" for start, end, output in rows)


class BuildCostTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        self.build = self.root / "build"
        self.build.mkdir()

    def tearDown(self):
        self.folder.cleanup()

    def write_sources(self, files):
        for name, lines in files.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("x\n" * lines)

    def test_steps_are_counted_by_kind_and_a_rebuilt_output_once(self):
        cases = [
            # (what, rows, compile s, compiles, link s, links)
            ("one compile", [(0, 1500, "a.cpp.o")], 1.5, 1, 0.0, 0),
            ("a rebuild replaces the first run", [(0, 9000, "a.cpp.o"), (100, 600, "a.cpp.o")], 0.5, 1, 0.0, 0),
            ("precompiled headers are compiles",
             [(0, 2000, "cmake_pch.hxx.gch"), (0, 1000, "b.cxx.o")], 3.0, 2, 0.0, 0),
            ("libraries and programs are links",
             [(0, 1000, "a.o"), (1000, 1250, "libcore.a"), (1250, 2000, "tests/game_tests")], 1.0, 1, 1.0, 2),
            ("other steps are neither", [(0, 5000, "build.ninja"), (0, 700, "a.o")], 0.7, 1, 0.0, 0),
        ]
        for what, rows, compile_s, compiles, link_s, links in cases:
            with self.subTest(what):
                log = self.build / ".ninja_log"
                log.write_text(ninja_log(rows))
                got = build_cost.step_seconds(log)
                self.assertAlmostEqual(got[0], compile_s)
                self.assertEqual(got[1], compiles)
                self.assertAlmostEqual(got[2], link_s)
                self.assertEqual(got[3], links)

    def test_a_file_that_is_no_ninja_log_is_refused(self):
        log = self.build / ".ninja_log"
        log.write_text("1\t2\t0\ta.o\tff\n")
        with self.assertRaises(ValueError):
            build_cost.step_seconds(log)

    def test_only_sources_and_tests_count_as_lines(self):
        self.write_sources({"src/a.cpp": 300, "src/core/a.h": 200, "tests/t.cpp": 500,
                            "src/notes.md": 1000, "bench/b.cpp": 1000})
        self.assertEqual(build_cost.source_lines(self.root), 1000)

    def test_the_report_gives_minutes_per_thousand_lines_and_the_test_run(self):
        self.write_sources({"src/a.cpp": 2000})
        # 240 s of compiles over 2,000 lines: 2 CPU-minutes per 1,000 lines.
        (self.build / ".ninja_log").write_text(ninja_log([(0, 120000, "a.o"), (0, 120000, "b.o")]))
        (self.build / "ctest-time.txt").write_text("wall 31.5 user 200.25 sys 19.75\n")
        line = build_cost.report(self.root, self.build, one_line=True)
        self.assertEqual(line, "build: 2.000 CPU-min per 1,000 lines (4.0 CPU-min in 2 compiles over 2,000 lines; "
                               "links 0.0 min in 0); tests 32 s wall, 220 CPU-s")

    def test_missing_logs_are_said_not_guessed(self):
        self.assertIn("no .ninja_log", build_cost.report(self.root, self.build, one_line=True))
        (self.build / ".ninja_log").write_text(ninja_log([(0, 1000, "a.o")]))
        self.write_sources({"src/a.cpp": 10})
        self.assertIn("no timed test run", build_cost.report(self.root, self.build, one_line=True))


if __name__ == "__main__":
    unittest.main()

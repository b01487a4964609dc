#!/usr/bin/env python3
"""The layer check on small made-up trees: each case is one include line in one file
and whether the check must refuse it."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

CMAKE = """
set(KELVARA_SEES_platform platform)
set(KELVARA_SEES_core platform core)
set(KELVARA_SEES_globe platform core globe)
"""

FILES = ["platform/platform.h", "core/core.h", "core/sub/deep.h", "globe/globe.h", "top.h"]

# (file holding the include, include line, refused)
CASES = [
    ("core/a.cpp", '#include "platform/platform.h"', False),
    ("core/a.cpp", '#include "core.h"', False),                      # beside the file
    ("core/a.cpp", '#include "sub/deep.h"', False),
    ("core/sub/b.h", '#include "../core.h"', False),
    ("core/a.cpp", '#include "../platform/platform.h"', False),
    ("globe/a.cpp", '#include "../core/sub/deep.h"', False),
    ("core/a.cpp", '#include <string>', False),                        # not in src/
    ("core/a.cpp", '#include "generated_table.h"', False),             # left to the build
    ("core/a.cpp", '#include "globe/globe.h"', True),
    ("core/a.cpp", '#include "../globe/globe.h"', True),
    ("core/sub/b.h", '#include "../../globe/globe.h"', True),
    ("core/a.cpp", '#include "core/../globe/globe.h"', True),
    ("core/a.cpp", '#  include   "../globe/globe.h"', True),
    ("core/a.cpp", '#include <globe/globe.h>', True),
    ("platform/a.cpp", '#include "../core/core.h"', True),
    ("core/a.cpp", '#include "../top.h"', True),                       # a file of no folder
    ("core/a.cpp", '#include "../../outside.h"', True),                # climbs out of src/
]


def make_tree(root, holder, line):
    (root / "CMakeLists.txt").write_text(CMAKE)
    (root / "outside.h").write_text("")
    for name in FILES + [holder]:
        (root / "src" / name).parent.mkdir(parents=True, exist_ok=True)
        (root / "src" / name).write_text("#pragma once\n")
    (root / "src" / holder).write_text(line + "\n")


def run_checker(src):
    return subprocess.run([sys.executable, str(CHECKER), str(src)], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for holder, line, refused in CASES:
            with self.subTest(holder=holder, line=line), tempfile.TemporaryDirectory() as root:
                make_tree(pathlib.Path(root), holder, line)
                result = run_checker(pathlib.Path(root) / "src")
                self.assertEqual(result.returncode, 1 if refused else 0, result.stdout)
                if refused:
                    self.assertIn(f"{holder}:1:", result.stdout)

    def test_report_names_the_folder_reached(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(pathlib.Path(root), "core/a.cpp", '#include "../globe/globe.h"')
            result = run_checker(pathlib.Path(root) / "src")
        self.assertIn("'core' includes 'globe'", result.stdout)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""scripts/include_layers.py on small trees made for the purpose: each break it must catch, and
the includes it must let through."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "include_layers.py")
TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_tree.py")


def run(files, *flags, script=SCRIPT):
    """Runs a check on a tree of {path: text}; returns (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        p = subprocess.run([sys.executable, script, root, *flags], capture_output=True, text=True)
        return p.returncode, p.stdout


class IncludeLayersTest(unittest.TestCase):
    def test_breaks_are_named_with_file_and_line(self):
        cases = [
            # (file, its include, what the message says)
            ("bricks/a.cpp", "core/game_menu.h", "bricks may not include core"),
            ("shared/a.h", "ballpaddle/paddle.h", "shared may not include ballpaddle"),
            ("ballpaddle/a.h", "bricks/b.h", "ballpaddle may not include bricks"),
            ("platform/core/a.h", "shared/game_state.h", "the engine includes the game"),
            ("platform/harness/a.h", "platform/app/launch.h", "platform/harness may not include platform/app"),
            ("platform/render/a.cpp", "platform/harness/json.h", "platform/render may not include platform/harness"),
            ("newfolder/a.cpp", "platform/core/world.h", "newfolder has no place in the layers"),
        ]
        for path, inc, why in cases:
            with self.subTest(path=path, inc=inc):
                code, out = run({path: f'// a file\n#include "{inc}"\n'})
                self.assertEqual(code, 1, out)
                self.assertIn(f'{path}:2: includes "{inc}": {why}', out)
                self.assertIn("1 include(s) break the layers", out)

    def test_downward_and_own_folder_includes_pass(self):
        code, out = run({
            "core/a.cpp": '#include "core/b.h"\n#include "formations/c.h"\n#include "shared/d.h"\n#include <vector>\n',
            "bricks/a.cpp": '#include "ballpaddle/b.h"\n#include "platform/core/world.h"\n',
            "platform/app/a.cpp": '#include "platform/harness/harness.h"\n#include "platform/input/play_controls.h"\n',
            "tests/x/a_test.cpp": '#include "core/game_menu.h"\n#include "scenes/game_content.h"\n',
        })
        self.assertEqual(code, 0, out)
        self.assertIn("includes keep the layers", out)

    def test_table_and_cycles(self):
        files = {
            "core/a.cpp": '#include "bricks/b.h"\n#include "bricks/c.h"\n',
            "bricks/b.h": '#include "core/a.h"\n',
        }
        _, out = run(files, "--table")
        self.assertIn("core                 -> bricks               2", out)
        self.assertIn("bricks               -> core                 1", out)
        _, out = run(files, "--cycles")
        self.assertIn("cycle: bricks <-> core", out)


class TestTreeTest(unittest.TestCase):
    """tests/layers/test_tree.py: a test source no build file names is caught."""

    BASE = {
        "scripts/fuzz.sh": "for t in store script; do build $t; done\n",
        "tests/fuzz/store_fuzz.cpp": "",
        "tests/core/CMakeLists.txt": "add_executable(core_tests a_test.cpp)\nadd_subdirectory(deep)\n",
        "tests/core/a_test.cpp": "",
        "tests/core/deep/CMakeLists.txt": "add_executable(deep_tests d_test.cpp)\n",
        "tests/core/deep/d_test.cpp": "",
    }

    def test_built_sources_pass(self):
        code, out = run(self.BASE, script=TREE)
        self.assertEqual(code, 0, out)

    def test_each_kind_of_orphan_is_named(self):
        cases = [
            ("tests/core/b_test.cpp", {}),  # beside a build file that does not name it
            ("tests/moved/c_test.cpp", {}),  # a folder with no build file
            ("tests/core/lost/e_test.cpp", {"tests/core/lost/CMakeLists.txt": "add_executable(x e_test.cpp)\n"}),
            ("tests/fuzz/replay_fuzz.cpp", {}),  # a fuzz target the fuzz script does not build
        ]
        for orphan, extra in cases:
            with self.subTest(orphan=orphan):
                code, out = run({**self.BASE, orphan: "", **extra}, script=TREE)
                self.assertEqual(code, 1, out)
                self.assertIn(f"{orphan}: no build file of its folder names it", out)
                self.assertIn("1 test source(s) not built", out)


if __name__ == "__main__":
    unittest.main()

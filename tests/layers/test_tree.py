#!/usr/bin/env python3
"""The tests' tree: every test source is built, so a file left in a folder without its build
entry (a group moved away, a name missed) fails here instead of silently not running.

  test_tree.py [ROOT]   prints each source that no build file names; exits 1 when there is one

A C++ source counts as built when the CMakeLists.txt of its own folder names it (a fuzz target,
tests/fuzz/NAME_fuzz.cpp, when scripts/fuzz.sh, which builds them, names NAME), and that folder is
reached: it is a direct child of tests/ (tests/CMakeLists.txt takes every one), or its
parent's CMakeLists.txt adds it with add_subdirectory, the parent being reached in turn.
"""
import os
import re
import sys

SUBDIR = re.compile(r"add_subdirectory\(\s*([\w./-]+)")


def reached(tests, folder):
    if os.path.dirname(folder) == tests:
        return True
    parent = os.path.dirname(folder)
    cm = os.path.join(parent, "CMakeLists.txt")
    if not os.path.exists(cm):
        return False
    with open(cm) as f:
        named = {os.path.normpath(os.path.join(parent, d)) for d in SUBDIR.findall(f.read())}
    return os.path.normpath(folder) in named and reached(tests, parent)


def unbuilt(root):
    tests = os.path.join(root, "tests")
    out = []
    for dirpath, dirnames, filenames in os.walk(tests):
        dirnames[:] = sorted(d for d in dirnames if d != "corpus")
        sources = sorted(f for f in filenames if f.endswith(".cpp"))
        if not sources:
            continue
        cm = os.path.join(dirpath, "CMakeLists.txt")
        text = open(cm).read() if os.path.exists(cm) else ""
        ok = bool(text) and reached(tests, dirpath)
        if os.path.relpath(dirpath, tests) == "fuzz":
            with open(os.path.join(root, "scripts", "fuzz.sh")) as f:
                fuzz = f.read()
            for s in sources:
                if not s.endswith("_fuzz.cpp") or not re.search(r"\b%s\b" % s[: -len("_fuzz.cpp")], fuzz):
                    out.append(os.path.relpath(os.path.join(dirpath, s), root))
            continue
        for s in sources:
            if not ok or s not in text:
                out.append(os.path.relpath(os.path.join(dirpath, s), root))
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    bad = unbuilt(root)
    for p in bad:
        print(f"{p}: no build file of its folder names it (see tests/CMakeLists.txt)")
    if bad:
        print(f"{len(bad)} test source(s) not built")
        return 1
    print("every test source is built")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

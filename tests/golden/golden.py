#!/usr/bin/env python3
"""Golden dumps: the game's behaviour pinned byte for byte, so that a change that should change
nothing (a refactoring) can show that it did not.

    golden.py record  SMASH3D [--jobs N]             writes golden.txt next to this file
    golden.py compare SMASH3D [--jobs N] [--sample [--runs A,B]]
                                                     replays and compares; exit 1 on a difference
    golden.py dumps   SMASH3D RUN                    prints the full dumps of one run
    golden.py list                                   prints the run names

The runs: every harness script in a tests/ group's scripts/ (named by the group's folder; with the
seed its "# seed N" line names;
its `dump scene` lines dump plainly here), and play from the start button with the autopilot on of
levels 1 to 10, the fighter levels 22 to 30 (even) and the alien-fighter levels 32 to 40 (even), at
difficulties 0, 1 and 2, seeds 1 to 3, with a dump every 200 rendered frames for 18000 frames
(long enough for the longest dropping level; a run that clears its level plays on into the next).
golden.txt keeps a short hash of each dump, one line a run; `dumps` with the build you started from
and the one you have gives two files to diff when a run differs. --sample replays a handful of
runs (the ctest entry).
"""
import argparse
import glob
import hashlib
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GOLDEN = os.path.join(HERE, "golden.txt")

PLAY_LEVELS = list(range(1, 11)) + list(range(22, 31, 2)) + list(range(32, 41, 2))
DIFFICULTIES = (0, 1, 2)
SEEDS = (1, 2, 3)
DUMP_EVERY = 200
PLAY_FRAMES = 18000
SAMPLE = ("play-L1-d0-s1", "play-L3-d2-s2", "play-L2-d1-s3", "play-L24-d0-s1", "play-L36-d2-s2",
          "script-ballpaddle-joker_and_walls")


def play_script(level, difficulty):
    lines = ["set PlayerPrefsManager.pp_firstRun 1", f"set PlayerPrefsManager.pp_level {level}",
             f"set PlayerPrefsManager.pp_difficulty {difficulty}", "load 03-Game", "frames 2",
             "press startgamebtn", "frames 1", "press autopilotbtn"]
    lines += [f"frames {DUMP_EVERY}", "dump"] * (PLAY_FRAMES // DUMP_EVERY)
    return "\n".join(lines) + "\n"


def runs():
    """Every run as name -> (seed, script text, extra harness arguments)."""
    out = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "**", "scripts", "*.txt"), recursive=True)):
        group = os.path.basename(os.path.dirname(os.path.dirname(path)))
        stem = os.path.splitext(os.path.basename(path))[0]
        with open(path) as f:
            # The golden dumps pin play: a script's `dump scene` is replayed as the plain dump, so a
            # test that starts reading the lights or the sound sources leaves its record as it was.
            text = re.sub(r"^(\s*)dump\s+scene\s*$", r"\1dump", f.read(), flags=re.M)
        m = re.search(r"^#\s*seed\s+(\d+)", text, re.M)
        extra = [a for line in re.findall(r"^#\s*args\s+(.+)$", text, re.M) for a in shlex.split(line)]
        out[f"script-{group}-{stem}"] = (int(m.group(1)) if m else 1, text, extra)
    for level in PLAY_LEVELS:
        for d in DIFFICULTIES:
            for s in SEEDS:
                out[f"play-L{level}-d{d}-s{s}"] = (s, play_script(level, d), [])
    return out


def dump_lines(exe, seed, text, extra=()):
    p = subprocess.run([exe, "--headless", "--memory-store", "--seed", str(seed), *extra, "--script", "-"],
                       input=text, capture_output=True, text=True, timeout=900)
    if p.returncode != 0:
        raise RuntimeError(f"the harness failed ({p.returncode}): {p.stderr.strip()[:300]}")
    return [l for l in p.stdout.splitlines() if l.strip()]


def hashes(exe, seed, text, extra=()):
    return [hashlib.sha1(l.encode()).hexdigest()[:10] for l in dump_lines(exe, seed, text, extra)]


def run_all(exe, names, jobs):
    table = runs()
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(zip(names, pool.map(lambda n: hashes(exe, *table[n]), names)))


def read_golden():
    golden = {}
    with open(GOLDEN) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, *hs = line.split()
                golden[name] = hs
    return golden


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("command", choices=("record", "compare", "dumps", "list"))
    ap.add_argument("exe", nargs="?")
    ap.add_argument("run", nargs="?")
    ap.add_argument("--jobs", type=int, default=max(2, (os.cpu_count() or 2) // 2))
    ap.add_argument("--sample", action="store_true")
    ap.add_argument("--runs", help="with --sample: these runs (comma-separated names) instead of the sample")
    a = ap.parse_args()
    if a.command == "list":
        print("\n".join(runs()))
        return 0
    if not a.exe:
        ap.error("the smash3d executable is needed")
    if a.command == "dumps":
        print("\n".join(dump_lines(a.exe, *runs()[a.run])))
        return 0
    if a.command == "record":
        got = run_all(a.exe, list(runs()), a.jobs)
        with open(GOLDEN, "w") as f:
            f.write("# Golden dumps (tests/golden/golden.py): a run's name, then a hash of each of its dumps.\n")
            for name, hs in got.items():
                f.write(" ".join([name] + hs) + "\n")
        print(f"recorded {len(got)} runs, {sum(len(h) for h in got.values())} dumps")
        return 0
    golden = read_golden()
    names = (a.runs.split(",") if a.runs else list(SAMPLE)) if a.sample else list(runs())
    unknown = [n for n in names if n not in runs()]
    if unknown:
        ap.error("no such run: " + ", ".join(unknown))
    missing = [n for n in names if n not in golden]
    got = run_all(a.exe, [n for n in names if n in golden], a.jobs)
    failures = 0
    for name, hs in got.items():
        want = golden[name]
        if hs == want:
            continue
        failures += 1
        first = next((i for i, (x, y) in enumerate(zip(hs, want)) if x != y), min(len(hs), len(want)))
        print(f"{name}: differs from dump {first} on ({len(hs)} dumps, {len(want)} golden)")
    for n in missing:
        print(f"{n}: no golden record (run `golden.py record`)")
    print(f"{len(got) - failures} of {len(names)} runs match their golden dumps")
    return 1 if failures or missing else 0


if __name__ == "__main__":
    sys.exit(main())

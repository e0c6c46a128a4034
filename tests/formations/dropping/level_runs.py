#!/usr/bin/env python3
"""Headless runs of every dropping level, autopilot on, from the start button to the level-up.

Levels 2..10, 22..30 and 32..40 (even) at difficulties 0, 1 and 2 over a few seeds. A dropping
level always ends: every brick either breaks or falls out under the arena, so the run must see
pp_level go up within the time the spawner needs for its count plus one brick's fall (or a game
over and its replay, which starts the same level again). Prints one line per run and a summary.

    level_runs.py SMASH3D [--seeds N] [--in-turn] [--jobs N]

--in-turn plays each level once, the three difficulties taking turns (the sanitizer build's
sample); without it every level is played at every difficulty over N seeds (default 2).
"""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LEVELS = [2, 4, 6, 8, 10, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40]
COUNTS = {2: 20, 4: 40, 6: 60, 8: 80, 10: 100, 22: 20, 24: 40, 26: 60, 28: 80, 30: 100,
          32: 60, 34: 80, 36: 100, 38: 120, 40: 140}
CHUNK = 300


def run(exe, level, difficulty, seed):
    # Drops come every 61 frames at first and about twice as fast from the 60th second; a fighter
    # takes about 1700 frames to cross the arena, so this is a generous bound.
    limit = 61 * (COUNTS[level] + 2 * difficulty * 20) + 4000
    lines = [f"set PlayerPrefsManager.pp_firstRun 1", f"set PlayerPrefsManager.pp_level {level}",
             f"set PlayerPrefsManager.pp_difficulty {difficulty}", "load 03-Game", "frames 2",
             "press startgamebtn", "frames 1", "press autopilotbtn"]
    for _ in range(limit // CHUNK + 1):
        lines += [f"frames {CHUNK}", "dump"]
    out = subprocess.run([exe, "--headless", "--memory-store", "--seed", str(seed), "--script", "-"],
                         input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        return None, out.stderr.strip()
    for i, line in enumerate(out.stdout.splitlines()):
        d = json.loads(line)
        if d["statics"]["PlayerPrefsManager.pp_level"] > level:
            return (i + 1) * CHUNK, d["statics"]["PlayerPrefsManager.pp_score"]
    return None, "no level-up"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe")
    ap.add_argument("--seeds", type=int, default=2)
    ap.add_argument("--in-turn", action="store_true")
    ap.add_argument("--jobs", type=int, default=max(2, os.cpu_count() or 2))
    a = ap.parse_args()
    if a.in_turn:
        runs = [(level, i % 3, 1) for i, level in enumerate(LEVELS)]
    else:
        runs = [(l, d, s) for l in LEVELS for d in (0, 1, 2) for s in range(1, a.seeds + 1)]
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        results = list(pool.map(lambda r: (r, run(a.exe, *r)), runs))
    failures = 0
    for (level, difficulty, seed), (frames, info) in results:
        ok = frames is not None
        failures += not ok
        print(f"level {level} difficulty {difficulty} seed {seed}: "
              + (f"level-up by frame {frames}, score {info}" if ok else f"FAILED ({info})"))
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

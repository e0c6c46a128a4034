#!/usr/bin/env python3
"""The autopilot sweep: every level the plan has, at difficulties 0, 1 and 2 over seeds 1..10, each
run headless from the start button with the autopilot on until the level goes up, or until the
time limit of game time runs out (10 minutes). A lost game replays the level; that is allowed, a
level that never goes up is not.

    sweep.py SMASH3D [--levels 1-41] [--difficulties 0,1,2] [--seeds 1-10] [--limit 600] [--jobs N]
    sweep.py SMASH3D --runs LEVEL:DIFFICULTY:SEED,...   (just those runs: ctest's sample)

Level 41 is the random level: it passes when the level it drew goes up. Levels are given as a list
of numbers and ranges ("1-10,22,24"). Prints one line per failed run, a table of the slowest runs
and the closing line "N passed, N failed".
"""
import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from autopilot_runs import play  # noqa: E402

FRAMES_PER_DUMP = 600  # 20 s of game time between looks


def numbers(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out += range(int(a), int(b) + 1)
        elif part:
            out.append(int(part))
    return out


def run(exe, level, difficulty, seed, limit):
    """Game seconds until the level went up, or None with the reason."""
    dumps, err = play(exe, level, difficulty, seed, limit, FRAMES_PER_DUMP, first_dump=True, timeout=3600)
    if err:
        return None, err
    start = None
    games_lost = 0
    for d in dumps:
        if start is None:
            start = d["time"]
            continue
        games_lost += d["sounds"].count("levelfailed")
        if "levelup" in d["sounds"]:
            return d["time"] - start, games_lost
    return None, f"not cleared within {limit:.0f} s ({games_lost} games lost)"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe")
    ap.add_argument("--levels", default="1-41")
    ap.add_argument("--difficulties", default="0,1,2")
    ap.add_argument("--seeds", default="1-10")
    ap.add_argument("--limit", type=float, default=600)
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--runs", default="")
    a = ap.parse_args()
    if a.runs:
        jobs = [tuple(int(x) for x in r.split(":")) for r in a.runs.split(",")]
    else:
        jobs = [(l, d, s) for l in numbers(a.levels) for d in numbers(a.difficulties) for s in numbers(a.seeds)]
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        results = list(pool.map(lambda j: (j, run(a.exe, *j, a.limit)), jobs))
    failed = [(j, info) for j, (t, info) in results if t is None]
    for (l, d, s), info in failed:
        print(f"level {l} difficulty {d} seed {s}: {info}")
    done = sorted(((t, j, lost) for j, (t, lost) in results if t is not None), reverse=True)
    for t, (l, d, s), lost in done[:10]:
        print(f"slow: level {l} difficulty {d} seed {s}: {t:.0f} s, {lost} games lost")
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

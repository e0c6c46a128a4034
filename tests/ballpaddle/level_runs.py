#!/usr/bin/env python3
"""Headless level runs with the autopilot on: each of levels 1, 3, 5, 7 and 9 at difficulties 0, 1
and 2, from the start button to the level-up, over several seeds.

    level_runs.py SMASH3D [--seeds N] [--first-seed S] [--limit SECONDS] [--report] [--in-turn]

--in-turn plays each level once, the three difficulties taking turns (the sanitizer build's sample).

A run passes when the level goes up within the limit of game time. With --report it prints, per
level and difficulty, the game seconds each run took with their median and worst. Balls are also
checked for getting stuck or out of the arena: a ball that stays put for a whole second, or one
beyond the side walls above the paddle's tunnels (where a ball that slips past a sliding panel is
caught), fails the run.
"""
import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from autopilot_runs import play, summarise  # noqa: E402

LEVELS = (1, 3, 5, 7, 9)
DIFFICULTIES = (0, 1, 2)
STEP = 30  # frames between dumps
INNER_HALF_WIDTH = 2.3
TUNNEL_TOP = -3.25  # the paddle's tunnels through the side walls: a ball slipping in there is caught


def run(exe, level, difficulty, seed, limit):
    dumps, err = play(exe, level, difficulty, seed, limit, STEP, timeout=600)
    if err:
        return None, err
    start = None
    still = {}
    for d in dumps:
        if start is None:
            start = d["time"] - STEP / 30
        if d["statics"]["PlayerPrefsManager.pp_level"] != level:
            return d["time"] - start, None
        for o in d["objects"]:
            if o["name"] not in ("Ball", "Ball2", "Ball3") or not o.get("vel"):
                continue  # the stand-still ball has no body
            x, y = o["pos"][0], o["pos"][1]
            if y > TUNNEL_TOP + 0.15 and abs(x) > INNER_HALF_WIDTH + 0.05:
                return None, f"ball out of the arena at ({x:.2f}, {y:.2f}), frame {d['frame']}"
            key = o["name"]
            prev = still.get(key)
            moved = prev is None or abs(prev[0] - x) + abs(prev[1] - y) > 1e-3
            still[key] = (x, y, 0 if moved else prev[2] + 1)
            if still[key][2] >= 30 // STEP + 1:
                return None, f"{key} stuck at ({x:.2f}, {y:.2f}), frame {d['frame']}"
    return None, f"not cleared within {limit} s"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe")
    ap.add_argument("--seeds", type=int, default=3)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=420)
    ap.add_argument("--report", action="store_true")
    ap.add_argument("--in-turn", action="store_true")
    a = ap.parse_args()
    if a.in_turn:
        jobs = [(l, DIFFICULTIES[i % 3], a.first_seed) for i, l in enumerate(LEVELS)]
    else:
        jobs = [(l, d, s) for l in LEVELS for d in DIFFICULTIES for s in range(a.first_seed, a.first_seed + a.seeds)]
    with ThreadPoolExecutor(max_workers=max(2, os.cpu_count() or 2)) as pool:
        results = list(pool.map(lambda j: (j, run(a.exe, *j, a.limit)), jobs))
    return summarise(results, a.report)


if __name__ == "__main__":
    sys.exit(main())

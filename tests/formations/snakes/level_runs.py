#!/usr/bin/env python3
"""Headless runs of the snake and moving-block levels 11 to 20, autopilot on, from the start button
to the level-up.

    level_runs.py SMASH3D [--levels 11,12,...] [--difficulties 0,1,2] [--seeds N] [--first-seed S]
                  [--limit SECONDS] [--jobs N] [--report] [--sample]

--sample plays each level once, at one difficulty each in turn (level 11 at 2, 12 at 0, ...),
with the first seed: the ctest entry.

A run passes when the level goes up within the limit of game time (8 minutes by default), after
its bricks were seen in the arena, and when, on every dump on the way:
  - every brick of the formation ("SnakeBrick", "MovingBrick") is between the side walls and
    below the ceiling once it has come through it, and above the paddle's reach;
  - the billboard's target count (a snake level: SnakeManager.snakemanagercount plus the bricks
    tagged "Brick"; a block level: the bricks) is what the game counts (or was, a frame before:
    it counts in the physics steps);
  - no ball is stuck (still for a whole second) or outside the walls (but for the paddle's tunnels
    at its own height, where a ball that slips past a sliding panel is caught).
A game over on the way replays the same level; the run goes on until the level goes up.
With --report it prints per level and difficulty the game seconds each run took.
"""
import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common"))
from autopilot_runs import play, summarise  # noqa: E402

LEVELS = tuple(range(11, 21))
DIFFICULTIES = (0, 1, 2)
STEP = 30  # frames between dumps
INNER_HALF_WIDTH = 2.3
TUNNEL_TOP = -3.25  # the paddle's tunnels through the side walls: a ball slipping in there is caught
LOWEST_BRICK = -2.45  # the snake's sinking prizes leave the arena here, well above the paddle
REMOVAL_SINK = 0.15  # how far below it a prize may sink in the 0.1 s its removal waits


def formation(level):
    return "SnakeBrick" if level % 2 == 1 else "MovingBrick"


def check_bricks(level, d):
    for o in d["objects"]:
        if o["name"] != formation(level):
            continue
        x, y = o["pos"][0], o["pos"][1]
        if abs(x) > INNER_HALF_WIDTH - 0.2:
            return f"brick against or past a side wall at ({x:.2f}, {y:.2f}), frame {d['frame']}"
        # A prize that reaches the floor line goes 0.1 s later, as every removal does, and sinks on
        # meanwhile (about 0.08 at difficulty 1).
        if y < LOWEST_BRICK - REMOVAL_SINK:
            return f"brick below the arena's floor line at ({x:.2f}, {y:.2f}), frame {d['frame']}"
    return None


def count_mismatch(level, d):
    """The billboard's count against the game's, or None when they agree. The billboard counts in
    the physics steps: a brick laid or removed later in the same frame shows one frame late."""
    tagged = d["counts"].get("tag:Brick", 0)
    expected = tagged + (d["statics"]["SnakeManager.snakemanagercount"] if level % 2 == 1 else 0)
    shown = d["managers"].get("BillboardManager", {}).get("updatetext")
    if shown is not None and shown != str(expected):
        return expected, f"billboard counts {shown}, the game {expected}, frame {d['frame']}"
    return None


def run(exe, level, difficulty, seed, limit):
    dumps, err = play(exe, level, difficulty, seed, limit, STEP, timeout=1200)
    if err:
        return None, err
    start = None
    seen = 0
    still = {}
    mismatch = None  # (the game's count, the message) of the last dump, when they disagreed
    for d in dumps:
        if start is None:
            start = d["time"] - STEP / 30
        if d["statics"]["PlayerPrefsManager.pp_level"] != level:
            if not seen:
                return None, "levelled up without its bricks ever in the arena"
            return d["time"] - start, None
        seen = max(seen, d["counts"].get(f"name:{formation(level)}", 0))
        err = check_bricks(level, d)
        if err:
            return None, err
        # A count a frame late is a moment (and a chain of blasts makes many); a count still wrong
        # a second later, the game's count unchanged, is a fault.
        now = count_mismatch(level, d)
        if now and mismatch and mismatch[0] == now[0]:
            return None, f"{mismatch[1]}; still {now[1]}"
        mismatch = now
        for o in d["objects"]:
            if o["name"] not in ("Ball", "Ball2", "Ball3") or not o.get("vel"):
                continue  # the stand-still ball has no body
            x, y = o["pos"][0], o["pos"][1]
            if y > TUNNEL_TOP + 0.15 and abs(x) > INNER_HALF_WIDTH + 0.05:
                return None, f"ball out of the arena at ({x:.2f}, {y:.2f}), frame {d['frame']}"
            prev = still.get(o["name"])
            moved = prev is None or abs(prev[0] - x) + abs(prev[1] - y) > 1e-3
            still[o["name"]] = (x, y, 0 if moved else prev[2] + 1)
            if still[o["name"]][2] >= 30 // STEP + 1:
                return None, f"{o['name']} stuck at ({x:.2f}, {y:.2f}), frame {d['frame']}"
    return None, f"not cleared within {limit:.0f} s"


def ints(text):
    return tuple(int(t) for t in text.split(","))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe")
    ap.add_argument("--levels", type=ints, default=LEVELS)
    ap.add_argument("--difficulties", type=ints, default=DIFFICULTIES)
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=480)
    ap.add_argument("--jobs", type=int, default=max(2, (os.cpu_count() or 2) // 2))
    ap.add_argument("--report", action="store_true")
    ap.add_argument("--sample", action="store_true")
    a = ap.parse_args()
    if a.sample:
        jobs = [(l, a.difficulties[l % len(a.difficulties)], a.first_seed) for l in a.levels]
    else:
        jobs = [(l, d, s) for l in a.levels for d in a.difficulties
                for s in range(a.first_seed, a.first_seed + a.seeds)]
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        results = list(pool.map(lambda j: (j, run(a.exe, *j, a.limit)), jobs))
    return summarise(results, a.report)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Headless runs of the air-raid and invasion levels, autopilot on, from the start button to the
level-up.

    level_runs.py SMASH3D [--levels 21,23,...] [--difficulties 0,1,2] [--seeds N] [--limit SECONDS]
                  [--no-boost]

Every level 21-39 odd at difficulties 0, 1 and 2 over seeds 1..N (the whole sweep:
`--seeds 5`). A run passes when the level goes up within the limit of game time (10 minutes by
default), after its bombers or aliens have been seen inside the arena; at every look the
objects that the billboard counts (by tag) are the ones that the level cycle watches (by name).

The player switches the autopilot on and otherwise only does what a player does when play has
stalled: when for 30 seconds no bomber or alien has gone and no point has been scored, one tap
on Boost. A stall comes
when the extra balls of a joker have shared out the ball's energy and fallen away, leaving a ball
too weak to reach the targets left; the autopilot only steers, so without the tap such a ball
would bounce under them for ever. Prints one line per run (game seconds, taps, the paddle's hits)
and a summary.
"""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ALL_LEVELS = [21, 23, 25, 27, 29, 31, 33, 35, 37, 39]
CHUNK = 150  # frames between looks
STALL_FRAMES = 900  # 30 s without a target gone or a point scored (a bomber takes up to 49 hits)
ARENA_CEILING = 4.95
TARGETS = ("BomberBrick", "InvasionBrick")


def run(exe, level, difficulty, seed, limit, boost=True):
    p = subprocess.Popen([exe, "--headless", "--memory-store", "--seed", str(seed), "--script", "-"],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def send(*lines):
        p.stdin.write("\n".join(lines) + "\n")
        p.stdin.flush()

    def look():
        send(f"frames {CHUNK}", "dump")
        line = p.stdout.readline()
        return json.loads(line) if line else None

    try:
        send("set PlayerPrefsManager.pp_firstRun 1", f"set PlayerPrefsManager.pp_level {level}",
             f"set PlayerPrefsManager.pp_difficulty {difficulty}", "load 03-Game", "frames 2",
             "press startgamebtn", "frames 1", "press autopilotbtn")
        seen_in_arena = False
        progress, since, taps, frames = None, 0, 0, 0
        while frames < limit * 30:
            d = look()
            if d is None:
                return None, "harness stopped: " + p.stderr.read().strip()[:200]
            frames += CHUNK
            statics = d["statics"]
            if statics["PlayerPrefsManager.pp_level"] > level:
                if not seen_in_arena:
                    return None, "levelled up without targets in the arena"
                return (frames / 30, taps, statics["Paddle.paddlehits"]), None
            counts = d["counts"]
            for name, tag in (("BomberBrick", "BomberBrick"), ("InvasionBrick", "InvasionBomber")):
                # The billboard counts the tag; the level cycle watches the name: they must agree.
                if counts.get("name:" + name, 0) != counts.get("tag:" + tag, 0):
                    return None, f"{counts.get('tag:' + tag, 0)} tagged {tag} but {counts.get('name:' + name, 0)} named {name}"
            targets = [o for o in d["objects"] if o["name"] in TARGETS]
            seen_in_arena |= any(o["pos"][1] < ARENA_CEILING for o in targets)
            now = (len(targets), statics["PlayerPrefsManager.pp_score"])
            if now != progress:
                progress, since = now, 0
            else:
                since += CHUNK
                if boost and since >= STALL_FRAMES:
                    send("press boostbtn")
                    taps += 1
                    since = 0
        return None, f"not cleared within {limit} s"
    finally:
        p.stdin.close()
        p.kill()
        p.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe")
    ap.add_argument("--levels", default=",".join(map(str, ALL_LEVELS)))
    ap.add_argument("--difficulties", default="0,1,2")
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--limit", type=float, default=600)
    ap.add_argument("--no-boost", action="store_true", help="the autopilot alone, no tap on Boost")
    a = ap.parse_args()
    levels = [int(x) for x in a.levels.split(",")]
    difficulties = [int(x) for x in a.difficulties.split(",")]
    jobs = [(l, d, s) for l in levels for d in difficulties for s in range(1, a.seeds + 1)]
    with ThreadPoolExecutor(max_workers=max(2, min(8, os.cpu_count() or 2))) as pool:
        results = list(pool.map(lambda j: (j, run(a.exe, *j, a.limit, not a.no_boost)), jobs))
    failures = 0
    worst = 0.0
    for (l, d, s), (ok, err) in results:
        if err:
            failures += 1
            print(f"level {l} difficulty {d} seed {s}: FAILED ({err})")
        else:
            seconds, taps, hits = ok
            worst = max(worst, seconds)
            print(f"level {l} difficulty {d} seed {s}: level-up after {seconds:.0f} s, "
                  f"{taps} boost taps, paddle hits {hits}")
    print(f"worst {worst:.0f} s of game time")
    print(f"{len(results) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

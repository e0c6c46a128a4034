#!/usr/bin/env python3
"""Soak: plays every level at every difficulty under the autopilot for a stretch of game time,
headless, by default in the sanitizer build, and reports what each run held.

    scripts/soak.py [--exe build/debug/app/smash3d] [--levels 1-41] [--difficulties 0,1,2,7,-1]
                    [--minutes 20] [-j N] [--max-objects 2000]

Each run starts from a stored returning player (first run done, the level and difficulty given, 3
lives), presses start, switches the autopilot on and plays on, level after level, for the game
minutes asked (30 frames a game second, run as fast as the machine goes). Every 30 game seconds it
dumps; a run fails when the game exits abnormally, a sanitizer reports anything, a dump is not valid
JSON or the scene ever holds more objects than the bound. The report gives per run the most objects
seen, the level reached, and the resident memory (RSS, read at every dump) a tenth of the way in, at
its peak and at the end.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAMES_PER_DUMP = 900  # 30 game seconds


def parse_levels(text):
    out = []
    for part in text.split(","):
        if "-" in part.strip("-") and not part.startswith("-"):
            a, b = part.split("-")
            out += list(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def store_text(level, difficulty):
    return (f"smash3d-store 1\ni Master_FirstRun 1\ni Master_Level {level}\ni Master_Lives 3\n"
            f"f Master_Difficulty {difficulty}\nf Master_Light 2.6\nf Master_Zoom 67\nf Master_Updown 0.18\n"
            f"f Master_Volume 0.5\nf Master_VolumeSound 0.5\nend 9\n")


def soak_one(exe, level, difficulty, minutes, max_objects, workdir):
    name = f"level {level:2d} difficulty {difficulty:>4}"
    store = os.path.join(workdir, f"store-{level}-{difficulty}.txt")
    with open(store, "w") as f:
        f.write(store_text(level, difficulty))
    dumps = max(1, round(minutes * 60 * 30 / FRAMES_PER_DUMP))
    script = ["load 03-Game", "frames 10", "call LevelCycle.StartGame", "call GameMenu.AutopilotOnOff", "dump"]
    script += [f"frames {FRAMES_PER_DUMP}", "dump"] * dumps
    proc = subprocess.Popen([exe, "--headless", "--seed", str(level * 100 + 7), "--store", store, "--script", "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    feeder = threading.Thread(target=lambda: (proc.stdin.write(("\n".join(script) + "\n").encode()), proc.stdin.close()),
                              daemon=True)
    errors = []
    drain = threading.Thread(target=lambda: errors.append(proc.stderr.read()), daemon=True)
    feeder.start()
    drain.start()
    start = time.time()
    result = {"name": name, "problem": None, "objects": 0, "level": None, "rss": []}
    n = 0
    for line in proc.stdout:  # one dump every 30 game seconds; the memory is read as each arrives
        result["rss"].append(rss_mb(proc.pid) or 0.0)
        if result["problem"]:
            continue
        try:
            d = json.loads(line.decode("utf-8"))
        except (UnicodeDecodeError, ValueError) as e:
            result["problem"] = f"dump {n} is not valid JSON: {e}"
            continue
        n += 1
        result["objects"] = max(result["objects"], len(d["objects"]))
        result["level"] = d["statics"].get("PlayerPrefsManager.pp_level")
        if len(d["objects"]) > max_objects:
            result["problem"] = f"{len(d['objects'])} objects at frame {d['frame']}"
    proc.wait()
    drain.join()
    result["seconds"] = time.time() - start
    err = (errors[0] if errors else b"").decode("utf-8", "replace")
    if proc.returncode != 0 or "runtime error" in err or "Sanitizer" in err:
        lines = [l for l in err.splitlines() if l.strip()][:6]
        result["problem"] = f"exit {proc.returncode}: " + " | ".join(lines)[:500]
    elif not result["problem"] and n != dumps + 1:
        result["problem"] = f"{n} dumps, expected {dumps + 1}"
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build/debug/app/smash3d"))
    ap.add_argument("--levels", default="1-41")
    ap.add_argument("--difficulties", default="0,1,2,7,-1")
    ap.add_argument("--minutes", type=float, default=20, help="game minutes per run")
    ap.add_argument("-j", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--max-objects", type=int, default=2000)
    args = ap.parse_args()
    runs = [(l, float(d)) for l in parse_levels(args.levels) for d in args.difficulties.split(",")]
    workdir = tempfile.mkdtemp(prefix="smash3d-soak-")
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        futures = [pool.submit(soak_one, args.exe, l, d, args.minutes, args.max_objects, workdir) for l, d in runs]
        print(f"{'run':28} {'objects':>7} {'reached':>7} {'RSS MB at 10%/peak/end':>23} {'seconds':>8}")
        for f in futures:
            r = f.result()
            rss = r["rss"] or [0.0]
            early, peak, end = rss[len(rss) // 10], max(rss), rss[-1]
            status = "ok" if not r["problem"] else "FAIL " + r["problem"]
            print(f"{r['name']:28} {r['objects']:7d} {str(r['level']):>7} {early:9.1f}/{peak:6.1f}/{end:6.1f} "
                  f"{r['seconds']:8.1f}  {status}", flush=True)
            failures += r["problem"] is not None
    print(f"{len(runs) - failures}/{len(runs)} runs clean, {args.minutes:g} game minutes each")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

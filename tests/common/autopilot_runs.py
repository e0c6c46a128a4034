"""What the level-run scripts share: a level played from the start button with the autopilot on,
as the harness's dumps, and the summary they print (a line for each failed run, with --report the
game times each level and difficulty took, and the count of runs passed and failed)."""
import json
import statistics
import subprocess


def play(exe, level, difficulty, seed, seconds, every, first_dump=False, timeout=1200):
    """Plays `level` for `seconds` of game time with a dump every `every` frames (and one at the
    start with `first_dump`). Returns (the dumps, None), or (None, the reason the harness failed)."""
    lines = ["load 03-Game", f"set PlayerPrefsManager.pp_level {level}",
             f"set PlayerPrefsManager.pp_difficulty {difficulty}", "frames 3", "press startgamebtn",
             "frames 1", "press autopilotbtn"] + (["dump"] if first_dump else [])
    lines += [f"frames {every}", "dump"] * (int(seconds * 30) // every)
    p = subprocess.run([exe, "--headless", "--memory-store", "--seed", str(seed), "--script", "-"],
                       input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=timeout)
    if p.returncode != 0:
        return None, f"harness failed: {p.stderr.strip()[:200]}"
    return [json.loads(line) for line in p.stdout.splitlines()], None


def summarise(results, report):
    """`results`: ((level, difficulty, seed), (seconds, error or None)) for each run. Returns the
    scripts' exit status: 1 when any run failed."""
    failures = 0
    by = {}
    for (l, d, s), (t, err) in results:
        if err:
            failures += 1
            print(f"level {l} difficulty {d} seed {s}: {err}")
        else:
            by.setdefault((l, d), []).append(t)
    if report:
        for (l, d), ts in sorted(by.items()):
            ts.sort()
            print(f"level {l} difficulty {d}: median {statistics.median(ts):.1f} s, worst {ts[-1]:.1f} s "
                  f"over {len(ts)} runs: {' '.join(f'{t:.0f}' for t in ts)}")
    print(f"{len(results) - failures} passed, {failures} failed")
    return 1 if failures else 0

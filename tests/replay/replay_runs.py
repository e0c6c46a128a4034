#!/usr/bin/env python3
"""Replays through the harness: sessions recorded with --save-replay and played back with
--replay give the same game, and replays that cannot be played are refused.

    replay_runs.py SMASH3D

Each session is played once with its dumps, saved as a replay, and played back; the last dumps
must be the same JSON (score, lives, level, billboard, every object, the store). Then the refusals:
a flipped byte, a cut-short file, another game version and a few more, each with exit code 2 and
one line on the error stream.
"""
import json
import os
import subprocess
import sys
import tempfile

START = ["set PlayerPrefsManager.pp_firstRun 1", "set PlayerPrefsManager.pp_level {level}",
         "set PlayerPrefsManager.pp_difficulty {difficulty}", "load 03-Game", "frames 2"]

# Sessions: (name, level, difficulty, seed, the player's inputs after the scene load).
SESSIONS = [
    # Three game minutes of level 1 with the autopilot: the replay the size holds for.
    ("autopilot-3min", 1, 0, 3,
     ["press startgamebtn", "frames 1", "press autopilotbtn", "frames 5399"]),
    # A player by hand: keys held and let go, the pad's stick, a finger on the slider, the
    # focus lost (a pause) and Continue, power-ups, across the countdown and into play.
    ("keys-pad-pause", 3, 2, 7,
     ["key Enter tap", "frames 100", "key ArrowLeft down", "frames 40", "key ArrowLeft up",
      "key KeyD down", "frames 25", "pad stick 0.6", "frames 30", "pad stick -1 a", "frames 3",
      "pad", "frames 20", "pad off", "key KeyD up", "slider playermover 0.25", "frames 60",
      "focus lost", "frames 45", "press ContinueGame", "frames 30", "key Digit1 tap",
      "slider playermover -3", "frames 400", "key Digit2 tap", "frames 600"]),
]


def harness(exe, args, script=None):
    return subprocess.run([exe, "--headless", *args] + (["--script", "-"] if script is not None else []),
                          input=script, capture_output=True, text=True, timeout=600)


def same_game(a, b):
    """The keys in which two dumps differ."""
    return sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))


def check_sessions(exe, tmp):
    failures = 0
    for name, level, difficulty, seed, inputs in SESSIONS:
        path = os.path.join(tmp, name + ".smash3d-replay")
        lines = [l.format(level=level, difficulty=difficulty) for l in START] + inputs + ["dump"]
        rec = harness(exe, ["--memory-store", "--seed", str(seed), "--save-replay", path], "\n".join(lines) + "\n")
        if rec.returncode != 0:
            print(f"{name}: recording failed ({rec.returncode}): {rec.stderr.strip()}")
            failures += 1
            continue
        played = harness(exe, ["--replay", path])
        if played.returncode != 0:
            print(f"{name}: playback failed ({played.returncode}): {played.stderr.strip()}")
            failures += 1
            continue
        a = json.loads(rec.stdout.splitlines()[-1])
        b = json.loads(played.stdout.strip())
        size = os.path.getsize(path)
        differ = same_game(a, b)
        st = a["statics"]
        print(f"{name}: {size} bytes, frame {a['frame']}, level {st['PlayerPrefsManager.pp_level']}, score "
              f"{st['PlayerPrefsManager.pp_score']}, lives {st['PlayerPrefsManager.pp_lives']}, billboard "
              f"{a['billboard']['text']!r}; played back: {'the same dump' if not differ else 'differs in ' + ', '.join(differ)}")
        if differ:
            failures += 1
        # The inputs matter: the same session without them (only the start) ends elsewhere.
        bare = lines[:len(START) + 1] + [f"frames {a['frame'] - 2}", "dump"]
        alone = harness(exe, ["--memory-store", "--seed", str(seed)], "\n".join(bare) + "\n")
        if name != "autopilot-3min" and not same_game(a, json.loads(alone.stdout.splitlines()[-1])):
            print(f"{name}: the session without its inputs ends the same: the inputs were not played")
            failures += 1
        if name == "autopilot-3min" and size > 2048:
            print(f"{name}: {size} bytes, more than 2 KB")
            failures += 1
    return failures


def check_script_dumps(exe, tmp):
    """--replay with a script of frames and dump lines dumps where the recording did."""
    every = [150, 300, 450]
    lines = [l.format(level=2, difficulty=1) for l in START]
    rec_lines = lines + ["press startgamebtn", "frames 1", "press autopilotbtn"]
    script = []
    done = 3  # frames run since the scene loaded: 2, then 1
    for n in every:
        rec_lines += [f"frames {n}", "dump"]
        script += [f"frames {n + (done if not script else 0)}", "dump"]
        done = 0
    path = os.path.join(tmp, "dumps.smash3d-replay")
    rec = harness(exe, ["--memory-store", "--seed", "5", "--save-replay", path], "\n".join(rec_lines) + "\n")
    played = harness(exe, ["--replay", path], "\n".join(script) + "\n")
    if rec.returncode or played.returncode:
        print(f"script dumps: a run failed: {rec.stderr.strip()} {played.stderr.strip()}")
        return 1
    a = [json.loads(l) for l in rec.stdout.splitlines()]
    b = [json.loads(l) for l in played.stdout.splitlines()]
    bad = [i for i, (x, y) in enumerate(zip(a, b)) if same_game(x, y)]
    if len(a) != len(every) or len(b) != len(every) or bad:
        print(f"script dumps: {len(a)} recorded, {len(b)} played, differing at {bad}")
        return 1
    print(f"script dumps: the {len(every)} dumps of a replay's script are the recording's")
    return 0


def varint(b, i):
    v = shift = 0
    while True:
        v |= (b[i] & 0x7F) << shift
        i += 1
        if not b[i - 1] & 0x80:
            return v, i
        shift += 7


def crc32(b):
    import zlib
    return zlib.crc32(b) & 0xFFFFFFFF


def other_version(good):
    """The same replay as another game version would write it: its version text changed and its
    check made anew, so only the version tells it apart."""
    n, i = varint(good, 5)
    version = good[i:i + n].decode()
    body = good[:5] + bytes([len("9.9.9")]) + b"9.9.9" + good[i + n:-4]
    assert version != "9.9.9"
    return body + crc32(body).to_bytes(4, "little")


def check_refusals(exe, tmp):
    good = open(os.path.join(tmp, "autopilot-3min.smash3d-replay"), "rb").read()
    flipped = bytearray(good)
    flipped[len(good) // 2] ^= 0x10
    cases = [
        ("a flipped byte", bytes(flipped), "damaged or cut short"),
        ("a truncated file", good[: len(good) * 2 // 3], "damaged or cut short"),
        ("the last byte missing", good[:-1], "damaged or cut short"),
        ("another version", other_version(good), "another version of Smash3D"),
        ("not a replay", b"load 03-Game\nframes 10\n", "not a Smash3D replay"),
        ("an empty file", b"", "not a Smash3D replay"),
        ("a huge file", good + b"\0" * 70000, "too large"),
    ]
    failures = 0
    for what, data, message in cases:
        path = os.path.join(tmp, "bad.smash3d-replay")
        with open(path, "wb") as f:
            f.write(data)
        p = harness(exe, ["--replay", path])
        lines = p.stderr.strip().splitlines()
        ok = p.returncode == 2 and len(lines) == 1 and message in lines[0] and not p.stdout.strip()
        print(f"{what}: exit {p.returncode}, {lines[0] if lines else 'no message'}{'' if ok else '  <- FAILED'}")
        failures += not ok
    missing = harness(exe, ["--replay", os.path.join(tmp, "no-such.smash3d-replay")])
    if missing.returncode != 2 or "cannot be read" not in missing.stderr:
        print(f"a missing file: exit {missing.returncode}, {missing.stderr.strip()}  <- FAILED")
        failures += 1
    # A replay's script is only frames and dumps; a session changed by `set` cannot be saved.
    p = harness(exe, ["--replay", os.path.join(tmp, "autopilot-3min.smash3d-replay")], "frames 10\npress PauseGame\n")
    if p.returncode != 2 or "only hold frames and dump" not in p.stderr:
        print(f"a replay's script with a press: exit {p.returncode}, {p.stderr.strip()}  <- FAILED")
        failures += 1
    lines = [l.format(level=1, difficulty=0) for l in START] + ["set PlayerPrefsManager.pp_lives 9", "frames 5"]
    out = os.path.join(tmp, "set.smash3d-replay")
    p = harness(exe, ["--memory-store", "--save-replay", out], "\n".join(lines) + "\n")
    if p.returncode != 2 or "cannot be replayed" not in p.stderr or os.path.exists(out):
        print(f"a session changed by set: exit {p.returncode}, {p.stderr.strip()}  <- FAILED")
        failures += 1
    return failures


def main():
    exe = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        failures = check_sessions(exe, tmp)
        failures += check_script_dumps(exe, tmp)
        failures += check_refusals(exe, tmp)
    print("all replays hold" if not failures else f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

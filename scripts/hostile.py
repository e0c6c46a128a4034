#!/usr/bin/env python3
"""Hostile values: every field the harness can set and every operation it can call, pushed to the
limits of its type in the middle of a level, under the sanitizer build.

    scripts/hostile.py [--exe build/debug/app/smash3d] [--levels 1,2,12,22,32] [-j N] [--only NAME]

For each level and each field (or operation) one headless run starts the level, then sets the field
to each extreme of its type (or calls the operation with each extreme argument) with frames in
between, and dumps. A run passes when it ends normally (a script line the game refuses, for
instance a call after the operation left the game scene, is fine), the sanitizers say nothing,
every dump is valid JSON and the scene holds a bounded number of objects. Failing scripts are kept
in the output folder to replay by hand.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME_DIRS = ["core", "ballpaddle", "bricks", "formations", "frontend", "scenes"]
INT_LIMITS = ["2147483647", "-2147483648", "-1", "0", "100000"]
FLOAT_LIMITS = ["3e38", "-3e38", "1e-30", "-1", "0", "100000"]
STRINGS = ['""', '"' + "x" * 4000 + '"']
MAX_OBJECTS = 5000
FRAMES_BETWEEN = 300


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def operations():
    """(class, operation, [parameter types]) for every operation a behaviour lists."""
    sources = []
    for d in GAME_DIRS:
        for name in sorted(os.listdir(os.path.join(ROOT, d))):
            if name.endswith((".h", ".cpp")):
                sources.append(os.path.join(ROOT, d, name))
    text = {p: read(p) for p in sources}
    ops = []
    for p, t in text.items():
        for cls, op in re.findall(r'c\.op\("\w+", &(\w+)::(\w+)\)', t):
            decl = None
            for q, u in text.items():
                if re.search(r"\bclass %s\b" % cls, u):
                    m = re.search(r"\bvoid %s\(([^)]*)\)" % op, u)
                    if m:
                        decl = m.group(1)
                        break
            if decl is None:
                continue
            types = []
            for param in filter(None, (x.strip() for x in decl.split(","))):
                if "string" in param:
                    types.append("string")
                elif param.startswith("float") or param.startswith("double"):
                    types.append("float")
                elif param.startswith("bool"):
                    types.append("bool")
                else:
                    types.append("int")
            ops.append((cls, op, types))
    return sorted(set((c, o, tuple(t)) for c, o, t in ops))


def values(kind):
    return {"int": INT_LIMITS, "float": FLOAT_LIMITS, "string": STRINGS, "bool": ["true", "false"]}[kind]


def prologue(level):
    return [
        "load 03-Game",
        "frames 3",
        f"set PlayerPrefsManager.pp_level {level}",
        "call LevelCycle.StartGame",
        "call GameMenu.AutopilotOnOff",
        "frames 150",
        "dump",
    ]


def field_script(level, target, kind):
    lines = prologue(level)
    for v in values(kind):
        lines += [f"set {target} {v}", f"frames {FRAMES_BETWEEN}"]
    return lines + ["frames 60", "dump"]


def op_script(level, cls, op, types):
    lines = prologue(level)
    if not types:
        lines += [f"call {cls}.{op}", f"frames {FRAMES_BETWEEN}"]
    for k in range(len(values(types[0])) if types else 0):
        args = " ".join(values(t)[k % len(values(t))] for t in types)
        lines += [f"call {cls}.{op} {args}", f"frames {FRAMES_BETWEEN}"]
    return lines + ["frames 60", "dump"]


def fields(exe):
    """(target, kind) of every process-wide field and every plain field of a manager."""
    run = subprocess.run([exe, "--headless", "--memory-store", "--script", "-"], input="load 03-Game\nframes 3\ndump\n",
                         capture_output=True, text=True, timeout=600)
    d = json.loads(run.stdout.splitlines()[0])

    def kind(v):
        return "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "float" if isinstance(v, float) else "string"

    out = [(k, kind(v)) for k, v in d["statics"].items()]
    for cls, fs in d["managers"].items():
        out += [(f"{cls}.{k}", kind(v)) for k, v in fs.items()]
    return out


def run_one(exe, name, lines, outdir):
    script = "\n".join(lines) + "\n"
    try:
        r = subprocess.run([exe, "--headless", "--memory-store", "--seed", "1", "--script", "-"], input=script.encode(),
                           capture_output=True, timeout=900)
    except subprocess.TimeoutExpired:
        return name, "timed out", script
    err = r.stderr.decode("utf-8", "replace")
    problem = None
    if "runtime error" in err or "AddressSanitizer" in err or "LeakSanitizer" in err or r.returncode < 0:
        problem = f"exit {r.returncode}: " + " | ".join(l for l in err.splitlines() if "error" in l.lower())[:600]
    elif r.returncode not in (0, 2):
        problem = f"exit {r.returncode}: {err.strip()[:300]}"
    else:
        for line in r.stdout.splitlines():
            try:
                d = json.loads(line.decode("utf-8"))
            except (UnicodeDecodeError, ValueError) as e:
                problem = f"a dump is not valid JSON: {e}"
                break
            if len(d["objects"]) > MAX_OBJECTS:
                problem = f"{len(d['objects'])} objects in the scene"
                break
    if problem:
        with open(os.path.join(outdir, re.sub(r"[^\w.-]", "_", name) + ".txt"), "w") as f:
            f.write(script)
    return name, problem, script


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build/debug/app/smash3d"))
    ap.add_argument("--levels", default="1,2,12,22,32")
    ap.add_argument("-j", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--only", help="only targets whose name contains this")
    ap.add_argument("--out", default=None, help="folder for failing scripts (default: a temporary one)")
    args = ap.parse_args()
    outdir = args.out or tempfile.mkdtemp(prefix="smash3d-hostile-")
    os.makedirs(outdir, exist_ok=True)
    jobs = []
    for level in [int(x) for x in args.levels.split(",")]:
        for target, kind in fields(args.exe):
            jobs.append((f"L{level} set {target}", field_script(level, target, kind)))
        for cls, op, types in operations():
            jobs.append((f"L{level} call {cls}.{op}", op_script(level, cls, op, types)))
    if args.only:
        jobs = [j for j in jobs if args.only in j[0]]
    failures = []
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        for name, problem, _ in pool.map(lambda j: run_one(args.exe, j[0], j[1], outdir), jobs):
            if problem:
                failures.append((name, problem))
                print(f"FAIL {name}: {problem}", flush=True)
    print(f"{len(jobs) - len(failures)}/{len(jobs)} runs clean; failing scripts in {outdir}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs a harness script headless and checks its expectations.

A script states what its dumps must show in comment lines the harness skips:
    # seed 7                      run with --seed 7 (default 1)
    # args --developer            more arguments for the harness (--viewport WxH, --safe-area ...)
    # expect 2 d['billboard']['text'] == 'Next Level!'
The number is the dump's index (0 = first dump); the expression sees that dump as `d`.
"""
import json
import re
import subprocess
import sys


def main():
    exe, script = sys.argv[1], sys.argv[2]
    seed = 1
    extra = []
    expectations = []
    with open(script) as f:
        for lineno, line in enumerate(f, 1):
            m = re.match(r"#\s*seed\s+(\d+)", line)
            if m:
                seed = int(m.group(1))
            m = re.match(r"#\s*args\s+(.+)", line)
            if m:
                extra += m.group(1).split()
            m = re.match(r"#\s*expect\s+(\d+)\s+(.+)", line)
            if m:
                expectations.append((lineno, int(m.group(1)), m.group(2).strip()))
    run = subprocess.run([exe, "--headless", "--memory-store", "--seed", str(seed), *extra, "--script", script],
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        print(f"{script}: the harness failed ({run.returncode}): {run.stderr.strip()}")
        return 1
    dumps = [json.loads(l) for l in run.stdout.splitlines() if l.strip()]
    failures = 0
    for lineno, index, expr in expectations:
        if index >= len(dumps):
            print(f"line {lineno}: no dump {index} (only {len(dumps)})")
            failures += 1
            continue
        try:
            ok = eval(expr, {"d": dumps[index]})
        except Exception as e:  # a missing key is a failure, not a crash of the checker
            ok = False
            expr += f"  [{type(e).__name__}: {e}]"
        if not ok:
            print(f"line {lineno}: dump {index}: {expr}")
            failures += 1
    if not expectations:
        print("no expectations in the script")
        return 1
    print(f"{len(expectations) - failures}/{len(expectations)} expectations hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

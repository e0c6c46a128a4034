#!/usr/bin/env python3
"""The web page's download (every file the page fetches on a first visit, the service worker
included, gzip -9) against its budget, from the sizes.json that web/build.sh writes. Skips (77)
when there is no web build."""
import json
import os
import sys

# What a phone on a slow line should have to fetch before it plays: 600 KB.
BUDGET = 600_000

path = sys.argv[1] if len(sys.argv) > 1 else "build/web/sizes.json"
if not os.path.exists(path):
    print(f"SKIP: no {path}; web/build.sh has not run")
    sys.exit(77)
sizes = json.load(open(path))
for name, part in sorted(sizes["parts"].items(), key=lambda kv: -kv[1]["gzip"]):
    print(f"{name}: {part['bytes']} bytes, {part['gzip']} gzip -9")
total = sum(part["gzip"] for part in sizes["parts"].values())
print(f"total: {total} bytes gzip -9 of a {BUDGET} budget")
missing = {"smash3d.wasm", "smash3d.js", "smash3d.data", "index.html", "shell.js"} - set(sizes["parts"])
if missing:
    sys.exit(f"FAIL: the page lacks {', '.join(sorted(missing))}")
if total > BUDGET:
    sys.exit(f"FAIL: the page's download is {total - BUDGET} bytes over its budget")

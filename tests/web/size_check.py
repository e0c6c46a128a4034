#!/usr/bin/env python3
"""The web build's download size (wasm + js + data, gzip -9) against its 3 MB budget, from the
sizes.json that web/build.sh writes. Skips (77) when there is no web build."""
import json
import os
import sys

path = sys.argv[1] if len(sys.argv) > 1 else "build/web/sizes.json"
if not os.path.exists(path):
    print(f"SKIP: no {path}; web/build.sh has not run")
    sys.exit(77)
sizes = json.load(open(path))
for name, part in sizes["parts"].items():
    print(f"{name}: {part['bytes']} bytes, {part['gzip']} gzip -9")
total, budget = sizes["gzipTotal"], sizes["budget"]
print(f"total: {total} bytes gzip -9 of a {budget} budget")
missing = {"smash3d.wasm", "smash3d.js"} - set(sizes["parts"])
if missing:
    sys.exit(f"FAIL: the build lacks {', '.join(sorted(missing))}")
if total > budget:
    sys.exit(f"FAIL: the web build is {total - budget} bytes over its budget")

#!/usr/bin/env python3
"""The web page's download (every file the page fetches on a first visit, the service worker
included, gzip -9) against its budget in every language the game speaks, English and Japanese
among them, and what choosing another language costs, from the sizes.json that web/build.sh
writes. Skips (77) when there is no web build."""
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
# What a first visit in each language fetches: every file of the page but the languages' own (the
# service worker keeps all the rest), the common atlas and English's, and that language's glyphs
# and texts; choosing another language later fetches that language's two files, 150 KB at most.
EXTRA_BUDGET = 150_000
LANGUAGES = ["en", "es", "pt-BR", "fr", "de", "it", "pl", "tr", "ru", "ja", "zh-Hans", "ko"]
parts = sizes["parts"]


def own(tag):
    return [f for f in (f"fonts/atlas-{tag}.bin", f"text/{tag}.txt") if f in parts]


shared = {n: p for n, p in parts.items() if not n.startswith(("fonts/", "text/"))}
for name in ("fonts/atlas-common.bin", "fonts/atlas-en.bin"):
    if name not in parts:
        sys.exit(f"FAIL: the page lacks {name}")
    shared[name] = parts[name]
for name, part in sorted(shared.items(), key=lambda kv: -kv[1]["gzip"]):
    print(f"{name}: {part['bytes']} bytes, {part['gzip']} gzip -9")
base = sum(part["gzip"] for part in shared.values())
missing = {"smash3d.wasm", "smash3d.js", "index.html", "shell.js"} - set(parts)
if missing:
    sys.exit(f"FAIL: the page lacks {', '.join(sorted(missing))}")
faults = []
for tag in LANGUAGES:
    files = own(tag)
    if tag != "en" and len(files) != 2:
        faults.append(f"the page lacks the {tag} atlas or texts")
        continue
    extra = sum(parts[f]["gzip"] for f in files if f not in shared)
    total = base + extra
    print(f"first visit in {tag}: {total} bytes gzip -9 of a {BUDGET} budget; choosing it later: {extra} of {EXTRA_BUDGET}")
    if total > BUDGET:
        faults.append(f"the first visit in {tag} is {total - BUDGET} bytes over its budget")
    if extra > EXTRA_BUDGET:
        faults.append(f"choosing {tag} costs {extra - EXTRA_BUDGET} bytes over its budget")
if faults:
    sys.exit("FAIL: " + "; ".join(faults))

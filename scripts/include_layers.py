#!/usr/bin/env python3
"""The house's layers: which folder may include which.

Each source folder sits in one layer; a file may include its own folder and any folder of a
lower layer, never one of its own layer or above. `platform/` (the engine) includes nothing of
the game, and within it the subfolders keep an order of their own.

  include_layers.py [ROOT]            checks every include; prints each one that breaks the order
                                      and exits 1 when there is one
  include_layers.py [ROOT] --table    prints how many includes go from each folder to each other
                                      folder (the measure the order was drawn from)
  include_layers.py [ROOT] --cycles   names the cycles between folders, ignoring the order
"""
import os
import re
import sys

# Bottom first. Folders in one tuple share a layer: they may not include each other.
GAME_LAYERS = [
    ("shared",),      # the process-wide fields, the store's mirrors, the game's events
    ("ballpaddle",),  # walls, paddle, balls, the gun
    ("bricks",),      # the brick families, the bomber and its ordnance
    ("formations",),  # the spawners and formations that lay bricks
    ("frontend",),    # sound, camera, lights, the splash and selection screens' behaviours
    ("core",),        # the directors: game menu, level cycle and plan, billboard, ball manager
    ("scenes",),      # scene data and templates; registers everything
    ("app",),         # the smash3d executable
]
PLATFORM_LAYERS = [
    ("platform/math",),
    ("platform/physics", "platform/audio"),
    ("platform/core",),
    ("platform/text",),  # the player's language: every text a player sees, by its key
    ("platform/store", "platform/ui"),
    ("platform/input",),  # keys, pads and focus as presses: the harness and the faces share it
    ("platform/replay",),  # a session's start and its inputs, recorded and played back
    ("platform/render", "platform/harness"),
    ("platform/app",),
]
# Folders outside both orders that may include anything (tests, benchmarks, fuzz targets).
FREE = ("tests", "bench")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".cpp", ".inc")


def folder_of(path):
    """The layered folder a path (relative to the root) belongs to, or None."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    if len(parts) > 1:
        return parts[0]
    return None


def rank_table():
    rank = {}
    for i, layer in enumerate(PLATFORM_LAYERS):
        for f in layer:
            rank[f] = i
    base = len(PLATFORM_LAYERS)
    for i, layer in enumerate(GAME_LAYERS):
        for f in layer:
            rank[f] = base + i
    return rank


def includes(root):
    """(file, line number, including folder, included folder, included path) for every include
    of one of the layered folders."""
    rank = rank_table()
    out = []
    for top in sorted(os.listdir(root)):
        if top.startswith(".") or top == "build" or not os.path.isdir(os.path.join(root, top)):
            continue
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = sorted(d for d in dirnames if d != "build")
            for name in sorted(filenames):
                if not name.endswith(SOURCES):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root)
                src = folder_of(rel)
                if src is None:
                    continue
                with open(full, encoding="utf-8", errors="replace") as f:
                    for n, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        dst = folder_of(m.group(1))
                        if dst in rank or src in rank:
                            out.append((rel, n, src, dst, m.group(1)))
    return out


def breaks(root):
    """Every include that goes to a folder of the same layer or above, or from the engine into
    the game, and every include from or of a folder the order does not place."""
    rank = rank_table()
    game = {f for layer in GAME_LAYERS for f in layer}
    bad = []
    for rel, n, src, dst, inc in includes(root):
        if src.split("/")[0] in FREE or dst is None or dst.split("/")[0] in FREE:
            continue
        unplaced = [f for f in (src, dst) if f not in rank]
        if unplaced:
            bad.append((rel, n, inc, f"{unplaced[0]} has no place in the layers (add it to {os.path.basename(__file__)})"))
            continue
        if src == dst:
            continue
        if src.startswith("platform/") and dst in game:
            bad.append((rel, n, inc, "the engine includes the game"))
        elif rank[dst] >= rank[src]:
            bad.append((rel, n, inc, f"{src} may not include {dst}"))
    return bad


def table(root):
    counts = {}
    for rel, n, src, dst, inc in includes(root):
        if src != dst and dst is not None:
            counts[(src, dst)] = counts.get((src, dst), 0) + 1
    return counts


def cycles(root):
    """The cycles of the folder graph, each as the strongly connected set of folders."""
    graph = {}
    for (src, dst), _ in table(root).items():
        graph.setdefault(src, set()).add(dst)
    index, low, stack, on, out = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if "--table" in argv:
        for (src, dst), c in sorted(table(root).items()):
            if src.split("/")[0] not in FREE:
                print(f"{src:20} -> {dst:20} {c}")
        return 0
    if "--cycles" in argv:
        found = cycles(root)
        for comp in found:
            if comp[0].split("/")[0] not in FREE:
                print("cycle: " + " <-> ".join(comp))
        return 0
    bad = breaks(root)
    for rel, n, inc, why in bad:
        print(f"{rel}:{n}: includes \"{inc}\": {why}")
    if bad:
        print(f"{len(bad)} include(s) break the layers (docs/ARCHITECTURE.md, The layers)")
        return 1
    print("includes keep the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

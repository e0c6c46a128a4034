#!/usr/bin/env python3
"""The layout rules, checked on the harness's dumps at the four phone screens the game is laid out
for: a small phone (360x640), a tall one with a notch and a home bar (390x844, insets 47 top and 34
bottom), a large one (540x960), and the tall one turned on its side (844x390, insets 47 left and
right and 21 bottom), in each of the game's twelve languages. The run walks the player through every screen (the splash, the how-to card,
play, the autopilot, pause, each options panel, reset, About, the developer panel, the worlds),
pressing only buttons that a tap reaches, and checks in each state:

  - every control (button, slider) answers taps over at least 44x44 CSS pixels;
  - no two controls that a tap reaches overlap;
  - every caption (a label's text, a button's caption) is at least 11 CSS pixels;
  - no shown text is clipped: each fits its box, at 11 CSS pixels or more once shrunk;
  - every shown control and label lies inside the safe area;
  - the slider is clear of the bottom gesture strip (the bottom inset, and never less than 16 CSS
    pixels: Android's gesture bar, which browsers do not report);
  - every panel is opaque, or is a scrim over the whole screen;
  - a modal panel holds every control a tap reaches: what lies behind it cannot be pressed.

    check_layout.py SMASH3D [--only 390x844] [--lang de] [--text-scale 125|150]
    check_layout.py SMASH3D --self-test     the rules catch a dump made faulty on purpose

With --text-scale the walk starts from a store holding the player's text size (Smash_TextScale, as
the Comfort panel stores it), the rules must hold as ever, and every caption must be drawn at least
0.97 times the text size larger than on the same screen at 100.
"""
import concurrent.futures
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile

SCREENS = [("360x640", "0,0,0,0"), ("390x844", "47,0,34,0"), ("540x960", "0,0,0,0"), ("844x390", "0,47,21,47")]
LANGUAGES = ["en", "es", "pt-BR", "fr", "de", "it", "pl", "tr", "ru", "ja", "zh-Hans", "ko"]
MIN_TOUCH, MIN_CAPTION, GESTURE_STRIP, SLACK = 44, 11, 16, 0.01

# (state, commands, the modal panel on top or None). "tap NAME" presses NAME, once the previous
# state's dump has shown that a tap reaches it.
STEPS = [
    ("splash", ["load 01-Splash", "frames 80"], None),
    ("how-to card", ["load 03-Game", "frames 8"], "howtocard"),
    ("before play", ["tap howtoclose", "frames 2"], None),
    ("play", ["tap startgamebtn", "frames 150"], None),
    ("autopilot", ["tap autopilotbtn", "frames 2"], None),
    ("slider again", ["tap autopilotbtn", "frames 2"], None),
    ("paused", ["tap PauseGame", "frames 2"], "options"),
    ("sound options", ["tap SoundsOptions", "frames 2"], "soundsoptions"),
    ("paused after sound", ["tap SoundsOptionsClose", "frames 2"], "options"),
    ("camera options", ["tap CameraOptions", "frames 2"], "cameraoptions"),
    ("paused after camera", ["tap CameraOptionsClose", "frames 2"], "options"),
    ("comfort panel", ["tap ComfortOptions", "frames 2"], "comfortpanel"),
    ("paused after comfort", ["tap comfortclose", "frames 2"], "options"),
    ("reset panel", ["tap ResetButton", "frames 2"], "resetpanel"),
    ("paused after reset", ["tap resetcancel", "frames 2"], "options"),
    ("language list", ["tap languagebtn", "frames 2"], "languagepanel"),
    ("paused after language", ["tap languageclose", "frames 2"], "options"),
    ("about", ["tap YouTube", "frames 2"], "aboutpanel"),
    ("licences", ["tap aboutpage", "frames 2"], "aboutpanel"),
    ("how-to from about", ["tap abouthowto", "frames 2"], "howtocard"),
    ("paused after how-to", ["tap howtoclose", "frames 2"], "options"),
    ("developer panel", ["tap opentestpanel", "frames 2"], "testpanel"),
    ("paused after developer", ["tap closetestpanel", "frames 2"], "options"),
    ("worlds", ["tap SceneSelectionInt", "frames 20"], None),
    ("world panel", ["tap Asteroids", "frames 2"], "asteroidspanel"),
    ("worlds again", ["tap CloseAllPanels", "frames 2"], None),
    ("back in the game", ["tap Back", "frames 20"], None),
]


def store_with_text_scale(exe, percent, path):
    """A store that holds the text size `percent`, chosen on the Comfort panel as a player would."""
    presses = {100: 0, 125: 1, 150: 2}[percent]
    script = ["load 03-Game", "frames 2"] + ["call ComfortPanel.NextTextScale"] * presses + ["frames 1"]
    done = subprocess.run([exe, "--headless", "--store", path, "--script", "-"], input="\n".join(script) + "\n",
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"could not store the text size: {done.stderr.strip()}")


def run(exe, viewport, insets, lang="en", store=None):
    script = []
    for _, commands, _ in STEPS:
        script += ["press " + c[4:] if c.startswith("tap ") else c for c in commands]
        script.append("dump")
    where = ["--memory-store"]
    if store:  # each screen starts from a copy of the same store
        copied = store + "." + viewport + "." + lang
        shutil.copyfile(store, copied)
        where = ["--store", copied]
    cmd = [exe, "--headless", *where, "--seed", "3", "--developer", "--viewport", viewport,
           "--safe-area", insets, "--lang", lang, "--script", "-"]
    done = subprocess.run(cmd, input="\n".join(script) + "\n", capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise SystemExit(f"{viewport} {lang}: the harness failed: {done.stderr.strip()}")
    return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]


def inside(r, box):
    return (r[0] >= box[0] - SLACK and r[1] >= box[1] - SLACK and r[0] + r[2] <= box[0] + box[2] + SLACK
            and r[1] + r[3] <= box[1] + box[3] + SLACK)


def overlap(a, b):
    return a[0] < b[0] + b[2] - SLACK and b[0] < a[0] + a[2] - SLACK and a[1] < b[1] + b[3] - SLACK and \
        b[1] < a[1] + a[3] - SLACK


def check(d, state, top, where):
    faults = []
    ui = d["ui"]
    safe, (vw, vh) = ui["screen"]["safe"], ui["screen"]["viewport"]
    bottom_strip = max(ui["screen"]["safeArea"][2], GESTURE_STRIP)
    controls = {("button " + n): b for n, b in ui["buttons"].items() if b["visible"]}
    controls.update({("slider " + n): s for n, s in ui["sliders"].items() if s["visible"]})
    reachable = {n: c for n, c in controls.items() if c["reachable"]}
    for name, c in controls.items():
        if c["touch"][2] < MIN_TOUCH - SLACK or c["touch"][3] < MIN_TOUCH - SLACK:
            faults.append(f"{name} answers taps over only {c['touch'][2]}x{c['touch'][3]} px")
        if not inside(c["rect"], safe) or (c["reachable"] and not inside(c["touch"], safe)):
            faults.append(f"{name} at {c['rect']} (taps {c['touch']}) leaves the safe area {safe}")
        if name.startswith("button ") and "px" in c and c["px"] < MIN_CAPTION - SLACK:
            faults.append(f"{name}'s caption is {c['px']} px")
        if c.get("clipped"):
            faults.append(f"{name}'s caption does not fit it")
        if name.startswith("slider ") and c["touch"][1] + c["touch"][3] > vh - bottom_strip + SLACK:
            faults.append(f"{name} reaches into the bottom {bottom_strip} px gesture strip")
    names = sorted(reachable)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            if overlap(reachable[a]["touch"], reachable[b]["touch"]):
                faults.append(f"{a} {reachable[a]['touch']} and {b} {reachable[b]['touch']} overlap")
    for name, l in ui["labels"].items():
        if not l["visible"] or not l["text"].strip():
            continue
        if l["px"] < MIN_CAPTION - SLACK:
            faults.append(f"label {name} ({l['text'][:20]!r}) is {l['px']} px")
        if l.get("clipped"):
            faults.append(f"label {name} ({l['text'][:20]!r}) is clipped")
        if not inside(l["rect"], safe):
            faults.append(f"label {name} at {l['rect']} leaves the safe area {safe}")
    for b in ui["backdrops"]:
        whole = b["rect"][0] <= 0 and b["rect"][1] <= 0 and b["rect"][2] >= vw and b["rect"][3] >= vh
        if not whole and b["alpha"] < 0.99:
            faults.append(f"panel {b['name']} is see-through (opacity {b['alpha']})")
    if top is not None:
        if not ui["panels"].get(top):
            faults.append(f"the panel {top} is not shown")
        for name, c in reachable.items():
            if top not in c["within"]:
                faults.append(f"{name} is not on the {top} panel, yet a tap reaches it")
    return [f"{where}, {state}: {f}" for f in faults]


def self_test(exe):
    """Each rule, broken once in a real dump of the pause screen and of play, must be reported."""
    dumps = run(exe, "390x844", "47,0,34,0")
    paused, play = dumps[[s[0] for s in STEPS].index("paused")], dumps[[s[0] for s in STEPS].index("play")]
    assert not check(paused, "paused", "options", "t") and not check(play, "play", None, "t"), "a sound dump fails"

    def broken(d, state, top, change, expect):
        d = copy.deepcopy(d)
        change(d["ui"])
        found = check(d, state, top, "t")
        return [] if any(expect in f for f in found) else [f"not caught: {expect} (got {found})"]

    def touch(ui, name, i, v):
        ui["buttons"][name]["touch"][i] = v

    misses = []
    misses += broken(paused, "paused", "options", lambda ui: touch(ui, "ContinueGame", 2, 40), "answers taps over")
    misses += broken(paused, "paused", "options",
                     lambda ui: ui["buttons"]["SaveandExit"].update(touch=list(ui["buttons"]["ResetButton"]["touch"])),
                     "overlap")
    misses += broken(paused, "paused", "options", lambda ui: ui["labels"]["optionstitle"].update(px=9), "is 9 px")
    misses += broken(paused, "paused", "options", lambda ui: ui["backdrops"][-1].update(alpha=0.9), "see-through")
    misses += broken(paused, "paused", "options", lambda ui: ui["buttons"]["PauseGame"].update(reachable=True),
                     "not on the options panel")
    misses += broken(play, "play", None, lambda ui: ui["sliders"]["playermover"]["touch"].__setitem__(1, 790),
                     "gesture strip")
    misses += broken(play, "play", None, lambda ui: ui["buttons"]["PauseGame"]["rect"].__setitem__(1, 20),
                     "leaves the safe area")
    misses += broken(paused, "paused", "options", lambda ui: ui["labels"]["keylegend"].update(clipped=True),
                     "label keylegend ('Keys:")
    misses += broken(paused, "paused", "options", lambda ui: ui["buttons"]["SaveandExit"].update(clipped=True),
                     "button SaveandExit's caption does not fit")
    for m in misses:
        print(m)
    print(f"{9 - len(misses)}/9 broken rules caught")
    return 1 if misses else 0


def captions(d):
    """Every shown caption's size in CSS pixels, by widget."""
    ui = d["ui"]
    out = {("label " + n): l["px"] for n, l in ui["labels"].items() if l["visible"] and l["text"].strip()}
    out.update({("button " + n): b["px"] for n, b in ui["buttons"].items() if b["visible"] and "px" in b})
    return out


def larger_text(scaled, plain, percent, state, where):
    """The captions of a state at `percent` against the same state at 100."""
    least = 0.97 * percent / 100
    big, small = captions(scaled), captions(plain)
    return [f"{where}, {state}: {name} is {px} px at {percent}, {small[name]} px at 100 (less than {least:.2f} times)"
            for name, px in big.items() if name in small and px < least * small[name] - SLACK]


def main():
    exe = sys.argv[1]
    if "--self-test" in sys.argv:
        return self_test(exe)
    only = sys.argv[sys.argv.index("--only") + 1] if "--only" in sys.argv else None
    langs = [sys.argv[sys.argv.index("--lang") + 1]] if "--lang" in sys.argv else LANGUAGES
    percent = int(sys.argv[sys.argv.index("--text-scale") + 1]) if "--text-scale" in sys.argv else 100
    if percent not in (100, 125, 150):
        raise SystemExit(f"--text-scale takes 100, 125 or 150, not {percent}")
    scratch = tempfile.mkdtemp(prefix="smash3d-layout-")
    store = None
    if percent != 100:
        store = os.path.join(scratch, "store")
        store_with_text_scale(exe, percent, store)
    runs = [(v, i, lang) for v, i in SCREENS if not only or v == only for lang in langs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda r: run(exe, *r, store), runs))
        plains = list(pool.map(lambda r: run(exe, *r), runs)) if store else [None] * len(runs)
    faults = []
    for (viewport, insets, lang), dumps, plain in zip(runs, results, plains):
        where = f"{viewport} {lang}"
        if len(dumps) != len(STEPS):
            raise SystemExit(f"{where}: {len(dumps)} dumps for {len(STEPS)} states")
        for i, ((state, commands, top), d) in enumerate(zip(STEPS, dumps)):
            for c in commands:
                if c.startswith("tap ") and i > 0:
                    name = c[4:]
                    b = dumps[i - 1]["ui"]["buttons"].get(name)
                    if not b or not b["visible"] or not b["reachable"] or not b["usable"]:
                        faults.append(f"{where}, {state}: a tap cannot reach {name} in the state before")
            faults += check(d, state, top, where)
            if plain:
                faults += larger_text(d, plain[i], percent, state, where)
    print(f"{len(runs)} runs ({len(langs)} languages at {len(runs) // len(langs)} screens), {len(STEPS)} states each"
          + (f", at text size {percent}" if store else ""))
    shutil.rmtree(scratch, ignore_errors=True)
    for f in faults:
        print(f)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

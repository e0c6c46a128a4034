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
  - a modal panel holds every control a tap reaches: what lies behind it cannot be pressed;
  - the how-to card's body meets no power-up button, and each of its row symbols sits level with
    the first line of its text;
  - a power-up's tip is one line of at least 11 px above the dock (it meets no power-up button);
  - the help fits the input: on touch no shown text names a key or a pad button, the how-to card's
    last row names the keys on a keyboard and the pad's buttons on a pad;
  - the landscape hint shows on a phone held on its side and played by touch, and nowhere else.

Every screen is walked once for each input the game can start as (touch, keyboard, pad).

    check_layout.py SMASH3D [--only 390x844] [--input touch] [--lang de[,ja...]] [--text-scale 125|150]
    check_layout.py SMASH3D --self-test     the rules catch a dump made faulty on purpose

With --text-scale the walk starts from a store holding the player's text size (Smash_TextScale, as
the Comfort panel stores it), the rules must hold as ever, and every caption must be drawn at least
0.97 times the text size larger than on the same screen at 100.
"""
import concurrent.futures
import copy
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SCREENS = [("360x640", "0,0,0,0"), ("390x844", "47,0,34,0"), ("540x960", "0,0,0,0"), ("844x390", "0,47,21,47")]
LANGUAGES = ["en", "es", "pt-BR", "fr", "de", "it", "pl", "tr", "ru", "ja", "zh-Hans", "ko"]
INPUTS = ["touch", "keyboard", "pad"]
POWER_UPS = ["boostbtn", "slowbtn", "leftbtn", "rightbtn", "shapebtn", "aagunbtn", "quarrogeddonbtn", "autopilotbtn"]
# Words that name a key or a pad button: none may show on touch.
KEY_WORDS = re.compile(r"\b(Esc|Escape|Space|Enter|Keys?|Pad|arrow keys|LB|RB|LT|Start pauses)\b")
MIN_TOUCH, MIN_CAPTION, GESTURE_STRIP, SLACK = 44, 11, 16, 0.01

# (state, commands, the modal panel on top or None). "tap NAME" presses NAME, once the previous
# state's dump has shown that a tap reaches it; "tapif NAME" presses it if it is shown (the
# landscape hint, which only some screens show); "hold NAME" is a long press.
STEPS = [
    ("splash", ["load 01-Splash", "frames 80"], None),
    ("how-to card", ["load 03-Game", "frames 8"], "howtocard"),
    ("before play", ["tap howtoclose", "frames 2"], None),
    ("tip before play", ["hold boostbtn", "frames 1"], None),
    ("hint dismissed", ["tapif rotatehintclose", "frames 2"], None),
    ("play", ["tap startgamebtn", "frames 150"], None),
    ("power tip", ["hold quarrogeddonbtn", "frames 1"], None),
    ("refused tip", ["press quarrogeddonbtn", "frames 1"], None),
    ("autopilot", ["tap autopilotbtn", "frames 2"], None),
    ("slider again", ["tap autopilotbtn", "frames 2"], None),
    ("paused", ["tap PauseGame", "frames 2"], "options"),
    ("muted", ["tap muteswitch", "frames 1"], "options"),
    ("sound back", ["tap muteswitch", "frames 1"], "options"),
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


def run(exe, viewport, insets, kind="keyboard", lang="en", store=None):
    script = []
    for _, commands, _ in STEPS:
        script += ["press " + c.split(" ", 1)[1] if c.startswith(("tap ", "tapif ")) else c for c in commands]
        script.append("dump")
    where = ["--memory-store"]
    if store:  # each screen starts from a copy of the same store
        copied = store + "." + viewport + "." + kind + "." + lang
        shutil.copyfile(store, copied)
        where = ["--store", copied]
    cmd = [exe, "--headless", *where, "--seed", "3", "--developer", "--viewport", viewport,
           "--safe-area", insets, "--input", kind, "--lang", lang, "--script", "-"]
    done = subprocess.run(cmd, input="\n".join(script) + "\n", capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise SystemExit(f"{viewport} {kind} {lang}: the harness failed: {done.stderr.strip()}")
    return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]


def inside(r, box):
    return (r[0] >= box[0] - SLACK and r[1] >= box[1] - SLACK and r[0] + r[2] <= box[0] + box[2] + SLACK
            and r[1] + r[3] <= box[1] + box[3] + SLACK)


def overlap(a, b):
    return a[0] < b[0] + b[2] - SLACK and b[0] < a[0] + a[2] - SLACK and a[1] < b[1] + b[3] - SLACK and \
        b[1] < a[1] + a[3] - SLACK


def backdrop(ui, name):
    return next((b["rect"] for b in ui["backdrops"] if b["name"] == name), None)


def check_help(d, state, kind, lang):
    """The rules of the help, the how-to card, the tips and the landscape hint (its words in English;
    in the other languages where they sit and that they fit)."""
    faults = []
    ui = d["ui"]
    labels = {n: l for n, l in ui["labels"].items() if l["visible"] and l["text"].strip()}
    powers = [ui["buttons"][n]["rect"] for n in POWER_UPS if ui["buttons"].get(n, {}).get("visible")]
    if ui["screen"]["input"] != kind and state not in ("splash",):
        faults.append(f"the dump reports input {ui['screen']['input']}, started as {kind}")
    if kind == "touch" and lang == "en":
        for name, l in labels.items():
            if KEY_WORDS.search(l["text"]):
                faults.append(f"on touch, label {name} names a key or a pad button: {l['text'][:40]!r}")
    body = backdrop(ui, "howtobody")
    if body:
        for r in powers:
            if overlap(body, r):
                faults.append(f"the how-to card's body {body} meets a power-up button at {r}")
        for i in range(4):
            sym, line = labels.get(f"howtosymbol{i}"), labels.get(f"howtoline{i}")
            if not sym or not line:
                faults.append(f"the how-to card's row {i} is not shown")
                continue
            # Both start at their rect's top: a first line's middle is 0.58 of its size down.
            first = line["rect"][1] + line["px"] * 0.58
            middle = sym["rect"][1] + sym["px"] * 0.58
            if abs(first - middle) > 2:
                faults.append(f"the how-to symbol {i} sits at {middle:.1f}, its first line at {first:.1f}")
        last = labels.get("howtoline3", {}).get("text", "")
        want = {"touch": "power-up", "keyboard": "Keys", "pad": "Pad"}[kind]
        if lang == "en" and want not in last:
            faults.append(f"on {kind}, the how-to card's last row reads {last!r}")
    tip = labels.get("powertip")
    if state in ("power tip", "refused tip", "tip before play") and not tip:
        faults.append("the power-up's tip is not shown")
    if tip:
        if "\n" in tip["text"]:
            faults.append(f"the tip is more than one line: {tip['text']!r}")
        steer = ui["sliders"]["playermover"]["rect"] if ui["sliders"].get("playermover", {}).get("visible") else None
        for r in powers:
            if overlap(tip["rect"], r):
                faults.append(f"the tip at {tip['rect']} meets the power-up button at {r}")
        if steer and tip["rect"][1] + tip["rect"][3] > steer[1] + SLACK:
            faults.append(f"the tip at {tip['rect']} is not above the dock's slider at {steer}")
        if state == "refused tip" and lang == "en" and not re.search(r"needs 100 points, \d+ held", tip["text"]):
            faults.append(f"the Quarro's tip does not say what it needs and holds: {tip['text']!r}")
    hint = "rotatehint" in labels
    want_hint = ui["screen"]["landscape"] and kind == "touch" and state == "before play"
    if state not in ("splash", "how-to card") and hint != want_hint and state != "tip before play":
        faults.append(f"the landscape hint is {'shown' if hint else 'not shown'}")
    if state == "muted" and ui["buttons"].get("muteswitch", {}).get("reachable") is not True:
        faults.append("the mute switch cannot be reached")
    return faults


def check(d, state, top, where, kind=None, lang="en"):
    faults = check_help(d, state, kind, lang) if kind else []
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
    dumps = run(exe, "390x844", "47,0,34,0", "touch")
    at = [s[0] for s in STEPS]
    paused, play = dumps[at.index("paused")], dumps[at.index("play")]
    howto, tip = dumps[at.index("how-to card")], dumps[at.index("power tip")]
    for d, state, top in ((paused, "paused", "options"), (play, "play", None), (howto, "how-to card", "howtocard"),
                          (tip, "power tip", None)):
        assert not check(d, state, top, "t", "touch"), f"a sound dump fails: {check(d, state, top, 't', 'touch')}"

    def broken(d, state, top, change, expect, kind="touch"):
        d = copy.deepcopy(d)
        change(d["ui"])
        found = check(d, state, top, "t", kind)
        return [] if any(expect in f for f in found) else [f"not caught: {expect} (got {found})"]

    def body_down(ui):
        body = next(b for b in ui["backdrops"] if b["name"] == "howtobody")
        body["rect"][3] += 200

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
    misses += broken(howto, "how-to card", "howtocard", body_down, "meets a power-up button")
    misses += broken(howto, "how-to card", "howtocard",
                     lambda ui: ui["labels"]["howtosymbol1"]["rect"].__setitem__(1, ui["labels"]["howtosymbol1"]["rect"][1] + 9),
                     "the how-to symbol 1 sits")
    misses += broken(howto, "how-to card", "howtocard", lambda ui: ui["labels"]["howtoline3"].update(text="Esc pauses"),
                     "names a key")
    misses += broken(howto, "how-to card", "howtocard", lambda ui: None, "last row reads", kind="keyboard")
    misses += broken(tip, "power tip", None,
                     lambda ui: ui["labels"]["powertip"]["rect"].__setitem__(1, ui["buttons"]["boostbtn"]["rect"][1]),
                     "meets the power-up button")
    misses += broken(tip, "power tip", None, lambda ui: ui["labels"]["powertip"].update(visible=False),
                     "tip is not shown")
    before = dumps[at.index("before play")]
    misses += broken(before, "before play", None, lambda ui: ui["screen"].update(landscape=True),
                     "landscape hint is not shown")
    misses += broken(paused, "paused", "options", lambda ui: ui["labels"]["keylegend"].update(clipped=True),
                     "label keylegend (")
    misses += broken(paused, "paused", "options", lambda ui: ui["buttons"]["SaveandExit"].update(clipped=True),
                     "button SaveandExit's caption does not fit")
    total = 16
    for m in misses:
        print(m)
    print(f"{total - len(misses)}/{total} broken rules caught")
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
    kinds = [sys.argv[sys.argv.index("--input") + 1]] if "--input" in sys.argv else INPUTS
    langs = sys.argv[sys.argv.index("--lang") + 1].split(",") if "--lang" in sys.argv else LANGUAGES
    percent = int(sys.argv[sys.argv.index("--text-scale") + 1]) if "--text-scale" in sys.argv else 100
    if percent not in (100, 125, 150):
        raise SystemExit(f"--text-scale takes 100, 125 or 150, not {percent}")
    scratch = tempfile.mkdtemp(prefix="smash3d-layout-")
    store = None
    if percent != 100:
        store = os.path.join(scratch, "store")
        store_with_text_scale(exe, percent, store)
        # Larger text in English and the longest and the CJK languages keeps the run short; the
        # plain check walks all twelve.
        if "--lang" not in sys.argv:
            langs = ["en", "de", "ru", "ja"]
    runs = [(v, i, kind, lang) for v, i in SCREENS if not only or v == only for kind in kinds for lang in langs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda r: run(exe, *r, store=store), runs))
        plains = list(pool.map(lambda r: run(exe, *r), runs)) if store else [None] * len(runs)
    faults = []
    for (viewport, insets, kind, lang), dumps, plain in zip(runs, results, plains):
        where = f"{viewport} {kind} {lang}"
        if len(dumps) != len(STEPS):
            raise SystemExit(f"{where}: {len(dumps)} dumps for {len(STEPS)} states")
        for i, ((state, commands, top), d) in enumerate(zip(STEPS, dumps)):
            for c in commands:
                if c.startswith("tap ") and i > 0:
                    name = c[4:]
                    b = dumps[i - 1]["ui"]["buttons"].get(name)
                    if not b or not b["visible"] or not b["reachable"] or not b["usable"]:
                        faults.append(f"{where}, {state}: a tap cannot reach {name} in the state before")
            faults += check(d, state, top, where, kind, lang)
            if plain:
                faults += larger_text(d, plain[i], percent, state, where)
    print(f"{len(runs)} runs ({len(langs)} languages, {len(kinds)} inputs, {len(runs) // len(langs) // len(kinds)} screens),"
          f" {len(STEPS)} states each" + (f", at text size {percent}" if store else ""))
    shutil.rmtree(scratch, ignore_errors=True)
    for f in faults:
        print(f)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

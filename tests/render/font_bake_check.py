#!/usr/bin/env python3
"""font_bake fails the build on a letter no font has, and names it; a sound language bakes.
  font_bake_check.py FONT_BAKE FONT_DIR CJK_DIR
"""
import pathlib
import subprocess
import sys
import tempfile

bake, fonts, cjk = sys.argv[1:4]
with tempfile.TemporaryDirectory() as d:
    lang = pathlib.Path(d)
    (lang / "en.txt").write_text("language.name = English\n", encoding="utf-8")
    (lang / "xx.txt").write_text("language.name = Xx\ngood = Grüße, 日本語, Привет\n", encoding="utf-8")
    ok = subprocess.run([bake, str(lang / "xx.bin"), fonts, str(lang), "xx", cjk], capture_output=True, text=True)
    if ok.returncode != 0:
        sys.exit(f"FAIL: a sound language did not bake: {ok.stderr}")
    (lang / "xx.txt").write_text("language.name = Xx\nbad = a private letter \ue000 here\n", encoding="utf-8")
    bad = subprocess.run([bake, str(lang / "xx.bin"), fonts, str(lang), "xx", cjk], capture_output=True, text=True)
    if bad.returncode == 0 or "no font has U+E000" not in bad.stderr:
        sys.exit(f"FAIL: a letter no font has baked (exit {bad.returncode}): {bad.stderr}")
    (lang / "xx.txt").write_text("language.name = Xx\nbroken line\n", encoding="utf-8")
    damaged = subprocess.run([bake, str(lang / "xx.bin"), fonts, str(lang), "xx", cjk], capture_output=True, text=True)
    if damaged.returncode == 0 or "line 2: no '='" not in damaged.stderr:
        sys.exit(f"FAIL: a damaged language file baked: {damaged.stderr}")
print("a sound language bakes; a missing letter and a damaged file fail, named")

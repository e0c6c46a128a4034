#!/usr/bin/env python3
"""Every text key the game's code asks for is in the English texts.

Looks for tr("key" ...) calls and for key-shaped string literals ("pause.title") handed to the
UI builders, in every C++ file of the game, and fails naming each key English lacks.
  check_keys.py SOURCE_DIR
"""
import pathlib
import re
import sys

FOLDERS = ["core", "ballpaddle", "bricks", "formations", "frontend", "scenes", "platform/app", "platform/harness"]
# A key: lower-case words joined by dots, starting with one of English's own first words.
FILE_KINDS = {"html", "txt", "bin", "png", "json", "js", "css", "wav", "ttf", "otf", "data", "wasm"}
LITERAL = re.compile(r'"([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+)"')


def english_keys(root):
    keys = set()
    for line in (root / "platform/text/lang/en.txt").read_text(encoding="utf-8").splitlines():
        m = re.match(r"\s*([a-z0-9_.]+)(\[[a-z]+\])?\s*=", line)
        if m and not line.lstrip().startswith("#"):
            keys.add(m.group(1))
    return keys


def main():
    root = pathlib.Path(sys.argv[1])
    keys = english_keys(root)
    prefixes = {k.split(".")[0] for k in keys}
    missing = []
    used = 0
    for folder in FOLDERS:
        for path in sorted((root / folder).glob("*.[ch]*")):
            for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                for key in LITERAL.findall(line):
                    if key.split(".")[0] not in prefixes or key.rsplit(".", 1)[1] in FILE_KINDS:
                        continue  # a file name or some other dotted word
                    used += 1
                    if key not in keys:
                        missing.append(f"{path.relative_to(root)}:{n}: no English text under {key}")
    for m in missing:
        print(m)
    if used == 0:
        print("no text keys found in the code: the search is broken")
        return 1
    print(f"{used} key uses checked, {len(missing)} missing")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

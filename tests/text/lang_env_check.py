#!/usr/bin/env python3
"""Headless runs speak English whatever the machine's locale: a script's dumps are the same byte
for byte with LANG, LC_MESSAGES and LC_ALL set to German, and --lang de turns them German.
  lang_env_check.py SMASH3D SCRIPT
"""
import os
import subprocess
import sys

exe, script = sys.argv[1], sys.argv[2]


def run(env_extra, args=()):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env.update(env_extra)
    return subprocess.run([exe, "--headless", "--memory-store", *args, "--script", script], env=env,
                          capture_output=True, check=True).stdout


plain = run({})
for extra in ({"LANG": "de_DE.UTF-8"}, {"LC_MESSAGES": "ja_JP.UTF-8"}, {"LC_ALL": "ru_RU.UTF-8", "LANG": "de_DE"}):
    if run(extra) != plain:
        sys.exit(f"FAIL: the dumps differ with {extra}")
german = run({}, ("--lang", "de"))
if german == plain or "Punkte: 0".encode() not in german or "Score: 0".encode() not in plain:
    sys.exit("FAIL: --lang de did not turn the dumps German")
print(f"same dumps under three locales ({len(plain)} bytes); --lang de differs")

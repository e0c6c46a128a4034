#!/bin/bash
# The desktop window under Xvfb: the phone-screen options reach the window's layout, developer
# mode builds the developer button only when asked, and a machine without a sound card costs one
# line ("no audio device; playing silent") and none of the sound library's own.
#   desktop_window.sh SMASH3D
set -euo pipefail
exe=$1
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run not found (apt-get install xvfb xauth)"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'frames 6\ncall HowToCard.Close\npress PauseGame\nframes 1\ndump\n' > "$dir/pause.txt"

# Runs the window on a phone-sized screen with no sound backend OpenAL can open; the dump to
# $dir/$1.json, standard error to $dir/$1.err.
window() {
  local name=$1
  shift
  ALSOFT_DRIVERS=no-such-backend xvfb-run -a -s "-screen 0 900x900x24" \
    "$exe" --memory-store --scene 03-Game --script "$dir/pause.txt" --screenshot "$dir/$name.png" --frames 1 "$@" \
    > "$dir/$name.json" 2> "$dir/$name.err"
}
window developer --developer --viewport 390x844 --safe-area 47,0,34,0
window player --viewport 844x390 --safe-area 0,47,21,47

python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
faults = []
dev, player = (json.loads(open(f"{d}/{n}.json").readline()) for n in ("developer", "player"))
if not dev["ui"]["buttons"].get("opentestpanel", {}).get("reachable"):
    faults.append("--developer: no developer button on the pause card")
if "opentestpanel" in player["ui"]["buttons"] or "testpanel" in player["ui"]["panels"]:
    faults.append("without --developer the developer button or panel exists")
pause = dev["ui"]["buttons"]["PauseGame"]["rect"]
if pause[1] < 47 or dev["ui"]["screen"]["safe"] != [0, 47, 390, 763]:
    faults.append(f"the window ignores --safe-area: pause at {pause}, safe {dev['ui']['screen']['safe']}")
if not player["ui"]["screen"]["landscape"]:
    faults.append("an 844x390 window is not laid out in landscape")
for n in ("developer", "player"):
    err = open(f"{d}/{n}.err").read().splitlines()
    if err != ["smash3d: no audio device; playing silent"]:
        faults.append(f"{n}: standard error should be the one line about the sound, got {err}")
for f in faults:
    print(f)
print(f"{len(faults)} faults")
sys.exit(1 if faults else 0)
PY

#!/bin/bash
# A desktop screenshot of a level in play, under Xvfb:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tests/formations/dropping/screenshot.sh build/release/app/smash3d LEVEL OUT.png [FRAMES] [DIFFICULTY]
# The store is prepared headless (a returning player on LEVEL at DIFFICULTY, default 0), then the
# window runs the game scene and Space (the start key) is sent once the window is up; the last of
# FRAMES frames (default 700) is written as the picture.
set -euo pipefail
exe=$1
level=$2
out=$3
frames=${4:-700}
difficulty=${5:-0}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/prep.txt" <<PREP
load 03-Game
frames 2
set PlayerPrefsManager.pp_firstRun 1
set PlayerPrefsManager.pp_level $level
set PlayerPrefsManager.pp_lives 3
set PlayerPrefsManager.pp_difficulty $difficulty
set PlayerPrefsManager.pp_zoom 67
frames 2
PREP
"$exe" --headless --store "$dir/store" --script "$dir/prep.txt" > /dev/null
"$exe" --store "$dir/store" --scene 03-Game --width 540 --height 960 --screenshot "$out" --frames "$frames" &
pid=$!
for _ in $(seq 50); do
  xdotool search --name Smash3D > /dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5
xdotool search --name Smash3D windowactivate --sync > /dev/null 2>&1 || true
xdotool key space
wait $pid

#!/usr/bin/env bash
# Desktop screenshots of the game at 540 x 960 under Xvfb (Mesa's software rasteriser), to compare
# what the renderer draws before and after a change:
#   bench/render/screenshots.sh SMASH3D OUT_DIR [PREFIX]
# writes OUT_DIR/PREFIXlevel1.png, ...level21.png, ...level22.png, ...level40.png (each level in
# play with the autopilot, difficulty 2, frame 450 of a bench run with seed 7) and
# OUT_DIR/PREFIXlightshow.png (the light show before the start button, frame 240).
set -euo pipefail
exe=$(realpath "$1")
out=$2
prefix=${3:-}
mkdir -p "$out"
shot() { xvfb-run -a -s "-screen 0 540x960x24" env LP_NUM_THREADS=3 "$exe" "$@" 2>/dev/null; }
for level in 1 21 22 40; do
  shot --bench "$level" --seed 7 --screenshot "$out/${prefix}level$level.png" --frames 450
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/prep.txt" <<PREP
set PlayerPrefsManager.pp_firstRun 1
set PlayerPrefsManager.pp_zoom 67
set PlayerPrefsManager.pp_updown 0.18
set PlayerPrefsManager.pp_light 2.6
set PlayerPrefsManager.pp_level 1
set PlayerPrefsManager.pp_lives 3
load 03-Game
frames 2
call HowToCard.Close
frames 2
PREP
"$exe" --headless --store "$dir/store" --script "$dir/prep.txt" > /dev/null
shot --store "$dir/store" --seed 7 --scene 03-Game --screenshot "$out/${prefix}lightshow.png" --frames 240

#!/bin/bash
# Desktop screenshots of an air raid and an invasion in play, at phone size under Xvfb:
#   tests/formations/airraid/screenshots.sh build/release/app/smash3d docs
# writes OUTDIR/airraid.png (a burning bomber over its wingmen, bombs falling), airraid_wreck.png
# (a wreck's cut-scene) and invasion.png (the invasion after its sinking). Uses the dropping
# levels' screenshot script (a headless store for a returning player, Space sent once the window
# is up); the frame counts are where those moments fall with the default seed.
set -euo pipefail
exe=$1
out=${2:-docs}
here=$(dirname "$0")
shot() { xvfb-run -a -s "-screen 0 540x960x24" "$here/../dropping/screenshot.sh" "$exe" "$1" "$2" "$3" > /dev/null 2>&1; }
shot 21 "$out/airraid.png" 330
shot 21 "$out/airraid_wreck.png" 360
shot 31 "$out/invasion.png" 130

#!/bin/bash
# Installs the build into PREFIX and checks what a desktop needs: the executable (which runs from
# there), its fonts, a menu entry that desktop-file-validate passes, icons in the hicolor theme and
# the licences.
#   install_check.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
faults=0
need() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing: $1"
    faults=$((faults + 1))
  fi
}
need bin/smash3d
need share/smash3d/fonts/DejaVuSans.ttf
need share/smash3d/fonts/DejaVuSans-Bold.ttf
need share/applications/smash3d.desktop
for size in 48 64 128 256; do need "share/icons/hicolor/${size}x${size}/apps/smash3d.png"; done
for f in README.md DejaVu-fonts.txt GLFW.txt OpenAL-Soft.txt stb.txt Emscripten.txt; do need "share/doc/smash3d/licences/$f"; done
need share/doc/smash3d/README.md
# The icon is the picture its name says: a PNG of its size.
python3 - "$prefix/share/icons/hicolor/128x128/apps/smash3d.png" <<'PY' || faults=$((faults + 1))
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", data[16:24]) == (128, 128), "not 128 x 128"
PY
# The installed game runs.
if ! printf 'load 03-Game\nframes 2\ndump\n' | "$prefix/bin/smash3d" --headless --memory-store --script - | grep -q '"scene": "03-Game"'; then
  echo "the installed smash3d does not run"
  faults=$((faults + 1))
fi
if command -v desktop-file-validate > /dev/null; then
  if ! desktop-file-validate "$prefix/share/applications/smash3d.desktop"; then faults=$((faults + 1)); fi
else
  echo "skipped: desktop-file-validate not found (apt-get install desktop-file-utils)"
  [ "$faults" -eq 0 ] && exit 77
fi
echo "$faults faults"
[ "$faults" -eq 0 ]

#!/bin/bash
# The desktop face under Xvfb with real X input: the window gets the keyboard, Space closes the
# how-to card and then presses Play,
# the right arrow held steers, 8 switches the autopilot on, and then another window takes the
# focus, which must pause the game as the pause button does. The session's record (--record) must
# show each of these as the button presses and slider moves they are, and the last frame is
# written as a picture (OUT.png) with the pause panel up.
#   xvfb-run -a -s "-screen 0 540x960x24" tests/play/desktop_inputs.sh SMASH3D OUT.png
# Exit status 77 (skipped) where xdotool or xev is missing.
set -euo pipefail
exe=$1
out=$2
for tool in xdotool xev; do
  command -v $tool > /dev/null || { echo "SKIP: $tool is not installed (apt-get install xdotool x11-utils)"; exit 77; }
done
dir=$(mktemp -d)
other=
trap '[ -n "$other" ] && kill $other 2>/dev/null; rm -rf "$dir"' EXIT
cat > "$dir/prep.txt" <<PREP
load 03-Game
frames 2
set PlayerPrefsManager.pp_firstRun 1
set PlayerPrefsManager.pp_level 1
set PlayerPrefsManager.pp_lives 3
frames 2
PREP
"$exe" --headless --store "$dir/store" --script "$dir/prep.txt" > /dev/null
# Small, so that software rendering keeps up; the frames run as fast as it can draw them.
"$exe" --store "$dir/store" --scene 03-Game --width 270 --height 480 --record "$dir/session.txt" \
  --screenshot "$out" --frames 240 2> "$dir/stderr" &
pid=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name '^Smash3D$' 2> /dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: the game's window never appeared"; cat "$dir/stderr"; exit 1; }
# Each input waits for the game to have taken the last one (the record is written as it goes):
# a busy machine may run few frames a second, and keys that all land in one frame are not held.
waitfor() {
  for _ in $(seq 300); do
    grep -q "$1" "$dir/session.txt" 2> /dev/null && return 0
    kill -0 $pid 2> /dev/null || break
    sleep 0.05
  done
  echo "FAIL: the game never took $2"
  cat "$dir/session.txt" 2> /dev/null
  exit 1
}
xdotool windowfocus --sync "$win"
xdotool key space
waitfor '^press howtoclose$' "Space on the how-to card"
xdotool key space
waitfor '^press startgamebtn$' "Space on the start screen"
xdotool keydown Right
waitfor '^slider playermover ' "the right arrow held"
xdotool keyup Right
xdotool key 8
waitfor '^press autopilotbtn$' "8"
# Another window takes the keyboard: the game loses the focus.
xev -name SmashFocusThief > /dev/null 2>&1 &
other=$!
for _ in $(seq 50); do
  thief=$(xdotool search --onlyvisible --name '^SmashFocusThief$' 2> /dev/null | head -1) && [ -n "$thief" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$thief"
wait $pid
status=0
expect() {
  if ! grep -q "$1" "$dir/session.txt"; then
    echo "FAIL: the session has no \"$1\" ($2)"
    status=1
  fi
}
expect '^press howtoclose$' "Space on the how-to card"
expect '^press startgamebtn$' "Space on the start screen"
expect '^slider playermover ' "the right arrow held"
expect '^press autopilotbtn$' "8"
expect '^press PauseGame$' "the focus lost"
# One pause, and it came last: no focus loss before the window had the focus, nothing resumed it.
[ "$(grep -c '^press PauseGame$' "$dir/session.txt")" = 1 ] || { echo "FAIL: not exactly one pause"; status=1; }
[ "$(grep '^press ' "$dir/session.txt" | tail -1)" = "press PauseGame" ] || { echo "FAIL: something pressed after the pause"; status=1; }
[ $status = 0 ] && echo "the desktop's keys and focus loss reached the game as presses and drags"
[ $status = 0 ] || cat "$dir/session.txt"
exit $status

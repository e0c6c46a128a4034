#!/usr/bin/env bash
# The genre's 3D peer, Briquolo (Debian's briquolo), timed the way our bench mode times a level:
# the same software GL (Xvfb, Mesa's llvmpipe with LP_NUM_THREADS=3), its whole process's CPU time
# over the frames it shows, at its own 800x600. Its first level is started with the keys a player
# would press (Enter, Down, Down, Enter: the first level of its own set) and counted from 3 s
# later for S seconds; it draws as fast as it can, so its fps is not capped at 30 as ours is.
#   bench/peer/peer_bench.sh [S]       (default 20; needs briquolo, xdotool, xvfb, gcc)
# Prints one JSON line: {"peer":"briquolo","frames":...,"fps":...,"cpu_ms_per_frame":...}
set -euo pipefail
seconds=${1:-20}
here=$(cd "$(dirname "$0")" && pwd)
game=/usr/games/briquolo
for tool in "$game" xdotool xvfb-run gcc; do
  command -v "$tool" >/dev/null || { echo "peer_bench.sh: $tool is missing (apt-get install briquolo xdotool xvfb gcc)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -shared -fPIC -O2 -o "$work/frame_counter.so" "$here/frame_counter.c" -ldl
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  work=$1 game=$2 seconds=$3
  LP_NUM_THREADS=3 LD_PRELOAD="$work/frame_counter.so" "$game" >/dev/null 2>"$work/err.txt" &
  pid=$!
  sleep 4
  for key in Return Down Down Return; do
    xdotool search --class briquolo windowfocus --sync >/dev/null 2>&1 || true
    xdotool key "$key"
    sleep 1
  done
  sleep 3
  kill -USR1 "$pid"
  sleep "$seconds"
  kill -TERM "$pid"
  wait "$pid" || true
  line=$(grep -m1 "^{\"frames\"" "$work/err.txt") || { echo "peer_bench.sh: the peer printed no figure" >&2; exit 1; }
  echo "{\"peer\":\"briquolo\",${line#\{}"
' _ "$work" "$game" "$seconds"

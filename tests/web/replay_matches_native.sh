#!/usr/bin/env bash
# Runs one harness script through the native smash3d and through the web build's wasm (under
# node), and compares the dumps byte for byte. Skips (77) when there is no web build.
# Usage: replay_matches_native.sh NATIVE_SMASH3D WEB_SMASH3D_JS SCRIPT [GAME_SESSION]
# With GAME_SESSION (a harness script that plays in the game scene), also a replay of it.
set -uo pipefail
native=$1 web=$2 script=$3
if [ ! -f "$web" ]; then
  echo "SKIP: no web build at $web (web/build.sh makes it)"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$native" --headless --seed 11 --memory-store --script - <"$script" >"$tmp/native.txt" 2>"$tmp/native.err"
native_rc=$?
# Debian's emscripten 3.1.6 glue predates node's fetch(): keep it on its file-reading path. Under
# node the page's data file is looked for in the working folder, so run beside it.
(cd "$(dirname "$web")" && node --no-experimental-fetch "$(basename "$web")" --headless --seed 11 --memory-store \
  --script - ) <"$script" >"$tmp/web.txt" 2>"$tmp/web.err"
web_rc=$?
if [ "$native_rc" -ne 0 ] || [ "$web_rc" -ne 0 ]; then
  echo "FAIL: exit status native $native_rc, web $web_rc"
  cat "$tmp/native.err" "$tmp/web.err"
  exit 1
fi
lines=$(wc -l <"$tmp/native.txt")
if [ "$lines" -lt 1 ]; then
  echo "FAIL: the script made no dump"
  exit 1
fi
if ! cmp -s "$tmp/native.txt" "$tmp/web.txt"; then
  echo "FAIL: the web build's dumps differ from the native build's:"
  diff <(tr ',' '\n' <"$tmp/native.txt") <(tr ',' '\n' <"$tmp/web.txt") | head -20
  exit 1
fi
echo "native and web builds agree on $lines dump(s), byte for byte"

# A replay of the game itself: recorded natively with --save-replay, then played by both builds
# (the web build reads it as the text of its #replay= link, on standard input). Both must end on
# the recording's last dump, byte for byte.
session=${4:-}
[ -n "$session" ] || exit 0
"$native" --headless --seed 5 --memory-store --script "$session" --save-replay "$tmp/run.smash3d-replay" \
  >"$tmp/recorded.txt" 2>"$tmp/native.err" || { echo "FAIL: recording the replay"; cat "$tmp/native.err"; exit 1; }
tail -n 1 "$tmp/recorded.txt" >"$tmp/recorded_last.txt"
"$native" --headless --replay "$tmp/run.smash3d-replay" >"$tmp/native_replay.txt" 2>"$tmp/native.err" ||
  { echo "FAIL: native playback"; cat "$tmp/native.err"; exit 1; }
python3 -c 'import base64,sys; sys.stdout.write(base64.urlsafe_b64encode(open(sys.argv[1],"rb").read()).decode().rstrip("="))' \
  "$tmp/run.smash3d-replay" >"$tmp/link.txt"
(cd "$(dirname "$web")" && node --no-experimental-fetch "$(basename "$web")" --headless --replay - ) \
  <"$tmp/link.txt" >"$tmp/web_replay.txt" 2>"$tmp/web.err" || { echo "FAIL: web playback"; cat "$tmp/web.err"; exit 1; }
for face in native web; do
  if ! cmp -s "$tmp/recorded_last.txt" "$tmp/${face}_replay.txt"; then
    echo "FAIL: the $face build's playback of the replay differs from the recorded session:"
    diff <(tr ',' '\n' <"$tmp/recorded_last.txt") <(tr ',' '\n' <"$tmp/${face}_replay.txt") | head -20
    exit 1
  fi
done
echo "a $(stat -c %s "$tmp/run.smash3d-replay")-byte replay plays back on the native and web builds to the recorded last dump"

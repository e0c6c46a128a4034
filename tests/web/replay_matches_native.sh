#!/usr/bin/env bash
# Runs one harness script through the native smash3d and through the web build's wasm (under
# node), and compares the dumps byte for byte. Skips (77) when there is no web build.
# Usage: replay_matches_native.sh NATIVE_SMASH3D WEB_SMASH3D_JS SCRIPT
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

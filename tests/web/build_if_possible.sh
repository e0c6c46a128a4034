#!/usr/bin/env bash
# ctest's step before the browser test: builds the web page with web/build.sh (incremental), or
# skips (status 77) where emscripten is not installed.
set -euo pipefail
root=${1:?usage: build_if_possible.sh SOURCE_DIR}
if ! command -v emcc >/dev/null 2>&1; then
  echo "SKIP: emscripten is not installed (apt-get install emscripten); the web page was not built"
  exit 77
fi
exec "$root/web/build.sh"

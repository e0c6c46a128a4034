#!/usr/bin/env bash
# Runs web_test.mjs on the built page: installs playwright-core from the lock file when it is
# missing or out of date, and skips (status 77) where Chromium or the web build cannot be had.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=${1:?usage: run_browser_test.sh PAGE_DIR}
if [ ! -x /usr/lib/chromium/chromium ] && ! command -v chromium >/dev/null 2>&1; then
  echo "SKIP: Chromium is not installed (apt-get install chromium); the web build was not tested"
  exit 77
fi
stamp="$here/node_modules/.package-lock.json"
if [ ! -d "$here/node_modules/playwright-core" ] || [ "$here/package-lock.json" -nt "$stamp" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/web_test.mjs" "$page"

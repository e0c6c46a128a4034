#!/usr/bin/env bash
# Runs firefox_test.mjs on the built page in a real Firefox ESR window (under Xvfb where there is
# no display): installs the test's npm packages from the lock file when they are missing or out of
# date, and skips (status 77) where Firefox ESR cannot be had.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=${1:?usage: run_firefox_test.sh PAGE_DIR}
if [ ! -x /usr/lib/firefox-esr/firefox-esr ] && ! command -v firefox-esr >/dev/null 2>&1; then
  echo "SKIP: Firefox ESR is not installed (apt-get install firefox-esr); the page was not tried in Gecko"
  exit 77
fi
stamp="$here/node_modules/.package-lock.json"
if [ ! -d "$here/node_modules/puppeteer-core" ] || [ "$here/package-lock.json" -nt "$stamp" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" node "$here/firefox_test.mjs" "$page"
fi
exec node "$here/firefox_test.mjs" "$page"

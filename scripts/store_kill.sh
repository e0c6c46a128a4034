#!/usr/bin/env bash
# Kills a store writer in the middle of its saves, over and over, and after every kill reloads the
# store and compares it with what the writer had saved: it must read whole, hold every key of one
# save, and be no older than the last save the writer reported done (tests/engine/store_test.cpp).
# The test command runs 60 kills; this runs as many as asked.
# Usage: scripts/store_kill.sh [KILLS] [BUILD]   (default 1000 kills, the release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build=${2:-$root/build/release}
exe="$build/tests/engine/engine_tests"
[ -x "$exe" ] || { echo "store_kill: build the tests first (cmake --build --preset release)" >&2; exit 2; }
SMASH_KILL_ROUNDS=$kills "$exe" --gtest_filter='StoreFile.KillsDuringSavesNeverLoseASavedState' --gtest_brief=1

#!/usr/bin/env bash
# The one command for the web version: builds it, then serves it on this machine only and prints
# the address to open. Usage: web/serve.sh [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
web/build.sh
exec python3 web/serve.py "$@" build/web/page

#!/usr/bin/env bash
# Builds the game and plays it in a window; extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target carwash
exec build/default/apps/carwash/carwash "$@"

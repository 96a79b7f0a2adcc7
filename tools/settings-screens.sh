#!/usr/bin/env bash
# Writes headless screenshots of every view of the settings panel (gate, main, language, policy) on a
# wide 16:9 and a tall 3:4 screen, 1080 pixels high, into build/screens (or the folder given).
# The panel's switches go to a store of the run's own, not the player's.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screens}"
mkdir -p "$out"
cmake --preset default >/dev/null
cmake --build --preset default --target settings_screens -j6 >/dev/null
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT
for shape in 16:9 3:4; do
  rm -f "$store/prefs.sqlite"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy CARWASH_PREFS="$store/prefs.sqlite" \
    build/default/apps/carwash/settings_screens "$out" "$shape" 2>"$store/log" || { cat "$store/log" >&2; exit 1; }
done

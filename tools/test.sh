#!/usr/bin/env bash
# Builds and runs every test: a normal build, then ASan + UBSan, then the threaded tests under TSan.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
# No window and no sound card in tests: SDL's dummy drivers stand in.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="suppressions=$PWD/tools/tsan.supp halt_on_error=1"

for preset in default asan tsan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

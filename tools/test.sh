#!/usr/bin/env bash
# Builds and runs every test: a normal build, then ASan + UBSan, then the threaded tests under TSan, then
# each fuzz program for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-layers.sh
jobs=$(nproc)
# No window and no sound card in tests: SDL's dummy drivers stand in.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="suppressions=$PWD/tools/tsan.supp halt_on_error=1"

for preset in default asan tsan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  # Under ThreadSanitizer only the threaded tests run, so only they are built.
  target=()
  [ "$preset" = tsan ] && target=(--target threaded_tests)
  cmake --build --preset "$preset" -j "$jobs" "${target[@]}"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

# 20 s per fuzz program in CI, 5 s locally; longer runs: tools/fuzz.sh SECONDS [TARGET].
echo "== fuzz"
tools/fuzz.sh "$([ "${CI:-}" = true ] && echo 20 || echo 5)"

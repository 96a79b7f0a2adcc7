#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan + UBSan) and runs each fuzz program of tests/fuzz for a
# bounded time over its seed corpus (tests/fuzz/corpus/<target>/) and the inputs it found before
# (build/fuzz/corpus/<target>/). Fails when any program finds a crash, a leak, undefined behaviour, a hang
# or an allocation past the limit; the input that did it is kept in build/fuzz/findings/<target>/.
#
#   tools/fuzz.sh [seconds per target, default 300] [target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
only=${2:-}
tools/install-deps.sh

targets=()
for source in tests/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  [ -z "$only" ] || [ "$only" = "$name" ] && targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no target named '$only' (see tests/fuzz/*.cpp)"
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# The SDK programs keep a preference file in the temp folder for the whole run: give them their own.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

passed=0
failed=0
for name in "${targets[@]}"; do
  work=build/fuzz/corpus/$name findings=build/fuzz/findings/$name log=build/fuzz/logs/$name.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  dict=()
  compgen -G "tests/fuzz/corpus/$name/*.json" >/dev/null && dict=(-dict=tests/fuzz/json.dict)
  # -timeout: one input running that long is a hang. -malloc_limit_mb: no input should get to ask for
  # half a gigabyte at once (a picture's declared size, an inflated answer).
  if build/fuzz/tests/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
      "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: no finding in ${runs:-?} inputs (${seconds} s)"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FINDING (log: $log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written|.*runtime error)' "$log" || true
    grep -E '^ +#[0-9]+ ' "$log" | head -12 || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it: the engine knows nothing of the game, the SDK
# or the plugins; the SDK and the plugins know nothing of the game; the plugins are reached only through
# the engine's platform bridge, so nothing includes them. The engine's internal/ headers (backends, the
# frame loop's drivers) are for the engine itself, its tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# forbid <folder> <included prefixes...>
forbid() {
  local folder=$1; shift
  [ -d "$folder" ] || return 0
  local pattern
  pattern=$(printf '%s|' "$@"); pattern=${pattern%|}
  local found
  found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${pattern})/" "$folder" \
            --include='*.h' --include='*.cpp' || true)
  if [ -n "$found" ]; then
    echo "layer check: $folder/ must not include $*:"
    echo "$found"
    status=1
  fi
}

forbid engine game sdk plugins apps
forbid sdk game plugins apps
forbid plugins game sdk apps
forbid game plugins apps
forbid game 'engine/[^/"]+/internal'
forbid sdk 'engine/[^/"]+/internal'
forbid apps 'engine/[^/"]+/internal'
forbid plugins 'engine/[^/"]+/internal'

[ $status -eq 0 ] && echo "layer check: the layers include only downwards"
exit $status

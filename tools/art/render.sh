#!/usr/bin/env bash
# Renders every picture of the game from its source under tools/art into assets/Resources.
#
# For developers only: the rendered files are committed, so neither the build nor CI runs this.
# Needs rsvg-convert (Debian: librsvg2-bin), pngquant and python3; tools/install-deps.sh installs them.
# The same sources always give the same files.
#
# Each SVG sheet lists its pictures (artkit.py cells): every one is cut out of its sheet (artkit.py
# extract), rendered with rsvg-convert, stored as a palette PNG by pngquant (or as rendered where that
# would not be smaller) and checked: its size, nothing cut off at its edges, and a seamless join for
# the pictures that tile. The flags come from make_flags.py. README.md here lists the pictures.
#
#   tools/art/render.sh [--sheet DIR]   --sheet also writes contact sheets of the results into DIR
set -euo pipefail

for tool in rsvg-convert pngquant python3; do
  command -v "$tool" >/dev/null || { echo "render.sh needs $tool (tools/install-deps.sh installs it)"; exit 1; }
done

art=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$art/../.." && pwd)
out="$root/assets/Resources"
sheet_dir=""
if [ "${1:-}" = "--sheet" ]; then
  sheet_dir=$(mkdir -p "${2:-$root/build/art}" && cd "${2:-$root/build/art}" && pwd)
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

kit() { python3 "$art/artkit.py" "$@"; }

# render_sheet <sheet.svg>: every picture of one sheet.
render_sheet() {
  local source="$art/$1" id width height path tile
  kit cells "$source" >"$tmp/cells"
  while read -r id width height path tile; do
    kit extract "$source" "$id" "$tmp/one.svg"
    rsvg-convert -o "$tmp/raw.png" "$tmp/one.svg"
    mkdir -p "$(dirname "$out/$path")"
    # Exit code 98: the palette file would not be smaller, so the rendered one is kept.
    pngquant --strip --speed 1 --skip-if-larger --force --output "$out/$path" -- "$tmp/raw.png" \
      || { [ $? -eq 98 ] && cp "$tmp/raw.png" "$out/$path"; }
    kit check "$out/$path" "$width" "$height" "$tile"
    echo "wrote $path (${width} x ${height}, $(stat -c %s "$out/$path") bytes)"
  done <"$tmp/cells"
}

render_sheet ui.svg
render_sheet parallax.svg
render_sheet particles.svg
render_sheet sun_bounce.svg
python3 "$art/make_flags.py"
# The settings panel keeps its own sources and script.
"$art/settings/render.sh"

[ -n "$sheet_dir" ] || exit 0

# Contact sheets: every picture at the size it is drawn on a 1080-pixel-high screen.
list() { local IFS=,; echo "$*"; }
cd "$out"
colours=(blue green orange red purple)
on_discs=()
i=0
for icon in UI/Icons/*.png; do
  shape=Round
  [ $((i / 5 % 2)) -eq 1 ] && shape=Square
  on_discs+=("UI/Buttons/$shape/${colours[i % 5]}.png+$icon")
  i=$((i + 1))
done
# sheet <name> <panel>...: one contact sheet, rendered into the sheet folder.
sheet() {
  local name=$1
  shift
  kit contact "$tmp/$name.svg" "$@"
  rsvg-convert -o "$sheet_dir/$name.png" "$tmp/$name.svg"
  echo "contact sheet $sheet_dir/$name.png"
}
sheet buttons "Round discs=$(list UI/Buttons/Round/*.png)" "Square discs=$(list UI/Buttons/Square/*.png)"
sheet icons "Icons=$(list UI/Icons/*.png)" "Icons on discs=$(list "${on_discs[@]}")"
sheet popup "Pop-up=$(list UI/Popup/close.png UI/Popup/board.png)"
sheet clouds "Clouds=$(list Backgrounds/Parallax/cloud_*.png)" \
  "Where the hills join when tiled=$(list Backgrounds/Parallax/hills_*.png | sed 's/\.png/.png@seam/g')"
sheet hills "Hills=$(list Backgrounds/Parallax/hills_*.png)"
sheet effects "Particles=$(list Particles/*.png)" "Bouncing sun, frame by frame=$(list Gallery/SunBounce/*.png)" \
  "Flags=$(list db/iconFlag/*.png)"

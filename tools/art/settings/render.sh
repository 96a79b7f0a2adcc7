#!/usr/bin/env bash
# Renders the settings panel's pictures from the SVG sources beside this script into
# assets/Resources/settings. Needs rsvg-convert (Debian librsvg2-bin); the same sources always give the
# same files. The button plate is one source rendered once per colour.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../../assets/Resources/settings"
mkdir -p "$out"

render() {  # render <svg> <png>
  rsvg-convert --format=png --output="$2" "$1"
}

# Plates: name, face, highlight, rim (a darker, slightly bluer tone of the face).
while read -r name fill light shade; do
  sed -e "s/FILL/$fill/" -e "s/LIGHT/$light/" -e "s/SHADE/$shade/" "$here/plate.svg" > "$out/.plate.svg"
  render "$out/.plate.svg" "$out/plate_$name.png"
done <<'PLATES'
white  #E9EEF8 #FFFFFF #A9B4D6
blue   #3A86FF #8DBBFF #2A5BC4
red    #FF5A5F #FF9C9F #C43A55
orange #FF9F1C #FFC878 #C96A22
green  #3DDC97 #93F0C6 #23A07E
purple #9B5DE5 #C6A2F2 #6B3DB8
pink   #F15BB5 #F79CD3 #B83C93
yellow #FFD23F #FFE78F #D19A2E
PLATES
rm -f "$out/.plate.svg"

for source in "$here"/*.svg; do
  name="$(basename "$source" .svg)"
  [ "$name" = plate ] && continue
  render "$source" "$out/$name.png"
done

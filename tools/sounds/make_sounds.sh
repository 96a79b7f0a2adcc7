#!/usr/bin/env bash
# Synthesises every sound of the game with sox into assets/Resources/Sounds.
#
# For developers only: the rendered files are committed, so neither the build nor CI runs this.
# Needs sox with Ogg Vorbis support (Debian: apt-get install sox libsox-fmt-base) and, for the
# optional seam check at the end, python3. KEEP_TMP=1 keeps the intermediate files for a look.
#
# Effects are 44.1 kHz mono 16-bit WAV: tiny, decoded without loss, so a loop's end meets its start
# sample for sample. The music is Ogg Vorbis stereo. Every run gives the same files (-R: repeatable
# noise, -D: no dither).
#
# Loops are made seamless in one of two ways:
#  - tonal layers hold a whole number of cycles of every frequency and tremolo in the loop length,
#    and are cut one full loop after the start, once the filters have settled;
#  - noise layers are rendered a little longer than the loop and their overhang is cross-faded
#    (equal power) into their head, so the last sample leads into the first.
set -euo pipefail

command -v sox >/dev/null || { echo "make_sounds.sh needs sox (apt-get install sox libsox-fmt-base)"; exit 1; }
sox -h 2>/dev/null | grep -q vorbis || { echo "this sox cannot write Ogg Vorbis (install libsox-fmt-base)"; exit 1; }

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/Resources/Sounds"
tmp=$(mktemp -d)
trap '[ -n "${KEEP_TMP:-}" ] && echo "kept $tmp" || rm -rf "$tmp"' EXIT

RATE=44100
S() { sox -R -D -V1 "$@"; }
# Intermediate files: 32-bit float, so that mixing never clips before the final level is set.
F=(-r "$RATE" -e floating-point -b 32)
samples() { awk -v s="$1" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }'; }

# finish <intermediate> <resource path without extension> <peak dBFS>: 16-bit WAV at a set peak level.
finish() {
  mkdir -p "$(dirname "$out/$2")"
  S "$1" -r "$RATE" -e signed -b 16 -c 1 "$out/$2.wav" gain -n "$3"
}

# tone_layer <out> <seconds> <synth and effect arguments...>: one exact period of a periodic sound.
tone_layer() {
  local dst=$1 len=$2; shift 2
  local n; n=$(samples "$len")
  S -r "$RATE" -n "${F[@]}" -c 1 "$dst" synth "$((2 * n))s" "$@" trim "${n}s" "${n}s"
}

# noise_layer <out> <seconds> <synth and effect arguments...>: a noise bed whose end runs into its start.
noise_layer() {
  local dst=$1 len=$2; shift 2
  local n x pre; n=$(samples "$len"); x=$(samples 0.25); pre=$(samples 0.5)
  S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/raw.wav" synth "$((pre + n + x))s" "$@" trim "${pre}s"
  S "$tmp/raw.wav" "$tmp/head.wav" trim 0 "${x}s" fade q "${x}s"
  S "$tmp/raw.wav" "$tmp/tail.wav" trim "${n}s" "${x}s" fade q 0 "${x}s" "${x}s"
  S -m -v 1 "$tmp/head.wav" -v 1 "$tmp/tail.wav" "$tmp/joint.wav"
  S "$tmp/raw.wav" "$tmp/body.wav" trim "${x}s" "$((n - x))s"
  S "$tmp/joint.wav" "$tmp/body.wav" "$dst"
}

# mixdown <out> <gain> <file> [<gain> <file>...]: layers of one length summed.
mixdown() {
  local dst=$1; shift
  local args=()
  while [ $# -gt 0 ]; do args+=(-v "$1" "$2"); shift 2; done
  if [ ${#args[@]} -eq 2 ]; then S "${args[1]}" "$dst" vol "${args[0]}"; else S -m "${args[@]}" "$dst"; fi
}

rm -rf "$out/Effects" "$out/Music"
mkdir -p "$out/Effects/Cars" "$out/Music"

# ---------------------------------------------------------------- loops (engine, tools, car wash, dryer)

# Car engine: a toy motor putt-putting eleven times a second. 1 s.
tone_layer "$tmp/eng_tone.wav" 1 sawtooth 55 square mix 110 sine mix 165 lowpass 900 tremolo 11 70
noise_layer "$tmp/eng_noise.wav" 1 brownnoise lowpass 400 tremolo 11 80
mixdown "$tmp/engine.wav" 1 "$tmp/eng_tone.wav" 0.35 "$tmp/eng_noise.wav"
finish "$tmp/engine.wav" Effects/Cars/Car_Move -3

# Automatic car wash: spraying water, two big brushes swishing by twice a second, a motor. 2 s.
noise_layer "$tmp/aw_spray.wav" 2 pinknoise highpass 1200 lowpass 9000 tremolo 4 25
noise_layer "$tmp/aw_swish.wav" 2 brownnoise bandpass 500 1.5q tremolo 2 90
tone_layer "$tmp/aw_motor.wav" 2 sine 100 sine mix 200 tremolo 4 20
mixdown "$tmp/autowash.wav" 0.7 "$tmp/aw_spray.wav" 1 "$tmp/aw_swish.wav" 0.25 "$tmp/aw_motor.wav"
finish "$tmp/autowash.wav" Effects/autowash -4

# Automatic dryer: a warm blower with a humming fan. 2 s.
noise_layer "$tmp/ad_air.wav" 2 pinknoise lowpass 2500 highpass 150 tremolo 3 15
tone_layer "$tmp/ad_fan.wav" 2 sine 120 sine mix 240 triangle mix 360 tremolo 6 30
mixdown "$tmp/autodrying.wav" 1 "$tmp/ad_air.wav" 0.3 "$tmp/ad_fan.wav"
finish "$tmp/autodrying.wav" Effects/autodrying -4

# Sponge: soft squishy rubbing, six strokes a second, with a little squeak. 1 s.
noise_layer "$tmp/ww_rub.wav" 1 pinknoise bandpass 1200 1q tremolo 6 85
tone_layer "$tmp/ww_squeak.wav" 1 sine 1320 tremolo 6 100 tremolo 3 60
mixdown "$tmp/washing_wisp.wav" 1 "$tmp/ww_rub.wav" 0.08 "$tmp/ww_squeak.wav"
finish "$tmp/washing_wisp.wav" Effects/washing_wisp -5

# Scrubbing brush: bright bristles, eight scrubs a second. 1 s.
noise_layer "$tmp/wb_bristle.wav" 1 whitenoise highpass 2500 lowpass 10000 tremolo 8 90
noise_layer "$tmp/wb_body.wav" 1 pinknoise bandpass 700 1q tremolo 8 70
mixdown "$tmp/washing_brush.wav" 0.8 "$tmp/wb_bristle.wav" 0.6 "$tmp/wb_body.wav"
finish "$tmp/washing_brush.wav" Effects/washing_brush -5

# Paint brush: gentle strokes of a soft brush, three a second. 2 s.
noise_layer "$tmp/pb_stroke.wav" 2 pinknoise bandpass 3000 0.8q tremolo 3 75
finish "$tmp/pb_stroke.wav" Effects/painting_brush -7

# Rim disk: a wheel spinning with a light whirr and a ticking hub. 1 s.
tone_layer "$tmp/pd_whirr.wav" 1 triangle 330 sine fmod 5 sine mix 660 tremolo 10 40
noise_layer "$tmp/pd_air.wav" 1 pinknoise bandpass 2000 2q tremolo 10 60
mixdown "$tmp/painting_disk.wav" 0.5 "$tmp/pd_whirr.wav" 0.6 "$tmp/pd_air.wav"
finish "$tmp/painting_disk.wav" Effects/painting_disk -5

# Sticker: crinkly plastic peeling and pressing, four times a second, with a bubbly tone. 1 s.
noise_layer "$tmp/ps_crinkle.wav" 1 whitenoise bandpass 4500 1.5q tremolo 16 80 tremolo 4 70
tone_layer "$tmp/ps_bubble.wav" 1 sine 600 tremolo 4 100 tremolo 8 50
mixdown "$tmp/painting_sticker.wav" 1 "$tmp/ps_crinkle.wav" 0.15 "$tmp/ps_bubble.wav"
finish "$tmp/painting_sticker.wav" Effects/painting_sticker -6

# ---------------------------------------------------------------- one-shots (taps and beeps)

# Toy horn: "beep-beep" on a bright major third.
S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/horn1.wav" synth 0.12 square 587.33 square mix 739.99 lowpass 4500 fade h 0.006 0.12 0.03
S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/gap.wav" trim 0 0.05
S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/horn2.wav" synth 0.16 square 587.33 square mix 739.99 lowpass 4500 fade h 0.006 0.16 0.06
S "$tmp/horn1.wav" "$tmp/gap.wav" "$tmp/horn2.wav" "$tmp/beep.wav"
finish "$tmp/beep.wav" Effects/beep -1

# Button tap: a short rising "pip".
S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/button.wav" synth 0.09 sine 900/1700 sine mix 1800/3400 fade q 0.002 0.09 0.07
finish "$tmp/button.wav" Effects/button -1

# Car arrived: a happy chime, C-E-G up to the high C.
chime=()
for f in 1046.50 1318.51 1567.98; do
  S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/ch_$f.wav" synth 0.09 triangle "$f" sine mix "$(awk -v f="$f" 'BEGIN{print f*2}')" fade q 0.003 0.09 0.05
  chime+=("$tmp/ch_$f.wav")
done
S -r "$RATE" -n "${F[@]}" -c 1 "$tmp/ch_top.wav" synth 0.45 triangle 2093.00 sine mix 4186.01 fade q 0.003 0.45 0.4
S "${chime[@]}" "$tmp/ch_top.wav" "$tmp/chime.wav"
finish "$tmp/chime.wav" Effects/Cars/Car_Show_Complete -1

# ---------------------------------------------------------------- background music "Sounds/Music/0"
# Our own tune: 120 beats a minute in C major, 16 bars (32 s), melody, plucked chords, bass and drums.
# Each voice is a list of NOTE:eighths tokens (R for a rest); each bar holds 8 eighths.

EIGHTH=$((RATE / 4))

# semis NOTE: semitones from A4 (sox's "%n" frequency).
semis() {
  local name=$1 letter=${1:0:1} rest=${1:1} acc=0 pc
  case $letter in C) pc=0 ;; D) pc=2 ;; E) pc=4 ;; F) pc=5 ;; G) pc=7 ;; A) pc=9 ;; B) pc=11 ;;
    *) echo "bad note $name" >&2; exit 1 ;; esac
  case $rest in \#*) acc=1; rest=${rest:1} ;; b*) acc=-1; rest=${rest:1} ;; esac
  echo $((12 * (rest + 1) + pc + acc - 69))
}

# note_file VOICE NOTE EIGHTHS: renders (once) one note of a voice, exactly its length in samples.
note_file() {
  local voice=$1 note=$2 len=$3 n file s
  n=$((len * EIGHTH))
  file="$tmp/n_${voice}_${note/\#/s}_$len.wav"
  if [ ! -f "$file" ]; then
    if [ "$note" = R ]; then
      S -r "$RATE" -n "${F[@]}" -c 1 "$file" trim 0 "${n}s"
    else
      s=$(semis "$note")
      case $voice in
        lead) S -r "$RATE" -n "${F[@]}" -c 1 "$file" synth "${n}s" square "%$s" triangle mix "%$((s + 12))" \
                fade h 0.006 "${n}s" "$(awk -v n="$n" -v r="$RATE" 'BEGIN{print 0.6 * n / r}')" ;;
        chord) S -r "$RATE" -n "${F[@]}" -c 1 "$file" synth "${n}s" pluck "%$s" fade h 0.002 "${n}s" 0.05 ;;
        bass) S -r "$RATE" -n "${F[@]}" -c 1 "$file" synth "${n}s" triangle "%$s" sine mix "%$((s - 12))" \
                fade h 0.004 "${n}s" 0.12 ;;
        *) echo "bad voice $voice" >&2; exit 1 ;;
      esac
    fi
  fi
  echo "$file"
}

# drum_file KIND EIGHTHS: one drum hit followed by silence to fill its length.
drum_file() {
  local kind=$1 len=$2 n h file
  n=$((len * EIGHTH))
  file="$tmp/d_${kind}_$len.wav"
  if [ ! -f "$file" ]; then
    case $kind in
      R) S -r "$RATE" -n "${F[@]}" -c 1 "$file" trim 0 "${n}s" ;;
      K) h=$(samples 0.2)
         S -r "$RATE" -n "${F[@]}" -c 1 "$file" synth "${h}s" sine 160/45 fade q 0.002 "${h}s" 0.17 pad 0 "$((n - h))s" ;;
      S) h=$(samples 0.13)
         S -r "$RATE" -n "${F[@]}" -c 1 "$file" synth "${h}s" noise bandpass 1800 1.2q fade q 0.001 "${h}s" 0.12 pad 0 "$((n - h))s" ;;
      H) h=$(samples 0.045)
         S -r "$RATE" -n "${F[@]}" -c 1 "$file" synth "${h}s" noise highpass 7000 fade q 0.001 "${h}s" 0.04 pad 0 "$((n - h))s" ;;
    esac
  fi
  echo "$file"
}

# track NAME KIND TOKENS...: a voice (or a drum: KIND=drum) played twice in a row; the second pass is
# the loop, its start already carrying the tails of the first pass's end.
track() {
  local name=$1 kind=$2; shift 2
  local files=() total=0 tok note len
  for tok in "$@"; do
    note=${tok%%:*}; len=${tok##*:}
    total=$((total + len))
    if [ "$kind" = drum ]; then files+=("$(drum_file "$note" "$len")"); else files+=("$(note_file "$kind" "$note" "$len")"); fi
  done
  [ $((total % 8)) -eq 0 ] || { echo "track $name: $total eighths is not a whole number of bars" >&2; exit 1; }
  [ $total -eq 128 ] || { echo "track $name: $total eighths, expected 128 (16 bars)" >&2; exit 1; }
  S "${files[@]}" "${files[@]}" "$tmp/t_$name.wav"
}

melody=(
  E5:2 G5:2 A5:1 G5:1 E5:2        D5:2 G5:1 A5:1 B5:2 G5:2        C6:2 B5:1 A5:1 E5:2 A5:2        F5:1 G5:1 A5:2 C6:2 A5:2
  G5:2 E5:1 G5:1 C6:3 R:1         B5:2 A5:1 G5:1 D5:3 R:1         A5:2 G5:1 F5:1 C5:2 F5:2        G5:1 A5:1 G5:1 F5:1 D5:2 B4:2
  A5:2 C6:2 A5:1 G5:1 F5:2        G5:2 B5:2 D6:2 B5:2             G5:2 E5:1 G5:1 B5:2 G5:2        A5:2 C6:2 E6:2 C6:2
  C6:1 A5:1 F5:2 A5:1 C6:1 D6:2   B5:1 G5:1 D5:2 G5:1 B5:1 D6:2   E6:2 D6:1 C6:1 G5:2 E5:2        D5:1 E5:1 F5:1 G5:1 B5:2 R:2
)
chords=(C G Am F  C G F G  F G Em Am  F G C G)

bass=() low=() mid=() high=() drums=()
for c in "${chords[@]}"; do
  case $c in
    C) r=C3 f=G2 t1=C4 t2=E4 t3=G4 ;;
    G) r=G2 f=D3 t1=B3 t2=D4 t3=G4 ;;
    Am) r=A2 f=E3 t1=A3 t2=C4 t3=E4 ;;
    F) r=F2 f=C3 t1=A3 t2=C4 t3=F4 ;;
    Em) r=E2 f=B2 t1=B3 t2=E4 t3=G4 ;;
  esac
  bass+=("$r:2" "$f:2" "$r:2" "$f:2")
  for i in 1 2 3 4; do low+=("$t1:2"); mid+=("$t2:2"); high+=("$t3:2"); done
done
kick=() snare=() hat=()
for _ in $(seq 16); do
  kick+=(K:2 R:2 K:2 R:1 K:1)
  snare+=(R:2 S:2 R:2 S:2)
  hat+=(R:1 H:1 R:1 H:1 R:1 H:1 R:1 H:1)
done

track lead lead "${melody[@]}"
track bass bass "${bass[@]}"
track low chord "${low[@]}"
track mid chord "${mid[@]}"
track high chord "${high[@]}"
track kick drum "${kick[@]}"
track snare drum "${snare[@]}"
track hat drum "${hat[@]}"

S "$tmp/t_lead.wav" "$tmp/lead_f.wav" lowpass 3200
S -m -v 0.30 "$tmp/lead_f.wav" -v 0.40 "$tmp/t_bass.wav" -v 0.55 "$tmp/t_kick.wav" -v 0.22 "$tmp/t_snare.wav" \
  -v 0.10 "$tmp/t_hat.wav" -v 0.20 "$tmp/t_mid.wav" "$tmp/center.wav"
S -m -v 1 "$tmp/center.wav" -v 0.26 "$tmp/t_low.wav" -v 0.10 "$tmp/t_high.wav" "$tmp/left.wav"
S -m -v 1 "$tmp/center.wav" -v 0.10 "$tmp/t_low.wav" -v 0.26 "$tmp/t_high.wav" "$tmp/right.wav"
loop=$((128 * EIGHTH))
S -M "$tmp/left.wav" "$tmp/right.wav" "$tmp/stereo.wav" reverb 20 50 40 trim "${loop}s" "${loop}s" gain -n -2
S "$tmp/stereo.wav" -C 4 "$out/Music/0.ogg"

# ---------------------------------------------------------------- report

echo "Rendered into $out:"
total=0
while IFS= read -r f; do
  size=$(stat -c %s "$f"); total=$((total + size))
  printf '  %-32s %6.2f s  peak %5.3f  %4d KiB\n' "${f#"$out"/}" "$(sox --i -D "$f")" \
    "$(sox "$f" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')" $((size / 1024))
done < <(find "$out" -type f | sort)
echo "  total $((total / 1024)) KiB"

# Seam check: a loop's jump from its last sample to its first must look like any other step of it.
if command -v python3 >/dev/null; then
  S "$out/Music/0.ogg" -e signed -b 16 "$tmp/music_check.wav"
  python3 - "$tmp/music_check.wav" "$out"/Effects/Cars/Car_Move.wav \
    "$out"/Effects/{autowash,autodrying,washing_wisp,washing_brush,painting_brush,painting_disk,painting_sticker}.wav <<'PY'
import array, sys, wave
bad = False
for path in sys.argv[1:]:
    with wave.open(path) as w:
        ch = w.getnchannels()
        data = array.array("h", w.readframes(w.getnframes()))
    worst_seam, worst_ratio = 0, 0.0
    for c in range(ch):
        x = data[c::ch]
        steps = sorted(abs(x[i + 1] - x[i]) for i in range(len(x) - 1))
        typical = steps[int(len(steps) * 0.999)] or 1
        seam = abs(x[0] - x[-1])
        worst_seam, worst_ratio = max(worst_seam, seam), max(worst_ratio, seam / typical)
    name = "Music/0.ogg" if path.endswith("music_check.wav") else path.split("Sounds/")[-1]
    verdict = "ok" if worst_ratio <= 1.0 else "CLICK"
    bad |= verdict != "ok"
    print(f"  seam {name:32s} jump {worst_seam:6d}  ({worst_ratio:4.2f} of the 99.9% step)  {verdict}")
sys.exit(1 if bad else 0)
PY
fi

#!/usr/bin/env bash
# LeoCAD draws each example model's self-contained boxed document as it draws the model itself:
# the same faces at the same pixels. LeoCAD does not read the box folder, so a boxed model
# shows its parts there only through the files the document embeds.
#   embedded_looks_like_source.sh CLI LIBRARY MODELS WORKDIR
set -euo pipefail
cli=$1 library=$2 models=$3 work=$4
for tool in leocad xvfb-run compare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$models"/*.ldr "$work/"
"$cli" --quiet --embed --ldraw "$library" "$work"/*.ldr

# LeoCAD keeps settings in the home directory: give it one of its own.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
width=320 height=240

# A camera that frames the model's placements from above at the front left, in LDraw
# coordinates (y down). LeoCAD's own framing misjudges a document with embedded parts.
camera() {
  awk '$1 == "1" {
         for (i = 0; i < 3; i++) { v = $(3 + i); if (n == 0 || v < lo[i]) lo[i] = v; if (n == 0 || v > hi[i]) hi[i] = v }
         n++
       }
       END {
         r = 40
         for (i = 0; i < 3; i++) { c[i] = (lo[i] + hi[i]) / 2; if ((hi[i] - lo[i]) / 2 + 40 > r) r = (hi[i] - lo[i]) / 2 + 40 }
         d = 2.6 * r
         printf "%g %g %g %g %g %g 0 -1 0\n", c[0] + d, c[1] - 0.8 * d, c[2] - d, c[0], c[1], c[2]
       }' "$1"
}

# Faces only, flat and without edge lines: the variants leave out edges that are hidden anyway.
render() {  # render MODEL PICTURE CAMERA...
  local model=$1 picture=$2
  shift 2
  xvfb-run -a -s "-screen 0 1024x768x24" leocad -l "$library" -i "$picture" -w "$width" -h "$height" \
    --shading flat --line-width 0 --camera-position-ldraw "$@" "$model" >"$picture.log" 2>&1
  [[ -s $picture ]] || { echo "LeoCAD drew no picture of $model:"; cat "$picture.log"; return 1; }
}

differing() {  # the number of pixels that differ beyond a little colour noise
  compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true
}

status=0
allowed=$((width * height / 1000))
for source in "$work"/*.ldr; do
  name=$(basename "$source")
  [[ $name == *.modified.ldr ]] && continue
  embedded=$source.boxed.mpd
  [[ -s $embedded ]] || { echo "$name: no $name.boxed.mpd was written"; status=1; continue; }
  read -r -a view <<<"$(camera "$source")"
  render "$source" "$work/$name.png" "${view[@]}"
  render "$embedded" "$work/$name.boxed.png" "${view[@]}"
  render "$source.modified.ldr" "$work/$name.modified.png" "${view[@]}"
  pixels=$(differing "$work/$name.png" "$work/$name.boxed.png")
  unresolved=$(differing "$work/$name.png" "$work/$name.modified.png")
  echo "$name: $pixels pixels differ from the source; $unresolved without the embedded variants"
  if ! [[ $pixels =~ ^[0-9]+$ ]] || ((pixels > allowed)); then
    echo "$name: the embedded document does not look like the source (pictures in $work)"
    status=1
  fi
  # The check only tells something while LeoCAD cannot find the variants by itself.
  if [[ $unresolved =~ ^[0-9]+$ ]] && ((unresolved <= allowed)); then
    echo "note: $name.modified.ldr looks like the source too: LeoCAD found the box folder itself"
  fi
done
exit "$status"

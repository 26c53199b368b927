#!/usr/bin/env bash
# LeoCAD draws each example model's self-contained boxed document as it draws the model itself,
# from a library that has no box folder: the variants come from the document alone. The boxed
# model without its embedded variants, drawn the same way, is told apart. Pixels only: LeoCAD's
# OBJ export, where the faces are counted, leaves out the parts a document embeds.
#   embedded_looks_like_source.sh CLI LIBRARY MODELS WORKDIR
# Exit status 77 (skipped) when LeoCAD, Xvfb or ImageMagick is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=$1 library=$2 models=$3 work=$4
compare=("$root/scripts/render-compare" --size 256 --renders 2 --pixels-only --timeout 120)

rm -rf "$work"
mkdir -p "$work"
cp "$models"/*.ldr "$work/"
"$cli" --quiet --embed --ldraw "$library" "$work"/*.ldr

cp -r "$library" "$work/library"
find "$work/library/parts" -mindepth 1 -maxdepth 1 -type d -iname b -exec rm -r {} +

pairs=()
for source in "$work"/*.ldr; do
  [[ $source == *.modified.ldr ]] && continue
  [[ -s $source.boxed.mpd ]] || { echo "FAILED: no $(basename "$source").boxed.mpd was written"; exit 1; }
  pairs+=("$source" "$source.boxed.mpd")
done

# LeoCAD now and then draws a few edge pixels of a view otherwise, beyond what two renders of the
# same file showed: a view may differ by that much more than the noise.
allowance=32
status=0
"${compare[@]}" --views front,above-front-right,above-back-left,top --tsv "$work/embedded.tsv" "$work/library" \
  "${pairs[@]}" >"$work/embedded.txt" 2>&1 || status=$?
cat "$work/embedded.txt"
[[ $status -eq 77 ]] && exit 77
[[ $status -le 1 && -s $work/embedded.tsv ]] || { echo "FAILED: the comparison did not run"; exit 1; }
awk -F'\t' -v allowance="$allowance" '
  $1 == "view" { views++; if ($4 !~ /^[0-9]+$/ || $4 > $5 + allowance) { print "differs: pair " $2 ", " $3; bad++ } }
  END { exit !(views > 0 && bad == 0) }' "$work/embedded.tsv" ||
  { echo "FAILED: an embedded document renders unlike its source"; exit 1; }

status=0
"${compare[@]}" --views above-front-right "$work/library" "$work/house.ldr" "$work/house.ldr.modified.ldr" \
  >"$work/unembedded.txt" 2>&1 || status=$?
[[ $status -eq 1 ]] || { cat "$work/unembedded.txt"; echo "FAILED: the boxed house without its variants went unseen"; exit 1; }
echo "passed"

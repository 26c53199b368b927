#!/usr/bin/env bash
# LeoCAD draws the boxed example house as its source with fewer faces, and the comparison sees a
# brick that is gone and, from a little below, studs taken from under an overhanging brick.
# Usage: render_compare_test.sh VORERUDIV_CLI
# Exit status 77 (skipped) when LeoCAD, Xvfb or ImageMagick is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=$1
library=$root/examples/library
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compare=("$root/scripts/render-compare" --size 256 --renders 2)

fail() {
  cat "$work/compared.txt"
  echo "FAILED: $1"
  exit 1
}

# Runs the comparison into compared.txt and compared.tsv, its exit status into $compared.
compare_models() {
  compared=0
  "${compare[@]}" --tsv "$work/compared.tsv" "$@" >"$work/compared.txt" 2>&1 || compared=$?
  if [[ $compared -eq 77 ]]; then
    cat "$work/compared.txt"
    exit 77
  fi
}

cp "$root/examples/models/house.ldr" "$work/house.ldr"
"$cli" --ldraw "$library" "$work/house.ldr" >"$work/cli.log"

compare_models "$library" "$work/house.ldr" "$work/house.ldr.modified.ldr"
[[ $compared -eq 0 ]] || fail "the boxed house renders unlike its source"
awk -F'\t' '$1 == "faces" { exit !($4 < $3) }' "$work/compared.tsv" || fail "the boxed house has no fewer faces"

# The front wall's brick left of the door.
grep -v '^1 15 -60 -24 -70 ' "$work/house.ldr" >"$work/without-brick.ldr"
compare_models --views front,top "$library" "$work/house.ldr" "$work/without-brick.ldr"
[[ $compared -eq 1 ]] || fail "a missing brick went unseen"
grep -q '^  front .* beyond the noise$' "$work/compared.txt" || fail "the front view does not show the missing brick"
grep -q '^  top .*[0-9]$' "$work/compared.txt" || fail "the top view sees a brick the roof hides"
# A 2 x 4 brick standing out one row over a 1 x 4 brick, whose studs show in its open underside;
# the argument names the 1 x 4 brick's part.
overhang() { printf '1 4 0 0 10 1 0 0 0 1 0 0 0 1 %s\n1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\n' "$1"; }
overhang 3010.dat >"$work/overhang.ldr"
overhang 'B\T3010.dat' >"$work/overhang-without-studs.ldr"
compare_models --views low-front,low-back "$library" "$work/overhang.ldr" "$work/overhang-without-studs.ldr"
[[ $compared -eq 1 ]] || fail "studs under the overhang went unseen"
grep -q '^  low-front .* beyond the noise$' "$work/compared.txt" || fail "the low front view misses the studs"
grep -q '^  low-back .*[0-9]$' "$work/compared.txt" || fail "the low back view sees studs the brick covers"
echo "passed"

#!/usr/bin/env bash
# Unpacks the package into a scratch root and runs its programs from there, on the example
# library and models it carries: run_installed.sh DIR ROOT WITH_WINDOW VERSION
set -euo pipefail
dir=$1 root=$2 with_window=$3 version=$4
rm -rf "$root"
dpkg -x "$(ls "$dir"/*.deb)" "$root"
bin=$root/usr/bin
status=0
expect() {  # expect WHAT EXPECTED ACTUAL
  [[ "$2" == "$3" ]] || { printf '%s:\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"; status=1; }
}

programs=(vorerudiv-cli vorerudiv-fit)
[[ $with_window == 1 ]] && programs+=(vorerudiv)
for program in "${programs[@]}"; do
  expect "$program --version" "$program $version" "$("$bin/$program" --version)"
done

examples=$root/usr/share/doc/vorerudiv/examples
work=$root/work
cp -r "$examples/models" "$work"
summary=$(LDRAWDIR=$examples/library "$bin/vorerudiv-cli" --quiet "$work/stack.ldr" "$work/wall.ldr" "$work/house.ldr")
expect "lines of the quiet run" 3 "$(wc -l <<<"$summary")"
for model in stack wall house; do
  grep -q "^$model.ldr: .* placements boxed (.*) -> $model.ldr.modified.ldr$" <<<"$summary" ||
    { echo "no boxing summary for $model.ldr in:"; echo "$summary"; status=1; }
  [[ -s $work/$model.ldr.modified.ldr ]] || { echo "not written: $model.ldr.modified.ldr"; status=1; }
done

if [[ $with_window == 1 ]]; then
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/vorerudiv.desktop" || status=1
  fi
  set +e
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/vorerudiv" 2>&1)
  code=$?
  set -e
  expect "exit status of the window without a display" 2 "$code"
  expect "lines said without a display" 1 "$(wc -l <<<"$message")"
fi
exit "$status"

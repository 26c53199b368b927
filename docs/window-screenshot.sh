#!/usr/bin/env bash
# Takes docs/window.png: starts the real window under Xvfb, types the LDraw directory, opens a
# model through the Open dialog, presses AutoCheck, pages the document view to its end, where the
# boxed lines and the comment lines are, and grabs the window. Needs xvfb, xdotool and imagemagick.
#   docs/window-screenshot.sh PROGRAM LDRAW_DIR MODEL [OUTPUT]
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
program=$1 library=$2 model=$3
output=${4:-$(cd "$(dirname "$0")" && pwd)/window.png}

# The log file goes beside the executable; keep it out of the build tree.
run=$(mktemp -d)
cp "$program" "$run/vorerudiv"
"$run/vorerudiv" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$run"' EXIT

window=$(xdotool search --sync --name "LDraw Quillet")
sleep 1
xdotool mousemove --window "$window" 150 385 click 1   # LDraw directory field
xdotool type --delay 5 "$library"
xdotool mousemove --window "$window" 436 20 click 1    # Open
xdotool search --sync --name "Opem Model" >/dev/null
sleep 1
xdotool type --delay 5 "$model"
xdotool key Return
sleep 2
xdotool mousemove --window "$window" 436 52 click 1    # AutoCheck
sleep 3
xdotool mousemove --window "$window" 200 100 click 1   # a row of the document view
xdotool key End
sleep 1
xdotool mousemove 1270 1010
import -window "$window" "$output"
xdotool mousemove --window "$window" 436 332 click 1   # Exit
wait $pid
echo "wrote $output"

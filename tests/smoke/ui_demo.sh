#!/usr/bin/env bash
# Shows the interface demonstration screen under Xvfb, clicks its "Sound" toggle with the mouse
# through an input script (input system -> interface events -> toggle), captures the frame and
# checks the picture: controls, fills and the world text where the screen puts them.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/ui_demo"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the interface smoke test needs it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNG"

rm -rf "$scratch"
mkdir -p "$scratch"
shot="$scratch/ui_demo.png"
# The Sound toggle's box is at (253, 260) from the top left: y = 720 - 260 from the bottom. The
# boot's splash holds the screen for six seconds, so the click comes after it.
cat >"$scratch/click.txt" <<'SCRIPT'
6.5s mouse down 253 460
6.6s mouse up 253 460
SCRIPT
"$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data" --scene ui_demo \
  --input-script "$scratch/click.txt" --screenshot "$shot"
[ -s "$shot" ] || { echo "FAILED: no picture written at $shot"; exit 1; }
python3 "$here/ui_check.py" "$shot"

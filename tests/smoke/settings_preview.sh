#!/usr/bin/env bash
# The menu's settings opened by a click under Xvfb: the steering panel's picture shows the car on
# the road, drawn by its own camera into the texture the picture shows.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/settings_preview"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the screen capture needs it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNG"
rm -rf "$scratch"
mkdir -p "$scratch"

# SETTINGS on the main panel, then a moment for the picture to be drawn.
cat >"$scratch/settings.txt" <<'SCRIPT'
8s   mouse down 240 130
8.1s mouse up 240 130
9s   mouse move 5 5
SCRIPT
"$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --scene main_menu --data-dir "$scratch/data" \
  --input-script "$scratch/settings.txt" --screenshot "$scratch/settings.png" 2>"$scratch/err" || {
  echo "FAILED: the settings capture"; cat "$scratch/err"; exit 1; }
[ -s "$scratch/settings.png" ] || { echo "FAILED: no picture written"; exit 1; }
# From content/menu/steering_preview.cpp: the sky over the road at the picture's top corners, the
# dialog's dark ground beside it, and a drawn scene (road, car, sand) inside it.
python3 "$here/layout_check.py" "$scratch/settings.png" --size 1280x720 \
  --expect 700,452=107,153,199 --expect 938,452=107,153,199 --expect 980,500=18,20,28 \
  --varied 700,470,938,545
echo "settings preview smoke test passed"

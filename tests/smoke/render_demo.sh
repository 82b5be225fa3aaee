#!/usr/bin/env bash
# Renders the demonstration scene under Xvfb with Mesa's software renderer, captures it to PNG and
# checks the picture: not blank, and the far end of the road faded into the fog colour.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/render_demo"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the render smoke test needs it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNG"

rm -rf "$scratch"
mkdir -p "$scratch"
shot="$scratch/render_demo.png"
"$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data" --scene render_demo \
  --screenshot "$shot"
[ -s "$shot" ] || { echo "FAILED: no picture written at $shot"; exit 1; }

# These mirror content/demo/render_demo.{h,cpp}: fog colour (0.78, 0.84, 0.9); camera 5 units up,
# pitched 10 degrees down with a 60 degree field of view, so at 720 rows the horizon lies at row
# 360 - 360 * tan(10) / tan(30) = 250. Rows 253..262 look at ground 260 to 1000 units away, far
# past the fog's end (140): fog colour. Row 690 right of the centre line is the near asphalt.
python3 "$here/png_check.py" "$shot" --size 1280x720 --fog 199,214,230 --far-rows 253-262 --near 700,690

# The window and the picture follow --window. (--fullscreen is not checked here: full screen is
# the window manager's work, and Xvfb runs without one.)
"$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data" --scene render_demo \
  --window 800x450 --screenshot "$scratch/small.png"
python3 "$here/png_check.py" "$scratch/small.png" --size 800x450

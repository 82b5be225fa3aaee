#!/usr/bin/env bash
# Renders the car models of car_viewer_demo under Xvfb and checks the picture: not blank, the sky
# in the desert's first fog colour, and the police car in the front row standing out of it.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/car_viewer"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the render smoke test needs it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNG"

rm -rf "$scratch"
mkdir -p "$scratch"
shot="$scratch/car_viewer.png"
"$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data" --scene car_viewer_demo \
  --screenshot "$shot"
[ -s "$shot" ] || { echo "FAILED: no picture written at $shot"; exit 1; }

# The desert's first fog preset is (0.93, 0.84, 0.68): the camera clears to it above the horizon
# (rows 20..80 at the centre). The black police car of the front row is at (350, 420).
python3 "$here/png_check.py" "$shot" --size 1280x720 --fog 237,214,173 --far-rows 20-80 --near 350,420

#!/usr/bin/env bash
# The menu and a frame of a run, each in a window under Xvfb and captured to PNG: the colours of
# their layout (the main panel's play button, the menu's top bar, the fuel gauge, the record bar, the pause
# button) stand where the screens put them, and the 3D scene is drawn behind them.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/first_playable"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the screen captures need it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNGs"
rm -rf "$scratch"
mkdir -p "$scratch"

# A capture waits for the input script to play out; a key let go at a given time sets the moment.
# The boot's splash takes six seconds; a run's intro five more before the car drives.
echo "7s key up f12" >"$scratch/menu.txt"
# A fresh save's first run holds its clock for the steering and brake panels (shown about 13 s in):
# frames still count while it stands, so they are passed by frame, as a player with the arrow
# keys would: one half, then the other, then both at once.
cat >"$scratch/run.txt" <<'SCRIPT'
850  key down leftArrow
852  key up leftArrow
854  key down rightArrow
856  key up rightArrow
1000 key down leftArrow
1000 key down rightArrow
1004 key up leftArrow
1004 key up rightArrow
14s  key up f12
SCRIPT
capture() {
  "$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data_$1" "${@:3}" \
    --input-script "$scratch/$1.txt" --screenshot "$2" 2>"$scratch/$1.err" || {
    echo "FAILED: the $1 capture"; cat "$scratch/$1.err"; exit 1; }
  [ -s "$2" ] || { echo "FAILED: no picture written at $2"; exit 1; }
}

# Colours from content/scenes/screen_kit.h: the play button kGo (61, 168, 92), the panels kPanel
# (0.07, 0.08, 0.11 at 0.82 alpha) over the sky, the fuel gauge kAccent (255, 184, 56) full at
# the start, the pause button kNeutral (71, 79, 97), the record bar kGo at its least width in the
# top right, clear of the road ahead.
capture menu "$scratch/menu.png"
python3 "$here/layout_check.py" "$scratch/menu.png" --size 1280x720 \
  --expect 90,428=61,168,92 --expect 60,35=34,44,59 --expect 640,35=34,44,59 \
  --varied 500,180,800,440

capture run "$scratch/run.png" --scene scene_poland_day
python3 "$here/layout_check.py" "$scratch/run.png" --size 1280x720 \
  --expect 200,34=255,184,56 --expect 1230,50=71,79,97 --expect 1025,95=61,168,92 \
  --varied 540,380,740,560
echo "first playable screens smoke test passed"

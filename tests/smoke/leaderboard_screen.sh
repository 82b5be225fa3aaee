#!/usr/bin/env bash
# The menu's TOP DRIVERS screen in a window under Xvfb, captured to PNG after a player's clicks:
# the consent ticked and agreed, the update notice closed, TOP DRIVERS opened, a page forward and
# then the next track. The snow's logo (its sky, a letter in ink) heads a list of alternating rows
# filled with names and scores.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/leaderboard_screen"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the screen capture needs it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNG"
rm -rf "$scratch"
mkdir -p "$scratch"

# Screen points from the bottom left; the menu opens six seconds in.
cat >"$scratch/leads.txt" <<'SCRIPT'
7s   mouse down 403 423   # the consent's tick
7.1s mouse up
7.3s mouse down 820 363   # its OK
7.4s mouse up
7.6s mouse down 843 602   # the update notice's OK
7.7s mouse up
8s   mouse down 1147 335  # TOP DRIVERS
8.1s mouse up
8.5s mouse down 795 76    # PAGE >
8.6s mouse up
8.8s mouse down 820 560   # the next track
8.9s mouse up
9.5s mouse move 10 10
SCRIPT
"$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data" --input-script "$scratch/leads.txt" \
  --screenshot "$scratch/leads.png" 2>"$scratch/leads.err" || {
  echo "FAILED: the capture"; cat "$scratch/leads.err"; exit 1; }
[ -s "$scratch/leads.png" ] || { echo "FAILED: no picture written"; exit 1; }

# The snow's sky (0.72, 0.83, 0.94) and the logo's ink (0.08, 0.09, 0.12) in the first letter; the
# rows' two backings (0.12, 0.14, 0.19) and (0.16, 0.18, 0.24); names and scores over the list.
python3 "$here/layout_check.py" "$scratch/leads.png" --size 1280x720 \
  --expect 530,120=184,212,240 --expect 589,145=20,23,31 --expect 275,272=31,36,48 --expect 275,312=41,46,61 \
  --varied 270,255,1010,590
echo "leaderboard screen smoke test passed"

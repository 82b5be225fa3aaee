#!/usr/bin/env bash
# The boot splash in a small window, and a run at the high graphics level (multisampled frames
# blended by the frame effect), each under Xvfb and captured to PNG.
# Arguments (from ctest): the kalvero binary, a scratch folder. Exit 77 = skipped.
set -euo pipefail
kalvero="$1"
scratch="$2/boot_splash_and_quality"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../support/smoke_display.sh"

skip_unless_installed xvfb-run "xvfb-run is not installed (Debian package xvfb); the screen captures need it"
skip_unless_installed python3 "python3 is not installed; it reads the captured PNGs and writes the save"
rm -rf "$scratch"
mkdir -p "$scratch"

# A capture waits for the input script to play out; a key let go at a given time sets the moment.
echo "3s key up f12" >"$scratch/splash.txt"
echo "12s key up f12" >"$scratch/run.txt"
capture() {
  "$xvfb_run" "-screen 0 1280x720x24" "$kalvero" --data-dir "$scratch/data_$1" "${@:3}" \
    --input-script "$scratch/$1.txt" --screenshot "$2" 2>"$scratch/$1.err" || {
    echo "FAILED: the $1 capture"; cat "$scratch/$1.err"; exit 1; }
  [ -s "$2" ] || { echo "FAILED: no picture written at $2"; exit 1; }
}

# From content/boot/boot_splash.cpp at 800x600: the night background, the sun on the horizon, the
# fields beside the road and the badge's light rim; the name drawn under the logo.
capture splash "$scratch/splash.png" --window 800x600
python3 "$here/layout_check.py" "$scratch/splash.png" --size 800x600 \
  --expect 20,20=13,15,20 --expect 400,240=255,242,191 --expect 330,280=56,82,51 --expect 400,150=242,242,235 \
  --varied 260,385,540,430

# The high level, as the settings would leave it in the save.
"$kalvero" --headless --seconds 1 --data-dir "$scratch/data_run" 2>/dev/null
python3 - "$scratch/data_run/save.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO kv (key, type, ivalue) VALUES ('graphicSettings', 0, 2)")
db.commit()
PY
capture run "$scratch/run.png" --scene scene_poland_day
grep -q "render texture .* is incomplete" "$scratch/data_run/kalvero.log" && {
  echo "FAILED: a render target of the high level is incomplete"; grep "incomplete" "$scratch/data_run/kalvero.log"; exit 1; }
# The fuel gauge kAccent (255, 184, 56) over the road, which the frames show.
python3 "$here/layout_check.py" "$scratch/run.png" --size 1280x720 --expect 200,34=255,184,56 \
  --varied 540,380,740,560
echo "boot splash and high quality smoke test passed"

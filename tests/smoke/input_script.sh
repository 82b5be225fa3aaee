#!/usr/bin/env bash
# --input-script: a good script plays to its end in a headless run; a bad one stops the program
# with exit 2 and names the file and line.
set -u
bin="$1"
dir="$2/input_script"
rm -rf "$dir" && mkdir -p "$dir"

cat >"$dir/good.txt" <<'SCRIPT'
# hold the left half, then the right: a two-finger drift
0 key down leftArrow
10 key down rightArrow
0.5s key up leftArrow
40 key up rightArrow
45 pad 0 connect "Smoke Pad"
46 pad 0 press start
SCRIPT
if ! "$bin" --headless --data-dir "$dir/data" --frames 60 --input-script "$dir/good.txt" 2>"$dir/good.err"; then
  echo "good script: the program failed"; cat "$dir/good.err"; exit 1
fi
if ! grep -q "good.txt' played to its end" "$dir/data/kalvero.log"; then
  echo "good script: not played to its end"; cat "$dir/data/kalvero.log"; exit 1
fi

printf '0 key down escape\n5 key dwon escape\n' >"$dir/bad.txt"
"$bin" --headless --data-dir "$dir/data" --frames 10 --input-script "$dir/bad.txt" 2>"$dir/bad.err"
rc=$?
if [ "$rc" -ne 2 ] || ! grep -q "bad.txt:2: key wants down or up, not 'dwon'" "$dir/bad.err"; then
  echo "bad script: exit $rc"; cat "$dir/bad.err"; exit 1
fi

"$bin" --headless --data-dir "$dir/data" --frames 10 --input-script "$dir/missing.txt" 2>"$dir/missing.err"
rc=$?
if [ "$rc" -ne 2 ] || ! grep -q "missing.txt" "$dir/missing.err"; then
  echo "missing script: exit $rc"; cat "$dir/missing.err"; exit 1
fi
echo "input script smoke test passed"

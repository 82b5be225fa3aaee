#!/bin/sh
# Runs a command on an X server of its own and exits with the command's status.
# Usage: xvfb_run.sh "-screen 0 WxHxD" command [args...]
# xvfb-run's automatic display numbers race when several run at once (ctest runs the tests side
# by side): a server can fail to start, or xvfb-run's own clean-up fail after the command ran, and
# either comes back as the command's failure. Here the display number comes from the process id,
# a server that would not start is tried again on another, and the command's status is kept
# apart from xvfb-run's.
screen="$1"
shift
code="$(mktemp)"
trap 'rm -f "$code"' EXIT
n=$(( $$ % 400 + 100 ))
for attempt in 1 2 3 4 5 6; do
  rm -f "$code"
  xvfb-run -n "$n" -s "$screen" sh -c '"$@"; echo $? >"$0"' "$code" "$@"
  if [ -s "$code" ]; then exit "$(cat "$code")"; fi
  n=$(( (n + 37 + attempt) % 400 + 100 ))
  sleep 1
done
echo "xvfb_run.sh: no X server would start" >&2
exit 1

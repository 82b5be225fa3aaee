# Sourced by the smoke tests that capture the screen under Xvfb: the display wrapper, and the skip
# on a machine without one of the tools they need.
xvfb_run="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/xvfb_run.sh"

# skip_unless_installed TOOL WHY: ends the test as skipped (exit 77, which ctest counts as a skip),
# saying WHY, when TOOL is not on the PATH.
skip_unless_installed() {
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "SKIPPED: $2"
  exit 77
}

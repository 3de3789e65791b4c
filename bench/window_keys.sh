#!/bin/sh
# Key to finished repaint of keltoticks against a plain-widget window, on a virtual X display:
# keys typed with XTEST into the rune field of the first unit (two full teams, the turn-order strip
# at 50 turns, as chips and as lanes), and into a line field of the floor window of 129 plain widgets that rewrites all of
# its 79 labels per key. Each key is timed from the moment it is sent to the last paint flushed
# before the window stays quiet for 100 ms, seen by a hook preloaded into the program. Runs of
# KEYS keys take turns in random order; medians with min and max, and the ratios to the plain
# window. Another build's key window (NAME=OTHER_KEY_WINDOW) joins the same run, to compare a
# change.
#
#   bench/window_keys.sh [BUILD_DIR] [ROUNDS] [KEYS] [NAME=OTHER_KEY_WINDOW]
set -eu
build=${1:-build}
rounds=${2:-4}
keys=${3:-10}
other=${4:-}
compare="$build/bench/window/kt_key_repaint_compare"
reference="$build/bench/window/kt_empty_window"
window="$build/bench/window/kt_key_window"
for program in "$compare" "$reference" "$window"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build first (cmake --build $build)" >&2
    exit 2
  fi
done
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is needed: the keys are typed on a virtual X display" >&2
  exit 2
fi

set -- -- plain "$reference" --keys
if [ -n "$other" ]; then
  set -- "$@" -- "${other%%=*}" "${other#*=}"
fi
set -- "$@" -- keltoticks "$window" -- lanes "$window" --lanes
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$compare" "$rounds" "$keys" "$@"

#!/bin/sh
# Start-up of keltoticks against three references measured in the same run: an empty Qt Widgets
# window, the empty window with one label, and a floor window of 129 plain widgets. Each run is
# timed to its first paint and to its complete screen (the last paint before the window stays
# quiet for 200 ms), both seen by a hook preloaded into the program that notes every paint it
# flushes to the platform; and its peak memory. Runs are interleaved in random order, a pause
# apart so that the display server settles; medians with min and max for time, medians for
# memory, and the ratios to the floor's first paint. Under the offscreen platform and, when
# xvfb-run is installed, on a virtual X display. A second build's window (OTHER_APP, as
# before=PATH) joins the same run, to compare a change.
#
#   bench/window_startup.sh [BUILD_DIR] [RUNS] [PAUSE_MS] [OTHER_APP]
set -eu
build=${1:-build}
runs=${2:-40}
pause=${3:-250}
other=${4:-}
compare="$build/bench/window/kt_first_paint_compare"
reference="$build/bench/window/kt_empty_window"
app="$build/src/app/keltoticks"
for program in "$compare" "$reference" "$app"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build first (cmake --build $build)" >&2
    exit 2
  fi
done
if [ "$runs" -lt 40 ] || [ "$pause" -lt 250 ]; then
  echo "note: below 40 runs or a 250 ms pause the figures are not comparable" >&2
fi

# Every launch restores a set-up kept at the last exit, from a folder of the benchmark's own: the
# user's folder changes as the window is used, and a window stopped mid-run keeps nothing.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
QT_QPA_PLATFORM=offscreen "$app" --data-dir "$data" --quit-after-first-paint >/dev/null 2>&1

# The window is left running: the compare stops it once it has stayed quiet.
set -- -- empty "$reference" -- "empty + label" "$reference" --one-label \
  -- floor "$reference" --floor
if [ -n "$other" ]; then
  set -- "$@" -- "${other%%=*}" "${other#*=}" --data-dir "$data"
fi
set -- "$@" -- keltoticks "$app" --data-dir "$data"

echo "== offscreen platform"
QT_QPA_PLATFORM=offscreen "$compare" "$runs" "$pause" "$@"

if command -v xvfb-run >/dev/null 2>&1; then
  echo
  echo "== X11 on Xvfb"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$compare" "$runs" "$pause" "$@"
fi

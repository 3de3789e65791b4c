#!/bin/sh
# Start-up to first paint and peak memory of keltoticks against three references measured in
# the same run: an empty Qt Widgets window, the empty window with one label, and a floor window
# of 129 plain widgets. Runs are interleaved in random order, a pause apart so that the display
# server settles; medians with min and max for time, medians for memory, and the ratios to each
# reference. Under the offscreen platform and, when xvfb-run is installed, on a virtual X display.
#
#   bench/window_startup.sh [BUILD_DIR] [RUNS] [PAUSE_MS]
set -eu
build=${1:-build}
runs=${2:-40}
pause=${3:-250}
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

compare_all() {
  "$compare" "$runs" "$pause" \
    -- empty "$reference" \
    -- "empty + label" "$reference" --one-label \
    -- floor "$reference" --floor \
    -- keltoticks "$app" --quit-after-first-paint
}

echo "== offscreen platform"
(export QT_QPA_PLATFORM=offscreen; compare_all)

if command -v xvfb-run >/dev/null 2>&1; then
  echo
  echo "== X11 on Xvfb"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$1" "$2" "$3" -- empty "$4" -- "empty + label" "$4" --one-label -- floor "$4" --floor \
      -- keltoticks "$5" --quit-after-first-paint' sh \
    "$compare" "$runs" "$pause" "$reference" "$app"
fi

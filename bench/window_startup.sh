#!/bin/sh
# Start-up to first paint and peak memory of keltoticks against an empty Qt Widgets window shown
# until its first paint, side by side in one run: under the offscreen platform and, when
# xvfb-run is installed, on a virtual X display.
#
#   bench/window_startup.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-15}
compare="$build/bench/window/kt_first_paint_compare"
reference="$build/bench/window/kt_empty_window"
app="$build/src/app/keltoticks"
for program in "$compare" "$reference" "$app"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build first (cmake --build $build)" >&2
    exit 2
  fi
done

# The target compares with the empty window; the second line of each platform compares with a
# window that draws one line of text, to show how much of the difference the font database is.
compare_both() {
  "$compare" "$runs" "$reference" -- "$app" --quit-after-first-paint
  "$compare" "$runs" "$reference" --one-label -- "$app" --quit-after-first-paint
}

echo "== offscreen platform"
(export QT_QPA_PLATFORM=offscreen; compare_both)

if command -v xvfb-run >/dev/null 2>&1; then
  echo
  echo "== X11 on Xvfb"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$1" "$2" "$3" -- "$4" --quit-after-first-paint
    "$1" "$2" "$3" --one-label -- "$4" --quit-after-first-paint' sh \
    "$compare" "$runs" "$reference" "$app"
fi

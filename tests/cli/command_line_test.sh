#!/bin/sh
# The command lines of the built executables: --help and --version answer without a display,
# unknown options exit 2 with a usage line.
#
#   command_line_test.sh KELTOTICKS_SCRIPT [KELTOTICKS]
set -u
script=$1
window=${2:-}
failures=0

# check STATUS TEXT PROGRAM ARGS...: the program exits with STATUS and its output holds TEXT.
check() {
  want_status=$1 want_text=$2
  shift 2
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" </dev/null 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! printf '%s\n' "$output" | grep -qF -- "$want_text"; then
    echo "FAIL: $* exited $status (want $want_status), output should hold '$want_text':"
    printf '%s\n' "$output" | sed 's/^/  | /'
    failures=$((failures + 1))
  fi
}

check 0 "usage: keltoticks-script" "$script" --help
check 0 "--strict" "$script" -h
check 0 "--settings FILE" "$script" --help
check 0 "--version" "$script" --help
check 0 "keltoticks-script 0." "$script" --version
check 2 "usage: keltoticks-script" "$script" --frobnicate
check 2 "unknown option --frobnicate" "$script" --frobnicate
check 2 "--settings needs a FILE" "$script" --settings
check 0 "--data-dir DIR" "$script" --help
check 2 "--data-dir needs a DIR" "$script" --data-dir
check 2 "--data-dir needs a folder, not an empty text" "$script" --data-dir=
check 2 "--data-dir needs a folder, and --strict looks like an option" "$script" --data-dir --strict
check 2 "--version takes no value" "$script" --version=1
check 2 "more than one script file" "$script" a.kts b.kts

if [ -n "$window" ]; then
  check 0 "usage: keltoticks" "$window" --help
  check 0 "--settings <FILE>" "$window" --help
  check 0 "--quit-after-first-paint" "$window" -h
  check 0 "--data-dir <DIR>" "$window" --help
  check 0 "--fresh" "$window" --help
  check 0 "keltoticks 0." "$window" --version
  check 2 "usage: keltoticks" "$window" --frobnicate
  check 2 "Unknown option 'frobnicate'" "$window" --frobnicate
  check 2 "Missing value after '--settings'" "$window" --settings
  check 2 "--data-dir needs a folder, not an empty text" "$window" --data-dir=
  check 2 "--data-dir needs a folder, and --fresh looks like an option" "$window" --data-dir --fresh
  # Without an option that answers at once, the missing display is what stops it.
  check 1 "no display" "$window"
fi

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# The script driver's answers to paths and outputs that cannot work: each exits with its status
# and a message on standard error, and none hangs.
# Usage: command_line_errors.sh KELTOTICKS_SCRIPT
set -uo pipefail
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS MESSAGE OUTPUT ARGS...: the driver's exit status and a part of its standard
# error when it runs with ARGS and standard output going to OUTPUT ("closed": no output at all).
expect() {
  local name="$1" status="$2" message="$3" output="$4"
  shift 4
  local got
  if [ "$output" = closed ]; then
    timeout 60 "$driver" "$@" 2>"$work/err" >&-
  else
    timeout 60 "$driver" "$@" 2>"$work/err" >"$output"
  fi
  got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$message" "$work/err"; then
    echo "FAIL $name: status $got (want $status), stderr: $(head -c 300 "$work/err")"
    failures=$((failures + 1))
  fi
}

printf 'dump\n' >"$work/dump.kts"
expect "a directory as script" 2 "is a directory" /dev/null "$work"
expect "an endless line" 2 "line 1: too long" /dev/null /dev/zero
expect "a full output" 1 "cannot write the output" /dev/full "$work/dump.kts"
expect "a closed output" 1 "cannot write the output" closed "$work/dump.kts"

exit $((failures > 0))

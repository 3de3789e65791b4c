#!/usr/bin/env bash
# The script driver's peak memory over a long script without a dump: it must stay flat, because
# the log keeps only its latest lines between dumps.
# Usage: bench/script_memory.sh [KELTOTICKS_SCRIPT]   (default: build/dev/tools/keltoticks-script)
# Needs GNU time (Debian package time).
set -euo pipefail
driver="${1:-build/dev/tools/keltoticks-script}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# COUNT actions that each write diagnostic lines: rune speed edits across the eight slots.
actions() {
  awk -v n="$1" 'BEGIN {
    split("playerA playerB playerC playerD enemyPlayerA enemyPlayerB enemyPlayerC enemyPlayerD", s, " ")
    for (i = 0; i < n; i++) printf "type %sRuneSpeedInput %d\n", s[i % 8 + 1], 60 + i % 97
  }'
}

# Peak resident memory in KiB of the driver playing SCRIPT (GNU time's maximum resident set).
peak_kib() {
  /usr/bin/time -f %M -o "$work/peak" "$driver" "$1" >/dev/null
  cat "$work/peak"
}

echo "actions    peak RSS (KiB)"
first=""
for n in 10000 100000 1000000; do
  actions "$n" >"$work/script.kts"
  printf 'dump\n' >>"$work/script.kts"
  peak=$(peak_kib "$work/script.kts")
  printf '%-10s %s\n' "$n" "$peak"
  first=${first:-$peak}
  last=$peak
done
growth=$((last - first))
echo "growth from 10^4 to 10^6 actions: ${growth} KiB (goal: within 2048)"
[ "$growth" -le 2048 ]

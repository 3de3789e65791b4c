#!/usr/bin/env bash
# Plays the same scripts through two builds of keltoticks-script and fails on the first script
# whose output (stdout, stderr and exit status) differs between them. Each play gets a fresh,
# empty line-up folder, so saved line-ups never leak from one script into the next.
#
# usage: scripts/compare-dumps.sh OLD_BINARY NEW_BINARY [SCRIPT_FOLDER...]
# Without folders it plays tests/scenarios. Generated scripts come from kt_write_random_scripts
# (built with the tests): kt_write_random_scripts FOLDER COUNT.
set -euo pipefail
if [ "$#" -lt 2 ]; then
  echo "usage: $0 OLD_BINARY NEW_BINARY [SCRIPT_FOLDER...]" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
folders=("$@")
if [ "${#folders[@]}" -eq 0 ]; then
  folders=("$root/tests/scenarios")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Output of one play: stdout, then stderr, then the exit status.
play() {
  local binary=$1 script=$2 out=$3
  local data="$work/data.$$.$RANDOM"
  mkdir -p "$data"
  local status=0
  (cd "$(dirname "$script")" && "$binary" --data-dir "$data" "$script" >"$out.stdout" \
    2>"$out.stderr") || status=$?
  echo "$status" >"$out.status"
  rm -rf "$data"
}

compared=0
for folder in "${folders[@]}"; do
  for script in "$folder"/*.kts; do
    [ -e "$script" ] || continue
    play "$old" "$script" "$work/old"
    play "$new" "$script" "$work/new"
    for part in stdout stderr status; do
      if ! cmp -s "$work/old.$part" "$work/new.$part"; then
        echo "compare-dumps: $script: $part differs" >&2
        diff <(head -c 2000 "$work/old.$part") <(head -c 2000 "$work/new.$part") >&2 || true
        exit 1
      fi
    done
    compared=$((compared + 1))
  done
done
echo "compare-dumps: $compared scripts, identical output"

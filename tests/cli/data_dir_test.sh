#!/bin/sh
# Saved line-ups through the real executables and --data-dir: a line-up saved by one script
# run loads in the next; an unusable data folder refuses saving and loses nothing; the window
# keeps its set-up at exit and shows it at the next launch unless started with --fresh.
#
#   data_dir_test.sh KELTOTICKS_SCRIPT [KELTOTICKS]
set -u
script=$1
window=${2:-}
failures=0
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

printf 'select dropdownPlayerA 482\ntype playerARuneSpeedInput 120\nsave Team A\n' |
  "$script" --data-dir "$data/one" || fail "saving exited $?"
out=$(printf 'load Team A\ndump\n' | "$script" --data-dir "$data/one")
printf '%s' "$out" | grep -q '"playerARuneSpeedInput":{[^}]*"text":"120"' ||
  fail "the next run did not load the saved line-up"
# A run without a load starts from the start set-up, whatever is saved.
out=$(printf 'dump\n' | "$script" --data-dir "$data/one")
printf '%s' "$out" | grep -q '"playerARuneSpeedInput":{[^}]*"text":""' ||
  fail "a run without a load did not start from the start set-up"

: >"$data/plain"
err=$(printf 'save Team\n' | "$script" --data-dir "$data/plain/sub" 2>&1)
[ $? -eq 0 ] || fail "a refused save stopped the script without --strict"
printf '%s' "$err" | grep -q "refused: The data folder .* cannot be created" ||
  fail "the refused save did not say why: $err"
printf 'save Team\n' | "$script" --strict --data-dir "$data/plain/sub" 2>/dev/null
[ $? -eq 3 ] || fail "a refused save with --strict did not exit 3"
[ ! -s "$data/plain" ] || fail "the regular file in the way was written to"

if [ -n "$window" ]; then
  cat >"$data/window.json" <<'JSON'
{"format": 1, "lineUps": [],
 "lastSetUp": {"slots": {"PA": {"monster": 482, "runeSpeed": "120", "swiftSet": true}}}}
JSON
  mkdir -p "$data/window" && cp "$data/window.json" "$data/window/lineups.json"
  QT_QPA_PLATFORM=offscreen "$window" --data-dir "$data/window" --quit-after-first-paint \
    >/dev/null 2>&1 || fail "the window did not start"
  tr -d ' \n' <"$data/window/lineups.json" | grep -q '"PA":{"monster":482,"runeSpeed":"120"' ||
    fail "the window did not keep the set-up it restored"
  QT_QPA_PLATFORM=offscreen "$window" --fresh --data-dir "$data/window" \
    --quit-after-first-paint >/dev/null 2>&1 || fail "the window did not start with --fresh"
  tr -d ' \n' <"$data/window/lineups.json" | grep -q '"PA":{"monster":0,"runeSpeed":""' ||
    fail "the window started with --fresh did not start from the start set-up"
fi

[ "$failures" -eq 0 ]

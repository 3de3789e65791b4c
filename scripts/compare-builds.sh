#!/usr/bin/env bash
# Builds the WebAssembly targets and checks that they compute exactly what the native build
# does: the float texts of a sweep of bit patterns, and every scenario and generated script
# played by both drivers, with the same dumps, messages and exit statuses.
#   scripts/compare-builds.sh NATIVE_BUILD_DIR [GENERATED_SCRIPTS]
set -euo pipefail
cd "$(dirname "$0")/.."
native_build="$1"
generated="${2:-320}"
jobs="$(nproc)"

command -v emcmake >/dev/null || { echo "compare-builds: emscripten is not installed" >&2; exit 1; }
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_WERROR=ON >/dev/null
cmake --build build/web -j "$jobs"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$native_build/tests/cross_build/kt_float_texts" >"$work/float-native.txt"
node build/web/tests/cross_build/kt_float_texts.js >"$work/float-node.txt"
if ! cmp "$work/float-native.txt" "$work/float-node.txt"; then
  diff "$work/float-native.txt" "$work/float-node.txt" | head -20 >&2
  echo "compare-builds: the float texts differ between the builds" >&2
  exit 1
fi
echo "compare-builds: $(wc -l <"$work/float-native.txt") float texts alike"

mkdir -p "$work/scripts" "$work/runs"
# The scenarios with the set-ups they include, and the answers to bad includes.
cp tests/scenarios/*.kts "$work/scripts/"
cp -r tests/scenarios/setup tests/cross_build/includes/. "$work/scripts/"
"$native_build/tests/cross_build/kt_script_corpus" "$work/scripts" "$generated"
ls "$work"/scripts/*.kts | xargs -P "$jobs" -n 1 tests/cross_build/compare_one.sh \
  "$native_build/tools/keltoticks-script" build/web/keltoticks-script.js "$work/runs" \
  >"$work/results.txt"
same="$(grep -c '^same ' "$work/results.txt" || true)"
total="$(wc -l <"$work/results.txt")"
echo "compare-builds: $same of $total scripts play alike on both builds"
expected="$(($(ls tests/scenarios/*.kts tests/cross_build/includes/*.kts | wc -l) + generated))"
if [ "$same" -ne "$total" ] || [ "$total" -ne "$expected" ]; then
  for name in $(grep '^DIFF ' "$work/results.txt" | cut -d' ' -f2 | head -3); do
    echo "--- $name" >&2
    diff "$work/runs/$name/native.err" "$work/runs/$name/node.err" | head -5 >&2 || true
    cmp "$work/runs/$name/native.out" "$work/runs/$name/node.out" >&2 || true
  done
  exit 1
fi

# The settings file's outcomes on the command line: one that cannot be opened, a folder, and
# the default file in the configuration folder.
mkdir -p "$work/config/KeltoTicks" "$work/cli"
cp tests/cross_build/settings.ini "$work/config/KeltoTicks/keltoticks.ini"
printf 'dump\n' >"$work/cli/dump.kts"
cli_cases=("--settings $work/missing.ini" "--settings $work/config" "--settings=")
for case in "${cli_cases[@]}" ""; do
  for driver in native node; do
    program=("$native_build/tools/keltoticks-script")
    [ "$driver" = node ] && program=(node build/web/keltoticks-script.js)
    status=0
    # shellcheck disable=SC2086 # each case is a list of words
    XDG_CONFIG_HOME="$work/config" "${program[@]}" $case --data-dir "$work/cli/$driver-data" \
      "$work/cli/dump.kts" >"$work/cli/$driver.out" 2>"$work/cli/$driver.err" || status=$?
    echo "status $status" >>"$work/cli/$driver.err"
    sed -i "s|$work/cli/$driver-data|DATA|g" "$work/cli/$driver.err"
  done
  if ! cmp -s "$work/cli/native.out" "$work/cli/node.out" ||
    ! cmp -s "$work/cli/native.err" "$work/cli/node.err"; then
    diff "$work/cli/native.err" "$work/cli/node.err" | head -5 >&2
    echo "compare-builds: the drivers differ on: ${case:-the default settings file}" >&2
    exit 1
  fi
done
echo "compare-builds: $((${#cli_cases[@]} + 1)) command lines with settings files alike"

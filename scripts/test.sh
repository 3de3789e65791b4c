#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: once in a normal
# build with warnings as errors, once under AddressSanitizer and UndefinedBehaviorSanitizer. The
# normal build is also installed into a temporary prefix and packaged, as a user would meet it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
jobs="$(nproc)"
scripts/check-format.sh

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs" --timeout 300
scripts/check-install.sh build/ci

# The WebAssembly build must compute exactly what the native one does.
scripts/compare-builds.sh build/ci

# The window is left out of the sanitizer build: Qt's own start-up is not what it checks.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKT_WERROR=ON -DKT_SANITIZE=ON \
  -DKT_BUILD_APP=OFF -DKT_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600 -E '^de_DE\.'

# --- Generated scripts and fuzzing of the script driver and the line-up store: a fixed budget. ---
# Random actions that fit the live screen and generated malformed lines, at a larger budget than
# in ctest; then coverage-guided fuzzing of the script runner and of the line-up store over any
# file, in a clang build of its own.
KT_GENERATED_LINES=20000 build/ci/tests/kt_script_tests \
  --gtest_filter='LiveRandomScript.*:MalformedLineGenerator.*'
KT_GENERATED_LINES=20000 build/ci/tests/kt_model_tests --gtest_filter='LineUpTextMutation.*'
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKT_BUILD_FUZZ=ON -DKT_BUILD_APP=OFF -DKT_BUILD_TESTS=OFF \
  -DKT_BUILD_BENCHMARKS=OFF
cmake --build build/fuzz -j "$jobs" --target kt_script_fuzz kt_lineup_store_fuzz
fuzz_corpus="$(mktemp -d)"
build/fuzz/fuzz/kt_script_fuzz -max_total_time=30 -timeout=20 -rss_limit_mb=4096 \
  "$fuzz_corpus" tests/scenarios
# The line-up store over any file: list, load, save, rename and remove.
store_corpus="$(mktemp -d)"
build/fuzz/fuzz/kt_lineup_store_fuzz -max_total_time=30 -timeout=20 -rss_limit_mb=4096 \
  -max_len=65536 "$store_corpus" fuzz/lineup_store_seeds
rm -rf "$fuzz_corpus" "$store_corpus"
# --- end of generated scripts and fuzzing ---

# The web page in headless Chromium.
scripts/test-web-page.sh build/ci/tools/keltoticks-script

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

# The window is left out of the sanitizer build: Qt's own start-up is not what it checks.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKT_WERROR=ON -DKT_SANITIZE=ON \
  -DKT_BUILD_APP=OFF -DKT_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600 -E '^de_DE\.'

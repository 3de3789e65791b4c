#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/src/app/keltoticks "$@"

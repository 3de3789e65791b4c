#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator window. With --web: builds the web
# page into build/web/site/ (static files only) and serves it on 127.0.0.1 at a free port.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--web" ]; then
  scripts/install-deps.sh --web
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build/web -j "$(nproc)" --target keltoticks-site
  exec python3 scripts/serve-web.py build/web/site
fi

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/src/app/keltoticks "$@"

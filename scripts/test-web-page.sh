#!/usr/bin/env bash
# The web page: builds the site, checks its JavaScript, and plays the browser tests in headless
# Chromium, comparing the page with the WebAssembly script driver. The first argument names a
# native script driver (default build/ci's), which writes the line-ups file the page's storage
# must match.
set -euo pipefail
cd "$(dirname "$0")/.."
native_driver="${1:-build/ci/tools/keltoticks-script}"
# The interpreter that the system's python3-selenium is installed for, not whichever python3
# comes first on PATH.
python="${KT_TEST_PYTHON:-/usr/bin/python3}"

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_WERROR=ON
cmake --build build/web -j "$(nproc)"
for module in src/web/page/*.js src/web/*.mjs build/web/site/main.js build/web/site/sw.js tests/web/*.mjs; do
  node --check "$module"
done
# The browser tests and the page's benchmark: no unused or undefined names.
"$python" -m pyflakes tests/web/*.py bench/web/*.py
node tests/web/mail_link_test.mjs
KT_SITE=build/web/site KT_SCRIPT_DRIVER="node build/web/keltoticks-script.js" \
  KT_LINEUP_DRIVER="$native_driver" "$python" -m unittest discover -s tests/web -p 'test_*.py'

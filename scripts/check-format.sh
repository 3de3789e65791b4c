#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the root
# .clang-format, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${#files[@]}" -eq 0 ]; then
  echo "check-format: no tracked C++ files found" >&2
  exit 1
fi
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" | xargs -0 -P 8 -n 1 sh -c \
  'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh)
if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "check-format: these files differ from clang-format; run clang-format -i on them:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"

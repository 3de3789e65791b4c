#!/usr/bin/env bash
# Installs, as root on Debian 12, the packages the calculator and its tests need; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev libgl1-mesa-dev libcurl4-openssl-dev libxcb-xtest0-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libfmt-dev libfast-float-dev
  famfamfam-flag-png librsvg2-bin
)
# --web: what building and serving the web page needs.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten nodejs node-acorn esbuild python3)
fi
if [ "${1:-}" = "--tests" ]; then
  packages+=(python3 python3-aiosmtpd openssl xvfb xauth locales fonts-dejavu-core clang time
    git desktop-file-utils appstream lintian man-db emscripten nodejs node-acorn
    esbuild chromium chromium-driver python3-selenium python3-pyflakes)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages: ${missing[*]}; run this script as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests also run under a German locale, whose decimal separator is a comma.
if [ "${1:-}" = "--tests" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  fi
fi

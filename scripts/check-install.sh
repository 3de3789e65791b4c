#!/usr/bin/env bash
# Checks the build in BUILD_DIR the way a user meets it: the desktop entry and metainfo pass their
# validators; a prefix install holds only what it should, and its executables run from there;
# the Debian package builds, lists its contents and passes lintian.
#
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-install.sh BUILD_DIR}
app_id=io.github.keltoticks.KeltoTicks

echo "== desktop entry and metainfo"
desktop-file-validate "data/$app_id.desktop"
appstreamcli validate --no-net "data/$app_id.metainfo.xml"

echo "== prefix install"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
expected="bin/keltoticks
bin/keltoticks-script
share/applications/$app_id.desktop
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man1/keltoticks-script.1.gz
share/man/man1/keltoticks.1.gz
share/metainfo/$app_id.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ]; then
  echo "check-install: the prefix install differs from the expected files:" >&2
  diff <(printf '%s\n' "$expected" | LC_ALL=C sort) <(printf '%s\n' "$installed") >&2 || true
  exit 1
fi
# Nothing installed may point back into the source or build tree.
for dir in "$PWD" "$(cd "$build" && pwd)"; do
  if grep -rlF -- "$dir" "$prefix"; then
    echo "check-install: the files above name $dir" >&2
    exit 1
  fi
done
for page in keltoticks keltoticks-script; do
  MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1.gz" >/dev/null
done

# The installed driver plays a scenario; the installed window starts and paints, from a folder
# that is neither the source nor the build tree.
cd "$prefix"
dump=$(printf '%s\n' 'select dropdownPlayerA 482' 'type playerARuneSpeedInput 120' \
  'click StartButtonReference' 'frame 40' 'dump' | "$prefix/bin/keltoticks-script" --strict)
if ! grep -q '"playerACombatSpeed":' <<<"$dump"; then
  echo "check-install: the installed keltoticks-script dumped no state: $dump" >&2
  exit 1
fi
painted=$(QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/keltoticks" --quit-after-first-paint)
if [ "$painted" != painted ]; then
  echo "check-install: the installed keltoticks did not paint its window" >&2
  exit 1
fi
"$prefix/bin/keltoticks" --version
cd - >/dev/null
echo "prefix install: $(wc -l <<<"$installed") files, both executables run"

echo "== Debian package"
rm -f "$build"/keltoticks_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/keltoticks_*.deb)
dpkg-deb --info "$deb" | sed -n '/Package:/p;/Depends:/p'
dpkg-deb --contents "$deb"
lintian --fail-on error "$deb"

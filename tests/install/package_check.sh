#!/usr/bin/env bash
# The Debian package, built by cpack from the build's install rules into a temporary
# directory: its dependencies are computed from the program's libraries (with the Qt
# platform plugins named, as they are loaded at run time), and it holds the installed
# layout under /usr and nothing else, with its manual page, copyright and changelog.
# lintian must find no error and no warning in it, and the manual page must name every
# option that the program's --help shows.
# Usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in lintian man; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (see scripts/setup.sh)" >&2; exit 1; }
done
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/*.deb)
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
  qt6-qpa-plugins qt6-translations-l10n fonts-liberation2; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for entry in "./usr/bin/brennic20 -> ../lib/brennic20/Brennic20Esp" \
  ./usr/lib/brennic20/Brennic20Esp ./usr/lib/brennic20/HULLSPEC.DAT \
  ./usr/lib/brennic20/zendra3tit.bmp ./usr/lib/brennic20/brennic20.installed \
  ./usr/share/man/man1/brennic20.1.gz ./usr/share/doc/brennic20/copyright \
  ./usr/share/doc/brennic20/changelog.gz ./usr/share/applications/org.brennic.brennic20.desktop \
  ./usr/share/icons/hicolor/256x256/apps/brennic20.png \
  ./usr/share/metainfo/org.brennic.brennic20.metainfo.xml; do
  grep -qxF "$entry" <<<"$contents" || fail "the package lacks $entry"
done
strays=$(grep -vE '^\./(|usr/?|usr/bin/?.*|usr/lib/?|usr/lib/brennic20/.*|usr/share/?|usr/share/(applications|icons|metainfo)/?.*|usr/share/(man|man/man1|doc|doc/brennic20)/?|usr/share/man/man1/brennic20\.1\.gz|usr/share/doc/brennic20/(copyright|changelog\.gz))$' <<<"$contents" || true)
[ -z "$strays" ] || fail "the package holds more: $strays"
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = utils ] || fail "section $section"

echo "== lintian"
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

echo "== the manual page names every option that --help shows"
dpkg-deb -x "$deb" "$work/root"
page=$(MANWIDTH=80 man -l "$work/root/usr/share/man/man1/brennic20.1.gz")
options=$("$build/bin/Brennic20Esp" --help | grep -oE -- '(^|[ (])--?[a-z][a-z-]*' | tr -d ' (' |
  sort -u)
[ -n "$options" ] || fail "--help shows no option"
for option in $options; do
  grep -qF -- "$option" <<<"$page" || fail "the manual page lacks $option"
done

#!/usr/bin/env bash
# The installed program as a user who cannot write where it is installed. Installs the
# build into a temporary prefix, checks the installed files and validates the desktop
# entry and the AppStream metadata; then starts <prefix>/bin/brennic20 on Xvfb with a
# temporary home, as the user nobody when run as the superuser (whom permissions do not
# stop), else with the prefix made read-only. The main window must show with no warning
# or error box and carry the icon, Ctrl+F1 must open the Solar Federation window (the
# sample data set is loaded), brennic.ini must appear in that user's configuration
# directory, and nothing under the prefix may change. Before that, the installed command
# answers --help and --version without a display, and started offscreen by the present
# user, who may write the prefix (the superuser, or its owner), keeps brennic.ini in that
# user's configuration directory and writes nothing under the prefix.
# Usage: install_smoke.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in Xvfb xdotool xwininfo xprop desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (see scripts/setup.sh)" >&2; exit 1; }
done
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
chmod 755 "$work"  # the other user reaches the prefix through it
prefix=$work/prefix
home=$work/home
viewer="" xvfb="" owner=""
cleanup() {
  [ -n "$owner" ] && kill "$owner" 2>/dev/null
  [ -n "$viewer" ] && kill "$viewer" 2>/dev/null
  # Waited for: a server on its way out removes its socket when it ends.
  [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

echo "== install into $prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "== installed files"
listing=$(cd "$prefix" && find . -mindepth 1 | sort)
pictures=$(grep -cE '^\./lib/brennic20/(zendra[0-9a-z]*\.bmp|ZENDRA[0-9A-Z]*\.BMP)$' <<<"$listing" || true)
others=$(grep -vE '^\./lib/brennic20/(zendra[0-9a-z]*\.bmp|ZENDRA[0-9A-Z]*\.BMP)$' <<<"$listing")
expected="./bin
./bin/brennic20
./lib
./lib/brennic20
./lib/brennic20/BEAMSPEC.DAT
./lib/brennic20/Brennic20Esp
./lib/brennic20/ENGSPEC.DAT
./lib/brennic20/HULLSPEC.DAT
./lib/brennic20/TORPSPEC.DAT
./lib/brennic20/TRUEHULL.DAT
./lib/brennic20/brennic20.installed
./share
./share/applications
./share/applications/org.brennic.brennic20.desktop
./share/doc
./share/doc/brennic20
./share/doc/brennic20/changelog.gz
./share/doc/brennic20/copyright
./share/icons
./share/icons/hicolor
./share/icons/hicolor/128x128
./share/icons/hicolor/128x128/apps
./share/icons/hicolor/128x128/apps/brennic20.png
./share/icons/hicolor/256x256
./share/icons/hicolor/256x256/apps
./share/icons/hicolor/256x256/apps/brennic20.png
./share/icons/hicolor/48x48
./share/icons/hicolor/48x48/apps
./share/icons/hicolor/48x48/apps/brennic20.png
./share/man
./share/man/man1
./share/man/man1/brennic20.1.gz
./share/metainfo
./share/metainfo/org.brennic.brennic20.metainfo.xml"
diff <(echo "$expected") <(echo "$others") || fail "installed files differ from the layout"
[ "$pictures" -gt 20 ] || fail "only $pictures sample pictures installed"
[ "$(readlink "$prefix/bin/brennic20")" = ../lib/brennic20/Brennic20Esp ] ||
  fail "bin/brennic20 is not a relative link to the program"
for size in 48 128 256; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/brennic20.png" |
    grep -q "PNG image data, $size x $size" || fail "icon $size is not a $size x $size PNG"
done

entry=$prefix/share/applications/org.brennic.brennic20.desktop
grep -qx "Exec=brennic20" "$entry" && [ -x "$prefix/bin/brennic20" ] ||
  fail "the desktop entry does not start the installed command"
grep -qx "Icon=brennic20" "$entry" || fail "the desktop entry names another icon"

echo "== desktop-file-validate"
desktop-file-validate "$prefix/share/applications/org.brennic.brennic20.desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$prefix/share/metainfo/org.brennic.brennic20.metainfo.xml"

snapshot() { find "$prefix" -printf '%p %y %s %m %T@\n' | sort; }

echo "== --help and --version of the installed command, with no display"
no_display=(env -i PATH=/usr/bin:/bin HOME="$work/nohome" QT_QPA_PLATFORM=xcb)
"${no_display[@]}" "$prefix/bin/brennic20" --help | grep -q '^Uso: brennic20 \[opciones\]$' ||
  fail "--help"
"${no_display[@]}" LANG=en_US.UTF-8 "$prefix/bin/brennic20" --help |
  grep -q '^Usage: brennic20 \[options\]$' || fail "--help on an English desktop"
[ "$("${no_display[@]}" "$prefix/bin/brennic20" --version)" = "brennic20 2.0" ] || fail "--version"

# The installed copy keeps its settings per user even for a user who could write beside
# it: the superuser (as the test command runs on a build machine) or the prefix's owner.
echo "== start as $(id -un), who can write the prefix"
own=$work/own
mkdir -p "$own/tmp" "$own/runtime"
chmod 700 "$own/runtime"
test -w "$prefix/lib/brennic20" || fail "$(id -un) cannot write the program directory"
before=$(snapshot)
env -i PATH=/usr/bin:/bin HOME="$own" XDG_CONFIG_HOME="$own/.config" \
  XDG_RUNTIME_DIR="$own/runtime" TMPDIR="$own/tmp" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/brennic20" >"$work/own.log" 2>&1 &
owner=$!
own_ini=$own/.config/BRENNIC20/brennic.ini
for _ in $(seq 200); do
  grep -qs '^BitMaps=' "$own_ini" && break
  kill -0 "$owner" 2>/dev/null || { cat "$work/own.log" >&2; fail "the program ended"; }
  sleep 0.1
done
grep -qx "DirData=$prefix/lib/brennic20" "$own_ini" || { cat "$work/own.log" >&2; fail "no $own_ini"; }
kill "$owner"
wait "$owner" 2>/dev/null || true
owner=""
[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2; fail "the prefix changed"; }

echo "== start as a user who cannot write the prefix"
mkdir -p "$home/tmp" "$home/runtime"
chmod 700 "$home/runtime"
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$home"
  as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
else
  chmod -R a-w "$prefix"
  as_user=()
fi
"${as_user[@]}" test -w "$home" || fail "the user cannot write its home"
for dir in "$prefix" "$prefix/lib/brennic20"; do
  ! "${as_user[@]}" test -w "$dir" || fail "the user can write $dir"
done
before=$(snapshot)

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1280x800x24
display=$DISPLAY
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  "$prefix/bin/brennic20" >"$work/viewer.log" 2>&1 &
viewer=$!

# Waits up to 20 seconds for a window with the given title.
window_named() {
  for _ in $(seq 200); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"$1\"" && return 0
    kill -0 "$viewer" 2>/dev/null || { cat "$work/viewer.log" >&2; fail "the program ended"; }
    sleep 0.1
  done
  cat "$work/viewer.log" >&2
  fail "no window \"$1\""
}
# A warning box is titled "Warning", an error box after the program; both have a window
# class (Qt's 1x1 leader window named after the program has none).
no_message_box() {
  local boxes
  boxes=$(xwininfo -root -tree | grep -E '"(Warning|BRENNIC20)": \("' || true)
  [ -z "$boxes" ] || { cat "$work/viewer.log" >&2; fail "a message box is open: $boxes"; }
}

window_named "Zendra 3.5 Brennic V2.0 B"
no_message_box
# Windows carry the small sizes only; the desktop takes the large ones from the theme.
has_icon() {
  local window icons
  window=$(xdotool search --name "$1" | head -n 1)
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
  for size in 16 32 48; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "\"$1\" lacks the $size icon: $icons"
  done
  [ "$(wc -l <<<"$icons")" -eq 3 ] || fail "\"$1\" carries more icon sizes: $icons"
}
has_icon "Zendra 3.5 Brennic V2.0 B"
main=$(xdotool search --name "Zendra 3.5 Brennic V2.0 B" | head -n 1)
xdotool windowfocus --sync "$main" key ctrl+F1
window_named "Solar Federation"
no_message_box
has_icon "Solar Federation"

ini=$home/.config/BRENNIC20/brennic.ini
[ -f "$ini" ] || fail "no $ini"
grep -qx "DirData *= *$prefix/lib/brennic20" "$ini" || { cat "$ini" >&2; fail "DirData"; }
[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2; fail "the prefix changed"; }
echo "== installed program ran as $("${as_user[@]}" id -un); settings in $ini"

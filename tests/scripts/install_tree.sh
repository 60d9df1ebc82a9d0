#!/usr/bin/env bash
# `cmake --install` into a staging folder (DESTDIR) puts every file of an installation under
# the prefix, and each is what its consumer accepts: the manual pages lint clean and list
# every option of the program's --help, the desktop entry and the metainfo validate and
# point at the installed program and icon, the icons are squares of the pattern's colours.
# Arguments: the z program, the z-render program (their build folder is installed).
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/installed_files.sh"
source_dir="$(cd "$here/../.." && pwd)"
build="$(cd "$(dirname "$1")/.." && pwd)"
require_tools cmake mandoc desktop-file-validate appstreamcli identify convert

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
prefix=/usr/local
root="$WORK/stage$prefix"
DESTDIR="$WORK/stage" cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" ||
  fail "cmake --install failed: $(cat "$WORK/install.log")"
check_installed "$root" "$source_dir" no
echo "installed under DESTDIR: $(installed_files "$source_dir" | wc -l) files"

version="$("$root/bin/z-render" --version)"
[ "$version" = "z-render $(sed -n 's/^project(Z VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")" ] ||
  fail "the installed z-render reports \"$version\""

# mandoc finds the pages that .Xr names beside the page, as a reader's man would.
(cd "$root/share/man/man6" && mandoc -T lint z.6 z-render.6) || fail "the manual pages do not lint clean"
for option in $("$root/bin/z-render" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "Fl \\\\-${option#--}" "$root/share/man/man6/z-render.6" ||
    fail "z-render.6 does not describe $option"
done
# z --help runs nothing: it prints the usage, the window's keys and the data folder.
for option in $(HOME="$WORK" "$root/bin/z" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "Fl \\\\-${option#--}" "$root/share/man/man6/z.6" || fail "z.6 does not describe $option"
done
for key in $(HOME="$WORK" "$root/bin/z" --help | grep -o -- '\(Alt\|Ctrl\)+[A-Za-z0-9]*' | sort -u); do
  grep -q -- "Ic $key" "$root/share/man/man6/z.6" || fail "z.6 does not describe the key $key"
done
echo "manual pages: lint clean, describing every option of z --help and z-render --help and the window's keys"

# The screen-saver daemon's folder of programs links to the installed z; its configuration
# file is well-formed and runs z in the root window, the curated collection a toggle that
# starts on.
[ "$(readlink "$root/libexec/xscreensaver/z")" = ../../bin/z ] ||
  fail "libexec/xscreensaver/z does not link to bin/z"
# z, started as the daemon starts it, becomes the installed screen saver, which reads the
# daemon's window (here one that is no window id) and no display yet.
for program in bin/z libexec/xscreensaver/z; do
  status=0
  XSCREENSAVER_WINDOW=nonsense DISPLAY= "$root/$program" --root 2>"$WORK/saver.log" || status=$?
  [ "$status" -eq 2 ] && grep -q 'XSCREENSAVER_WINDOW="nonsense" is not a window id' "$WORK/saver.log" ||
    fail "$program --root did not start the installed screen saver (status $status): $(cat "$WORK/saver.log")"
done
echo "screen saver: $program --root becomes libexec/z/z-saver"
python3 -c 'import sys, xml.etree.ElementTree as t
r = t.parse(sys.argv[1]).getroot()
toggle = [b for b in r.iter("boolean") if b.get("id") == "collection"]
sys.exit(not (r.get("name") == "z" and r.find("command").get("arg") == "--root --collection"
              and toggle and toggle[0].get("arg-unset") == "--no-collection"))' \
  "$root/share/xscreensaver/config/z.xml" ||
  fail "the hack configuration does not run z --root with the collection as a toggle on by default"

id=net.zpatterns.Z
desktop="$root/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "$desktop does not validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$WORK/appstream.log" ||
  fail "the metainfo does not validate: $(cat "$WORK/appstream.log")"
grep -qx 'Exec=z' "$desktop" || fail "the desktop entry does not start z"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not show the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not name the desktop entry"
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not give the licence of LICENSE"
echo "desktop entry and metainfo: valid, consistent"

# Each icon: its size, the pattern's background blue in the corners, and the pattern's
# colours (green, red, brown and their blends) in the middle.
for size in 48 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
  corner="$(convert "$icon" -crop 1x1+0+0 +repage -format '%[hex:p{0,0}]' info:-)"
  [ "${corner:0:6}" = 0000AA ] || fail "$icon: the corner is #$corner, not the background #0000AA"
  middle="$(convert "$icon" -gravity center -crop 50%x50%+0+0 +repage -fx 'b<0.5' -format '%[fx:mean]' info:-)"
  awk -v m="$middle" 'BEGIN { exit !(m > 0.2) }' ||
    fail "$icon: the middle holds no pattern (share of non-blue pixels $middle)"
done
echo "icons: 48, 128 and 256 pixels, the pattern on its background"
echo PASS

#!/usr/bin/env bash
# `make deb`'s build makes a package that lintian passes without errors, whose dependencies
# come from the shared libraries the programs use, and whose unpacked contents hold every
# file of an installation under /usr, with a z-render that runs.
# Arguments: the z program, the z-render program (both unused: the package builds its own).
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/installed_files.sh"
source_dir="$(cd "$here/../.." && pwd)"
require_tools dpkg-buildpackage dh lintian dpkg-deb

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
bash "$source_dir/scripts/build-deb.sh" "$WORK/deb" >"$WORK/build.log" 2>&1 ||
  fail "the package build failed: $(tail -n 30 "$WORK/build.log")"
package="$(tail -n 1 "$WORK/build.log")"
version="$(cd "$source_dir" && dpkg-parsechangelog -S Version)"
[ "$package" = "$WORK/deb/zpatterns_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb" ] ||
  fail "the package is not where it belongs: $package"
echo "built $(basename "$package"); lintian: $(grep -c '^[EWI]: ' "$WORK/deb/lintian.log" || true) tags, no errors"

depends="$(dpkg-deb -f "$package" Depends)"
for library in libsdl2 libpng16 libgif7 libx11-6 libxext6 libstdc++6; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
echo "depends: $depends"

dpkg-deb -x "$package" "$WORK/unpacked"
check_installed "$WORK/unpacked/usr" "$source_dir" yes
[ -f "$WORK/unpacked/usr/share/doc/zpatterns/copyright" ] || fail "the package has no copyright file"
unpacked_version="$("$WORK/unpacked/usr/bin/z-render" --version)"
[ "$unpacked_version" = "z-render $version" ] || fail "the unpacked z-render reports \"$unpacked_version\""
echo "unpacked: every installed file present, z-render --version: $unpacked_version"
echo PASS

#!/usr/bin/env bash
# Builds the Debian package z_VERSION_ARCH.deb from a clean copy of the sources (so that the
# checkout gains no build output), then checks it with lintian.
# Usage: scripts/build-deb.sh [OUTPUT_FOLDER]   (default build/deb); prints the package path.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$source_dir/build/deb}" && cd "${1:-$source_dir/build/deb}" && pwd)"
version="$(cd "$source_dir" && dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6

stage="$out/z-$version"
rm -rf "$stage"
mkdir -p "$stage"
# Tracked files and new ones not yet committed, but nothing ignored (build folders).
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 -I{} sh -c '[ -e "{}" ] && echo "{}"' |
  tar -cf - --files-from=-) | tar -xf - -C "$stage"

echo "Building z $version for $arch in $stage"
(cd "$stage" && dpkg-buildpackage -b -us -uc -j"$jobs" >"$out/build.log" 2>&1) || {
  tail -n 40 "$out/build.log" >&2
  echo "make deb: the package build failed; the whole log is in $out/build.log" >&2
  exit 1
}
package="$out/zpatterns_${version}_${arch}.deb"
[ -f "$package" ] || { echo "make deb: no $package after the build" >&2; exit 1; }
lintian --fail-on error --no-tag-display-limit "$package" | tee "$out/lintian.log"
echo "$package"

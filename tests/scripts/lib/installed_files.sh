# Shared by the install and package tests: the files an installation of z must hold,
# relative to its prefix, and the checks that each test makes on them.

# installed_files <source dir>: one path a line.
installed_files() {
  local id=net.zpatterns.Z size doc
  printf '%s\n' bin/z bin/z-render share/man/man6/z.6 share/man/man6/z-render.6 \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/doc/z/README.md share/doc/z/LICENSE \
    share/xscreensaver/config/z.xml libexec/xscreensaver/z libexec/z/z-saver
  for size in 48 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  for doc in "$1"/docs/*.md; do
    [ -e "$doc" ] && echo "share/doc/z/$(basename "$doc")"
  done
  return 0
}

# check_installed <root> <source dir> <compressed>: every file is under <root> (a file that
# Debian compresses may be there as FILE.gz when <compressed> is "yes"), the programs are
# executable.
check_installed() {
  local path missing=()
  while read -r path; do
    if [ -f "$1/$path" ]; then continue; fi
    if [ "$3" = yes ] && [ -f "$1/$path.gz" ]; then continue; fi
    missing+=("$path")
  done < <(installed_files "$2")
  [ ${#missing[@]} -eq 0 ] || fail "not installed under $1: ${missing[*]}"
  [ -x "$1/bin/z" ] && [ -x "$1/bin/z-render" ] && [ -x "$1/libexec/z/z-saver" ] ||
    fail "the programs in $1 are not executable"
}

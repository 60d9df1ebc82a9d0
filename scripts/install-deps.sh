#!/usr/bin/env bash
# Installs the Debian packages that a use of Z needs, when they are missing. The Makefile and
# CI call it; each use has one list here:
#   run      build and start z (`make run`)
#   test     build everything natively and check it: the tests, tidy, clang, the sanitizers,
#            the fuzzers, the Debian package
#   web      the browser build (`make web`)
#   browser  the browser tests: chromium driven by node
# install-deps.sh USE...: what those uses need; with no use, all of them (what `make test`
# and CI need). install-deps.sh --list USE...: the packages, one a line, installing nothing.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev libgif-dev libchafa-dev zlib1g-dev libx11-dev libxext-dev
  console-setup-linux
)
test_packages=(
  "${run_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev
  python3
  xvfb x11-apps x11-utils xdotool imagemagick openbox weston sox time tmux xterm kitty
  mandoc desktop-file-utils appstream debhelper lintian xscreensaver xscreensaver-data-extra
  libxml2-utils librsvg2-bin
)
# The page takes its icons from the program's own build.
web_packages=("${run_packages[@]}" emscripten node-acorn nodejs)
browser_packages=(nodejs chromium)

list_only=false
if [ "${1:-}" = --list ]; then
  list_only=true
  shift
fi
uses=("$@")
[ ${#uses[@]} -gt 0 ] || uses=(run test web browser)

packages=()
node_packages=false
for use in "${uses[@]}"; do
  case "$use" in
    run) packages+=("${run_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    browser)
      packages+=("${browser_packages[@]}")
      node_packages=true
      ;;
    *)
      echo "install-deps.sh: no use \"$use\" (run, test, web or browser)" >&2
      exit 2
      ;;
  esac
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)

if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# The browser tests' node packages, exactly as the lockfile has them (puppeteer-core, which
# drives the system's chromium and downloads no browser of its own).
install_node_packages() {
  $node_packages || return 0
  local dir
  dir="$(dirname "$0")/../tests/web"
  if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
     [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    npm ci --prefix "$dir" --no-audit --no-fund
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Debian's nodejs comes without npm; other builds of nodejs bring their own.
if $node_packages && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
if [ ${#missing[@]} -eq 0 ]; then
  install_node_packages
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "Z needs these Debian packages. Please run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
install_node_packages

#!/usr/bin/env bash
# Installs the Debian packages Z needs to build, test and run, when they are missing.
# One list, one place: the Makefile and CI both call this script.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev libgif-dev libchafa-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev
  console-setup-linux
  python3
  xvfb x11-apps x11-utils xdotool imagemagick openbox weston sox time tmux xterm kitty
  libx11-dev libxext-dev
  mandoc desktop-file-utils appstream debhelper lintian xscreensaver xscreensaver-data-extra
  emscripten node-acorn nodejs chromium
)

# The browser tests' node packages, exactly as the lockfile has them (puppeteer-core, which
# drives the system's chromium and downloads no browser of its own).
install_node_packages() {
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
command -v npm >/dev/null 2>&1 || missing+=(npm)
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

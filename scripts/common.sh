# shellcheck shell=bash
# Shared by the scripts in this folder: the package list, the installer, the
# build folders and section headers. Source it; do not run it.
#
# Environment:
#   QUILLON_BUILD_ROOT     where the build folders go (default: the repository root)
#   QUILLON_SKIP_INSTALL   set to 1 to leave the system packages alone

# Everything a fresh Debian 12 machine needs to build, test, benchmark and fuzz
# Quillon, and to run the desktop window and its dictionaries under Xvfb.
QUILLON_PACKAGES=(
  build-essential cmake ninja-build g++ clang
  libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes for clang
  googletest libgtest-dev libbenchmark-dev zlib1g-dev pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  dict-freedict-eng-tur dict-freedict-tur-eng
  libhunspell-dev hunspell-tr  # the compiler mends scanning typos of the Turkish with them
  xvfb xauth fonts-dejavu-core  # a display for the window, and fonts for it
)

QUILLON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUILLON_BUILD_ROOT="${QUILLON_BUILD_ROOT:-$QUILLON_ROOT}"
QUILLON_JOBS=2

section() {
  printf '\n==== %s ====\n' "$*"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

install_packages() {
  if [ "${QUILLON_SKIP_INSTALL:-0}" = 1 ]; then
    echo "QUILLON_SKIP_INSTALL=1: leaving the system packages alone"
    return
  fi
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${QUILLON_PACKAGES[@]}"
}

# configure DIR [cmake arguments...]: a Ninja build of the repository in DIR.
configure() {
  local dir="$1"
  shift
  cmake -S "$QUILLON_ROOT" -B "$dir" -G Ninja "$@"
}

build() {
  local dir="$1"
  shift
  cmake --build "$dir" -j"$QUILLON_JOBS" "$@"
}

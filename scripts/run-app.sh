#!/usr/bin/env bash
# The main job: installs what Quillon needs, builds it in build/ (which also
# compiles the FreeDict English-Turkish dictionary into build/data/), and opens
# the dictionary window on that database.
#
# With a display (DISPLAY or WAYLAND_DISPLAY set) the window opens there and
# the script ends when you close it. Without one (a server, CI) the window is
# opened on a virtual X display (Xvfb), a picture of it is saved to
# build/quillon-window.png, and the window is closed again.
#
# Environment: QUILLON_BUILD_ROOT (where build/ goes, default the repository
#   root), QUILLON_SKIP_INSTALL=1.
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

section "Installing packages"
install_packages

section "Building (build/)"
BUILD="$QUILLON_BUILD_ROOT/build"
configure "$BUILD" -DCMAKE_BUILD_TYPE=Release
build "$BUILD"

if [ ! -f "$BUILD/data/l1_key.bin" ]; then
  echo "The dictionary was not built: are dict-freedict-eng-tur and dict-freedict-tur-eng installed?" >&2
  exit 1
fi

section "A lookup on the command line"
"$BUILD/tools/quillon-dict" --data "$BUILD/data" abandon

section "The dictionary window"
# The window reads data/ in its current folder first: run it from build/.
cd "$BUILD"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./app/quillon-dictionary
fi

echo "No display: opening the window on a virtual display and taking a picture of it."
xvfb-run -a -s "-screen 0 1024x768x24" \
  ./app/main_dialog_snapshot "$BUILD/data" >/dev/null
cp /tmp/quillon-abandon.png "$BUILD/quillon-window.png"
echo "The window after typing \"abandon\": $BUILD/quillon-window.png"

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
  nlohmann-json3-dev  # quillon-dict --json
  libhunspell-dev hunspell-tr  # the compiler mends scanning typos of the Turkish with them
  hunspell-en-us wordnet-base  # the stems of inflected words (with hunspell-tr) and English irregular forms
  libespeak-ng-dev espeak-ng-data  # speech: the window's speak button and quillon-dict --say
  xvfb xauth fonts-dejavu-core  # a display for the window, and fonts for it
  groff-base  # renders the manual pages, which their tests check
  hyperfine time  # scripts/synthetic-scale.sh: whole-process timings and peak memory
  unrtf  # an independent reader of the Rich Text we put on the clipboard (clipboard_export_test)
  openbox trayer xdotool  # a desktop with a tray, and a real click on its icon (tray_icon_test)
  libx11-dev xkb-data x11-xkb-utils  # keyboard layouts: XKB groups, the layout data and xkbcomp/setxkbmap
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

# The libFuzzer targets, each with the make_corpus kind of its starting corpus.
QUILLON_FUZZ_TARGETS=(fuzz_headword_index fuzz_record_file fuzz_database fuzz_dictd)
fuzz_corpus_kind() {
  case "$1" in
    fuzz_headword_index) echo index ;;
    fuzz_record_file) echo records ;;
    fuzz_database) echo database ;;
    fuzz_dictd) echo dictd ;;
    *) return 1 ;;
  esac
}

# fuzz_configure_and_build DIR TARGET...: a clang build with libFuzzer, ASan and UBSan.
fuzz_configure_and_build() {
  local dir="$1"
  shift
  CC=clang CXX=clang++ configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_BUILD_FUZZ=ON -DQUILLON_SANITIZE=address,undefined \
    -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=OFF -DQUILLON_BUILD_GUI=OFF
  build "$dir" --target "$@" make_corpus
}

# fuzz_run DIR TARGET SECONDS LOG: runs one target over a fresh starting corpus
# (and what earlier runs found, kept in DIR/corpus-TARGET). A crash leaves its
# input in DIR (crash-*, leak-*, ...) and fails.
fuzz_run() {
  local dir="$1" target="$2" seconds="$3" log="$4"
  local kind starting="$dir/starting-corpus-$2" found="$dir/corpus-$2" rc=0
  kind="$(fuzz_corpus_kind "$target")" || { echo "unknown fuzz target: $target" >&2; return 2; }
  rm -rf "$starting"
  mkdir -p "$found"
  if [ "$kind" = index ]; then
    "$dir/fuzz/make_corpus" "$starting"
  else
    "$dir/fuzz/make_corpus" "$kind" "$starting"
  fi
  echo "$target for $seconds s; libFuzzer output: $log"
  "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/$target-" "$found" "$starting" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    tail -n 120 "$log"
    echo "$target failed (exit code $rc); the input that broke it is in $dir/ ($target-crash-*, ...)"
    return "$rc"
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|stat::new_units_added)' "$log" || true
}

#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them one after another, writing
# what they print to a file (the tables in docs/benchmarks.md come from it):
#   headword_index_bench   the headword index on 100,000 generated headwords
#   database_bench         the database and its workers on a generated dictionary
#   real_database_bench    the same on the real dictionary (built only when the
#                          FreeDict packages are installed; the build compiles it)
#   main_window_bench      a keystroke until the window shows the rows, and a word
#                          list re-fill (headless, QT_QPA_PLATFORM=offscreen)
#   search_results_bench   a 33,000-headword search through the window until its
#                          last row is shown, with the window's longest stall
#                          (real dictionary only)
#   key_adapter_bench      what the application-wide key adapter adds to other
#                          events and to a translated key press (headless)
#   assist_bench           the lookup's fallbacks for a word not found, each beside
#                          a plain lookup, and a keystroke with all of them (real
#                          dictionary only; docs/assist.md)
#
# Usage: bash scripts/run-benchmarks.sh [Google Benchmark flags...]
#   e.g. --benchmark_filter=FindEntry; the flags go to every benchmark.
# Environment:
#   QUILLON_BUILD_ROOT      where build-bench/ and build-logs/ go (default: the repository root)
#   QUILLON_BENCH_MIN_TIME  seconds each benchmark runs at least (default 0.5)
#   QUILLON_BENCH_REPETITIONS  runs of each benchmark (default 3); with more than
#                           one, the output shows their mean, median, stddev and cv
#   QUILLON_BENCH_OUTPUT    the output file (default build-logs/benchmarks.txt);
#                           each benchmark's JSON goes beside it (NAME.json)
# Run it on an otherwise idle machine: the benchmarks share its cores with
# anything else that runs. Read the medians' CPU column when it was not idle.
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

DIR="$QUILLON_BUILD_ROOT/build-bench"
MIN_TIME="${QUILLON_BENCH_MIN_TIME:-0.5}"
REPETITIONS="${QUILLON_BENCH_REPETITIONS:-3}"
OUTPUT="${QUILLON_BENCH_OUTPUT:-$QUILLON_BUILD_ROOT/build-logs/benchmarks.txt}"
BENCHMARKS=(headword_index_bench database_bench real_database_bench main_window_bench search_results_bench key_adapter_bench assist_bench)

section "Release build of the benchmarks ($DIR)"
configure "$DIR" -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_BENCH=ON \
  -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_GUI=ON

# real_database_bench and assist_bench exist only when the build found the dictionaries.
KNOWN="$(cmake --build "$DIR" --target help)"
TARGETS=()
for b in "${BENCHMARKS[@]}"; do
  if grep -q "^$b:" <<<"$KNOWN"; then
    TARGETS+=("$b")
  else
    echo "$b: not configured (see the cmake output above), skipped"
  fi
done
build "$DIR" --target "${TARGETS[@]}"

FLAGS=(--benchmark_min_time="$MIN_TIME" --benchmark_repetitions="$REPETITIONS")
if [ "$REPETITIONS" -gt 1 ]; then
  FLAGS+=(--benchmark_display_aggregates_only=true)
fi

mkdir -p "$(dirname "$OUTPUT")"
{
  echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -srm)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg) before the run"
  echo "# commit $(git -C "$QUILLON_ROOT" rev-parse --short HEAD 2>/dev/null || echo unknown)," \
    "${FLAGS[*]} $*"
} >"$OUTPUT"
for b in "${TARGETS[@]}"; do
  section "$b" | tee -a "$OUTPUT"
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$DIR/bench/$b" "${FLAGS[@]}" --benchmark_out="$(dirname "$OUTPUT")/$b.json" \
    --benchmark_out_format=json "$@" 2>&1 | tee -a "$OUTPUT"
done
section "Written to $OUTPUT"

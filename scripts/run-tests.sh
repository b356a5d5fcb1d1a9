#!/usr/bin/env bash
# Installs what the build needs, then runs every test Quillon has:
#   main   a Release build in build/: every unit test, and a short benchmark run
#   asan   a clang build in build-asan/ with AddressSanitizer and UBSan: every unit test
#   tsan   a clang build in build-tsan/ with ThreadSanitizer: the tests labelled
#          "concurrency" (threads sharing the database, the worker runner, and
#          the window with its workers), with scripts/tsan-suppressions.txt for
#          Qt's own uninstrumented threads
#   fuzz   a clang libFuzzer build in build-fuzz/: each fuzz target (headword
#          index, record file, whole database, dictd reader) for
#          QUILLON_FUZZ_SECONDS (default 30) over a starting corpus made by the
#          writer; scripts/fuzz.sh runs one target for longer
# Exits non-zero on the first failure.
#
# Usage: bash scripts/run-tests.sh [install] [main] [asan] [tsan] [fuzz]
#   With no arguments runs all of them, in that order.
# Environment: QUILLON_BUILD_ROOT (where build folders go, default the repository
#   root), QUILLON_SKIP_INSTALL=1, QUILLON_FUZZ_SECONDS.
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

STEPS=("$@")
if [ ${#STEPS[@]} -eq 0 ]; then
  STEPS=(install main asan tsan fuzz)
fi
FUZZ_SECONDS="${QUILLON_FUZZ_SECONDS:-30}"
LOG_DIR="$QUILLON_BUILD_ROOT/build-logs"
mkdir -p "$LOG_DIR"

# Test totals over every ctest run, for the closing line.
TOTAL_PASSED=0
TOTAL_FAILED=0
CURRENT_STEP=""
DONE_STEPS=()

report_on_exit() {
  local rc=$?
  section "Summary"
  for s in "${DONE_STEPS[@]}"; do
    echo "passed: $s"
  done
  if [ "$rc" -ne 0 ]; then
    echo "FAILED: ${CURRENT_STEP:-setup} (exit code $rc)"
  fi
  echo "tests: $TOTAL_PASSED passed, $TOTAL_FAILED failed"
}
trap report_on_exit EXIT

begin_step() {
  CURRENT_STEP="$1"
  STEP_STARTED=$SECONDS
  section "$1"
}

end_step() {
  DONE_STEPS+=("$CURRENT_STEP ($((SECONDS - STEP_STARTED)) s)")
  CURRENT_STEP=""
}

# run_ctest DIR LOGNAME [ctest arguments...]: runs ctest and adds its counts to the totals.
run_ctest() {
  local dir="$1" log="$LOG_DIR/$2.log"
  shift 2
  local rc=0
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$QUILLON_JOBS" "$@" 2>&1 | tee "$log" || rc=$?
  local line
  line="$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)"
  if [ -n "$line" ]; then
    local failed total
    failed="$(sed -E 's/.*tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")"
    total="$(sed -E 's/.*tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")"
    TOTAL_PASSED=$((TOTAL_PASSED + total - failed))
    TOTAL_FAILED=$((TOTAL_FAILED + failed))
  fi
  return "$rc"
}

step_install() {
  begin_step "Install packages"
  install_packages
  end_step
}

step_main() {
  begin_step "Release build and unit tests (build/)"
  local dir="$QUILLON_BUILD_ROOT/build"
  configure "$dir" -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=ON -DQUILLON_BUILD_BENCH=ON
  build "$dir"
  run_ctest "$dir" main

  section "Benchmark smoke run (numbers from so short a run mean nothing)"
  "$dir/bench/headword_index_bench" --benchmark_min_time=0.01
  end_step
}

step_asan() {
  begin_step "AddressSanitizer + UBSan build and unit tests (build-asan/)"
  local dir="$QUILLON_BUILD_ROOT/build-asan"
  CC=clang CXX=clang++ configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_SANITIZE=address,undefined -DQUILLON_BUILD_TESTS=ON -DQUILLON_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS
  build "$dir"
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$QUILLON_ROOT/scripts/lsan-suppressions.txt" \
    run_ctest "$dir" asan
  end_step
}

step_tsan() {
  begin_step "ThreadSanitizer build and concurrency tests (build-tsan/)"
  # The Release build knows which tests carry the label; with none there is
  # nothing to build.
  local count
  count="$(ctest --test-dir "$QUILLON_BUILD_ROOT/build" -N -L concurrency 2>/dev/null |
    sed -nE 's/^Total Tests: ([0-9]+)$/\1/p')"
  if [ "${count:-0}" -eq 0 ]; then
    echo "No tests labelled \"concurrency\" yet: skipped"
    end_step
    return
  fi
  local dir="$QUILLON_BUILD_ROOT/build-tsan"
  CC=clang CXX=clang++ configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_SANITIZE=thread -DQUILLON_BUILD_TESTS=ON -DQUILLON_BUILD_BENCH=OFF
  # Only the executables that hold concurrency tests: the rest would only cost time.
  local targets
  targets="$(ctest --test-dir "$QUILLON_BUILD_ROOT/build" -N -V -L concurrency 2>/dev/null |
    sed -nE 's|^[0-9]+: Test command: ([^ ]+).*|\1|p' | xargs -r -n1 basename | sort -u)"
  # shellcheck disable=SC2086
  build "$dir" --target $targets
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$QUILLON_ROOT/scripts/tsan-suppressions.txt" \
    run_ctest "$dir" tsan -L concurrency
  end_step
}

step_fuzz() {
  begin_step "Fuzzing each target for $FUZZ_SECONDS s (build-fuzz/)"
  local dir="$QUILLON_BUILD_ROOT/build-fuzz" target
  fuzz_configure_and_build "$dir" "${QUILLON_FUZZ_TARGETS[@]}"
  for target in "${QUILLON_FUZZ_TARGETS[@]}"; do
    fuzz_run "$dir" "$target" "$FUZZ_SECONDS" "$LOG_DIR/$target.log"
  done
  end_step
}

for step in "${STEPS[@]}"; do
  case "$step" in
    install) step_install ;;
    main) step_main ;;
    asan) step_asan ;;
    tsan) step_tsan ;;
    fuzz) step_fuzz ;;
    *)
      echo "unknown step: $step (expected install, main, asan, tsan or fuzz)" >&2
      exit 2
      ;;
  esac
done

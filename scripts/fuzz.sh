#!/usr/bin/env bash
# Runs one libFuzzer target for longer than the test run does:
#
#   bash scripts/fuzz.sh TARGET SECONDS
#
# TARGET is fuzz_headword_index, fuzz_record_file, fuzz_database or fuzz_dictd.
# Builds build-fuzz/ (clang, ASan, UBSan) when needed, writes the target's
# starting corpus and keeps what the fuzzer finds in build-fuzz/corpus-TARGET,
# so a later run goes on from there. The log goes to build-logs/TARGET.log; an
# input that breaks the target is left in build-fuzz/. Installs nothing: run
# `bash scripts/run-tests.sh install` once on a fresh machine.
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ $# -ne 2 ] || ! fuzz_corpus_kind "$1" >/dev/null || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: bash scripts/fuzz.sh TARGET SECONDS" >&2
  echo "  TARGET: ${QUILLON_FUZZ_TARGETS[*]}" >&2
  exit 2
fi
DIR="$QUILLON_BUILD_ROOT/build-fuzz"
LOG_DIR="$QUILLON_BUILD_ROOT/build-logs"
mkdir -p "$LOG_DIR"
fuzz_configure_and_build "$DIR" "$1"
fuzz_run "$DIR" "$1" "$2" "$LOG_DIR/$1.log"

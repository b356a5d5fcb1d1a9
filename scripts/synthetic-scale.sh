#!/usr/bin/env bash
# How the reader scales: writes made-up databases of 35,000, 350,000 and
# 3,200,000 headwords per language with the project's writer
# (bench/synthetic_database; once, they are kept), then measures at each size,
# all sizes in one run so that the ratios between them hold on a noisy machine:
#   - the files' sizes;
#   - a one-shot lookup, `quillon-dict --data DIR --from 1 WORD`, a whole
#     process, with hyperfine beside an empty program (/bin/true);
#   - the peak resident memory of that process (GNU time's max RSS);
#   - lookups in a running program (bench/synthetic_lookup_bench).
# Not part of the test suite: the largest database takes minutes to write.
#
# Usage: bash scripts/synthetic-scale.sh
# Environment:
#   QUILLON_BUILD_ROOT     where build-bench/ and build-synthetic/ go (default: the repository root)
#   QUILLON_SCALE_SIZES    headwords per language (default "35000 350000 3200000")
#   QUILLON_SCALE_DICT     the quillon-dict to time (default: the one built here),
#                          e.g. an older build to compare with
#   QUILLON_SCALE_BUILD    an existing Release build folder to build the three
#                          programs in, left configured as it is (default:
#                          build-bench, configured here)
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

DIR="${QUILLON_SCALE_BUILD:-$QUILLON_BUILD_ROOT/build-bench}"
DATA="$QUILLON_BUILD_ROOT/build-synthetic"
read -r -a SIZES <<<"${QUILLON_SCALE_SIZES:-35000 350000 3200000}"

section "Release build ($DIR)"
if [ -z "${QUILLON_SCALE_BUILD:-}" ]; then
  configure "$DIR" -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_BENCH=ON \
    -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_GUI=ON
fi
build "$DIR" --target synthetic_database synthetic_lookup_bench quillon-dict
DICT="${QUILLON_SCALE_DICT:-$DIR/tools/quillon-dict}"

section "Databases ($DATA)"
mkdir -p "$DATA"
for n in "${SIZES[@]}"; do
  if [ ! -f "$DATA/$n/queries.txt" ]; then
    echo "writing $n headwords per language..."
    /usr/bin/time -f "$n: written in %e s, peak memory %M KiB" "$DIR/bench/synthetic_database" "$n" "$DATA/$n"
  fi
done
printf '%-10s %12s %12s %12s %12s %12s\n' headwords l1_key l2_key l1l2_rc l2l1_rc total
for n in "${SIZES[@]}"; do
  sizes=()
  for f in l1_key.bin l2_key.bin l1l2_rc.bin l2l1_rc.bin; do sizes+=("$(stat -c %s "$DATA/$n/$f")"); done
  printf '%-10s %12s %12s %12s %12s %12s\n' "$n" "${sizes[@]}" \
    "$((sizes[0] + sizes[1] + sizes[2] + sizes[3]))"
done

# The word looked up: the middle one of the generator's 1,000 English headwords.
word() { sed -n 500p "$DATA/$1/queries.txt"; }

section "One-shot lookup: $DICT"
COMMANDS=(/bin/true)
for n in "${SIZES[@]}"; do
  COMMANDS+=("$DICT --data $DATA/$n --from 1 $(word "$n")")
done
hyperfine -N --warmup 10 --runs 100 "${COMMANDS[@]}"

section "Peak resident memory of the one-shot lookup"
for n in "${SIZES[@]}"; do
  "$DICT" --data "$DATA/$n" --from 1 "$(word "$n")" >/dev/null
  /usr/bin/time -f "$n: %M KiB" "$DICT" --data "$DATA/$n" --from 1 "$(word "$n")" >/dev/null
done

section "Lookups in a running program"
DIRS=()
for n in "${SIZES[@]}"; do DIRS+=("$DATA/$n"); done
"$DIR/bench/synthetic_lookup_bench" --benchmark_min_time=0.5 --benchmark_repetitions=3 \
  --benchmark_display_aggregates_only=true "${DIRS[@]}"

#!/usr/bin/env bash
# Checks quillon-index end to end (ctest runs it): a word list built into an
# index at several block sizes and token settings lists back sorted and finds
# the nearest headwords; bad arguments and bad files end with an error message
# and exit code 1 or 2, never a crash.
#
# Usage: check-index-tool.sh PATH/TO/quillon-index WORK_DIR
set -euo pipefail

TOOL="$1"
WORK="$2"
rm -rf "$WORK"
mkdir -p "$WORK"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect_output NAME EXPECTED COMMAND...: the command succeeds and prints EXPECTED.
expect_output() {
  local name="$1" expected="$2"
  shift 2
  local actual rc=0
  actual="$("$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 0 ]; then
    fail "$name: exit code $rc from: $*"$'\n'"$actual"
  elif [ "$actual" != "$expected" ]; then
    fail "$name: expected"$'\n'"$expected"$'\n'"got"$'\n'"$actual"
  fi
}

# expect_error NAME COMMAND...: the command fails with exit code 1 or 2 and says why.
expect_error() {
  local name="$1"
  shift
  local rc=0 output
  output="$("$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 1 ] && [ "$rc" -ne 2 ]; then
    fail "$name: expected exit code 1 or 2, got $rc"
  elif ! grep -q '^quillon-index: ' <<<"$output"; then
    fail "$name: no error message; output was: $output"
  fi
}

# Out of order, one line ending in CR LF, one empty line.
printf 'pear\napple\nbanana\r\n\ncherry\napricot\nbandana\n' >"$WORK/words.txt"
SORTED=$'0\tapple\n1\tapricot\n2\tbanana\n3\tbandana\n4\tcherry\n5\tpear'

for block_size in 2 4 256; do
  for tokens in never always auto; do
    case="block size $block_size, tokens $tokens"
    index="$WORK/index-$block_size-$tokens.bin"
    if ! "$TOOL" build --block-size "$block_size" --tokens "$tokens" "$WORK/words.txt" "$index" >/dev/null; then
      fail "$case: build failed"
      continue
    fi
    expect_output "list, $case" "$SORTED" "$TOOL" list "$index"
    expect_output "find a prefix, $case" \
      $'"ban" -> 2\tbanana\n          3\tbandana\n          4\tcherry\n          5\tpear' \
      "$TOOL" find "$index" ban
    expect_output "find after the last, $case" $'"zebra" -> 5\tpear' "$TOOL" find "$index" zebra
    expect_output "find with following headwords, $case" \
      $'"" -> 0\tapple\n          1\tapricot\n          2\tbanana\n          3\tbandana\n          4\tcherry' \
      "$TOOL" find "$index" ""
  done
done

index="$WORK/index-4-always.bin"
expect_output "options after the operands" $'"cherry" -> 4\tcherry\n          5\tpear' \
  "$TOOL" find "$index" cherry --language 1
expect_output "-- ends the options, several words" \
  $'"--cherry" -> 4\tcherry\n          5\tpear\n"pear" -> 5\tpear' "$TOOL" find "$index" -- --cherry pear

expect_error "no command" "$TOOL"
expect_error "unknown command" "$TOOL" frobnicate
expect_error "bad language" "$TOOL" list "$index" --language 3
expect_error "bad block size" "$TOOL" build --block-size many "$WORK/words.txt" "$WORK/x.bin"
expect_error "bad tokens" "$TOOL" build --tokens sometimes "$WORK/words.txt" "$WORK/x.bin"
expect_error "unknown option" "$TOOL" list "$index" --verbose
expect_error "missing operand" "$TOOL" build "$WORK/words.txt"
expect_error "find without words" "$TOOL" find "$index"
expect_error "missing word list" "$TOOL" build "$WORK/no-such-list.txt" "$WORK/x.bin"
expect_error "missing index" "$TOOL" list "$WORK/no-such-index.bin"
printf 'not an index at all' >"$WORK/garbage.bin"
expect_error "not an index" "$TOOL" list "$WORK/garbage.bin"
head -c 40 "$index" >"$WORK/truncated.bin"
expect_error "truncated index" "$TOOL" find "$WORK/truncated.bin" apple

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "quillon-index: all checks passed"

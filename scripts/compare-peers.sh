#!/usr/bin/env bash
# Sets Quillon beside its peers on the same machine, in one run, and prints
# each comparison as a ratio (these machines are noisy: read the ratios, not
# the times):
#   one-shot   quillon-dict --from 1 WORD  against  dict against a local dictd
#              serving the same FreeDict data, and against an empty C++ program
#   search     quillon-dict --search TEXT (both languages)  against
#              dict -s substring -m TEXT (both databases)
#   batch      1,000 lookups through quillon-dict --batch  against  the same
#              1,000 words asked of dictd over one connection
#              (bench/dict_client.py)
#   window     the dictionary window from its start to its first paint, and its
#              resident memory, against an empty Qt 6 Widgets window started
#              the same way (under Xvfb, bench/window_start_timer)
# docs/benchmarks.md keeps one run's output and explains each line.
#
# The dictd is a private one: its own configuration, port and log in a
# temporary folder, on 127.0.0.1, ended when the script ends. The system's
# dictd service, if any, is neither used nor touched.
#
# Usage: bash scripts/compare-peers.sh
# Environment:
#   QUILLON_BUILD_ROOT     where build-peers/ goes (default: the repository root)
#   QUILLON_SKIP_INSTALL   set to 1 to leave the system packages alone
#   PEERS_RUNS             hyperfine runs of each command (default 100)
#   PEERS_WINDOW_RUNS      interleaved starts of each window (default 15)
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

DIR="$QUILLON_BUILD_ROOT/build-peers"
RUNS="${PEERS_RUNS:-100}"
WINDOW_RUNS="${PEERS_WINDOW_RUNS:-15}"
WORD=house
SEARCH_TEXT=ward
DICTD_DATA=/usr/share/dictd
# The peers and the measuring tools, on top of what the build needs.
PEER_PACKAGES=(dictd dict hyperfine libxdamage-dev python3)

if [ "${QUILLON_SKIP_INSTALL:-0}" != 1 ]; then
  section "Packages"
  install_packages
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${PEER_PACKAGES[@]}"
fi

section "Release build ($DIR)"
configure "$DIR" -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=ON \
  -DQUILLON_BUILD_GUI=ON
build "$DIR" --target quillon-dict quillon-dictionary database empty_program empty_window window_start_timer
QUILLON_DICT="$DIR/tools/quillon-dict"
DATA="$DIR/data"

WORK="$(mktemp -d)"
DICTD_PID=""
XVFB_PID=""
# Ends what the script started; their exit codes on SIGTERM are no failure.
cleanup() {
  local pid
  for pid in $DICTD_PID $XVFB_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

section "A private dictd on 127.0.0.1"
PORT="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
{
  echo "global { listen_to 127.0.0.1 port $PORT pid_file $WORK/dictd.pid }"
  echo "access { allow 127.0.0.1 allow localhost }"
  for db in freedict-eng-tur freedict-tur-eng; do
    echo "database $db { data \"$DICTD_DATA/$db.dict.dz\" index \"$DICTD_DATA/$db.index\" }"
  done
} >"$WORK/dictd.conf"
# dictd started as root goes on as its own user, which must still write its log.
chmod 755 "$WORK"
touch "$WORK/dictd.log" && chmod 666 "$WORK/dictd.log"
dictd --config "$WORK/dictd.conf" --port "$PORT" --listen-to 127.0.0.1 --pid-file "$WORK/dictd.pid" \
  --logfile "$WORK/dictd.log" --debug nodetach >"$WORK/dictd-output.log" 2>&1 &
DICTD_PID=$!
DICT=(dict -h 127.0.0.1 -p "$PORT")
for _ in $(seq 50); do
  "${DICT[@]}" -d freedict-eng-tur "$WORD" >/dev/null 2>&1 && break
  sleep 0.1
done
"${DICT[@]}" -d freedict-eng-tur "$WORD" >/dev/null || { echo "dictd does not answer on port $PORT"; exit 1; }
echo "dictd $(dictd --version 2>&1 | head -1 | cut -d' ' -f2) on 127.0.0.1:$PORT, databases freedict-eng-tur and freedict-tur-eng"

# ratio JSON NAME_A NAME_B: the median time of command A over command B
# (the median, because a loaded machine throws single runs far out).
ratio() {
  python3 - "$@" <<'EOF'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
print("%.2f" % (results[sys.argv[2]] / results[sys.argv[3]]))
EOF
}
SUMMARY=()

section "One-shot lookup of \"$WORD\", English to Turkish"
hyperfine -N --warmup 20 --runs "$RUNS" --export-json "$WORK/one-shot.json" \
  -n quillon-dict "$QUILLON_DICT --data $DATA --from 1 $WORD" \
  -n dict "${DICT[*]} -d freedict-eng-tur $WORD" \
  -n empty "$DIR/bench/empty_program"
SUMMARY+=("one-shot lookup, quillon-dict / dict+dictd: $(ratio "$WORK/one-shot.json" quillon-dict dict)  (goal <= 0.5)")
SUMMARY+=("one-shot lookup, quillon-dict / empty C++ program: $(ratio "$WORK/one-shot.json" quillon-dict empty)")
SUMMARY+=("one-shot lookup, dict+dictd / empty C++ program: $(ratio "$WORK/one-shot.json" dict empty)")

section "Substring search for \"$SEARCH_TEXT\" over both languages"
hyperfine -N --warmup 10 --runs "$RUNS" --export-json "$WORK/search.json" \
  -n quillon-dict "$QUILLON_DICT --data $DATA --search $SEARCH_TEXT" \
  -n dict "${DICT[*]} -s substring -m $SEARCH_TEXT"
SUMMARY+=("search, quillon-dict / dict+dictd: $(ratio "$WORK/search.json" quillon-dict dict)  (goal <= 0.33)")

section "1,000 lookups over one connection"
# 1,000 plain English headwords spread over the FreeDict index: letters
# only, so that the same bytes are a UTF-8 word for dict and a Windows-1252
# one for the batch.
grep -v '^00' "$DICTD_DATA/freedict-eng-tur.index" | cut -f1 | grep -E '^[a-z]{3,}$' | sort -u >"$WORK/plain.txt"
STEP="$(($(wc -l <"$WORK/plain.txt") / 1000))"
awk -v step="$STEP" 'NR % step == 0' "$WORK/plain.txt" | head -n 1000 >"$WORK/words.txt"
[ "$(wc -l <"$WORK/words.txt")" -eq 1000 ] || { echo "fewer than 1,000 words in the index"; exit 1; }
sed 's/^/lookup\t1\t11\t/' "$WORK/words.txt" >"$WORK/batch.txt"
# The peer's side is a small DICT client that sends all 1,000 DEFINE
# commands down one connection without waiting for the answers (dict itself
# waits for each answer, and each waits ~40 ms for a delayed TCP
# acknowledgement, which would measure the network stack, not dictd). It
# times itself from its connect to the last answer, so the start of python3
# is not counted against dictd; quillon-dict's time is its whole run, start
# and database opening included.
CLIENT=(python3 "$QUILLON_ROOT/bench/dict_client.py" --time 127.0.0.1 "$PORT" freedict-eng-tur)
"${CLIENT[@]}" <"$WORK/words.txt" >"$WORK/dict-answers.txt" 2>/dev/null
"$QUILLON_DICT" --data "$DATA" --batch <"$WORK/batch.txt" >"$WORK/batch-answers.txt"
echo "dictd found $(grep -c '^150 ' "$WORK/dict-answers.txt") of the 1,000 words;" \
  "quillon-dict found $(grep -vc '^-1' "$WORK/batch-answers.txt")"
BATCH_RUNS="$((RUNS / 5 > 10 ? RUNS / 5 : 10))"
hyperfine --warmup 3 --runs "$BATCH_RUNS" --export-json "$WORK/batch.json" \
  -n quillon-dict "$QUILLON_DICT --data $DATA --batch < $WORK/batch.txt"
for _ in $(seq "$BATCH_RUNS"); do
  "${CLIENT[@]}" <"$WORK/words.txt" 2>>"$WORK/dict-times.txt" >/dev/null
done
BATCH_RATIO="$(python3 - "$WORK/batch.json" "$WORK/dict-times.txt" <<'EOF'
import json, statistics, sys
ours = json.load(open(sys.argv[1]))["results"][0]["median"]
peer = statistics.median(float(line) for line in open(sys.argv[2]))
print("dictd over one connection: median %.1f ms for the 1,000 lookups" % (peer * 1e3), file=sys.stderr)
print("%.2f" % (peer / ours))
EOF
)"
SUMMARY+=("batch lookups per second, quillon-dict / dictd: $BATCH_RATIO  (goal >= 10)")

section "The window: start to first paint, and memory"
# A display of our own (Xvfb picks a free number) and fresh settings.
exec {DISPLAY_FD}<> <(:)
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x900x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 -u "$DISPLAY_FD" DISPLAY_NUMBER || { echo "Xvfb did not start"; exit 1; }
mkdir -p "$WORK/run" && chmod 700 "$WORK/run"
WINDOW_OUTPUT="$(cd "$DIR" && DISPLAY=":$DISPLAY_NUMBER" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/share" \
  XDG_RUNTIME_DIR="$WORK/run" bench/window_start_timer --runs "$WINDOW_RUNS" bench/empty_window app/quillon-dictionary)"
echo "$WINDOW_OUTPUT"
WINDOW_RATIOS="$(tail -n 1 <<<"$WINDOW_OUTPUT" | sed -E 's/.*\(([0-9.]+)x, ([0-9.]+)x, ([0-9.]+)x\)$/\1 \2 \3/')"
read -r MAP_RATIO PAINT_RATIO RSS_RATIO <<<"$WINDOW_RATIOS"
SUMMARY+=("window start to first paint, quillon-dictionary / empty Qt window: $PAINT_RATIO  (goal <= 1.2; mapped: $MAP_RATIO)")
SUMMARY+=("window resident memory, quillon-dictionary / empty Qt window: $RSS_RATIO  (goal <= 1.2)")

section "Ratios"
printf '%s\n' "${SUMMARY[@]}"

#!/usr/bin/env bash
# Installs what the build needs, builds Quillon in build/, then shows the engine
# at work: quillon-index builds a headword index from a small word list and
# finds the nearest headwords to a few typed texts, as the word list does while
# the user types.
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

TOOL="$BUILD/tools/quillon-index"
DEMO="$BUILD/demo"
mkdir -p "$DEMO"

# A few English headwords, out of order on purpose: the tool sorts them.
cat >"$DEMO/english.txt" <<'EOF'
water
apple
re-enter
reenter
book
bookcase
bookshelf
booking
appeal
appear
application
apply
(to) be
bee
beehive
dictionary
diction
dictate
dog
dogma
house
household
housework
keyboard
key
language
languid
translate
translation
translator
turkey
Turkish
tulip
word
work
world
worldwide
zebra
zero
EOF

section "Building a headword index from $(wc -l <"$DEMO/english.txt") English words"
"$TOOL" build --language 1 --block-size 8 "$DEMO/english.txt" "$DEMO/l1_key.bin"

section "Every headword with its number"
"$TOOL" list "$DEMO/l1_key.bin" --language 1

section "Nearest headwords to a few typed texts"
"$TOOL" find "$DEMO/l1_key.bin" --language 1 "boo" "re-enter" "re enter" "translat" "tur" "xylophone" ""

# Turkish headwords are Windows-1254 bytes inside the dictionary; iconv
# converts them from and to the terminal's UTF-8.
iconv -f UTF-8 -t CP1254 >"$DEMO/turkish.txt" <<'EOF_WORDS'
çiçek
çay
cam
ağaç
ağabey
ısı
ışık
iğne
inek
öğretmen
okul
şeker
sabah
üzüm
uzun
göz
gök
dil
sözlük
EOF_WORDS

section "Building a Turkish headword index from $(wc -l <"$DEMO/turkish.txt") words"
"$TOOL" build --language 2 --block-size 4 "$DEMO/turkish.txt" "$DEMO/l2_key.bin"

section "Every Turkish headword with its number"
"$TOOL" list "$DEMO/l2_key.bin" --language 2 | iconv -f CP1254 -t UTF-8

section "Nearest Turkish headwords to a few typed texts"
to_cp1254() { printf '%s' "$1" | iconv -f UTF-8 -t CP1254; }
"$TOOL" find "$DEMO/l2_key.bin" --language 2 "$(to_cp1254 çi)" "$(to_cp1254 ış)" "$(to_cp1254 sözl)" |
  iconv -f CP1254 -t UTF-8

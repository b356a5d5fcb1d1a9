// The collation tables and comparators of the two headword indexes; see
// collation.h. The headword writer orders each index to agree with these
// functions and the index search relies on that order, so every weight here is
// part of the file format: changing one makes the stored indexes unsorted.
//
// Inputs are headwords decoded from the index files and texts typed by the
// user, NUL-terminated, in the language's code page. Every code other than 0
// has a weight above 0 and upper-cases to a code other than 0, so both
// comparators meet a difference no later than the shorter text's NUL and never
// read past either terminator.

#include "engine/collation.h"

#include <cstddef>
#include <cstring>

namespace quillon {

namespace {

// One rule of a byte mapping: codes first..last go to to_first..to_last in
// step, or all to to_first when to_first == to_last.
struct ByteMap {
  int first;
  int last;
  int to_first;
  int to_last;
};

constexpr ByteMap Map(int from, int to) { return {from, from, to, to}; }
constexpr ByteMap Map(int first, int last, int to_first, int to_last) {
  return {first, last, to_first, to_last};
}

// Rules in ascending order, each range mapping one to one or all to one code.
template <size_t N>
constexpr bool WellFormed(const ByteMap (&rules)[N]) {
  int previous_last = -1;
  for (const ByteMap& r : rules) {
    if (r.first <= previous_last || r.last < r.first || r.last > 255) return false;
    if (r.to_first < 0 || r.to_last > 255) return false;
    if (r.to_last != r.to_first && r.to_last - r.to_first != r.last - r.first) return false;
    previous_last = r.last;
  }
  return true;
}

// Codes not named by a rule map to themselves.
template <size_t N>
constexpr uint8_t Apply(const ByteMap (&rules)[N], int c) {
  for (const ByteMap& r : rules) {
    if (c >= r.first && c <= r.last) {
      return static_cast<uint8_t>(r.to_first == r.to_last ? r.to_first
                                                          : r.to_first + (c - r.first));
    }
  }
  return static_cast<uint8_t>(c);
}

// clang-format off

// Windows-1252 upper case. Code 247 (division sign) has no case and stays.
constexpr ByteMap kLanguage1UpperRules[] = {
    Map(97, 122, 65, 90),
    Map(154, 138), Map(156, 140), Map(179, 163), Map(185, 165), Map(191, 175),
    Map(224, 246, 192, 214), Map(248, 254, 216, 222), Map(255, 159),
};

// Accented capitals to their base letters, applied after upper-casing. Code
// 140 (OE) becomes 156 so that one code stands for the ligature; 222 (thorn)
// and 223 (sharp s) are letters of their own.
constexpr ByteMap kAccentFoldRules[] = {
    Map(138, 83),          Map(140, 156),         Map(159, 89),
    Map(192, 198, 65, 65), Map(199, 67),          Map(200, 203, 69, 69),
    Map(204, 207, 73, 73), Map(208, 68),          Map(209, 78),
    Map(210, 214, 79, 79), Map(216, 79),          Map(217, 220, 85, 85),
    Map(221, 89),
};

// Windows-1254 upper case. The dotless small i (253) goes to the dotted
// capital I (221) and the small i (105) to the plain capital I (73).
constexpr ByteMap kLanguage2UpperRules[] = {
    Map(97, 122, 65, 90),
    Map(154, 138), Map(156, 140), Map(157, 141), Map(158, 142), Map(159, 143),
    Map(185, 165), Map(186, 170), Map(190, 188), Map(191, 175),
    Map(224, 246, 192, 214), Map(248, 254, 216, 222), Map(255, 159),
};

// clang-format on

static_assert(WellFormed(kLanguage1UpperRules), "language 1 upper-case rules");
static_assert(WellFormed(kAccentFoldRules), "accent folding rules");
static_assert(WellFormed(kLanguage2UpperRules), "language 2 upper-case rules");

constexpr uint8_t Language1UpperOf(int c) { return Apply(kLanguage1UpperRules, c); }
constexpr uint8_t AccentFoldOf(int c) { return Apply(kAccentFoldRules, c); }
constexpr uint8_t Language2UpperOf(int c) { return Apply(kLanguage2UpperRules, c); }

}  // namespace

// f(r), f(r + 1), ..., f(r + 15), and the 256 values f(0) .. f(255).
#define QUILLON_SIXTEEN(f, r)                                                               \
  f(r + 0), f(r + 1), f(r + 2), f(r + 3), f(r + 4), f(r + 5), f(r + 6), f(r + 7), f(r + 8), \
      f(r + 9), f(r + 10), f(r + 11), f(r + 12), f(r + 13), f(r + 14), f(r + 15)
#define QUILLON_BYTE_TABLE(f)                                                                    \
  QUILLON_SIXTEEN(f, 0), QUILLON_SIXTEEN(f, 16), QUILLON_SIXTEEN(f, 32), QUILLON_SIXTEEN(f, 48), \
      QUILLON_SIXTEEN(f, 64), QUILLON_SIXTEEN(f, 80), QUILLON_SIXTEEN(f, 96),                    \
      QUILLON_SIXTEEN(f, 112), QUILLON_SIXTEEN(f, 128), QUILLON_SIXTEEN(f, 144),                 \
      QUILLON_SIXTEEN(f, 160), QUILLON_SIXTEEN(f, 176), QUILLON_SIXTEEN(f, 192),                 \
      QUILLON_SIXTEEN(f, 208), QUILLON_SIXTEEN(f, 224), QUILLON_SIXTEEN(f, 240)

const uint8_t kLanguage1Upper[256] = {QUILLON_BYTE_TABLE(Language1UpperOf)};
const uint8_t kAccentFold[256] = {QUILLON_BYTE_TABLE(AccentFoldOf)};
const uint8_t kLanguage2Upper[256] = {QUILLON_BYTE_TABLE(Language2UpperOf)};

#undef QUILLON_BYTE_TABLE
#undef QUILLON_SIXTEEN

// clang-format off

// Weights of the Windows-1252 codes. Only code 0 weighs 0; codes that are not
// letters, digits or punctuation all weigh 255. Small letters weigh above all
// capitals, but the comparator only looks up upper-cased codes.
const uint8_t kLanguage1Weights[256] = {
    //+0  +1   +2   +3   +4   +5   +6   +7   +8   +9  +10  +11  +12  +13  +14  +15
      0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 0
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 16
      1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  // 32
     17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  // 48
     33,  96, 104, 105, 107, 109, 114, 115, 116, 117, 122, 123, 124, 125, 126, 128,  // 64
    136, 137, 138, 139, 142, 144, 149, 150, 151, 152, 155,  34,  35,  36,  37,  38,  // 80
     39, 160, 168, 169, 171, 173, 178, 179, 180, 181, 186, 187, 188, 189, 190, 192,  // 96
    200, 201, 202, 203, 206, 208, 213, 214, 215, 216, 219,  40,  41,  42,  43, 255,  // 112
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 128
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 144
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 160
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 176
     98,  97, 101,  99, 100, 102, 103, 106, 111, 110, 112, 113, 119, 118, 120, 121,  // 192
    108, 127, 130, 129, 131, 133, 132, 255, 134, 146, 145, 147, 148, 153, 143, 205,  // 208
    162, 161, 165, 163, 164, 166, 167, 170, 175, 174, 176, 177, 183, 182, 184, 185,  // 224
    188, 191, 194, 193, 195, 197, 196, 255, 198, 210, 209, 211, 212, 217, 207, 218,  // 240
};

// Weights of the Windows-1254 codes: each Turkish letter directly after its
// base letter (C-cedilla 199, G-breve 208, dotted capital I 221, O-diaeresis
// 214, S-cedilla 222, U-diaeresis 220); other accented Western letters weigh
// the same as their base letter.
const uint8_t kLanguage2Weights[256] = {
    //+0  +1   +2   +3   +4   +5   +6   +7   +8   +9  +10  +11  +12  +13  +14  +15
      0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 0
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 16
      1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  // 32
     17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  // 48
     33,  97, 100, 101, 103, 106, 109, 110, 112, 113, 115, 116, 117, 119, 120, 121,  // 64
    126, 127, 128, 131, 134, 137, 141, 142, 143, 144, 155,  34,  35,  36,  37,  38,  // 80
    146, 160, 168, 169, 171, 173, 178, 179, 181, 182, 186, 187, 188, 190, 191, 192,  // 96
    200, 201, 202, 204, 206, 208, 213, 214, 215, 216, 219,  40,  41,  42,  43, 255,  // 112
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 131, 255, 255, 255, 255, 255,  // 128
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 204, 255, 255, 255, 255, 144,  // 144
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 160
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  // 176
     97,  97,  97,  97,  97,  97, 255, 102, 106, 106, 106, 106, 113, 113, 114, 113,  // 192
    111, 120, 121, 121, 121, 121, 122, 255, 121, 137, 137, 137, 138, 114, 132, 255,  // 208
    160, 160, 161, 160, 160, 160, 255, 170, 173, 173, 173, 173, 182, 182, 183, 182,  // 224
    180, 191, 192, 192, 192, 192, 193, 255, 192, 208, 208, 210, 209, 182, 205, 216,  // 240
};

// clang-format on

namespace {

constexpr uint8_t kCapitalE = 69;
constexpr uint8_t kCapitalO = 79;
constexpr uint8_t kCapitalS = 83;
constexpr uint8_t kHash = 35;
constexpr uint8_t kCapitalLigatureOE = 140;
constexpr uint8_t kSmallLigatureOE = 156;  // what folding makes of 140
constexpr uint8_t kSharpS = 223;

// Longest run of equal positions the language 2 comparator looks at.
constexpr int kLanguage2MaxPositions = 32767;

// Reads one text as first-level letters: upper-cased, accents folded, and each
// ligature given as two letters. The letter after the end is 0, and the reader
// is never asked for another one after that.
class FirstLevelLetters {
 public:
  explicit FirstLevelLetters(const unsigned char* text) : p_(text) {}

  uint8_t Next() {
    if (pending_e_) {
      pending_e_ = false;
      return kCapitalE;
    }
    if (pending_s_) {
      pending_s_ = false;
      return kCapitalS;
    }
    uint8_t letter = kLanguage1Upper[*p_++];
    if (letter > 127) letter = kAccentFold[letter];
    if (letter == kCapitalLigatureOE || letter == kSmallLigatureOE) {
      pending_e_ = true;
      return kCapitalO;
    }
    if (letter == kSharpS) {
      pending_s_ = true;
      return kCapitalS;
    }
    return letter;
  }

 private:
  const unsigned char* p_;
  bool pending_e_ = false;
  bool pending_s_ = false;
};

inline const unsigned char* Bytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text);
}

}  // namespace

// The first level walks at most length(a) + 1 letters, counting the second
// letter of a ligature, so a query with ligatures can stop before its own end.
// That is what makes the comparator inconsistent for pairs such as code 156
// against "oex"; the stored indexes are ordered to agree with it as it is.
int CompareLanguage1Keys(const char* a, const char* b) {
  const size_t n = std::strlen(a) + 1;

  FirstLevelLetters letters_a(Bytes(a));
  FirstLevelLetters letters_b(Bytes(b));
  for (size_t i = 0; i < n; ++i) {
    const uint8_t x = letters_a.Next();
    const uint8_t y = letters_b.Next();
    const int d = kLanguage1Weights[x] - kLanguage1Weights[y];
    if (d != 0) return d;
    if (x == 0 && y == 0) break;
  }

  const unsigned char* pa = Bytes(a);
  const unsigned char* pb = Bytes(b);
  for (size_t i = 0; i < n; ++i) {
    const int d =
        kLanguage1Weights[kLanguage1Upper[pa[i]]] - kLanguage1Weights[kLanguage1Upper[pb[i]]];
    if (d != 0) return d;
    if (pa[i] == 0 && pb[i] == 0) return 0;
  }
  return 0;
}

int CompareLanguage2Keys(const char* a, const char* b) {
  const unsigned char* pa = Bytes(a);
  const unsigned char* pb = Bytes(b);
  for (int i = 0; i < kLanguage2MaxPositions; ++i) {
    int x = kLanguage2Upper[pa[i]];
    int y = kLanguage2Upper[pb[i]];
    if (x == kHash) x = 0;
    if (y == kHash) y = 0;
    const int d = kLanguage2Weights[x] - kLanguage2Weights[y];
    if (d != 0) return d;
    if (x == 0) return 0;  // only the end weighs 0, so y ended too
  }
  return 0;
}

void ToUpperLanguage1(char* text) {
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p != 0; ++p) {
    *p = kLanguage1Upper[*p];
  }
}

void ToUpperLanguage2(char* text) {
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p != 0; ++p) {
    *p = kLanguage2Upper[*p];
  }
}

}  // namespace quillon

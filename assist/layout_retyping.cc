// Retyping between layouts through the emulated layouts' key tables. See
// layout_retyping.h.

#include "assist/layout_retyping.h"

#include <array>

#include "assist/fold.h"
#include "engine/code_page.h"
#include "input/key_codes.h"
#include "input/key_tables.h"

namespace quillon {

namespace {

constexpr int kLetterKeys = 26;
constexpr int kKeys = kLetterKeys + kPunctuationKeyCount;  // character keys; space is kept apart

// A layout's code point on each key (letters A..Z, then punctuation in
// kPunctuationScanCodes order), plain and with Shift; 0 for none.
struct KeyPlanes {
  std::array<uint32_t, kKeys> plain{};
  std::array<uint32_t, kKeys> shifted{};
};

KeyPlanes PlanesOf(KeyLayout layout) {
  const bool turkish = layout == KeyLayout::kTurkishQ || layout == KeyLayout::kTurkishF;
  const uint16_t* page = CodePageTable(turkish ? kCodePageTurkish : kCodePageWestern);
  const uint8_t* lower = turkish ? (layout == KeyLayout::kTurkishQ ? kTurkishQLower : kTurkishFLower) : kUsLower;
  const uint8_t* upper = turkish ? (layout == KeyLayout::kTurkishQ ? kTurkishQUpper : kTurkishFUpper) : kUsUpper;
  KeyPlanes planes;
  for (int i = 0; i < kLetterKeys; ++i) {
    if (layout == KeyLayout::kTurkishF) {
      planes.plain[i] = page[kTurkishFLetterLower[i]];
      planes.shifted[i] = page[kTurkishFLetterUpper[i]];
    } else {
      planes.plain[i] = static_cast<uint32_t>('a' + i);
      planes.shifted[i] = static_cast<uint32_t>('A' + i);
    }
  }
  if (layout == KeyLayout::kTurkishQ) planes.plain['I' - 'A'] = 0x0131;  // the I key types dotless ı
  for (int i = 0; i < kPunctuationKeyCount; ++i) {
    planes.plain[kLetterKeys + i] = lower[i] != 0 ? page[lower[i]] : 0;
    planes.shifted[kLetterKeys + i] = upper[i] != 0 ? page[upper[i]] : 0;
  }
  return planes;
}

const KeyPlanes& Planes(KeyLayout layout) {
  static const std::array<KeyPlanes, 4> planes = {PlanesOf(KeyLayout::kUs), PlanesOf(KeyLayout::kUsInternational),
                                                  PlanesOf(KeyLayout::kTurkishQ), PlanesOf(KeyLayout::kTurkishF)};
  return planes[static_cast<int>(layout)];
}

// The key and level that type cp on planes; false when none does. The
// extra key beside left Shift repeats another key on some layouts; the
// first key found wins, and both type the same on every layout.
bool FindKey(const KeyPlanes& planes, uint32_t cp, int* key, bool* shift) {
  for (int k = 0; k < kKeys; ++k) {
    if (planes.plain[k] == cp || planes.shifted[k] == cp) {
      *key = k;
      *shift = planes.plain[k] != cp;
      return true;
    }
  }
  return false;
}

constexpr KeyLayout kRetypedLayouts[] = {KeyLayout::kUs, KeyLayout::kTurkishQ, KeyLayout::kTurkishF};

}  // namespace

const char* KeyLayoutName(KeyLayout layout) {
  switch (layout) {
    case KeyLayout::kUs: return "US";
    case KeyLayout::kUsInternational: return "US-International";
    case KeyLayout::kTurkishQ: return "Turkish Q";
    case KeyLayout::kTurkishF: return "Turkish F";
  }
  return "";
}

bool RetypeOn(std::string_view typed, KeyLayout typed_on, KeyLayout meant, std::string* out) {
  out->clear();
  const KeyPlanes& from = Planes(typed_on);
  const KeyPlanes& to = Planes(meant);
  for (uint32_t cp : CodePointsOfUtf8(typed)) {
    if (cp == ' ') {
      out->push_back(' ');
      continue;
    }
    int key = 0;
    bool shift = false;
    if (!FindKey(from, cp, &key, &shift)) return false;
    const uint32_t retyped = shift ? to.shifted[key] : to.plain[key];
    if (retyped == 0) return false;
    AppendUtf8(retyped, out);
  }
  return true;
}

std::vector<Retyping> Retype(std::string_view typed) {
  std::vector<Retyping> retypings;
  for (KeyLayout typed_on : kRetypedLayouts) {
    for (KeyLayout meant : kRetypedLayouts) {
      if (typed_on == meant) continue;
      std::string text;
      if (!RetypeOn(typed, typed_on, meant, &text) || text == typed) continue;
      bool seen = false;
      for (const Retyping& r : retypings) seen = seen || r.text == text;
      if (!seen) retypings.push_back({typed_on, meant, text});
    }
  }
  return retypings;
}

}  // namespace quillon

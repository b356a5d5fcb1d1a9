/*
 * Tests the emulated layouts' key translation by replaying strokes through PreTranslateKey with a
 * KeyboardMode set by a mode message. A stroke names a character key by scan code or a control key
 * by virtual key, plus a modifier mask. TypeKeys wraps each stroke in the Alt presses it needs,
 * sends the press and the release, and joins what was typed, writing "<pass>" for keys left to the
 * system. Sequence cases check multi-key behaviour such as dead keys, and row cases press every
 * key of a layout row alone and compare it with a hex chart. Further tests cover the mode
 * messages, the active-layout bypass and the key-code helpers.
 */
#include "input/key_translator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "input/key_codes.h"

namespace quillon {
namespace {

// Bit flags, combined with |. Both Alt flags set KeyInput::alt. Only kRightAlt opens the right-Alt
// level, because TypeKeys also sends an Alt press carrying the matching scan code.
enum Mods : unsigned {
  kPlain = 0,
  kShift = 1,
  kCaps = 2,
  kRightAlt = 4,  // right Alt held around the key
  kCtrl = 8,
  kLeftAlt = 16,
};

// Exactly one of scan and vk is nonzero: scan for character keys, vk for control keys. The
// translators look only at the field that applies.
struct Stroke {
  int scan = 0;
  int vk = 0;
  unsigned mods = kPlain;
};

// The key printed `us` on a US keyboard.
Stroke K(char us, unsigned mods = kPlain) { return {ScanCodeOfUsCharacter(us), 0, mods}; }
// A key by scan code.
Stroke S(int scan, unsigned mods = kPlain) { return {scan, 0, mods}; }
// A control key by virtual key.
Stroke V(int vk, unsigned mods = kPlain) { return {0, vk, mods}; }

// Turns the mask into modifier states. in.alt is set for either Alt flag, so the translator must
// learn which Alt is held from the separate AltKey press.
KeyInput Input(const Stroke& s, bool down) {
  KeyInput in;
  in.down = down;
  in.scan_code = s.scan;
  in.virtual_key = s.vk;
  in.shift = (s.mods & kShift) != 0;
  in.caps_lock = (s.mods & kCaps) != 0;
  in.ctrl = (s.mods & kCtrl) != 0;
  in.alt = (s.mods & (kLeftAlt | kRightAlt)) != 0;
  return in;
}

// The Alt key event itself. Its scan code tells the translators which Alt it is: only a right-Alt
// press sets rightAltDown, and any Alt release clears it.
KeyInput AltKey(bool down, bool right) {
  KeyInput in;
  in.down = down;
  in.virtual_key = kVkAlt;
  in.scan_code = right ? kScanRightAlt : kScanLeftAlt;
  in.alt = down;
  return in;
}

// Presses and releases each stroke under `message`'s emulation (no system
// layout active) and returns what was typed; keys that passed show as
// "<pass>", dropped keys add nothing.
std::string TypeKeys(int message, const std::vector<Stroke>& strokes, KeyboardMode* mode) {
  // The mode is set before every run, so calling this again with the same KeyboardMode switches
  // the emulation but keeps any pending dead key.
  ApplyModeMessage(message, mode);
  std::string typed;
  for (const Stroke& s : strokes) {
    // The right-Alt press must arrive before the key. Otherwise rightAltDown is still false, and
    // HandleControlKey passes the key as an Alt shortcut because in.alt is set.
    if (s.mods & kRightAlt) PreTranslateKey(AltKey(true, true), "", mode);
    if (s.mods & kLeftAlt) PreTranslateKey(AltKey(true, false), "", mode);
    // kDrop appends nothing, so a dead key or a key that types nothing on its level leaves the
    // output unchanged; for example, a dead key then a composing letter yields one byte.
    const KeyResult r = PreTranslateKey(Input(s, true), "", mode);
    if (r.verdict == KeyVerdict::kPass) typed += "<pass>";
    if (r.verdict == KeyVerdict::kType) typed += r.text;
    // The translators act only on presses, so every release must pass; a release that typed would
    // double each key.
    EXPECT_EQ(PreTranslateKey(Input(s, false), "", mode).verdict, KeyVerdict::kPass);
    // Released after the key, so the level stays open for exactly one stroke; the right flag only
    // picks the scan code, since any Alt release clears rightAltDown.
    if (s.mods & (kRightAlt | kLeftAlt)) PreTranslateKey(AltKey(false, (s.mods & kRightAlt) != 0), "", mode);
  }
  return typed;
}

// A fresh mode per call, so a dead key left pending at the end of one case never reaches the next.
std::string TypeKeys(int message, const std::vector<Stroke>& strokes) {
  KeyboardMode mode;
  return TypeKeys(message, strokes, &mode);
}

// Prints each byte as two upper-case hex digits and a space; for example, "a" gives "61 ". The
// three characters plus the terminator fill buf exactly. Iterating as unsigned char keeps bytes
// from 0x80 up from sign-extending.
std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}

// One sequence under one emulation. typed is the concatenation of every kType text and "<pass>"
// marker, in stroke order.
struct Case {
  const char* name;
  int message;
  std::vector<Stroke> strokes;
  std::string typed;
};

// Lets gtest print a failing parameter by its name rather than by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TranslatorCaseTest : public testing::TestWithParam<Case> {};

// The mode is shared across a case's strokes, so dead keys compose with the next stroke. Hex shows
// the byte difference when the strings hold non-ASCII code-page bytes.
TEST_P(TranslatorCaseTest, TypesWhatTheLayoutPrints) {
  const Case& c = GetParam();
  const std::string typed = TypeKeys(c.message, c.strokes);
  EXPECT_EQ(typed, c.typed) << Hex(typed) << "instead of " << Hex(c.typed);
}

// A dead key followed by a key that does not compose types two bytes, the spacing character and
// then the key (IntlAcuteT). Control and media keys pass and leave the dead key pending
// (IntlDeadKeyWaitsOverEditingKeys).
const Case kCases[] = {
    // United States 101.
    {"UsLetter", WM_KBMODE_US, {K('a'), K('a', kShift), K('a', kCaps), K('a', kCaps | kShift)}, "aAAa"},
    {"UsCapsLockLeavesDigitsAndSymbols", WM_KBMODE_US, {K('1', kCaps), K('[', kCaps), K('1', kCaps | kShift)}, "1[!"},
    {"UsPunctuation", WM_KBMODE_US, {K('`'), K('='), K('/', kShift), S(0x56), S(0x56, kShift)}, "`=?\\|"},
    {"UsSpace", WM_KBMODE_US, {K(' ')}, " "},
    // The scan code decides: under AZERTY the key at the US Q place
    // reports the virtual key A, but types q.
    {"UsPhysicalKeyNotVirtualKey", WM_KBMODE_US, {{0x10, 'A', kPlain}}, "q"},
    {"UsCtrlShortcutsPass", WM_KBMODE_US, {K('c', kCtrl), K('v', kCtrl), K('x', kCtrl), K('a', kCtrl)},
     "<pass><pass><pass><pass>"},
    {"UsAltCombinationsPass", WM_KBMODE_US, {K('f', kLeftAlt), V(kVkF1 + 3, kLeftAlt)}, "<pass><pass>"},
    {"UsEditingKeysPass", WM_KBMODE_US, {V(kVkBackspace), V(kVkDelete), V(kVkLeft), V(kVkReturn), V(kVkEscape)},
     "<pass><pass><pass><pass><pass>"},
    {"UsKeypad", WM_KBMODE_US, {V(kVkNumpad0 + 5), V(kVkDecimal), V(kVkMultiply), V(kVkDivide)}, "5.*/"},
    // A media key (volume mute) has no character: it goes on untouched.
    {"UsMediaKeyPasses", WM_KBMODE_US, {V(0xAD)}, "<pass>"},

    // US-International.
    {"IntlAcuteE", WM_KBMODE_US_INTL, {K('\''), K('e')}, "\xE9"},
    {"IntlAcuteSpace", WM_KBMODE_US_INTL, {K('\''), K(' ')}, "'"},
    {"IntlAcuteT", WM_KBMODE_US_INTL, {K('\''), K('t')}, "'t"},
    {"IntlAcuteTwice", WM_KBMODE_US_INTL, {K('\''), K('\'')}, "''"},
    {"IntlDiaeresisU", WM_KBMODE_US_INTL, {K('\'', kShift), K('u')}, "\xFC"},
    {"IntlGraveCapsA", WM_KBMODE_US_INTL, {K('`'), K('a', kCaps)}, "\xC0"},
    {"IntlTildeDropsOnE", WM_KBMODE_US_INTL, {K('`', kShift), K('e')}, "e"},
    {"IntlTildeN", WM_KBMODE_US_INTL, {K('`', kShift), K('n'), K('`', kShift), K('n', kShift)}, "\xF1\xD1"},
    {"IntlTildeO", WM_KBMODE_US_INTL, {K('`', kShift), K('o')}, "\xF5"},
    {"IntlAcuteCAndY", WM_KBMODE_US_INTL, {K('\''), K('c'), K('\''), K('y', kShift)}, "\xE7\xDD"},
    {"IntlCapsLockShiftsComposedC", WM_KBMODE_US_INTL, {K('\''), K('c', kCaps)}, "\xC7"},
    {"IntlCircumflexO", WM_KBMODE_US_INTL, {K('6', kShift), K('o'), K('6')}, "\xF4" "6"},
    {"IntlDeadKeyWaitsOverEditingKeys", WM_KBMODE_US_INTL, {K('\''), V(kVkLeft), V(0xAD), K('e')},
     "<pass><pass>\xE9"},
    {"IntlRightAltJTypesNothing", WM_KBMODE_US_INTL, {K('j', kRightAlt)}, ""},
    {"IntlRightAltQ", WM_KBMODE_US_INTL, {K('q', kRightAlt), K('q', kRightAlt | kShift)}, "\xE4\xC4"},
    {"IntlRightAltIgnoresCapsLock", WM_KBMODE_US_INTL, {K('q', kRightAlt | kCaps), K('5', kRightAlt | kCaps)},
     "\xE4\x80"},
    {"IntlRightAltShiftSemicolonIsDegree", WM_KBMODE_US_INTL, {K(';', kRightAlt | kShift)}, "\xB0"},
    {"IntlRightAltSpaceTypesNothing", WM_KBMODE_US_INTL, {K(' ', kRightAlt)}, ""},
    // Left Alt is a shortcut: it passes under every emulation.
    {"IntlLeftAltPasses", WM_KBMODE_US_INTL, {K('a', kLeftAlt)}, "<pass>"},
    {"IntlCtrlCopyPasses", WM_KBMODE_US_INTL, {K('c', kCtrl)}, "<pass>"},
    {"IntlKeypadDecimal", WM_KBMODE_US_INTL, {V(kVkDecimal), V(kVkNumpad0)}, ".0"},

    // Turkish Q.
    {"QDotlessI", WM_KBMODE_TURKISH_Q, {K('i'), K('i', kShift)}, "\xFDI"},
    {"QApostropheKeyIsI", WM_KBMODE_TURKISH_Q, {K('\''), K('\'', kShift)}, "i\xDD"},
    {"QCapsLockShiftsLettersOnPunctuationKeys", WM_KBMODE_TURKISH_Q,
     {K('\'', kCaps), K('[', kCaps), K(';', kCaps), K(',', kCaps), K('[', kCaps | kShift)}, "\xDD\xD0\xDE\xD6\xF0"},
    {"QCapsLockLeavesDigitsAndSymbols", WM_KBMODE_TURKISH_Q, {K('1', kCaps), K('-', kCaps), K('/', kCaps)}, "1*."},
    {"QDigitRowShifted", WM_KBMODE_TURKISH_Q, {K('2', kShift), K('`'), K('`', kShift), S(0x56)}, "'\"\xE9<"},
    {"QRightAltPeriodTypesNothing", WM_KBMODE_TURKISH_Q, {S(0x34, kRightAlt)}, ""},
    {"QRightAltRow", WM_KBMODE_TURKISH_Q, {K('q', kRightAlt), K('8', kRightAlt), K('7', kRightAlt), S(0x56, kRightAlt)},
     "@[{|"},
    {"QRightAltIgnoresCapsLock", WM_KBMODE_TURKISH_Q, {K('q', kRightAlt | kCaps), K('9', kRightAlt | kCaps)}, "@]"},
    {"QRightAltLetters", WM_KBMODE_TURKISH_Q,
     {K('a', kRightAlt), K('a', kRightAlt | kShift), K('i', kRightAlt), K('s', kRightAlt), K('z', kRightAlt)},
     "\xE6\xC6i\xDF"},
    {"QRightAltShiftI", WM_KBMODE_TURKISH_Q, {K('i', kRightAlt | kShift), K('q', kRightAlt | kShift)}, "I"},
    {"QCircumflexI", WM_KBMODE_TURKISH_Q, {K('3', kShift), K('\''), K('3', kShift), K('\'', kShift)}, "\xEE\xCE"},
    {"QCircumflexA", WM_KBMODE_TURKISH_Q, {K('3', kShift), K('a')}, "\xE2"},
    {"QCircumflexDotlessIDoesNotCompose", WM_KBMODE_TURKISH_Q, {K('3', kShift), K('i')}, "^\xFD"},
    {"QAcuteE", WM_KBMODE_TURKISH_Q, {K(';', kRightAlt), K('e')}, "\xE9"},
    {"QAcuteSpace", WM_KBMODE_TURKISH_Q, {K(';', kRightAlt), K(' ')}, "\xB4"},
    {"QDiaeresisYAndU", WM_KBMODE_TURKISH_Q, {K('[', kRightAlt), K('y'), K('[', kRightAlt), K('u', kCaps)},
     "\xFF\xDC"},
    {"QTildeNAndE", WM_KBMODE_TURKISH_Q, {K(']', kRightAlt), K('n'), K(']', kRightAlt), K('e')}, "\xF1~e"},
    {"QGraveA", WM_KBMODE_TURKISH_Q, {K('\\', kRightAlt), K('a', kShift)}, "\xC0"},
    {"QLeftAltPasses", WM_KBMODE_TURKISH_Q, {K('a', kLeftAlt)}, "<pass>"},

    // Turkish F.
    {"FLetters", WM_KBMODE_TURKISH_F, {K('r'), K('s'), K('s', kShift), K('a'), K('f'), K('x')}, "\xFDi\xDDua\xF6"},
    {"FCapsLock", WM_KBMODE_TURKISH_F, {K('s', kCaps), K('[', kCaps), K('\'', kCaps), K('1', kCaps)}, "\xDDQ\xDE" "1"},
    {"FPunctuation", WM_KBMODE_TURKISH_F, {K('`'), K('`', kShift), K('-'), S(0x56), K('/', kShift)}, "+*/<;"},
    {"FRightAltLetters", WM_KBMODE_TURKISH_F, {K('q', kRightAlt), K('a', kRightAlt), K('b', kRightAlt)}, "@\xE6"},
    {"FRightAltShift", WM_KBMODE_TURKISH_F, {K('a', kRightAlt | kShift), K('q', kRightAlt | kShift)}, "\xC6"},
    {"FRightAltSpace", WM_KBMODE_TURKISH_F, {K(' ', kRightAlt)}, " "},
    {"FCircumflexI", WM_KBMODE_TURKISH_F, {K('3', kShift), K('s'), K('3', kShift), K('f', kShift)}, "\xEE\xC2"},
    {"FTildeN", WM_KBMODE_TURKISH_F, {K(']', kRightAlt), K('i')}, "\xF1"},
    {"FDiaeresisY", WM_KBMODE_TURKISH_F, {K('[', kRightAlt), K(';'), K('[', kRightAlt), K(';', kShift)}, "\xFF\x9F"},
    {"FAcuteO", WM_KBMODE_TURKISH_F, {K(';', kRightAlt), K('t')}, "\xF3"},
};

// The case name becomes the test's suffix, so names must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, TranslatorCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Every key of every row, from the rows as the layouts' charts print them.
struct RowCase {
  // The suffix of the generated test name.
  const char* name;
  // The mode message selecting the emulation under test.
  int message;
  // The modifier mask applied to every key of the row.
  unsigned mods;
  bool letters;      // the row is A..Z; else the 22 punctuation keys
  // Space-separated hex bytes, one per key in kPunctuationScanCodes order or A..Z by US letter;
  // the token count sets how many keys are pressed.
  const char* hex;   // "00": the key types nothing
};

// Each chart gives 22 tokens for punctuation rows and 26 for letter rows. The US rows use plain
// and Shift and, having no right-Alt level, have no right-Alt row.
const RowCase kRows[] = {
    {"UsLower", WM_KBMODE_US, kPlain, false, "60 31 32 33 34 35 36 37 38 39 30 2D 3D 5B 5D 5C 3B 27 2C 2E 2F 5C"},
    {"UsUpper", WM_KBMODE_US, kShift, false, "7E 21 40 23 24 25 5E 26 2A 28 29 5F 2B 7B 7D 7C 3A 22 3C 3E 3F 7C"},
    {"IntlRightAltLower", WM_KBMODE_US_INTL, kRightAlt, false,
     "00 A1 B2 B3 A4 80 BC BD BE 91 92 A5 D7 AB BB AC B6 -- E7 00 BF 00"},
    {"IntlRightAltUpper", WM_KBMODE_US_INTL, kRightAlt | kShift, false,
     "00 B9 00 00 A3 00 -- 00 00 00 00 00 F7 00 00 A6 B0 -- C7 00 00 00"},
    {"QLower", WM_KBMODE_TURKISH_Q, kPlain, false, "22 31 32 33 34 35 36 37 38 39 30 2A 2D F0 FC 2C FE 69 F6 E7 2E 3C"},
    {"QUpper", WM_KBMODE_TURKISH_Q, kShift, false, "E9 21 27 -- 2B 25 26 2F 28 29 3D 3F 5F D0 DC 3B DE DD D6 C7 3A 3E"},
    {"QRightAlt", WM_KBMODE_TURKISH_Q, kRightAlt, false, "00 00 00 23 24 00 00 7B 5B 5D 7D 5C 00 -- -- -- -- 00 00 00 00 7C"},
    {"FLower", WM_KBMODE_TURKISH_F, kPlain, false, "2B 31 32 33 34 35 36 37 38 39 30 2F 2D 71 77 78 79 FE 62 2E 2C 3C"},
    {"FUpper", WM_KBMODE_TURKISH_F, kShift, false, "2A 21 22 -- 24 25 26 27 28 29 3D 3F 5F 51 57 58 59 DE 42 3A 3B 3E"},
    {"FRightAlt", WM_KBMODE_TURKISH_F, kRightAlt, false, "AC B9 B2 23 BC BD BE 7B 5B 5D 7D 5C 00 -- -- -- -- 23 D7 F7 00 7C"},
    {"IntlRightAltLetterLower", WM_KBMODE_US_INTL, kRightAlt, true,
     "E1 00 A9 F0 E9 00 00 00 ED 00 00 F8 B5 F1 F3 F6 E4 AE DF FE FA 00 E5 00 FC E6"},
    {"IntlRightAltLetterUpper", WM_KBMODE_US_INTL, kRightAlt | kShift, true,
     "C1 00 A2 D0 C9 00 00 00 CD 00 00 D8 00 D1 D3 D6 C4 00 A7 DE DA 00 C5 00 DC C6"},
    {"FLetterLower", WM_KBMODE_TURKISH_F, kPlain, true,
     "75 E7 76 65 F0 61 FC 74 6E 6B 6D 6C 73 7A 68 70 66 FD 69 6F 72 63 67 F6 64 6A"},
    {"FLetterUpper", WM_KBMODE_TURKISH_F, kShift, true,
     "55 C7 56 45 D0 41 DC 54 4E 4B 4D 4C 53 5A 48 50 46 49 DD 4F 52 43 47 D6 44 4A"},
    {"FRightAltLetter", WM_KBMODE_TURKISH_F, kRightAlt, true,
     "E6 00 A2 00 00 00 00 00 00 00 00 00 B5 00 B0 A3 40 B6 DF 00 00 00 00 BB A5 AB"},
};

void PrintTo(const RowCase& r, std::ostream* os) { *os << r.name; }

class RowTest : public testing::TestWithParam<RowCase> {};

// Each key pressed alone; "--" marks a key that starts a dead key there.
TEST_P(RowTest, EveryKeyTypesItsByte) {
  // Each key gets a fresh KeyboardMode, so a dead key started by one token cannot compose with the
  // next.
  const RowCase& row = GetParam();
  std::istringstream hex(row.hex);
  std::string token;
  // The index i follows the token, so a missing or extra token shifts every later key and fails
  // visibly.
  for (int i = 0; hex >> token; ++i) {
    const int scan = row.letters ? ScanCodeOfUsLetter(static_cast<char>('A' + i)) : kPunctuationScanCodes[i];
    KeyboardMode mode;
    // Through TypeKeys, so kRightAlt rows get their Alt press and release around the key.
    const std::string typed = TypeKeys(row.message, {S(scan, row.mods)}, &mode);
    if (token == "--") {
      // mode is inspected after the release: releases pass without touching pendingDeadKey, so a
      // dead key stays visible here.
      EXPECT_NE(mode.pendingDeadKey, kNoDeadKey) << "key " << i;
      continue;
    }
    // Parsed as base 16. 0 means the level has no character there: the key is dropped, so nothing
    // is typed, rather than a NUL byte.
    const int byte = std::stoi(token, nullptr, 16);
    EXPECT_EQ(typed, byte == 0 ? std::string() : std::string(1, static_cast<char>(byte))) << "key " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, RowTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The right-Alt press sets rightAltDown and no release follows. The test expects ForgetHeldKeys to
// end the level, so a plain key types its ordinary character.
TEST(KeyboardModeTest, RightAltIsForgottenWhenTheFocusLeaves) {
  KeyboardMode mode;
  ApplyModeMessage(WM_KBMODE_TURKISH_Q, &mode);
  PreTranslateKey(AltKey(true, true), "", &mode);
  ForgetHeldKeys(&mode);  // the release went to another program
  EXPECT_EQ(PreTranslateKey(Input(K('q'), true), "", &mode).text, "q");
}

// The Alt release that TypeKeys sends after the first stroke closes the level, so the second q
// types its plain character.
TEST(KeyboardModeTest, AltReleaseEndsTheRightAltLevel) {
  KeyboardMode mode;
  EXPECT_EQ(TypeKeys(WM_KBMODE_TURKISH_Q, {K('q', kRightAlt), K('q')}, &mode), "@q");
  // The left Alt never opens it.
  PreTranslateKey(AltKey(true, false), "", &mode);
  EXPECT_FALSE(mode.rightAltDown);
}

// The rows give the language and variant values that each message must set.
TEST(KeyboardModeTest, MessagesSetTheMode) {
  struct Row {
    int message;
    bool enabled;
    int language;
    int variant;
    const char* name;
  };
  const Row rows[] = {
      {WM_KBMODE_US, true, 1, 0, "WM_KBMODE_US"},
      {WM_KBMODE_US_INTL, true, 1, 1, "WM_KBMODE_US_INTL"},
      {WM_KBMODE_TURKISH_Q, true, 11, 0, "WM_KBMODE_TURKISH_Q"},
      {WM_KBMODE_TURKISH_F, true, 11, 1, "WM_KBMODE_TURKISH_F"},
  };
  // Starting from a disabled mode proves that each message turns emulation on.
  for (const Row& r : rows) {
    KeyboardMode mode;
    mode.enabled = false;
    EXPECT_TRUE(ApplyModeMessage(r.message, &mode));
    EXPECT_EQ(mode.enabled, r.enabled);
    EXPECT_EQ(mode.language, r.language);
    EXPECT_EQ(mode.variant, r.variant);
    EXPECT_STREQ(ModeMessageName(r.message), r.name);
    // Off keeps the layout for the next time emulation comes on.
    EXPECT_TRUE(ApplyModeMessage(WM_KBMODE_OFF, &mode));
    EXPECT_FALSE(mode.enabled);
    EXPECT_EQ(mode.language, r.language);
    EXPECT_EQ(mode.variant, r.variant);
  }
  KeyboardMode mode;
  // An unknown message returns false and leaves the mode as it was; a default KeyboardMode is
  // enabled, as the last check expects.
  EXPECT_FALSE(ApplyModeMessage(1126, &mode));
  EXPECT_EQ(ModeMessageName(1126), nullptr);
  EXPECT_TRUE(mode.enabled);
}

TEST(KeyboardModeTest, EmulationOffPassesEverything) {
  KeyboardMode mode;
  ApplyModeMessage(WM_KBMODE_OFF, &mode);
  EXPECT_EQ(PreTranslateKey(Input(K('a'), true), "", &mode).verdict, KeyVerdict::kPass);
}

// Bypassed or not, the verdict of a plain letter shows the difference: kPass when bypassed and
// kType when emulated. An empty name never matches, so it never bypasses.
TEST(KeyboardModeTest, ActiveLayoutBypassesItsOwnEmulation) {
  struct Row {
    int message;
    const char* active;
    bool bypassed;
  };
  const Row rows[] = {
      {WM_KBMODE_US, "00000409", true},       {WM_KBMODE_US, "00010409", true},
      {WM_KBMODE_US, "0000041f", false},      {WM_KBMODE_US, "", false},
      {WM_KBMODE_US_INTL, "00010409", true},  {WM_KBMODE_US_INTL, "00000416", true},
      {WM_KBMODE_US_INTL, "00000409", false}, {WM_KBMODE_TURKISH_Q, "0000041f", true},
      // The names compare exactly, case included.
      {WM_KBMODE_TURKISH_Q, "0000041F", false}, {WM_KBMODE_TURKISH_F, "0001041F", true},
      {WM_KBMODE_TURKISH_F, "0001041f", false}, {WM_KBMODE_TURKISH_F, "0000041f", false},
  };
  for (const Row& r : rows) {
    KeyboardMode mode;
    ApplyModeMessage(r.message, &mode);
    EXPECT_EQ(EmulationBypassed(mode, r.active), r.bypassed) << ModeMessageName(r.message) << " " << r.active;
    const KeyResult result = PreTranslateKey(Input(K('a'), true), r.active, &mode);
    EXPECT_EQ(result.verdict, r.bypassed ? KeyVerdict::kPass : KeyVerdict::kType);
  }
}

// Letters in either case and a punctuation key's shifted character find the same scan code;
// characters with no key, such as tab, give 0. Index 21 is the last of the 22 punctuation keys,
// matching the last token of the punctuation rows.
TEST(KeyCodesTest, UsCharactersFindTheirKeys) {
  EXPECT_EQ(ScanCodeOfUsCharacter('q'), 0x10);
  EXPECT_EQ(ScanCodeOfUsCharacter('Q'), 0x10);
  EXPECT_EQ(ScanCodeOfUsCharacter('\\'), 0x2B);
  EXPECT_EQ(ScanCodeOfUsCharacter('|'), 0x2B);
  EXPECT_EQ(ScanCodeOfUsCharacter('~'), 0x29);
  EXPECT_EQ(ScanCodeOfUsCharacter(' '), kScanSpace);
  EXPECT_EQ(ScanCodeOfUsCharacter('\t'), 0);
  EXPECT_EQ(UsLetterOfScanCode(0x2C), 'Z');
  EXPECT_EQ(UsLetterOfScanCode(0x39), 0);
  EXPECT_EQ(PunctuationIndex(0x56), 21);
  EXPECT_EQ(PunctuationIndex(0x10), -1);
}

}  // namespace
}  // namespace quillon

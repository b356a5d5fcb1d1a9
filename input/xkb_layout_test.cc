// The emulated layouts against an independent description of the same
// layouts: the system's XKB data (xkb-data), compiled with xkbcomp into a
// flat keymap. Every character key is pressed on each of the four levels
// (plain, Shift, right Alt, right Alt with Shift) and what the translator
// types is compared with the layout's symbol at that level. The keys where
// the emulation differs on purpose are listed below by XKB key name and
// level, each with why; any other difference fails, and so does a listed
// key that no longer differs.
//
// Skips with a message when xkb-data or xkbcomp is not installed.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/code_page.h"
#include "engine/test_dictionary.h"
#include "input/key_codes.h"
#include "input/key_translator.h"

// From libX11 (Xlib.h, whose macros clash with ours): a keysym's value by
// its name; needs no display.
using KeySym = unsigned long;
extern "C" KeySym XStringToKeysym(const char* name);
constexpr KeySym NoSymbol = 0;

namespace quillon {
namespace {

constexpr char kXkbRoot[] = "/usr/share/X11/xkb";

bool HaveXkbData() {
  return access("/usr/share/X11/xkb/symbols/tr", R_OK) == 0 && access("/usr/share/X11/xkb/symbols/us", R_OK) == 0 &&
         system("command -v xkbcomp >/dev/null 2>&1") == 0;
}

// One compiled layout: key name -> evdev keycode + 8, key name -> the
// symbol names of its first group.
struct Keymap {
  std::map<int, std::string> name_of_code;
  std::map<std::string, std::vector<std::string>> symbols;
};

bool CompileKeymap(const std::string& symbols, const std::string& dir, Keymap* out) {
  const std::string in = dir + "/in.xkb";
  const std::string compiled = dir + "/out.xkb";
  std::ofstream(in) << "xkb_keymap {\n  xkb_keycodes { include \"evdev\" };\n"
                       "  xkb_types { include \"complete\" };\n  xkb_compat { include \"complete\" };\n"
                       "  xkb_symbols { include \"" << symbols << "\" };\n};\n";
  const std::string command = "xkbcomp -w0 -R" + std::string(kXkbRoot) + " -xkb " + in + " " + compiled;
  if (system(command.c_str()) != 0) return false;
  std::ifstream file(compiled);
  std::stringstream text;
  text << file.rdbuf();
  const std::string keymap = text.str();
  const std::regex code_line(R"(<([A-Z0-9]+)>\s*=\s*(\d+);)");
  for (std::sregex_iterator it(keymap.begin(), keymap.end(), code_line), end; it != end; ++it) {
    out->name_of_code.emplace(std::stoi((*it)[2]), (*it)[1]);
  }
  const std::regex key_block(R"(key <([A-Z0-9]+)>\s*\{[^}]*?(?:symbols\[Group1\]\s*=\s*)?\[([^\]]*)\])");
  for (std::sregex_iterator it(keymap.begin(), keymap.end(), key_block), end; it != end; ++it) {
    std::vector<std::string> names;
    std::stringstream list((*it)[2].str());
    std::string name;
    while (std::getline(list, name, ',')) {
      name.erase(0, name.find_first_not_of(" \t\n"));
      name.erase(name.find_last_not_of(" \t\n") + 1);
      names.push_back(name);
    }
    out->symbols[(*it)[1]] = names;
  }
  return !out->symbols.empty();
}

// Keysyms of the legacy Latin-2, Latin-3 and Latin-9 sets that our layouts
// use; every other keysym is Latin-1 or carries its code point.
uint32_t CodePointOfKeysym(KeySym sym) {
  static const std::map<KeySym, uint32_t> kLegacy = {
      {0x2bb, 0x011F}, {0x2ab, 0x011E}, {0x2b9, 0x0131}, {0x2a9, 0x0130}, {0x1ba, 0x015F},
      {0x1aa, 0x015E}, {0x1b9, 0x0161}, {0x1a9, 0x0160}, {0x13bd, 0x0153}, {0x13bc, 0x0152},
      {0x13be, 0x0178}, {0x20ac, 0x20AC}, {0xad0, 0x2018}, {0xad1, 0x2019}, {0xad2, 0x201C}, {0xad3, 0x201D},
      {0x1b2, 0x02DB}, {0x1ff, 0x02D9}, {0x1a2, 0x02D8}, {0x1b7, 0x02C7}, {0x1bd, 0x02DD},
  };
  if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return static_cast<uint32_t>(sym);
  if ((sym & 0xFF000000) == 0x01000000) return static_cast<uint32_t>(sym & 0xFFFFFF);
  const auto it = kLegacy.find(sym);
  return it == kLegacy.end() ? 0 : it->second;
}

std::string Hex(int byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  return {kDigits[(byte >> 4) & 15], kDigits[byte & 15]};
}

// What a key does on a level, in words both sides can say: "" nothing,
// "dead:N", a byte in hex, or "?name" for a symbol the code page lacks.
std::string XkbOutcome(const std::string& name, int code_page) {
  if (name.empty() || name == "NoSymbol" || name == "VoidSymbol") return "";
  static const std::map<std::string, int> kDead = {{"dead_grave", kDeadGrave},     {"dead_acute", kDeadAcute},
                                                   {"dead_circumflex", kDeadCircumflex},
                                                   {"dead_tilde", kDeadTilde},     {"dead_diaeresis", kDeadDiaeresis}};
  const auto dead = kDead.find(name);
  if (dead != kDead.end()) return "dead:" + std::to_string(dead->second);
  if (name.rfind("dead_", 0) == 0) return "?" + name;
  const KeySym sym = XStringToKeysym(name.c_str());
  if (sym == NoSymbol) return "?" + name;
  const uint32_t cp = CodePointOfKeysym(sym);
  const int byte = cp == 0 ? -1 : CodePointToCodePageByte(cp, code_page);
  if (byte < 0) return "?" + name;
  return Hex(byte);
}

std::string OurOutcome(int message, int scan, int level) {
  KeyboardMode mode;
  ApplyModeMessage(message, &mode);
  KeyInput key;
  key.scan_code = scan;
  key.shift = level == 2 || level == 4;
  if (level >= 3) {
    KeyInput alt;
    alt.virtual_key = kVkAlt;
    alt.scan_code = kScanRightAlt;
    PreTranslateKey(alt, "", &mode);
    key.alt = true;
  }
  const KeyResult r = PreTranslateKey(key, "", &mode);
  if (mode.pendingDeadKey != kNoDeadKey) return "dead:" + std::to_string(mode.pendingDeadKey);
  if (r.verdict != KeyVerdict::kType) return "";
  return Hex(static_cast<unsigned char>(r.text[0]));
}

struct Layout {
  const char* name;
  const char* symbols;  // XKB symbols to compile
  int message;
  int code_page;
  int levels;           // levels the emulation has: 2 or 4
  std::set<std::string> differs_on_purpose;  // "KEY/level"
};

std::set<std::string> Differences(const Layout& layout, const Keymap& keymap, std::string* report) {
  std::set<std::string> found;
  std::vector<int> scans(kPunctuationScanCodes, kPunctuationScanCodes + kPunctuationKeyCount);
  for (char letter = 'A'; letter <= 'Z'; ++letter) scans.push_back(ScanCodeOfUsLetter(letter));
  for (int scan : scans) {
    const auto name = keymap.name_of_code.find(scan + 8);
    if (name == keymap.name_of_code.end()) continue;
    const auto symbols = keymap.symbols.find(name->second);
    for (int level = 1; level <= layout.levels; ++level) {
      std::string xkb;
      if (symbols != keymap.symbols.end() && static_cast<int>(symbols->second.size()) >= level) {
        xkb = XkbOutcome(symbols->second[level - 1], layout.code_page);
      }
      const std::string ours = OurOutcome(layout.message, scan, level);
      // XKB's right-Alt levels hold many more characters than the
      // emulated layouts; where the emulation types nothing, there is
      // nothing to compare.
      if (level >= 3 && ours.empty()) continue;
      if (ours != xkb) {
        const std::string key = name->second + "/" + std::to_string(level);
        found.insert(key);
        *report += "  " + key + ": ours " + (ours.empty() ? "nothing" : ours) + ", xkb " +
                   (xkb.empty() ? "nothing" : xkb) + "\n";
      }
    }
  }
  return found;
}

class XkbLayoutTest : public testing::TestWithParam<Layout> {};

TEST_P(XkbLayoutTest, KeysMatchTheSystemLayout) {
  if (!HaveXkbData()) GTEST_SKIP() << "xkb-data or xkbcomp is not installed: layouts not compared";
  const Layout& layout = GetParam();
  TempDir dir("quillon-xkb");
  Keymap keymap;
  ASSERT_TRUE(CompileKeymap(layout.symbols, dir.path(), &keymap)) << layout.symbols;
  std::string report;
  const std::set<std::string> found = Differences(layout, keymap, &report);
  std::string unexpected, vanished;
  for (const std::string& key : found) {
    if (!layout.differs_on_purpose.count(key)) unexpected += " " + key;
  }
  for (const std::string& key : layout.differs_on_purpose) {
    if (!found.count(key)) vanished += " " + key;
  }
  EXPECT_TRUE(unexpected.empty()) << layout.name << " differs from " << layout.symbols << " at" << unexpected
                                  << "\nall differences:\n" << report;
  EXPECT_TRUE(vanished.empty()) << layout.name << " no longer differs at" << vanished;
}

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

// Where the emulations follow the layouts as PC keyboards have long had
// them, and XKB's descriptions went their own way.
const Layout kLayouts[] = {
    // The extra key beside left Shift repeats backslash and bar, as on the
    // 102-key US keyboards; XKB's pc symbols put < > there.
    {"Us", "pc+us", WM_KBMODE_US, 1252, 2, {"LSGT/1", "LSGT/2"}},
    // Grave, tilde, acute, diaeresis and circumflex stay dead keys with
    // right Alt held; XKB types their plain characters there.
    {"UsInternational", "pc+us(intl)", WM_KBMODE_US_INTL, 1252, 4,
     {"TLDE/3", "TLDE/4", "AE06/4", "AC11/3", "AC11/4"}},
    {"TurkishQ", "pc+tr", WM_KBMODE_TURKISH_Q, 1254, 4,
     {
         // Shift+3 is a dead circumflex (for â, î, û); XKB types ^ alone.
         "AE03/2", "AE03/4",
         // Right Alt with [ ] \ ; are the dead diaeresis, tilde, grave and
         // acute; XKB has spacing characters or other dead keys there.
         "AD11/4", "AD12/3", "AD12/4", "BKSL/3", "AC10/3",
         // Right Alt A types æ Æ and right Alt I types i I; XKB: â Â, î Î.
         "AC01/3", "AC01/4", "AD08/3", "AD08/4",
     }},
    {"TurkishF", "pc+tr(f)", WM_KBMODE_TURKISH_F, 1254, 4,
     {
         "AE03/2", "AE03/4",  // dead circumflex, as Turkish Q
         "AD11/4", "AD12/3", "AD12/4", "BKSL/3", "AC10/3",  // right-Alt dead keys
         // Right Alt A, C, M, S type æ Æ, ¢, µ, ß; XKB: û Û, ‘, §, î.
         "AC01/3", "AC01/4", "AB03/3", "AB07/3", "AC02/3",
     }},
};

INSTANTIATE_TEST_SUITE_P(Layouts, XkbLayoutTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillon

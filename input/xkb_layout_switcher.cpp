/*
 * Switches the X11 keyboard layout group to one that matches a language while the program's window
 * is active, and puts the user's own group back when it is not. The installed layouts are read
 * from the root window's _XKB_RULES_NAMES property and split into (layout, variant) groups. Each
 * group is turned into an eight-digit name through kLayoutNames, with one entry kept per group, so
 * a position in names_ is an XKB group number. ActivateLayoutForLanguage records the chosen group,
 * and WindowActivated and WindowDeactivated apply it and undo it; LockGroup saves the user's group
 * on the first lock, and WindowDeactivated, also run by the destructor, restores it once.
 * CreateLayoutSwitcher returns this switcher only on X11 with the XKB extension, otherwise a
 * NullLayoutSwitcher.
 */
#include "input/xkb_layout_switcher.h"

// Qt before Xlib, whose macros (Bool, Status, None) Qt's headers refuse.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstring>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace quillon {

namespace {

// XKB layouts (symbols file and variant) and the names by which the
// keyboard choices know them: the eight-digit identifiers PC keyboard
// layouts have long carried, language id in the low four digits, variant
// above. Turkish Q is written with a small "f" and Turkish F with a capital
// one, as the layouts have always reported themselves; the choices compare
// them exactly.
struct LayoutName {
  const char* layout;
  const char* variant;
  const char* name;
};
// Searched in order and the first exact match wins; two entries may share one name, as us intl and
// us alt-intl do.
constexpr LayoutName kLayoutNames[] = {
    {"us", "", "00000409"},        {"us", "dvorak", "00010409"}, {"us", "intl", "00020409"},
    {"us", "alt-intl", "00020409"}, {"gb", "", "00000809"},      {"tr", "", "0000041f"},
    {"tr", "f", "0001041F"},       {"de", "", "00000407"},       {"fr", "", "0000040c"},
    {"br", "", "00000416"},        {"es", "", "0000040a"},       {"it", "", "00000410"},
};

// The root window's XKB rule names: rules, model, layouts, variants,
// options, NUL-separated.
std::vector<std::string> RuleNames(Display* display) {
  std::vector<std::string> fields;
  // Passing True asks only for an atom that already exists, so when no XKB rule names were ever
  // recorded the atom is None and no fields come back.
  const Atom atom = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (atom == None) return fields;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Reads at most 1024 32-bit units (4096 bytes) of string type; a failed read or a missing
  // property gives no fields.
  if (XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1024, False, XA_STRING, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return fields;
  }
  if (format == 8) {
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + count;
    while (p < end) {
      // strnlen is bounded by end, so a last field without its NUL cannot run past the buffer; p
      // then steps over the NUL. Example: "evdev\0pc105\0us,tr\0,f\0" yields evdev, pc105, "us,tr"
      // and ",f".
      const size_t n = strnlen(p, static_cast<size_t>(end - p));
      fields.emplace_back(p, n);
      p += n + 1;
    }
  }
  // Xlib allocated the data; it is freed whether or not the format was 8.
  XFree(data);
  return fields;
}

// Always returns at least one part: "" gives {""}, and "us,,tr" gives three parts with an empty
// middle one.
std::vector<std::string> SplitCommas(const std::string& s) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = s.find(',', start);
    parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

}  // namespace

// Both strings must match exactly; an unknown pair gives the empty string.
std::string LayoutNameOfXkb(const std::string& layout, const std::string& variant) {
  for (const LayoutName& entry : kLayoutNames) {
    if (layout == entry.layout && variant == entry.variant) return entry.name;
  }
  return {};
}

std::vector<std::pair<std::string, std::string>> SplitXkbLayouts(const std::string& layouts,
                                                                 const std::string& variants) {
  std::vector<std::pair<std::string, std::string>> groups;
  // This guard is needed because SplitCommas("") would otherwise produce one empty layout group.
  if (layouts.empty()) return groups;
  const std::vector<std::string> names = SplitCommas(layouts);
  const std::vector<std::string> kinds = SplitCommas(variants);
  // XKB allows at most XkbNumKbdGroups groups, so extra names are dropped, and a missing variant
  // becomes "". Example: layouts "us,tr" with variants ",f" give (us, "") and (tr, f), named
  // 00000409 and 0001041F.
  for (size_t i = 0; i < names.size() && i < XkbNumKbdGroups; ++i) {
    groups.emplace_back(names[i], i < kinds.size() ? kinds[i] : std::string());
  }
  return groups;
}

// A null display skips both the extension query and the name read; major and minor pass in the XKB
// version this code was built against.
XkbLayoutSwitcher::XkbLayoutSwitcher(Display* display) : display_(display) {
  if (display_ == nullptr) return;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  available_ = XkbQueryExtension(display_, &opcode, &event, &error, &major, &minor) == True;
  ReadLayoutNames();
}

// Restores the user's group if a lock is still in force when the switcher goes away.
XkbLayoutSwitcher::~XkbLayoutSwitcher() { WindowDeactivated(); }

std::vector<std::string> XkbLayoutSwitcher::InstalledLayoutNames() const { return names_; }

void XkbLayoutSwitcher::ReadLayoutNames() {
  names_.clear();
  if (!available_) return;
  const std::vector<std::string> rules = RuleNames(display_);
  if (rules.size() < 3) return;
  // rules[2] holds the layouts and rules[3] the variants; unknown layouts still push an empty
  // name, so positions stay equal to group numbers.
  for (const auto& [layout, variant] : SplitXkbLayouts(rules[2], rules.size() > 3 ? rules[3] : std::string())) {
    names_.push_back(LayoutNameOfXkb(layout, variant));
  }
}

// Reports the locked group, which is what XkbLockGroup sets, or -1 when XKB is missing or the
// state read fails.
int XkbLayoutSwitcher::CurrentGroup() const {
  if (!available_) return -1;
  XkbStateRec state;
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return -1;
  return state.locked_group;
}

std::string XkbLayoutSwitcher::ActiveLayoutName() const {
  const int group = CurrentGroup();
  // Both -1 and a group beyond the names read give the empty string.
  if (group < 0 || group >= static_cast<int>(names_.size())) return {};
  return names_[group];
}

// The names are reread first because the keymap may have changed, and the first matching group
// wins. While the window is inactive the group is only remembered; WindowActivated applies it
// later.
bool XkbLayoutSwitcher::ActivateLayoutForLanguage(int language) {
  ReadLayoutNames();
  for (size_t group = 0; group < names_.size(); ++group) {
    if (!LayoutBelongsToLanguage(names_[group], language)) continue;
    chosen_group_ = static_cast<int>(group);
    if (active_) LockGroup(chosen_group_);
    return true;
  }
  return false;
}

void XkbLayoutSwitcher::WindowActivated() {
  active_ = true;
  // The user may have changed the keymap while another window was active.
  ReadLayoutNames();
  if (chosen_group_ >= 0) LockGroup(chosen_group_);
}

// user_group_ is cleared before the lock, so a second call, such as the destructor's after a
// deactivation, does nothing. XSync makes the server apply the change before the call returns.
void XkbLayoutSwitcher::WindowDeactivated() {
  active_ = false;
  if (user_group_ < 0) return;
  const int group = user_group_;
  user_group_ = -1;
  XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(group));
  XSync(display_, False);
}

void XkbLayoutSwitcher::LockGroup(int group) {
  if (!available_) return;
  // Only the first lock since the last restore saves the user's group, so later locks keep that
  // first group. If CurrentGroup fails, -1 is saved and nothing is restored later.
  if (user_group_ < 0) user_group_ = CurrentGroup();
  XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(group));
  XSync(display_, False);
}

// qGuiApp is null before an application exists, and nativeInterface returns null off X11; in
// either case, or when XKB is missing, the NullLayoutSwitcher is returned.
std::unique_ptr<LayoutSwitcher> CreateLayoutSwitcher() {
  if (auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
    auto switcher = std::make_unique<XkbLayoutSwitcher>(x11->display());
    if (switcher->available()) return switcher;
  }
  return std::make_unique<NullLayoutSwitcher>();
}

}  // namespace quillon

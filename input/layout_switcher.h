// LayoutSwitcher is the program's view of the system's keyboard layouts:
// the layouts installed, the one active, and switching to a layout of a
// dictionary language. Layouts are named by eight-character names
// ("00000409" United States, "0000041f" Turkish Q, "0001041F" Turkish F, ...)
// wherever the platform describes its layouts in its own terms; the table
// between the two lives with the platform's switcher.
//
// The system layout is shared with every other program, while our choice
// belongs to our window: a switcher applies it while the window is active
// and gives the user's own layout back when the window is deactivated and
// when the program ends.
//
// NullLayoutSwitcher stands for a platform without switchable layouts: it
// knows none and changes nothing. CreateLayoutSwitcher picks the switcher of
// the running platform (input/xkb_layout_switcher.h on X11).
//
// Not thread-safe: user-interface thread only.

#ifndef QUILLON_INPUT_LAYOUT_SWITCHER_H_
#define QUILLON_INPUT_LAYOUT_SWITCHER_H_

#include <memory>
#include <string>
#include <vector>

namespace quillon {

class LayoutSwitcher {
 public:
  virtual ~LayoutSwitcher() = default;

  // Eight-character names of the installed layouts, in the system's order;
  // "" for a layout without one.
  virtual std::vector<std::string> InstalledLayoutNames() const = 0;
  // The name of the layout that types now; "" when unknown.
  virtual std::string ActiveLayoutName() const = 0;
  // Makes the first installed layout of `language` (1 English: a name
  // ending in "409"; 11 Turkish: "1041F" or "0041f") the program's layout,
  // active at once when the window is active. Returns false, changing
  // nothing, when no installed layout belongs to the language.
  virtual bool ActivateLayoutForLanguage(int language) = 0;
  // The program's window became active (our layout, if chosen, comes back)
  // or inactive (the user's layout comes back).
  virtual void WindowActivated() = 0;
  virtual void WindowDeactivated() = 0;
};

class NullLayoutSwitcher : public LayoutSwitcher {
 public:
  std::vector<std::string> InstalledLayoutNames() const override { return {}; }
  std::string ActiveLayoutName() const override { return {}; }
  bool ActivateLayoutForLanguage(int) override { return false; }
  void WindowActivated() override {}
  void WindowDeactivated() override {}
};

// The switcher of the running platform: XKB groups on an X11 display
// with XKB (input/xkb_layout_switcher.h), else a NullLayoutSwitcher.
std::unique_ptr<LayoutSwitcher> CreateLayoutSwitcher();

// Whether layout `name` belongs to dictionary `language`.
bool LayoutBelongsToLanguage(const std::string& name, int language);

}  // namespace quillon

#endif  // QUILLON_INPUT_LAYOUT_SWITCHER_H_

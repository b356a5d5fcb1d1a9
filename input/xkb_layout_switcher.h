// XkbLayoutSwitcher is the LayoutSwitcher of an X11 display with the XKB
// extension. The installed layouts are the groups of the display's keymap,
// read with their layouts and variants from the root window's XKB rule
// names (what setxkbmap and the desktops set), without activating any
// group; they are read again whenever the window becomes active, so a key
// press asks the display only for the locked group. Each group is named through LayoutNameOfXkb, the one table between
// XKB layouts and the program's eight-character names.
//
// An XKB group belongs to the whole display, so the program's group is
// locked only while its window is active: activation takes the user's
// group aside and locks ours, deactivation and destruction give the user's
// group back.
//
// The Display belongs to the caller and must outlive the switcher.
// Not thread-safe: user-interface thread only.

#ifndef QUILLON_INPUT_XKB_LAYOUT_SWITCHER_H_
#define QUILLON_INPUT_XKB_LAYOUT_SWITCHER_H_

#include <memory>
#include <string>
#include <vector>

#include "input/layout_switcher.h"

typedef struct _XDisplay Display;

namespace quillon {

// The eight-character name of XKB layout `layout` with `variant` ("" for
// the basic one), or "" for a layout the table does not know.
std::string LayoutNameOfXkb(const std::string& layout, const std::string& variant);

// The groups' (layout, variant) pairs of XKB rule names "us,tr" and ",f".
std::vector<std::pair<std::string, std::string>> SplitXkbLayouts(const std::string& layouts,
                                                                 const std::string& variants);

class XkbLayoutSwitcher : public LayoutSwitcher {
 public:
  // REQUIRES: display outlives the switcher.
  explicit XkbLayoutSwitcher(Display* display);
  ~XkbLayoutSwitcher() override;

  // Whether the display has XKB; without it the switcher does nothing.
  bool available() const { return available_; }

  std::vector<std::string> InstalledLayoutNames() const override;
  std::string ActiveLayoutName() const override;
  bool ActivateLayoutForLanguage(int language) override;
  void WindowActivated() override;
  void WindowDeactivated() override;

  // The locked group of the display, or -1.
  int CurrentGroup() const;

 private:
  void LockGroup(int group);
  void ReadLayoutNames();

  Display* display_;
  bool available_ = false;
  bool active_ = false;     // our window is active
  int chosen_group_ = -1;   // the program's group, or -1 for none
  int user_group_ = -1;     // the user's group, set aside while ours is on
  std::vector<std::string> names_;  // of the groups, in order
};

}  // namespace quillon

#endif  // QUILLON_INPUT_XKB_LAYOUT_SWITCHER_H_

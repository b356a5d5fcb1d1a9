// XkbLayoutSwitcher on a display of its own: the test starts Xvfb (on a
// free display number, which Xvfb reports through -displayfd), gives it a
// keymap of two groups with setxkbmap and switches between them. Skips
// when Xvfb or setxkbmap is not installed.

#include "input/xkb_layout_switcher.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
// After gtest, whose names Xlib's macros would replace.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "input/key_event_adapter.h"
#include "input/keyboard_choices.h"

namespace quillon {
namespace {

// An Xvfb server for the life of the object.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "320x200x24",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // "" when the server did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

bool HaveTools() {
  return system("command -v Xvfb >/dev/null 2>&1 && command -v setxkbmap >/dev/null 2>&1") == 0;
}

class XkbSwitcherTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTools()) GTEST_SKIP() << "Xvfb or setxkbmap is not installed: layout switching not tested";
    server_ = std::make_unique<Xvfb>();
    if (server_->name().empty()) GTEST_SKIP() << "Xvfb did not start";
    display_ = XOpenDisplay(server_->name().c_str());
    ASSERT_NE(display_, nullptr);
  }
  void TearDown() override {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  void SetKeymap(const std::string& arguments) {
    const std::string command = "setxkbmap -display " + server_->name() + " " + arguments;
    ASSERT_EQ(system(command.c_str()), 0) << command;
  }
  // The group as another client of the display sees it.
  int Group() const {
    XkbLayoutSwitcher observer(display_);
    return observer.CurrentGroup();
  }

  std::unique_ptr<Xvfb> server_;
  Display* display_ = nullptr;
};

TEST_F(XkbSwitcherTest, GenericTurkishSelectsTheTurkishGroupWhileTheWindowIsActive) {
  SetKeymap("-layout us,tr");
  {
    XkbLayoutSwitcher switcher(display_);
    ASSERT_TRUE(switcher.available());
    EXPECT_EQ(switcher.InstalledLayoutNames(), (std::vector<std::string>{"00000409", "0000041f"}));
    EXPECT_EQ(Group(), 0);
    EXPECT_EQ(switcher.ActiveLayoutName(), "00000409");

    switcher.WindowActivated();
    EXPECT_TRUE(switcher.ActivateLayoutForLanguage(11));
    EXPECT_EQ(Group(), 1);
    EXPECT_EQ(switcher.ActiveLayoutName(), "0000041f");
    // Another program's window: the user's group comes back ...
    switcher.WindowDeactivated();
    EXPECT_EQ(Group(), 0);
    // ... and ours when our window is active again.
    switcher.WindowActivated();
    EXPECT_EQ(Group(), 1);
    // English takes the first group again.
    EXPECT_TRUE(switcher.ActivateLayoutForLanguage(1));
    EXPECT_EQ(Group(), 0);
    EXPECT_TRUE(switcher.ActivateLayoutForLanguage(11));
  }
  // At exit the user's group is given back.
  EXPECT_EQ(Group(), 0);
}

TEST_F(XkbSwitcherTest, UsersOwnGroupIsTheOneGivenBack) {
  SetKeymap("-layout tr,us -variant f,");
  XkbLayoutSwitcher switcher(display_);
  EXPECT_EQ(switcher.InstalledLayoutNames(), (std::vector<std::string>{"0001041F", "00000409"}));
  // Chosen while another window is active: nothing changes until ours is.
  EXPECT_TRUE(switcher.ActivateLayoutForLanguage(1));
  EXPECT_EQ(Group(), 0);
  switcher.WindowActivated();
  EXPECT_EQ(Group(), 1);
  EXPECT_EQ(switcher.ActiveLayoutName(), "00000409");
  switcher.WindowDeactivated();
  EXPECT_EQ(Group(), 0);
  EXPECT_EQ(switcher.ActiveLayoutName(), "0001041F");
}

TEST_F(XkbSwitcherTest, NoTurkishGroupChangesNothing) {
  SetKeymap("-layout us,de");
  XkbLayoutSwitcher switcher(display_);
  switcher.WindowActivated();
  EXPECT_FALSE(switcher.ActivateLayoutForLanguage(11));
  EXPECT_EQ(Group(), 0);
  EXPECT_FALSE(switcher.ActivateLayoutForLanguage(5));
  EXPECT_EQ(Group(), 0);
  switcher.WindowDeactivated();
  EXPECT_EQ(Group(), 0);
}

// The direction changes to Turkish with the choice Generic: the mode
// message turns emulation off and the tr group is locked.
TEST_F(XkbSwitcherTest, DirectionChangeToGenericTurkish) {
  SetKeymap("-layout us,tr");
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  KeyboardMode mode;
  XkbLayoutSwitcher switcher(display_);
  KeyEventAdapter adapter(&mode, &switcher);
  KeyboardChoiceApplier choices(&adapter, &switcher);
  choices.choices().choice[0] = 1;  // English: United States 101
  switcher.WindowActivated();
  choices.ApplyKeyboardChoice(kLanguageEnglish);
  QCoreApplication::processEvents();
  EXPECT_TRUE(mode.enabled);
  EXPECT_EQ(Group(), 0);  // an emulated choice leaves the layout alone
  choices.ApplyKeyboardChoice(kLanguageTurkish);
  QCoreApplication::processEvents();
  EXPECT_FALSE(mode.enabled);
  EXPECT_EQ(Group(), 1);
  EXPECT_EQ(switcher.ActiveLayoutName(), "0000041f");
}

TEST(XkbLayoutNamesTest, GroupsAndNames) {
  using Groups = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(SplitXkbLayouts("us,tr", ",f"), (Groups{{"us", ""}, {"tr", "f"}}));
  EXPECT_EQ(SplitXkbLayouts("tr", ""), (Groups{{"tr", ""}}));
  EXPECT_EQ(SplitXkbLayouts("", ""), Groups{});
  // XKB has four groups at most.
  EXPECT_EQ(SplitXkbLayouts("us,tr,de,fr,gb", "").size(), 4u);
  EXPECT_EQ(LayoutNameOfXkb("us", ""), "00000409");
  EXPECT_EQ(LayoutNameOfXkb("tr", ""), "0000041f");
  EXPECT_EQ(LayoutNameOfXkb("tr", "f"), "0001041F");
  EXPECT_EQ(LayoutNameOfXkb("tr", "alt"), "");
  EXPECT_TRUE(LayoutBelongsToLanguage("0001041F", 11));
  EXPECT_TRUE(LayoutBelongsToLanguage("0000041f", 11));
  EXPECT_FALSE(LayoutBelongsToLanguage("0000041F", 11));
  EXPECT_TRUE(LayoutBelongsToLanguage("00020409", 1));
  EXPECT_FALSE(LayoutBelongsToLanguage("", 1));
}

}  // namespace
}  // namespace quillon

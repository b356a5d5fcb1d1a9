// The private messages of the main window. The icon button bars send their
// command number as the message (and again as wParam), the workers report
// their end with WM_MAIN_WORKERDONE, and a second copy of the program asks
// the first to show itself with WM_MAIN_SHOWHIDE. All of them arrive at
// MainDialog::Dispatch, which keeps one handler per message.
//
// The numbers follow the platform's first private message number (0x400),
// so that the button bars and the handlers agree on them.

#ifndef QUILLON_APP_MAIN_MESSAGES_H_
#define QUILLON_APP_MAIN_MESSAGES_H_

namespace quillon {

enum MainMessage : int {
  WM_MAIN_TRAYNOTIFY = 0x401,       // the tray icon; lParam = mouse message
  WM_MAIN_PROPERTIES = 0x402,       // toggle the Properties window
  WM_MAIN_SOURCEFLAG = 0x403,       // source flag button: reverse the direction
  WM_MAIN_TARGETFLAG = 0x404,       // target flag button: reverse the direction
  WM_MAIN_CHANGEDIRECTION = 0x405,  // change-direction button
  WM_MAIN_SEARCH = 0x406,           // search button: start the headword search
  WM_MAIN_VIRTUALKEYBOARD = 0x408,  // toggle the virtual keyboard panel
  WM_MAIN_HELP = 0x409,             // open the help
  WM_MAIN_EXPAND = 0x40A,           // show the phrase translator
  WM_MAIN_COLLAPSE = 0x40B,         // fold the phrase translator away
  WM_MAIN_LOOKUPTEXT = 0x40C,       // lParam: const char* (UTF-8) text to look up
  WM_MAIN_ABOUT = 0x40D,            // show the About box
  WM_MAIN_WORKERDONE = 0x40E,       // a worker ended; lParam = WorkerKind
  WM_MAIN_SHOWHIDE = 0x40F,         // lParam != 0: show and raise; 0: hide
};

// 0x407 has no name: the search page's stop button sends it to the page.
constexpr int kSearchStopCommand = 0x407;

// The exit button sends the window's close message number.
constexpr int kCloseCommand = 0x10;

// WM_MAIN_TRAYNOTIFY: wParam is the icon's id, lParam the mouse message
// (a left click; the icon's menu handles the right button).
constexpr int kTrayIconId = 1;
constexpr int kTrayLeftClick = 0x201;

// lParam of WM_MAIN_WORKERDONE.
enum WorkerKind : int { kPhraseWorker = 0, kSearchWorker = 1 };

}  // namespace quillon

#endif  // QUILLON_APP_MAIN_MESSAGES_H_

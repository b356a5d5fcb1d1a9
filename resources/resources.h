// The icons of the window, drawn by us as SVG and compiled into the program
// (resources.qrc). An icon is named by its numeric id; icons/icon_<id>.svg is
// its file and ":/icons/icon_<id>.svg" its resource path. README.md lists
// the ids with what each picture shows.
//
// Thread-safety: the functions may be called from any thread once
// InitQuillonResources() has run.

#ifndef QUILLON_RESOURCES_RESOURCES_H_
#define QUILLON_RESOURCES_RESOURCES_H_

#include <QString>

namespace quillon {

// Icon ids. A button icon comes in looks: normal, then hot (mouse over it)
// at id + 1; the flags also have a disabled look at id + 2, so that a flag
// button's image set for a language starts at its first id.
enum IconId {
  kBitmapExpand = 150,          // 12 x 12 key, blue arrow down; 156 pressed
  kBitmapCollapse = 151,        // 12 x 12 key, blue arrow up; 157 pressed
  kBitmapExpandPressed = 156,
  kBitmapCollapsePressed = 157,
  kIconAbout = 200,             // "i" in a blue disc; 201 hot
  kIconProperties = 202,        // gear; 203 hot
  kIconHelp = 204,              // "?" in a blue disc; 205 hot
  kIconSearch = 208,            // magnifier, 16 x 16; 209 hot
  kIconSpeak = 210,             // loudspeaker, 16 x 16; 211 hot
  kIconStop = 212,              // red square, 16 x 16; 213 hot
  kIconExit = 214,              // arrow out of a door; 215 hot
  kIconChangeDirection = 218,   // two opposed arrows; 219 hot
  kIconVirtualKeyboard = 220,   // keyboard; 221 hot
  kIconFlagEnglish = 300,       // flag of language 1; 301 hot, 302 disabled
  kIconFlagTurkish = 324,       // flag of language 11; 325 hot, 326 disabled
  kIconApplication = 927,       // book with a Q: window, tray and desktop icon
};

// Registers the compiled-in resources. A static library's resources are
// dropped by the linker unless something refers to them, so every program
// calls this once before its first window.
void InitQuillonResources();

// ":/icons/icon_<id>.svg". The path of an id without a file names no
// resource; loading it fails the way a missing file does.
QString IconResourcePath(int id);

}  // namespace quillon

#endif  // QUILLON_RESOURCES_RESOURCES_H_

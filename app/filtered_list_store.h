// FilteredListStore keeps the user's two filtered word lists on disk: one
// per direction of translation, "lang1.sav" for English headwords and
// "lang2.sav" for Turkish ones, in the per-user data folder.
//
// File format (read by ParseFilteredList, written by FormatFilteredList):
// plain bytes in the code page of the list's language, one entry per line,
// each entry followed by a line feed; no header, no count, no escaping. On
// reading, a CR before the LF is dropped (files written on Windows read the
// same), a last line without LF is read whole, an empty line is an empty
// entry, and a line of any length is one entry.
//
// A list is written only when the user has changed it: at once, by
// SetList, atomically (a temporary file renamed over the old one), so a
// crash or a kill at any moment leaves the old list or the new one, whole.
// SaveChanged() retries what did not reach the disk (at close, at the end of
// the session). So a list never loaded is never written, and a file that
// could not be read stays as it is until its list is changed. The two files
// are written independently: a failure on one never skips the other.
// Failures are reported on stderr; the program shows no message for them.
//
// Not thread-safe: owned by the main window on the user-interface thread.

#ifndef QUILLON_APP_FILTERED_LIST_STORE_H_
#define QUILLON_APP_FILTERED_LIST_STORE_H_

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace quillon {

using FilteredList = std::vector<std::string>;

// A file longer than this is not a word list: it is left unread.
constexpr qint64 kMaxFilteredListFileSize = 16 * 1024 * 1024;

// Decodes a file's bytes into entries.
FilteredList ParseFilteredList(const QByteArray& bytes);
// Encodes entries, each followed by LF. A CR or LF inside an entry (never in
// a headword) becomes a space, so that every entry reads back as one.
QByteArray FormatFilteredList(const FilteredList& entries);

class FilteredListStore {
 public:
  enum class FileState {
    kNotLoaded,   // Load() has not run
    kLoaded,      // read, or missing (an empty list)
    kUnreadable,  // exists but could not be read: an empty list, the file kept
  };

  // The per-user data folder of the application (AppDataLocation).
  static QString DefaultDir();
  // "lang1.sav" for English, "lang2.sav" for Turkish; empty for others.
  static QString FileName(int source_language);

  // `dir` holds the two files; it is created on the first save.
  explicit FilteredListStore(QString dir);

  const QString& dir() const { return dir_; }
  QString FilePath(int source_language) const;

  // Reads both files. A missing file gives an empty list; a file that
  // cannot be read gives an empty list and a line on stderr.
  void Load();

  FileState State(int source_language) const;
  // The entries of the direction from `source_language` (English or
  // Turkish); an empty list for any other language.
  const FilteredList& List(int source_language) const;

  // Replaces a list. When it differs from the list held, it is written at
  // once. Returns false when the write failed (the change is kept and
  // written again by SaveChanged) or the language has no list, or when
  // nothing was loaded yet (nothing changes then).
  bool SetList(int source_language, FilteredList entries);

  // True when a change of that list has not reached the disk yet.
  bool HasUnsavedChange(int source_language) const;

  // Writes every list whose change has not reached the disk, each on its
  // own. Returns true when nothing is left unsaved.
  bool SaveChanged();

 private:
  struct Slot {
    FilteredList entries;
    FileState state = FileState::kNotLoaded;
    bool unsaved = false;
  };

  // The slot of a source language; nullptr for languages without a list.
  Slot* SlotOf(int source_language);
  const Slot* SlotOf(int source_language) const;
  void LoadSlot(int source_language);
  bool SaveSlot(int source_language);

  QString dir_;
  Slot english_;
  Slot turkish_;
};

}  // namespace quillon

#endif  // QUILLON_APP_FILTERED_LIST_STORE_H_

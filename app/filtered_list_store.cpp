// The filtered word lists on disk: reading, writing and when to write. See
// filtered_list_store.h.

#include "app/filtered_list_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

#include "engine/script_class.h"

namespace quillon {

namespace {

// List() returns this for a language without a slot, by reference, so it must outlive every
// caller; a static empty vector does.
const FilteredList kNoList;

// Prints "quillon-dictionary: WHAT PATH: ERROR" on stderr with the path in native separators; no
// other channel reports load or save failures.
void Report(const QString& what, const QString& path, const QString& error) {
  std::fprintf(stderr, "quillon-dictionary: %s %s: %s\n", qPrintable(what), qPrintable(QDir::toNativeSeparators(path)),
               qPrintable(error));
}

}  // namespace

// Each LF ends one entry, empty lines included, byte for byte. "dog\r\ncat" gives "dog" (the CR
// before the LF dropped) and "cat" (read to the end, no LF). Only one CR right before an LF is
// dropped, so "a\r\r\n" gives "a\r"; a CR ending an unterminated last line is kept.
FilteredList ParseFilteredList(const QByteArray& bytes) {
  FilteredList entries;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    const bool terminated = end >= 0;
    if (!terminated) end = bytes.size();
    qsizetype length = end - start;
    if (terminated && length > 0 && bytes.at(end - 1) == '\r') --length;
    entries.emplace_back(bytes.constData() + start, static_cast<size_t>(length));
    // After the last LF, start equals the size and the loop stops, so input ending in LF yields no
    // extra empty entry.
    start = end + 1;
  }
  return entries;
}

QByteArray FormatFilteredList(const FilteredList& entries) {
  QByteArray bytes;
  for (const std::string& entry : entries) {
    // CR and LF inside an entry become spaces so the parser reads back the same count: {"a\nb"} is
    // written as "a b\n".
    for (char c : entry) bytes.append(c == '\n' || c == '\r' ? ' ' : c);
    bytes.append('\n');
  }
  return bytes;
}

QString FilteredListStore::DefaultDir() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString FilteredListStore::FileName(int source_language) {
  switch (source_language) {
    case kLanguageEnglish:
      return QStringLiteral("lang1.sav");
    case kLanguageTurkish:
      return QStringLiteral("lang2.sav");
    default:
      return QString();
  }
}

FilteredListStore::FilteredListStore(QString dir) : dir_(std::move(dir)) {}

QString FilteredListStore::FilePath(int source_language) const {
  return QDir(dir_).filePath(FileName(source_language));
}

FilteredListStore::Slot* FilteredListStore::SlotOf(int source_language) {
  if (source_language == kLanguageEnglish) return &english_;
  if (source_language == kLanguageTurkish) return &turkish_;
  return nullptr;
}

const FilteredListStore::Slot* FilteredListStore::SlotOf(int source_language) const {
  return const_cast<FilteredListStore*>(this)->SlotOf(source_language);
}

void FilteredListStore::Load() {
  LoadSlot(kLanguageEnglish);
  LoadSlot(kLanguageTurkish);
}

// The slot is reset to an empty, saved, kLoaded list first, so a missing file (early return)
// leaves an empty kLoaded list and a failed read leaves it empty and kUnreadable, the file
// untouched.
void FilteredListStore::LoadSlot(int source_language) {
  Slot* slot = SlotOf(source_language);
  slot->entries.clear();
  slot->unsaved = false;
  slot->state = FileState::kLoaded;
  const QString path = FilePath(source_language);
  QFile file(path);
  if (!file.exists()) return;  // no list kept yet
  QString error;
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
  } else if (file.size() > kMaxFilteredListFileSize) {
    error = QStringLiteral("larger than %1 bytes").arg(kMaxFilteredListFileSize);
  } else {
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
      error = file.errorString();
    } else {
      slot->entries = ParseFilteredList(bytes);
      return;
    }
  }
  slot->state = FileState::kUnreadable;
  Report(QStringLiteral("cannot read the filtered list"), path,
         error + QStringLiteral("; the list starts empty and the file is kept until the list changes"));
}

FilteredListStore::FileState FilteredListStore::State(int source_language) const {
  const Slot* slot = SlotOf(source_language);
  return slot ? slot->state : FileState::kNotLoaded;
}

const FilteredList& FilteredListStore::List(int source_language) const {
  const Slot* slot = SlotOf(source_language);
  return slot ? slot->entries : kNoList;
}

bool FilteredListStore::SetList(int source_language, FilteredList entries) {
  Slot* slot = SlotOf(source_language);
  if (slot == nullptr || slot->state == FileState::kNotLoaded) return false;
  // An equal list with nothing pending succeeds without writing; an equal list while a change is
  // still unsaved goes on and retries the write.
  if (entries == slot->entries && !slot->unsaved) return true;
  slot->entries = std::move(entries);
  // Marked before writing, so if the save fails the new entries stay held and SaveChanged writes
  // them later.
  slot->unsaved = true;
  return SaveSlot(source_language);
}

bool FilteredListStore::HasUnsavedChange(int source_language) const {
  const Slot* slot = SlotOf(source_language);
  return slot && slot->unsaved;
}

bool FilteredListStore::SaveChanged() {
  // Both are tried whatever becomes of the first.
  const bool english = !english_.unsaved || SaveSlot(kLanguageEnglish);
  const bool turkish = !turkish_.unsaved || SaveSlot(kLanguageTurkish);
  return english && turkish;
}

bool FilteredListStore::SaveSlot(int source_language) {
  Slot* slot = SlotOf(source_language);
  const QString path = FilePath(source_language);
  if (!QDir().mkpath(dir_)) {
    Report(QStringLiteral("cannot create the folder of"), path, QStringLiteral("the list is not saved"));
    return false;
  }
  // QSaveFile writes a temporary file that commit() renames over the path, so a failure or kill
  // before the commit leaves the old file whole.
  QSaveFile file(path);
  const QByteArray bytes = FormatFilteredList(slot->entries);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    Report(QStringLiteral("cannot save the filtered list"), path, file.errorString());
    return false;
  }
  slot->unsaved = false;
  // A successful write ends kUnreadable: the file now matches the list in memory.
  slot->state = FileState::kLoaded;
  return true;
}

}  // namespace quillon

// FilePages reads one database file (a headword index or a record file,
// written by writer/) a page at a time through std::FILE, on demand, and
// keeps a bounded number of pages in memory. A lookup touches a few pages of
// each file it needs, so opening a database and answering one question reads
// kilobytes rather than the whole files, and a long-running program holds at
// most kMaxCachedBytes of each file, however large it is.
//
// Pages are cached direct-mapped: page p lives in slot p mod the slot count,
// and a file of at most kMaxCachedBytes gets a slot per page, so it is never
// read twice. Slots are allocated when first used.
//
// A read that fails or comes up short (the file changed or went away) gives
// zero bytes and sets failed(), which stays set until Close(): readers treat
// it as a corrupt file.
//
// Not thread-safe: the owner (a BitReader) serialises access.

#ifndef QUILLON_ENGINE_FILE_PAGES_H_
#define QUILLON_ENGINE_FILE_PAGES_H_

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/status.h"

namespace quillon {

class FilePages {
 public:
  static constexpr uint64_t kPageSize = 4096;
  static constexpr uint64_t kMaxCachedBytes = uint64_t{8} << 20;

  FilePages() = default;
  FilePages(const FilePages&) = delete;
  FilePages& operator=(const FilePages&) = delete;
  ~FilePages() { Close(); }

  // Opens path after checking that it is a regular file of at most
  // max_size bytes; reads nothing yet. A failure's message does not repeat
  // the path: the file's owner adds it.
  Status Open(const std::string& path, uint64_t max_size);
  void Close();
  bool is_open() const { return file_ != nullptr; }

  uint64_t size() const { return size_; }
  bool failed() const { return failed_; }
  // Bytes read from the file since Open (tests and benchmarks).
  uint64_t bytes_read() const { return bytes_read_; }

  // The page that holds byte `offset`: its first byte's offset in *begin and
  // its length in *length (kPageSize, less for the last page).
  // REQUIRES: is_open(), offset < size().
  const unsigned char* PageAt(uint64_t offset, uint64_t* begin, uint64_t* length);
  // Reads bytes offset to offset + n - 1 straight into out, past the cache:
  // for a table read once whole. A short read leaves zeros and sets failed().
  // REQUIRES: is_open(), offset + n <= size().
  void Read(uint64_t offset, unsigned char* out, size_t n);

 private:
  struct Slot {
    uint64_t page = UINT64_MAX;  // the page it holds, UINT64_MAX when none
    std::unique_ptr<unsigned char[]> bytes;
  };

  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
  bool failed_ = false;
  uint64_t bytes_read_ = 0;
  std::vector<Slot> slots_;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_FILE_PAGES_H_

// Reads database files page by page; see file_pages.h.

#include "engine/file_pages.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace quillon {

Status FilePages::Open(const std::string& path, uint64_t max_size) {
  Close();
  // Look before reading: a FIFO or a device (/dev/zero) would block or never
  // end, and a file larger than the addresses reach is not a database file,
  // however it was made (a sparse file costs nothing to make).
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec || st.type() == std::filesystem::file_type::not_found) return Status::IOError("cannot open the file");
  if (st.type() != std::filesystem::file_type::regular) return Status::IOError("not a regular file");
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Status::IOError("cannot read the file's size");
  if (size > max_size) {
    return Status::Corruption("file of " + std::to_string(size) + " bytes is larger than the format can address (" +
                              std::to_string(max_size) + " bytes)");
  }
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return Status::IOError("cannot open the file");
  // Whole pages are read straight into the cache; a stream buffer would
  // only copy them twice.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  size_ = size;
  const uint64_t pages = (size_ + kPageSize - 1) / kPageSize;
  slots_.resize(static_cast<size_t>(std::min(pages, kMaxCachedBytes / kPageSize)));
  return Status::OK();
}

void FilePages::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
  failed_ = false;
  bytes_read_ = 0;
  slots_.clear();
  slots_.shrink_to_fit();
}

void FilePages::Read(uint64_t offset, unsigned char* out, size_t n) {
  size_t got = 0;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0) got = std::fread(out, 1, n, file_);
  bytes_read_ += got;
  if (got < n) {
    failed_ = true;
    std::clearerr(file_);
    std::memset(out + got, 0, n - got);
  }
}

const unsigned char* FilePages::PageAt(uint64_t offset, uint64_t* begin, uint64_t* length) {
  const uint64_t page = offset / kPageSize;
  *begin = page * kPageSize;
  *length = std::min(kPageSize, size_ - *begin);
  Slot& slot = slots_[static_cast<size_t>(page % slots_.size())];
  if (slot.page == page) return slot.bytes.get();
  if (!slot.bytes) slot.bytes.reset(new (std::nothrow) unsigned char[kPageSize]);
  if (!slot.bytes) {
    failed_ = true;
    static const unsigned char kZeros[kPageSize] = {};
    return kZeros;
  }
  slot.page = page;
  size_t got = 0;
  if (std::fseek(file_, static_cast<long>(*begin), SEEK_SET) == 0) {
    got = std::fread(slot.bytes.get(), 1, static_cast<size_t>(*length), file_);
  }
  bytes_read_ += got;
  // The size was taken at open: a file that has shrunk since reads as
  // zeros past its end, and the readers call it corrupt.
  if (got < *length) {
    failed_ = true;
    std::clearerr(file_);
    std::memset(slot.bytes.get() + got, 0, static_cast<size_t>(*length - got));
  }
  return slot.bytes.get();
}

}  // namespace quillon

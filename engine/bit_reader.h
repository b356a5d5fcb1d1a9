// BitReader reads the dictionary container bit by bit, most significant bit
// first. Every decoder of a database file owns one. The files are written by
// writer/bit_writer.h; docs/format.md draws their bytes.
//
// A BitAddress names a bit of a file: a byte offset in the low bits and the
// number of bits of that byte already used (the bit index, 0-7) in the top
// three. Narrow addresses keep the offset in bits 0-20 and the bit index in
// bits 21-23; wide ones keep the offset in bits 0-28 and the index in 29-31.
//
// The reader reads a file page by page as it goes (engine/file_pages.h), or
// works over bytes already in memory; either way it sees the bytes through a
// window, the page or the whole buffer, and changes pages only when a read
// leaves the window. It behaves as a reader with a current byte and a count
// of its unread bits:
// "bits left" 0 means the current byte is used up and the next read first
// moves on. That is what makes Tell() and ReadByte() at bits left 8 come out
// as the format requires.
//
// Reading past the end of the file never touches memory outside the file: it
// yields zero bits and sets overrun(), which stays set until ClearOverrun() or
// the next Seek(). Decoders test it after each entry and report corruption.
// A file that cannot be read (it shrank or went away since it was opened)
// reads as zeros and reports overrun() from then on.
//
// Not thread-safe: one reader is one position.

#ifndef QUILLON_ENGINE_BIT_READER_H_
#define QUILLON_ENGINE_BIT_READER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "engine/file_pages.h"
#include "engine/huffman_tree.h"
#include "engine/status.h"

namespace quillon {

using BitAddress = uint32_t;

// Address forms, shared by the reader and the writer.
struct AddressForm {
  int width;             // bytes per stored block address: 3 or 4
  uint32_t offset_mask;  // 0x1FFFFF or 0x1FFFFFFF
  int bit_index_shift;   // 21 or 29

  static constexpr AddressForm Narrow() { return {3, 0x1FFFFF, 21}; }
  static constexpr AddressForm Wide() { return {4, 0x1FFFFFFF, 29}; }

  // Largest file whose every byte a form can address.
  uint64_t max_file_size() const { return uint64_t{offset_mask} + 1; }

  BitAddress Make(uint32_t byte_offset, int bit_index) const {
    return (byte_offset & offset_mask) | (static_cast<uint32_t>(bit_index) << bit_index_shift);
  }
  uint32_t ByteOffset(BitAddress a) const { return a & offset_mask; }
  // Three bits, whatever stands above them (a narrow address read from a
  // file, or told past 2 MiB, may have bits 24-31 set).
  int BitIndex(BitAddress a) const { return static_cast<int>((a >> bit_index_shift) & 7); }
};

class BitReader {
 public:
  BitReader() = default;
  BitReader(const BitReader&) = delete;
  BitReader& operator=(const BitReader&) = delete;

  // Opens the file at path, reading nothing yet. Sets the narrow form and
  // positions at byte 0. A failure's message does not repeat the path: the
  // file's owner adds it.
  Status Open(const std::string& path);
  // The same, over bytes already in memory (tests, the fuzzer).
  void OpenBytes(std::string bytes);
  void Close();
  bool is_open() const { return open_; }

  void UseWideAddresses() { form_ = AddressForm::Wide(); }
  const AddressForm& form() const { return form_; }
  uint64_t file_size() const { return size_; }
  // Bytes read from the file so far (0 over bytes in memory).
  uint64_t bytes_read() const { return pages_.bytes_read(); }

  // Positions at byte (a AND mask) with 8 - bit index bits left in it.
  void Seek(BitAddress a);
  // Makes the next byte current.
  void Advance() { ++pos_; }
  // REQUIRES: 1 <= n <= 8. The next n bits, most significant first.
  unsigned ReadBits(int n);
  // ReadBits(8), except that at bits left 8 the whole current byte is taken
  // and bits left becomes 0 without moving on.
  unsigned ReadByte();
  unsigned ReadNibble() { return ReadBits(4); }
  uint32_t Read24();
  uint32_t Read32();
  // n ReadByte()s into out, copied a page at a time when the reader stands
  // at a byte boundary.
  void ReadBytes(unsigned char* out, size_t n);
  // Seeks to 0 and compares the next four bytes with magic.
  bool CheckMagic(const char magic[4]);
  // The address of the next unread bit (moves on first when bits left is 0).
  BitAddress Tell();
  // One symbol of tree: resolves up to eight bits through the tree's lookup
  // table, then walks on one bit per step. Returns -1 when the walk ran past
  // the end of the file (or overrun() was already set).
  int Decode(const HuffmanTree& tree) {
    // The common case, inline: both bytes that the next eight bits may
    // touch lie in the window and the code is at most eight bits long.
    const uint64_t bit = pos_ * 8 + static_cast<uint64_t>(8 - bits_left_);
    const uint64_t k = (bit >> 3) - window_begin_;  // wraps round below the window
    if (k < window_pair_end_ && !tree.nodes_.empty()) {
      const unsigned pair = (static_cast<unsigned>(window_[k]) << 8) | window_[k + 1];
      const HuffmanTree::Lookup& lookup = tree.lookup_[(pair >> (8 - (bit & 7))) & 0xFFu];
      if (lookup.code < 256) {
        // The bits consumed lie in the window, so within the file.
        const uint64_t next = bit + lookup.bits;
        pos_ = next >> 3;
        bits_left_ = 8 - static_cast<int>(next & 7);
        return overrun() ? -1 : static_cast<int>(lookup.code);
      }
    }
    return DecodeAnyCase(tree);
  }

  bool overrun() const { return overrun_ || read_failed_; }
  void ClearOverrun() { overrun_ = false; }

 private:
  // The current byte, or 0 (and overrun) past the end of the file.
  unsigned CurrentByte() {
    if (pos_ < size_) return ByteAt(pos_);
    overrun_ = true;
    return 0;
  }
  // REQUIRES: offset < size_.
  unsigned ByteAt(uint64_t offset) {
    const uint64_t k = offset - window_begin_;  // wraps round below the window
    if (k < window_size_) return window_[k];
    return ByteAtOutsideWindow(offset);
  }
  unsigned ByteAtOutsideWindow(uint64_t offset);
  void SetWindow(const unsigned char* bytes, uint64_t begin, uint64_t size);
  int DecodeAnyCase(const HuffmanTree& tree);

  std::string bytes_;  // OpenBytes: the whole file
  FilePages pages_;    // Open: the file, page by page
  uint64_t size_ = 0;
  // The bytes at file offsets window_begin_ to window_begin_ + window_size_ - 1.
  const unsigned char* window_ = nullptr;
  uint64_t window_begin_ = 0;
  uint64_t window_size_ = 0;
  uint64_t window_pair_end_ = 0;  // window_size_ - 1, or 0: a byte and its next lie below it
  bool read_failed_ = false;      // a page could not be read: all reads count as overruns
  bool open_ = false;
  uint64_t pos_ = 0;   // offset of the current byte
  int bits_left_ = 8;  // unread bits of the current byte, 0-8
  bool overrun_ = false;
  AddressForm form_ = AddressForm::Narrow();
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_BIT_READER_H_

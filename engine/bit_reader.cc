// Reads the bit stream of a database file; see bit_reader.h. The writer twin
// is writer/bit_writer.cc.

#include "engine/bit_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>


namespace quillon {

Status BitReader::Open(const std::string& path) {
  Close();
  const Status s = pages_.Open(path, AddressForm::Wide().max_file_size());
  if (!s.ok()) return s;
  size_ = pages_.size();
  open_ = true;
  return Status::OK();
}

void BitReader::OpenBytes(std::string bytes) {
  Close();
  bytes_ = std::move(bytes);
  size_ = bytes_.size();
  SetWindow(reinterpret_cast<const unsigned char*>(bytes_.data()), 0, size_);
  open_ = true;
}

void BitReader::Close() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  pages_.Close();
  size_ = 0;
  SetWindow(nullptr, 0, 0);
  read_failed_ = false;
  open_ = false;
  pos_ = 0;
  bits_left_ = 8;
  overrun_ = false;
  form_ = AddressForm::Narrow();
}

unsigned BitReader::ByteAtOutsideWindow(uint64_t offset) {
  // Over bytes in memory the window is the whole file: only a file read
  // page by page gets here.
  uint64_t begin, size;
  const unsigned char* page = pages_.PageAt(offset, &begin, &size);
  SetWindow(page, begin, size);
  if (pages_.failed()) read_failed_ = true;
  return window_[offset - window_begin_];
}

void BitReader::SetWindow(const unsigned char* bytes, uint64_t begin, uint64_t size) {
  window_ = bytes;
  window_begin_ = begin;
  window_size_ = size;
  window_pair_end_ = size > 0 ? size - 1 : 0;
}

void BitReader::Seek(BitAddress a) {
  pos_ = form_.ByteOffset(a);
  // The bit index has three bits, so bits left is 1-8.
  bits_left_ = 8 - form_.BitIndex(a);
  overrun_ = false;
}

unsigned BitReader::ReadBits(int n) {
  const int b = bits_left_;
  if (b >= n) {
    bits_left_ = b - n;
    return (CurrentByte() >> (b - n)) & ((1u << n) - 1);
  }
  unsigned high = 0;
  if (b > 0) high = CurrentByte() & ((1u << b) - 1);
  Advance();
  const int rest = n - b;
  bits_left_ = 8 - rest;
  return (high << rest) | (CurrentByte() >> (8 - rest));
}

unsigned BitReader::ReadByte() {
  if (bits_left_ == 8) {
    bits_left_ = 0;
    return CurrentByte();
  }
  return ReadBits(8);
}

uint32_t BitReader::Read24() {
  uint32_t v = ReadByte();
  v = (v << 8) | ReadByte();
  return (v << 8) | ReadByte();
}

uint32_t BitReader::Read32() {
  uint32_t v = Read24();
  return (v << 8) | ReadByte();
}

void BitReader::ReadBytes(unsigned char* out, size_t n) {
  if (n == 0) return;
  if (bits_left_ != 8 && bits_left_ != 0) {
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(ReadByte());
    return;
  }
  const uint64_t at = bits_left_ == 0 ? pos_ + 1 : pos_;  // the first byte to take
  const size_t in_file = static_cast<size_t>(at < size_ ? std::min<uint64_t>(n, size_ - at) : 0);
  if (in_file > 0) {
    // Past the page cache: a table read once need not take pages there.
    if (pages_.is_open()) {
      pages_.Read(at, out, in_file);
      if (pages_.failed()) read_failed_ = true;
    } else {
      std::memcpy(out, bytes_.data() + at, in_file);
    }
  }
  if (in_file < n) {
    overrun_ = true;
    std::memset(out + in_file, 0, n - in_file);
  }
  // Where n ReadByte()s leave the reader: on the last byte, all of it read.
  pos_ = at + n - 1;
  bits_left_ = 0;
}

bool BitReader::CheckMagic(const char magic[4]) {
  Seek(0);
  for (int i = 0; i < 4; ++i) {
    if (ReadByte() != static_cast<unsigned char>(magic[i])) return false;
  }
  return !overrun();
}

BitAddress BitReader::Tell() {
  if (bits_left_ == 0) {
    Advance();
    bits_left_ = 8;
  }
  return static_cast<BitAddress>(pos_) | (static_cast<uint32_t>(8 - bits_left_) << form_.bit_index_shift);
}

int BitReader::DecodeAnyCase(const HuffmanTree& tree) {
  if (tree.nodes_.empty()) return -1;
  // Resolve the next eight bits through the tree's lookup table. Bits past
  // the end of the file read as zero; consuming any of them is an overrun.
  const uint64_t bit = pos_ * 8 + (8 - bits_left_);
  const uint64_t byte = bit / 8;
  const unsigned shift = static_cast<unsigned>(bit % 8);
  const unsigned high = byte < size_ ? ByteAt(byte) : 0u;
  const unsigned low = byte + 1 < size_ ? ByteAt(byte + 1) : 0u;
  const unsigned bits = (((high << 8) | low) >> (8 - shift)) & 0xFFu;
  const HuffmanTree::Lookup& lookup = tree.lookup_[bits];
  const uint64_t next = bit + lookup.bits;
  if (next > size_ * 8) overrun_ = true;
  pos_ = next / 8;
  bits_left_ = 8 - static_cast<int>(next % 8);

  unsigned code = lookup.code;
  // Codes longer than eight bits go on one bit per step from the node
  // reached. Validated trees have no loops, so the walk ends.
  while (code >= 256) {
    if (bits_left_ == 0) {
      Advance();
      bits_left_ = 8;
    }
    --bits_left_;
    const unsigned b = (CurrentByte() >> bits_left_) & 1u;
    code = tree.nodes_[code - 256][b];
  }
  if (overrun()) return -1;
  return static_cast<int>(code);
}

}  // namespace quillon

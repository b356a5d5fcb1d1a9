// Reads the bit stream of a database file; see bit_reader.h. The writer twin
// is writer/bit_writer.cc.

#include "engine/bit_reader.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/huffman_tree.h"

namespace quillon {

Status BitReader::Open(const std::string& path) {
  Close();
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::IOError(path + ": cannot open the file");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Status::IOError(path + ": read error");
  OpenBytes(std::move(bytes));
  return Status::OK();
}

void BitReader::OpenBytes(std::string bytes) {
  data_ = std::move(bytes);
  open_ = true;
  form_ = AddressForm::Narrow();
  pos_ = 0;
  bits_left_ = 8;
  overrun_ = false;
}

void BitReader::Close() {
  data_.clear();
  data_.shrink_to_fit();
  open_ = false;
  pos_ = 0;
  bits_left_ = 8;
  overrun_ = false;
  form_ = AddressForm::Narrow();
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

bool BitReader::CheckMagic(const char magic[4]) {
  Seek(0);
  for (int i = 0; i < 4; ++i) {
    if (ReadByte() != static_cast<unsigned char>(magic[i])) return false;
  }
  return !overrun_;
}

BitAddress BitReader::Tell() {
  if (bits_left_ == 0) {
    Advance();
    bits_left_ = 8;
  }
  return static_cast<BitAddress>(pos_) | (static_cast<uint32_t>(8 - bits_left_) << form_.bit_index_shift);
}

int BitReader::Decode(const HuffmanTree& tree) {
  if (tree.nodes_.empty()) return -1;
  unsigned code = tree.root_;
  // Validated trees have no loops, so the walk ends within nodes_.size() steps.
  while (code >= 256) {
    if (bits_left_ == 0) {
      Advance();
      bits_left_ = 8;
    }
    --bits_left_;
    const unsigned bit = (CurrentByte() >> bits_left_) & 1u;
    code = tree.nodes_[code - 256][bit];
  }
  if (overrun_) return -1;
  return static_cast<int>(code);
}

}  // namespace quillon

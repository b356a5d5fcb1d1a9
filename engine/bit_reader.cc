// Reads the bit stream of a database file; see bit_reader.h. The writer twin
// is writer/bit_writer.cc.

#include "engine/bit_reader.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "engine/huffman_tree.h"

namespace quillon {

Status BitReader::Open(const std::string& path) {
  Close();
  // Look before reading: a FIFO or a device (/dev/zero) would block or never
  // end, and a file larger than the wide form can address is not a database
  // file, however it was made (a sparse file costs nothing to make).
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec || st.type() == std::filesystem::file_type::not_found) return Status::IOError("cannot open the file");
  if (st.type() != std::filesystem::file_type::regular) return Status::IOError("not a regular file");
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Status::IOError("cannot read the file's size");
  if (size > AddressForm::Wide().max_file_size()) {
    return Status::Corruption("file of " + std::to_string(size) + " bytes is larger than the format can address (" +
                              std::to_string(AddressForm::Wide().max_file_size()) + " bytes)");
  }

  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return Status::IOError("cannot open the file");
  std::string bytes;
  Status result = Status::OK();
  try {
    bytes.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    result = Status::IOError("out of memory for " + std::to_string(size) + " bytes");
  }
  // The size was taken before opening: a file that changed since reads as
  // what it holds now, never past the buffer.
  if (result.ok()) {
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    if (std::ferror(f)) result = Status::IOError("read error");
    bytes.resize(got);
  }
  std::fclose(f);
  if (!result.ok()) return result;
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
  // Resolve the next eight bits through the tree's lookup table. Bits past
  // the end of the file read as zero; consuming any of them is an overrun.
  const uint64_t bit = pos_ * 8 + (8 - bits_left_);
  const uint64_t byte = bit / 8;
  const unsigned shift = static_cast<unsigned>(bit % 8);
  const unsigned high = byte < data_.size() ? static_cast<unsigned char>(data_[byte]) : 0u;
  const unsigned low = byte + 1 < data_.size() ? static_cast<unsigned char>(data_[byte + 1]) : 0u;
  const unsigned window = (((high << 8) | low) >> (8 - shift)) & 0xFFu;
  const HuffmanTree::Lookup& lookup = tree.lookup_[window];
  const uint64_t next = bit + lookup.bits;
  if (next > data_.size() * 8) overrun_ = true;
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
  if (overrun_) return -1;
  return static_cast<int>(code);
}

}  // namespace quillon

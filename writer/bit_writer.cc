// BitWriter: bits are packed into the last byte from its most significant end,
// the order in which engine/bit_reader.cc takes them out.

#include "writer/bit_writer.h"

#include <cassert>
#include <utility>

namespace quillon {

void BitWriter::WriteBits(uint32_t value, int n) {
  assert(n >= 0 && n <= 32);
  while (n > 0) {
    const int used = static_cast<int>(bit_count_ & 7);
    if (used == 0) bytes_.push_back('\0');
    const int room = 8 - used;
    const int take = n < room ? n : room;
    // The next `take` bits of value, counted from its highest unwritten bit.
    const unsigned chunk = (value >> (n - take)) & ((1u << take) - 1);
    const unsigned last = static_cast<uint8_t>(bytes_.back());
    bytes_.back() = static_cast<char>(last | (chunk << (room - take)));
    n -= take;
    bit_count_ += static_cast<uint64_t>(take);
  }
}

void BitWriter::WriteBytes(const std::string& bytes) {
  if (byte_aligned()) {
    bytes_ += bytes;
    bit_count_ += uint64_t{8} * bytes.size();
    return;
  }
  for (char c : bytes) WriteByte(static_cast<uint8_t>(c));
}

void BitWriter::Append(const BitWriter& other) {
  const std::string& src = other.bytes_;
  const uint64_t whole = other.bit_count_ >> 3;
  if (byte_aligned()) {
    bytes_.append(src, 0, whole);
    bit_count_ += whole * 8;
  } else {
    for (uint64_t i = 0; i < whole; ++i) WriteByte(static_cast<uint8_t>(src[i]));
  }
  const int rest = static_cast<int>(other.bit_count_ & 7);
  if (rest > 0) WriteBits(static_cast<uint8_t>(src[whole]) >> (8 - rest), rest);
}

void BitWriter::PadToByte() {
  const int used = static_cast<int>(bit_count_ & 7);
  if (used != 0) WriteBits(0, 8 - used);
}

void BitWriter::PatchByte(uint64_t offset, uint8_t byte) { PatchBigEndian(offset, byte, 1); }
void BitWriter::Patch24(uint64_t offset, uint32_t value) { PatchBigEndian(offset, value, 3); }
void BitWriter::Patch32(uint64_t offset, uint32_t value) { PatchBigEndian(offset, value, 4); }

void BitWriter::PatchBigEndian(uint64_t offset, uint32_t value, int width) {
  assert(offset + static_cast<uint64_t>(width) <= (bit_count_ >> 3));
  for (int i = 0; i < width; ++i) {
    const int shift = 8 * (width - 1 - i);
    bytes_[offset + static_cast<uint64_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
  }
}

std::string BitWriter::Release() {
  std::string out = std::move(bytes_);
  bytes_.clear();
  bit_count_ = 0;
  return out;
}

}  // namespace quillon

// BitWriter appends bits to a byte string, most significant bit first: the
// twin of engine/bit_reader.h, which reads back exactly what this writes. The
// first bit written is bit 7 of byte 0; a value of n bits goes out with its
// highest bit first, so WriteBits(v, 24) at a byte boundary is the big-endian
// three bytes of v. The unused low bits of a last, partly filled byte are 0.
//
// Tell() gives the position of the next bit as the reader's Tell() would
// report it: a byte offset and the number of that byte's bits already used
// (the bit index, 0-7). Bytes already written can be patched, which is how a
// file header gets the addresses known only at the end.
//
// Not thread-safe: one writer is one growing string.

#ifndef QUILLON_WRITER_BIT_WRITER_H_
#define QUILLON_WRITER_BIT_WRITER_H_

#include <cstdint>
#include <string>

namespace quillon {

// The position of a bit: byte offset and bit index (0 = most significant).
struct BitPosition {
  uint64_t byte_offset = 0;
  int bit_index = 0;
};

class BitWriter {
 public:
  BitWriter() = default;

  // REQUIRES: 0 <= n <= 32. Appends the low n bits of value, highest first.
  void WriteBits(uint32_t value, int n);
  void WriteByte(uint8_t byte) { WriteBits(byte, 8); }
  // Big-endian, at any bit position.
  void Write24(uint32_t value) { WriteBits(value, 24); }
  void Write32(uint32_t value) { WriteBits(value, 32); }
  // Appends raw bytes (at a byte boundary this is a plain copy).
  void WriteBytes(const std::string& bytes);
  // Appends every bit that other holds, at any bit position.
  void Append(const BitWriter& other);
  // Writes 0 bits up to the next byte boundary; nothing when already there.
  void PadToByte();

  // The position of the next bit to be written.
  BitPosition Tell() const { return {bit_count_ >> 3, static_cast<int>(bit_count_ & 7)}; }
  uint64_t bit_count() const { return bit_count_; }
  bool byte_aligned() const { return (bit_count_ & 7) == 0; }

  // Overwrite bytes written earlier, big-endian.
  // REQUIRES: the patched bytes lie wholly before Tell().byte_offset.
  void PatchByte(uint64_t offset, uint8_t byte);
  void Patch24(uint64_t offset, uint32_t value);
  void Patch32(uint64_t offset, uint32_t value);

  // Everything written so far; a partly filled last byte is included.
  const std::string& bytes() const { return bytes_; }
  // Hands over the bytes and leaves the writer empty.
  std::string Release();

 private:
  void PatchBigEndian(uint64_t offset, uint32_t value, int width);

  std::string bytes_;
  uint64_t bit_count_ = 0;  // bits written; bytes_ holds (bit_count_ + 7) / 8 bytes
};

}  // namespace quillon

#endif  // QUILLON_WRITER_BIT_WRITER_H_

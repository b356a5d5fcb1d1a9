// BlockIndex is the part of a database file header that every decoder shares:
// the entry count, the block size and the address of each block's first
// entry. Entry i lives in block i >> shift at position i & mask. The writer is
// writer/container_writer.h.
//
// Read() checks what a hostile file could break: a block size that is not a
// power of two from 2 to 256, more than 32,767 blocks, and block addresses
// beyond the end of the file are rejected.
//
// Thread-safe once read: a plain value.

#ifndef QUILLON_ENGINE_BLOCK_INDEX_H_
#define QUILLON_ENGINE_BLOCK_INDEX_H_

#include <cstdint>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/status.h"

namespace quillon {

// Header flag bits.
constexpr unsigned kFlagWideAddresses = 0x01;
constexpr unsigned kFlagTokenTable = 0x02;  // headword index files only

constexpr uint32_t kMaxEntryCount = 0xFFFFFF;
constexpr int kMaxBlocks = 32767;

struct BlockIndex {
  uint32_t entry_count = 0;
  uint16_t block_size = 0;   // 2-256
  uint16_t block_mask = 0;   // block_size - 1
  uint8_t block_shift = 0;   // log2(block_size)
  uint16_t block_count = 0;
  std::vector<BitAddress> block_addresses;
  unsigned flags = 0;        // the header's flag byte

  // Reads the header after the magic and the block table. Leaves the reader
  // just after the last block address, where the kind-specific part starts.
  // Sets the reader to wide addresses when the header says so.
  Status Read(BitReader* reader);

  // Entries stored in block b: the block size, except in a short last block.
  uint32_t EntriesInBlock(uint32_t b) const;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_BLOCK_INDEX_H_

// Reads the header and block table shared by both kinds of database file; see
// block_index.h. Written by writer/container_writer.cc.

#include "engine/block_index.h"

#include <algorithm>
#include <string>

namespace quillon {

Status BlockIndex::Read(BitReader* reader) {
  *this = BlockIndex();
  reader->Seek(4);
  flags = reader->ReadByte();
  if (flags & kFlagWideAddresses) reader->UseWideAddresses();
  const uint32_t index_address = reader->Read24();
  entry_count = reader->Read24();
  if (reader->overrun()) return Status::Corruption("header is truncated");
  if (entry_count == 0) return Status::Corruption("header claims 0 entries");
  // Addresses of either form reach only so far: a larger file cannot be read
  // back through them.
  if (reader->file_size() > reader->form().max_file_size()) {
    return Status::Corruption("file of " + std::to_string(reader->file_size()) + " bytes is too large for its " +
                              (reader->form().width == 4 ? "wide" : "narrow") + " addresses");
  }

  // The index address always has three bytes; in the narrow form its top bits
  // may carry a bit index, in the wide form it is a plain byte offset.
  const BitAddress index_at = index_address;
  if (reader->form().ByteOffset(index_at) >= reader->file_size()) {
    return Status::Corruption("index address " + std::to_string(index_at) + " is beyond the end of the file");
  }
  reader->Seek(index_at);
  unsigned size = reader->ReadByte();
  if (size == 0) size = 256;
  if (size < 2 || (size & (size - 1)) != 0) {
    return Status::Corruption("block size " + std::to_string(size) + " is not a power of two from 2 to 256");
  }
  block_size = static_cast<uint16_t>(size);
  block_mask = static_cast<uint16_t>(size - 1);
  uint8_t shift = 1;
  while ((size >> shift) > 1) ++shift;
  block_shift = shift;

  const uint32_t blocks = (entry_count + block_mask) >> block_shift;
  if (blocks > static_cast<uint32_t>(kMaxBlocks)) {
    return Status::Corruption(std::to_string(blocks) + " blocks, more than " + std::to_string(kMaxBlocks));
  }
  block_count = static_cast<uint16_t>(blocks);
  block_addresses.resize(blocks);
  // The table a chunk at a time, then each address from its bytes, big-endian.
  const size_t width = static_cast<size_t>(reader->form().width);
  constexpr size_t kChunkAddresses = 1024;
  unsigned char chunk[kChunkAddresses * 4];
  for (size_t first = 0; first < blocks; first += kChunkAddresses) {
    const size_t n = std::min<size_t>(kChunkAddresses, blocks - first);
    reader->ReadBytes(chunk, n * width);
    const unsigned char* p = chunk;
    for (size_t b = first; b < first + n; ++b) {
      BitAddress a = 0;
      for (size_t k = 0; k < width; ++k) a = (a << 8) | *p++;
      if (reader->form().ByteOffset(a) >= reader->file_size()) {
        return Status::Corruption("block address " + std::to_string(a) + " is beyond the end of the file");
      }
      block_addresses[b] = a;
    }
  }
  if (reader->overrun()) return Status::Corruption("block table is truncated");
  return Status::OK();
}

uint32_t BlockIndex::EntriesInBlock(uint32_t b) const {
  if (b + 1 < block_count) return block_size;
  const uint32_t rest = entry_count & block_mask;
  return rest == 0 ? block_size : rest;
}

}  // namespace quillon

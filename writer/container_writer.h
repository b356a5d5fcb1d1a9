// WriteContainer lays out a database file around entries that its caller
// encodes: the container shared by headword index files and translation
// record files. engine/block_index.h reads it back; docs/format.md draws it.
//
//   file    := magic:4 flags:8 index_address:24 entry_count:24
//              entries pad                              entries begin at byte 11
//              block_size:8 address{blocks} kind_part pad    at index_address
//   entries := entry{entry_count}                       one bit stream, no gaps
//   address := BitAddress of a block's first entry, 24 bits (narrow) or 32 (wide)
//
// Block b holds entries b * block_size to b * block_size + block_size - 1, and
// its address is the bit where entry b * block_size begins. The caller must
// make the first entry of every block decodable on its own.
//
// Addresses are narrow (3 bytes, byte offsets below 2,097,152) while the whole
// file fits that form, and wide (4 bytes, header flag bit 0) beyond, or always
// when asked. The index address is 3 bytes in either form.
//
// Thread-safe: a pure function of its arguments (and of what the callbacks do).

#ifndef QUILLON_WRITER_CONTAINER_WRITER_H_
#define QUILLON_WRITER_CONTAINER_WRITER_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/status.h"
#include "writer/bit_writer.h"

namespace quillon {

constexpr uint32_t kContainerHeaderSize = 11;    // where the first entry starts
constexpr uint32_t kMaxIndexAddress = 0xFFFFFF;  // the header stores it in 3 bytes

struct ContainerOptions {
  std::string magic;         // exactly 4 bytes: "DAP " or "DAL\""
  unsigned flags = 0;        // the kind's own header flag bits; never kFlagWideAddresses
  int block_size = 0;        // entries per block: a power of two, 2-256
  uint32_t entry_count = 0;  // 1 to kMaxEntryCount
  bool force_wide = false;   // wide addresses even for a small file
};

// Appends entry `entry` (0 to entry_count - 1) to out. The entries are asked
// for in order, each once. A failure stops the writing and is returned.
using EntryEncoder = std::function<Status(uint32_t entry, BitWriter* out)>;
// Appends the kind-specific part that follows the block addresses. It starts
// at a byte boundary; it is padded to a byte afterwards.
using KindPartEncoder = std::function<Status(BitWriter* out)>;

// What the container writer decided, for statistics and tests.
struct ContainerLayout {
  bool wide = false;
  uint32_t index_address = 0;               // byte offset of the block size byte
  std::vector<BitAddress> block_addresses;  // as stored, in the file's form
  uint64_t file_size = 0;
};

// Writes the whole file into *file_bytes. On failure *file_bytes is left
// empty and the status says why: bad options (InvalidArgument), a file too
// large for even the wide form or an index address beyond 24 bits
// (InvalidArgument), or whatever a callback returned.
// REQUIRES: file_bytes != nullptr.
Status WriteContainer(const ContainerOptions& options, const EntryEncoder& encode_entry,
                      const KindPartEncoder& encode_kind_part, std::string* file_bytes,
                      ContainerLayout* layout = nullptr);

// The size of the file that WriteContainer writes for entries taking
// entry_bits bits in all and a kind part of kind_part_bits, and its address
// form: what a writer compares candidate layouts by without writing them.
// Fails as WriteContainer does for bad options or a file too large.
// REQUIRES: layout != nullptr; only wide and file_size are set.
Status MeasureContainer(const ContainerOptions& options, uint64_t entry_bits, uint64_t kind_part_bits,
                        ContainerLayout* layout);

// What every failure of a file too large for its addresses says; a writer
// that tries several layouts skips those and keeps looking.
constexpr char kTooLargeForAddresses[] = "too large for the addresses";
bool IsTooLargeForAddresses(const Status& s);

// Number of blocks for entry_count entries: entry_count / block_size rounded up.
uint32_t BlockCount(uint32_t entry_count, int block_size);

// True for the block sizes a file may use: the powers of two from 2 to 256.
bool IsValidBlockSize(int block_size);

// When a writer chooses the block size itself, it builds the file at every
// candidate size and keeps the smallest block size whose file is within this
// many percent of the smallest file. A block is what a positioned read
// decodes (half of it on average), so a smaller block is faster, and a few
// percent of file buy that.
constexpr int kBlockSizeSlackPercent = 3;

// The block sizes to try for entry_count entries, ascending: `requested`
// alone when it is not 0, else every power of two from 2 to 256; never one
// that needs more than kMaxBlocks blocks. Fails (InvalidArgument, naming
// `what`, e.g. "headwords") when no size is left.
Status CandidateBlockSizes(uint32_t entry_count, int requested, const char* what, std::vector<int>* sizes);

// True when a file of `size` bytes is within the slack of the smallest.
inline bool WithinBlockSizeSlack(uint64_t size, uint64_t smallest) {
  return size * 100 <= smallest * (100 + kBlockSizeSlackPercent);
}

}  // namespace quillon

#endif  // QUILLON_WRITER_CONTAINER_WRITER_H_

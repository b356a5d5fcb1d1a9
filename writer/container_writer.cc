// WriteContainer: the entries are written first, behind a blank header, so
// that every block address is known as an absolute bit position; the address
// form is chosen once the size of everything after them is known; the header
// is patched last.

#include "writer/container_writer.h"

#include <utility>

#include "engine/block_index.h"

namespace quillon {

namespace {

Status CheckOptions(const ContainerOptions& options) {
  if (options.magic.size() != 4) return Status::InvalidArgument("magic must be 4 bytes");
  if (options.flags > 0xFF || (options.flags & kFlagWideAddresses) != 0) {
    return Status::InvalidArgument("header flags must fit a byte and leave the address form bit clear");
  }
  if (options.entry_count == 0) return Status::InvalidArgument("a file needs at least one entry");
  if (options.entry_count > kMaxEntryCount) {
    return Status::InvalidArgument(std::to_string(options.entry_count) + " entries; at most " +
                                   std::to_string(kMaxEntryCount) + " fit the header");
  }
  if (!IsValidBlockSize(options.block_size)) {
    return Status::InvalidArgument("block size " + std::to_string(options.block_size) +
                                   " is not a power of two from 2 to 256");
  }
  const uint32_t blocks = BlockCount(options.entry_count, options.block_size);
  if (blocks > static_cast<uint32_t>(kMaxBlocks)) {
    return Status::InvalidArgument(std::to_string(blocks) + " blocks; at most " + std::to_string(kMaxBlocks) +
                                   " are allowed");
  }
  return Status::OK();
}

// The address form and file size for entries ending at byte index_address
// and `rest` bytes after the block addresses (block size byte and kind part).
Status ChooseAddressForm(const ContainerOptions& options, uint64_t index_address, uint64_t rest, bool* wide,
                         uint64_t* file_size) {
  // The narrow form serves while every byte of the file has a narrow offset.
  const uint64_t blocks = BlockCount(options.entry_count, options.block_size);
  const uint64_t narrow_size = index_address + rest + 3 * blocks;
  *wide = options.force_wide || narrow_size > AddressForm::Narrow().max_file_size();
  const AddressForm form = *wide ? AddressForm::Wide() : AddressForm::Narrow();
  *file_size = index_address + rest + static_cast<uint64_t>(form.width) * blocks;
  if (*file_size > form.max_file_size()) {
    return Status::InvalidArgument(std::string(kTooLargeForAddresses) + ": a file of " +
                                   std::to_string(*file_size) + " bytes is beyond block addresses");
  }
  if (index_address > kMaxIndexAddress) {
    return Status::InvalidArgument(std::string(kTooLargeForAddresses) + ": the entries end at byte " +
                                   std::to_string(index_address) + ", beyond the 24-bit index address");
  }
  return Status::OK();
}

uint64_t BytesFor(uint64_t bits) { return (bits + 7) / 8; }

}  // namespace

Status MeasureContainer(const ContainerOptions& options, uint64_t entry_bits, uint64_t kind_part_bits,
                        ContainerLayout* layout) {
  Status s = CheckOptions(options);
  if (!s.ok()) return s;
  const uint64_t index_address = BytesFor(uint64_t{8} * kContainerHeaderSize + entry_bits);
  return ChooseAddressForm(options, index_address, 1 + BytesFor(kind_part_bits), &layout->wide,
                           &layout->file_size);
}

bool IsTooLargeForAddresses(const Status& s) {
  return s.IsInvalidArgument() && s.message().find(kTooLargeForAddresses) != std::string::npos;
}

uint32_t BlockCount(uint32_t entry_count, int block_size) {
  const uint32_t size = static_cast<uint32_t>(block_size);
  return entry_count / size + (entry_count % size != 0 ? 1 : 0);
}

bool IsValidBlockSize(int block_size) {
  return block_size >= 2 && block_size <= 256 && (block_size & (block_size - 1)) == 0;
}

Status WriteContainer(const ContainerOptions& options, const EntryEncoder& encode_entry,
                      const KindPartEncoder& encode_kind_part, std::string* file_bytes,
                      ContainerLayout* layout) {
  file_bytes->clear();
  Status s = CheckOptions(options);
  if (!s.ok()) return s;

  BitWriter file;
  for (uint32_t i = 0; i < kContainerHeaderSize; ++i) file.WriteByte(0);  // patched below

  const uint32_t block_size = static_cast<uint32_t>(options.block_size);
  std::vector<BitPosition> starts;
  starts.reserve(BlockCount(options.entry_count, options.block_size));
  for (uint32_t i = 0; i < options.entry_count; ++i) {
    if (i % block_size == 0) starts.push_back(file.Tell());
    s = encode_entry(i, &file);
    if (!s.ok()) return s.WithContext("entry " + std::to_string(i));
  }
  file.PadToByte();
  const uint64_t index_address = file.Tell().byte_offset;

  BitWriter kind_part;
  s = encode_kind_part(&kind_part);
  if (!s.ok()) return s;
  kind_part.PadToByte();

  bool wide = false;
  uint64_t file_size = 0;
  s = ChooseAddressForm(options, index_address, 1 + kind_part.bytes().size(), &wide, &file_size);
  if (!s.ok()) return s;
  const AddressForm form = wide ? AddressForm::Wide() : AddressForm::Narrow();

  file.WriteByte(static_cast<uint8_t>(block_size & 0xFF));  // 256 is stored as 0
  std::vector<BitAddress> addresses;
  addresses.reserve(starts.size());
  for (const BitPosition& start : starts) {
    const BitAddress a = form.Make(static_cast<uint32_t>(start.byte_offset), start.bit_index);
    addresses.push_back(a);
    if (wide) {
      file.Write32(a);
    } else {
      file.Write24(a);
    }
  }
  file.Append(kind_part);

  for (int i = 0; i < 4; ++i)
    file.PatchByte(static_cast<uint64_t>(i), static_cast<uint8_t>(options.magic[i]));
  file.PatchByte(4, static_cast<uint8_t>(options.flags | (wide ? kFlagWideAddresses : 0)));
  file.Patch24(5, static_cast<uint32_t>(index_address));
  file.Patch24(8, options.entry_count);

  if (layout != nullptr) {
    layout->wide = wide;
    layout->index_address = static_cast<uint32_t>(index_address);
    layout->block_addresses = std::move(addresses);
    layout->file_size = file_size;
  }
  *file_bytes = file.Release();
  return Status::OK();
}

Status CandidateBlockSizes(uint32_t entry_count, int requested, const char* what, std::vector<int>* sizes) {
  sizes->clear();
  if (requested != 0 && !IsValidBlockSize(requested)) {
    return Status::InvalidArgument("block size " + std::to_string(requested) +
                                   " is not a power of two from 2 to 256");
  }
  for (int size = 2; size <= 256; size *= 2) {
    if ((requested == 0 || size == requested) && BlockCount(entry_count, size) <= kMaxBlocks) {
      sizes->push_back(size);
    }
  }
  if (sizes->empty()) {
    return Status::InvalidArgument(std::to_string(entry_count) + " " + what + " need more than " +
                                   std::to_string(kMaxBlocks) + " blocks");
  }
  return Status::OK();
}

}  // namespace quillon

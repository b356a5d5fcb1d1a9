// Decodes translation record files written by writer/record_writer.cc; see
// record_file.h for the coding and docs/format.md for the bytes.

#include "engine/record_file.h"

#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

const char* const kPartOfSpeechLabels[] = {"",     "N",     "ADV",  "PREP", "V",    "A",   "PREF", "ABBR",
                                           "CONJ", "INTRJ", "PRON", "ID",   "SUFF", "PHR", "AUX"};
const char* const kGenderNumberLabels[] = {"", "M", "F", "N", "PL", "MF"};

// A nibble at position 6 or above moves a number by 16^6 = 2^24 or more,
// beyond any headword number.
constexpr unsigned kMaxUsefulNibbles = 6;

}  // namespace

const char* PartOfSpeechLabel(WordClassTag tag) {
  const unsigned p = PartOfSpeech(tag);
  return p < sizeof(kPartOfSpeechLabels) / sizeof(kPartOfSpeechLabels[0]) ? kPartOfSpeechLabels[p] : "";
}

const char* GenderNumberLabel(WordClassTag tag) {
  const unsigned g = GenderNumber(tag);
  return g < sizeof(kGenderNumberLabels) / sizeof(kGenderNumberLabels[0]) ? kGenderNumberLabels[g] : "";
}

Status RecordFile::Open(const std::string& path) {
  Close();
  Status s = reader_.Open(path);
  if (s.ok()) s = ReadTables();
  if (!s.ok()) {
    Close();
    return s.WithContext(path);
  }
  return s;
}

Status RecordFile::OpenBytes(std::string bytes) {
  Close();
  reader_.OpenBytes(std::move(bytes));
  Status s = ReadTables();
  if (!s.ok()) Close();
  return s;
}

void RecordFile::Close() {
  reader_.Close();
  open_ = false;
  run_count_tree_ = run_length_tree_ = tag_tree_ = format_tree_ = HuffmanTree();
  blocks_ = BlockIndex();
  running_number_ = 0;
  has_running_number_ = false;
  end_marker_ = false;
  cursor_ = -1;
  current_.count = 0;
  records_decoded_ = 0;
  block_checkpoints_.Clear();
  checkpoints_.clear();
  checkpoint_tags_.clear();
  kept_bytes_limit_ = 0;
}

Status RecordFile::ReadTables() {
  if (!reader_.CheckMagic(kRecordFileMagic)) {
    return Status::Corruption("not a translation record file (bad magic)");
  }
  Status s = blocks_.Read(&reader_);
  if (!s.ok()) return s;
  if (!(s = run_count_tree_.Read(&reader_)).ok()) return s.WithContext("run-count tree");
  if (!(s = run_length_tree_.Read(&reader_)).ok()) return s.WithContext("run-length tree");
  if (!(s = tag_tree_.Read(&reader_)).ok()) return s.WithContext("tag tree");
  if (!(s = format_tree_.Read(&reader_)).ok()) return s.WithContext("number-format tree");
  if (reader_.overrun()) return Status::Corruption("trees run past the end of the file");
  kept_bytes_limit_ = static_cast<size_t>(std::max<uint64_t>(reader_.file_size(), kMinKeptBytes));
  open_ = true;
  return Status::OK();
}

bool RecordFile::ReadNibbleSum(unsigned first, unsigned end, int64_t* sum) {
  int64_t total = 0;
  for (unsigned j = first; j < end; ++j) {
    const unsigned nibble = reader_.ReadNibble();
    if (nibble == 0) continue;
    if (j >= kMaxUsefulNibbles) return false;
    total += static_cast<int64_t>(nibble) << (4 * j);
  }
  *sum = total;
  return true;
}

bool RecordFile::DecodeNumber(int32_t* out) {
  const int f = reader_.Decode(format_tree_);
  if (f < 0) return false;
  const unsigned kind = static_cast<unsigned>(f) & kFormatKindMask;
  const unsigned value = static_cast<unsigned>(f) & kFormatValueMask;
  int64_t number;
  int64_t sum = 0;
  if (kind == kFormatAbsolute) {
    number = reader_.ReadByte();
    // Nibble j holds bits 4j..4j+3, so f = 0 and f = 1 both store the byte alone.
    if (!ReadNibbleSum(2, value + 1, &sum)) return false;
    number += sum;
  } else {
    // Relative formats need a number before them in the same block.
    if (!has_running_number_) return false;
    if (kind == kFormatRepeat) {
      number = running_number_;
    } else {
      // k = f - 64 or f - 128 nibbles, lowest first.
      if (!ReadNibbleSum(0, value, &sum)) return false;
      number = kind == kFormatDecrease ? static_cast<int64_t>(running_number_) - sum - 1
                                       : static_cast<int64_t>(running_number_) + sum + 1;
    }
  }
  if (number < 0 || number > kMaxTargetNumber) return false;
  running_number_ = static_cast<int32_t>(number);
  has_running_number_ = true;
  *out = running_number_;
  return true;
}

bool RecordFile::DecodeNext(uint32_t number) {
  ++records_decoded_;
  // A block's first record must decode on its own: it may not lean on the
  // tags or the running number of the records before the block address.
  const bool block_start = (number & blocks_.block_mask) == 0;
  if (block_start) has_running_number_ = false;

  const int r = reader_.Decode(run_count_tree_);
  if (r < 0) return false;
  if (static_cast<unsigned>(r) == kRunCountEmpty) {
    // A record with run count 0 has no translations. Earlier versions of this
    // reader left the record before in place, so a headword without
    // translations showed its neighbour's; now the count is 0. The end
    // marker is still set for any caller that looks for it.
    end_marker_ = true;
    current_.count = 0;
    return !reader_.overrun();
  }
  end_marker_ = false;
  if (static_cast<unsigned>(r) == kRunCountRepeat) {
    // Count and tags stay as the record before left them.
    if (block_start) return false;
  } else {
    unsigned count = 0;
    for (int run = 0; run < r; ++run) {
      const int length = reader_.Decode(run_length_tree_);
      if (length <= 0 || count + static_cast<unsigned>(length) > static_cast<unsigned>(kMaxTranslations)) {
        return false;
      }
      const int tag = reader_.Decode(tag_tree_);
      if (tag < 0) return false;
      std::memset(current_.tags + count, tag, static_cast<size_t>(length));
      count += static_cast<unsigned>(length);
    }
    current_.count = static_cast<uint8_t>(count);
  }
  for (unsigned t = 0; t < current_.count; ++t) {
    if (!DecodeNumber(&current_.numbers[t])) return false;
  }
  return !reader_.overrun();
}

void RecordFile::CheckpointsOf(uint32_t b, bool build, uint32_t* first, uint32_t* count) {
  *first = 0;
  *count = 0;
  const uint32_t n = blocks_.EntriesInBlock(b);
  if (n <= kCheckpointStride) return;
  if (block_checkpoints_.empty() || block_checkpoints_[b] == 0) {
    if (!build) return;
    if (checkpoint_tags_.size() + checkpoints_.size() * sizeof(Checkpoint) > kept_bytes_limit_) {
      block_checkpoints_.Clear();
      checkpoints_.clear();
      checkpoint_tags_.clear();
    }
    if (block_checkpoints_.empty() && !block_checkpoints_.Reset(blocks_.block_count)) return;
    cursor_ = -1;  // the walk below moves the decoder
    reader_.Seek(blocks_.block_addresses[b]);
    const uint32_t base = b << blocks_.block_shift;
    const size_t mark = checkpoints_.size();
    const size_t tags = checkpoint_tags_.size();
    for (uint32_t j = 0; j < n; ++j) {
      if (!DecodeNext(base + j)) {
        // Leave the block to the plain walk, which fails only if it gets here.
        checkpoints_.resize(mark);
        checkpoint_tags_.resize(tags);
        has_running_number_ = false;
        current_.count = 0;
        return;
      }
      if (j > 0 && j % kCheckpointStride == 0) {
        Checkpoint kept;
        kept.after = reader_.Tell();
        kept.running_number = running_number_;
        kept.has_running_number = has_running_number_;
        kept.count = current_.count;
        kept.tags = static_cast<uint32_t>(checkpoint_tags_.size());
        checkpoint_tags_.append(reinterpret_cast<const char*>(current_.tags), current_.count);
        checkpoints_.push_back(kept);
      }
    }
    block_checkpoints_[b] = static_cast<uint32_t>(mark) + 1;
  }
  *first = block_checkpoints_[b] - 1;
  *count = (n - 1) / kCheckpointStride;
}

void RecordFile::Restore(const Checkpoint& checkpoint) {
  reader_.Seek(checkpoint.after);
  running_number_ = checkpoint.running_number;
  has_running_number_ = checkpoint.has_running_number;
  current_.count = checkpoint.count;
  std::memcpy(current_.tags, checkpoint_tags_.data() + checkpoint.tags, checkpoint.count);
}

const TranslationRecord* RecordFile::RecordAt(int32_t number) {
  if (!open_ || number < 0 || static_cast<uint32_t>(number) >= blocks_.entry_count) return nullptr;
  if (number == cursor_) return &current_;

  const uint32_t i = static_cast<uint32_t>(number);
  const uint32_t block = i >> blocks_.block_shift;
  const uint32_t j = i & blocks_.block_mask;  // the record within its block
  const bool from_cursor =
      cursor_ != -1 && cursor_ < number && (static_cast<uint32_t>(cursor_) >> blocks_.block_shift) == block;
  // A jump deep into a block keeps the block's states on the way (this
  // resets the cursor), so that the next jump there is short.
  uint32_t kept_first = 0, kept_count = 0;
  if (j > kCheckpointStride) CheckpointsOf(block, /*build=*/!from_cursor, &kept_first, &kept_count);
  const bool still_from_cursor = from_cursor && cursor_ != -1;
  uint32_t first = still_from_cursor ? static_cast<uint32_t>(cursor_) + 1 : block << blocks_.block_shift;
  // The nearest kept state before i, when it is past where the walk would start.
  const uint32_t k = kept_count > 0 ? std::min((j - 1) / kCheckpointStride, kept_count) : 0;
  const uint32_t kept_record = (block << blocks_.block_shift) + k * kCheckpointStride;
  if (k > 0 && kept_record + 1 > first) {
    Restore(checkpoints_[kept_first + k - 1]);
    first = kept_record + 1;
  } else if (!still_from_cursor) {
    reader_.Seek(blocks_.block_addresses[block]);
  }
  cursor_ = number;
  for (uint32_t r = first; r <= i; ++r) {
    if (!DecodeNext(r)) {
      // A corrupt record leaves nothing to continue from.
      cursor_ = -1;
      current_.count = 0;
      has_running_number_ = false;
      return nullptr;
    }
  }
  return &current_;
}

}  // namespace quillon

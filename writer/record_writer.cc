// BuildRecordFile: checks the records, then for each candidate block size
// plans every record (run count, tag runs, number formats and payloads),
// counts the symbols of each code tree, builds the trees and lets the
// container writer lay out the file. engine/record_file.cc decodes it.

#include "writer/record_writer.h"

#include <algorithm>
#include <utility>

#include "engine/block_index.h"
#include "writer/bit_writer.h"
#include "writer/container_writer.h"
#include "writer/huffman_builder.h"

namespace quillon {

namespace {

// Nibbles needed to store v: 0 for 0.
int NibblesFor(uint32_t v) {
  int n = 0;
  for (; v != 0; v >>= 4) ++n;
  return n;
}

bool SameTags(const TranslationList& a, const TranslationList& b) {
  if (a.size() != b.size()) return false;
  for (size_t t = 0; t < a.size(); ++t) {
    if (a[t].tag != b[t].tag) return false;
  }
  return true;
}

// The runs of equal neighbouring tags in record.
size_t CountRuns(const TranslationList& record) {
  size_t runs = 0;
  for (size_t t = 0; t < record.size(); ++t) {
    if (t == 0 || record[t].tag != record[t - 1].tag) ++runs;
  }
  return runs;
}

Status CheckRecords(const std::vector<TranslationList>& records) {
  if (records.empty()) return Status::InvalidArgument("no records");
  if (records.size() > kMaxEntryCount) {
    return Status::InvalidArgument(std::to_string(records.size()) + " records; at most " +
                                   std::to_string(kMaxEntryCount) + " fit a record file");
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const TranslationList& record = records[i];
    if (record.size() > static_cast<size_t>(kMaxTranslations)) {
      return Status::InvalidArgument("record " + std::to_string(i) + " has " + std::to_string(record.size()) +
                                     " translations; at most " + std::to_string(kMaxTranslations) + " fit");
    }
    if (record.size() == kRunCountRepeat && CountRuns(record) == kRunCountRepeat) {
      // Run count 128 means "as the record before", and that record would
      // need the same 128 runs: no record of this file could describe them.
      return Status::InvalidArgument("record " + std::to_string(i) +
                                     " has 128 tags, each unlike its neighbours: 128 runs cannot be stored");
    }
    for (size_t t = 0; t < record.size(); ++t) {
      if (record[t].number < 0 || record[t].number > kMaxTargetNumber) {
        return Status::InvalidArgument("record " + std::to_string(i) + " translation " + std::to_string(t) +
                                       " names headword " + std::to_string(record[t].number) +
                                       ", outside 0.." + std::to_string(kMaxTargetNumber));
      }
    }
  }
  return Status::OK();
}

// Every record of the file at one block size, planned and ready to write.
class RecordPlan {
 public:
  RecordPlan(const std::vector<TranslationList>& records, int block_size)
      : records_(records), block_size_(block_size) {}

  // Plans the records and builds the trees.
  // REQUIRES: the records passed CheckRecords.
  void Build();
  Status Write(bool force_wide, std::string* file_bytes, RecordFileStats* stats) const;
  // The stats that Write would give, file size included, without writing.
  Status Measure(bool force_wide, RecordFileStats* stats) const;

 private:
  struct Run {
    uint8_t length;
    WordClassTag tag;
  };
  struct Number {
    uint8_t format;
    uint32_t payload;  // absolute: the number; increase, decrease: the step - 1
  };

  // Appends record's tag runs to runs_, never exactly 128 of them.
  void PlanRuns(const TranslationList& record);
  Status EncodeRecord(uint32_t i, BitWriter* out) const;
  Status EncodeKindPart(BitWriter* out) const;
  ContainerOptions Options(bool force_wide) const;
  void SetStats(const ContainerLayout& layout, RecordFileStats* stats) const;

  const std::vector<TranslationList>& records_;
  const int block_size_;
  std::vector<uint8_t> run_count_;     // of each record
  std::vector<Run> runs_;              // the runs of all records, back to back
  std::vector<size_t> runs_begin_;     // record i: runs_[runs_begin_[i], runs_begin_[i + 1])
  std::vector<Number> numbers_;        // the numbers of all records, back to back
  std::vector<size_t> numbers_begin_;  // record i: numbers_[numbers_begin_[i], numbers_begin_[i + 1])
  HuffmanBuilder run_counts_, run_lengths_, tags_, formats_;
  uint64_t entry_bits_ = 0;  // of all records
};


// The payload bits after a number's format symbol: see EncodeRecord.
unsigned PayloadBits(uint8_t format) {
  const unsigned kind = format & kFormatKindMask;
  const unsigned value = format & kFormatValueMask;
  if (kind == kFormatAbsolute) return 8 + 4 * (value >= 2 ? value - 1 : 0);
  return kind == kFormatRepeat ? 0 : 4 * value;
}

void RecordPlan::PlanRuns(const TranslationList& record) {
  const size_t first = runs_.size();
  for (size_t t = 0; t < record.size(); ++t) {
    if (runs_.size() > first && runs_.back().tag == record[t].tag) {
      ++runs_.back().length;
    } else {
      runs_.push_back({1, record[t].tag});
    }
  }
  if (runs_.size() - first != kRunCountRepeat) return;
  // 128 means "as the record before": split the first run that can be split
  // (CheckRecords made sure that one can).
  for (size_t r = first; r < runs_.size(); ++r) {
    if (runs_[r].length >= 2) {
      --runs_[r].length;
      runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(r), Run{1, runs_[r].tag});
      return;
    }
  }
}

void RecordPlan::Build() {
  SymbolCounts run_count_counts{}, length_counts{}, tag_counts{}, format_counts{};
  const size_t n = records_.size();
  run_count_.reserve(n);
  runs_begin_.reserve(n + 1);
  numbers_begin_.reserve(n + 1);
  int32_t previous = -1;  // the running number; -1: none since the block address
  for (size_t i = 0; i < n; ++i) {
    const TranslationList& record = records_[i];
    const bool block_start = i % static_cast<size_t>(block_size_) == 0;
    if (block_start) previous = -1;
    runs_begin_.push_back(runs_.size());
    numbers_begin_.push_back(numbers_.size());

    unsigned run_count;
    if (record.empty()) {
      run_count = kRunCountEmpty;
    } else if (!block_start && SameTags(record, records_[i - 1])) {
      run_count = kRunCountRepeat;
    } else {
      PlanRuns(record);
      run_count = static_cast<unsigned>(runs_.size() - runs_begin_.back());
      for (size_t r = runs_begin_.back(); r < runs_.size(); ++r) {
        ++length_counts[runs_[r].length];
        ++tag_counts[runs_[r].tag];
      }
    }
    run_count_.push_back(static_cast<uint8_t>(run_count));
    ++run_count_counts[run_count];

    for (const RecordTranslation& t : record) {
      const NumberCode code = ChooseNumberFormat(previous, t.number);
      const unsigned kind = code.format & kFormatKindMask;
      uint32_t payload = static_cast<uint32_t>(t.number);
      if (kind == kFormatIncrease) payload = static_cast<uint32_t>(t.number - previous - 1);
      if (kind == kFormatDecrease) payload = static_cast<uint32_t>(previous - t.number - 1);
      numbers_.push_back({code.format, payload});
      ++format_counts[code.format];
      previous = t.number;
    }
  }
  runs_begin_.push_back(runs_.size());
  numbers_begin_.push_back(numbers_.size());

  run_counts_ = HuffmanBuilder(run_count_counts);
  run_lengths_ = HuffmanBuilder(length_counts);
  tags_ = HuffmanBuilder(tag_counts);
  formats_ = HuffmanBuilder(format_counts);
  entry_bits_ = run_counts_.CodedBits(run_count_counts) + run_lengths_.CodedBits(length_counts) +
                tags_.CodedBits(tag_counts) + formats_.CodedBits(format_counts);
  for (unsigned format = 0; format < format_counts.size(); ++format) {
    entry_bits_ += format_counts[format] * PayloadBits(static_cast<uint8_t>(format));
  }
}

Status RecordPlan::EncodeRecord(uint32_t i, BitWriter* out) const {
  bool ok = run_counts_.Encode(run_count_[i], out);
  for (size_t r = runs_begin_[i]; ok && r < runs_begin_[i + 1]; ++r) {
    ok = run_lengths_.Encode(runs_[r].length, out) && tags_.Encode(runs_[r].tag, out);
  }
  for (size_t j = numbers_begin_[i]; ok && j < numbers_begin_[i + 1]; ++j) {
    const Number& number = numbers_[j];
    ok = formats_.Encode(number.format, out);
    const unsigned kind = number.format & kFormatKindMask;
    const unsigned value = number.format & kFormatValueMask;
    if (kind == kFormatAbsolute) {
      // The low byte, then nibble j for bits 4j..4j+3.
      out->WriteBits(number.payload & 0xFF, 8);
      for (unsigned nibble = 2; nibble <= value; ++nibble) {
        out->WriteBits((number.payload >> (4 * nibble)) & 0xF, 4);
      }
    } else if (kind != kFormatRepeat) {
      // k nibbles, lowest first.
      for (unsigned nibble = 0; nibble < value; ++nibble) {
        out->WriteBits((number.payload >> (4 * nibble)) & 0xF, 4);
      }
    }
  }
  return ok ? Status::OK() : Status::Corruption("a symbol of the record has no code");
}

Status RecordPlan::EncodeKindPart(BitWriter* out) const {
  run_counts_.WriteTree(out);
  run_lengths_.WriteTree(out);
  tags_.WriteTree(out);
  formats_.WriteTree(out);
  return Status::OK();
}

ContainerOptions RecordPlan::Options(bool force_wide) const {
  ContainerOptions options;
  options.magic.assign(kRecordFileMagic, sizeof kRecordFileMagic);
  options.block_size = block_size_;
  options.entry_count = static_cast<uint32_t>(records_.size());
  options.force_wide = force_wide;
  return options;
}

void RecordPlan::SetStats(const ContainerLayout& layout, RecordFileStats* stats) const {
  if (stats == nullptr) return;
  stats->block_size = block_size_;
  stats->wide = layout.wide;
  stats->file_size = layout.file_size;
}

Status RecordPlan::Write(bool force_wide, std::string* file_bytes, RecordFileStats* stats) const {
  ContainerLayout layout;
  const Status s = WriteContainer(
      Options(force_wide), [this](uint32_t i, BitWriter* out) { return EncodeRecord(i, out); },
      [this](BitWriter* out) { return EncodeKindPart(out); }, file_bytes, &layout);
  if (s.ok()) SetStats(layout, stats);
  return s;
}

Status RecordPlan::Measure(bool force_wide, RecordFileStats* stats) const {
  const uint64_t kind_part_bits = static_cast<uint64_t>(run_counts_.tree_bits()) + run_lengths_.tree_bits() +
                                  tags_.tree_bits() + formats_.tree_bits();
  ContainerLayout layout;
  const Status s = MeasureContainer(Options(force_wide), entry_bits_, kind_part_bits, &layout);
  if (s.ok()) SetStats(layout, stats);
  return s;
}

}  // namespace

NumberCode ChooseNumberFormat(int32_t previous, int32_t number) {
  // Absolute: a byte alone (f = 0) or, for f >= 2, a byte and f - 1 nibbles.
  const int absolute_nibbles = std::max(2, NibblesFor(static_cast<uint32_t>(number)));
  const NumberCode absolute{static_cast<uint8_t>(absolute_nibbles == 2 ? 0 : absolute_nibbles - 1),
                            absolute_nibbles};
  if (previous < 0) return absolute;
  if (number == previous) return {static_cast<uint8_t>(kFormatRepeat), 0};
  const bool up = number > previous;
  const uint32_t step = static_cast<uint32_t>(up ? number - previous : previous - number) - 1;
  const int k = NibblesFor(step);
  if (absolute.nibbles < k) return absolute;
  return {static_cast<uint8_t>((up ? kFormatIncrease : kFormatDecrease) | static_cast<unsigned>(k)), k};
}

Status BuildRecordFile(const std::vector<TranslationList>& records, const RecordFileOptions& options,
                       std::string* file_bytes, RecordFileStats* stats) {
  file_bytes->clear();
  Status s = CheckRecords(records);
  if (!s.ok()) return s;
  std::vector<int> block_sizes;
  s = CandidateBlockSizes(static_cast<uint32_t>(records.size()), options.block_size, "records", &block_sizes);
  if (!s.ok()) return s;

  // Every candidate is measured; then the smallest block size within the
  // slack of the smallest file is kept, and written. A block size whose file
  // outgrows the addresses is skipped: another may fit.
  std::vector<RecordFileStats> measured(block_sizes.size());
  std::vector<bool> fits(block_sizes.size(), false);
  size_t smallest = SIZE_MAX;
  Status too_large;
  for (size_t c = 0; c < block_sizes.size(); ++c) {
    RecordPlan plan(records, block_sizes[c]);
    plan.Build();
    s = plan.Measure(options.force_wide, &measured[c]);
    if (IsTooLargeForAddresses(s)) {
      too_large = s;
      continue;
    }
    if (!s.ok()) return s;
    fits[c] = true;
    smallest = std::min(smallest, measured[c].file_size);
  }
  if (smallest == SIZE_MAX) return too_large;
  for (size_t c = 0; c < block_sizes.size(); ++c) {
    if (fits[c] && WithinBlockSizeSlack(measured[c].file_size, smallest)) {
      RecordPlan plan(records, block_sizes[c]);
      plan.Build();
      s = plan.Write(options.force_wide, file_bytes, stats);
      if (!s.ok()) file_bytes->clear();
      return s;
    }
  }
  return Status::Corruption("no candidate block size was kept");  // unreachable: the smallest always is
}

}  // namespace quillon

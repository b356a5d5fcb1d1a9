// BuildHeadwordIndex: checks the words, then for each candidate layout (block
// size, token table or none) counts the symbols of each code tree, builds the
// trees and measures the file the container writer would lay out; the
// chosen layout is then planned entry by entry (prefix code and items) and
// written. engine/headword_index.cc decodes it.

#include "writer/headword_index_writer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/block_index.h"
#include "engine/collation.h"
#include "engine/headword_index.h"
#include "writer/bit_writer.h"
#include "writer/container_writer.h"
#include "writer/headword_sort.h"
#include "writer/huffman_builder.h"
#include "writer/token_table.h"

namespace quillon {

namespace {

const char kHeadwordMagic[] = "DAP ";

// The prefix code of word after prev: the bytes they share, but never the
// reserved 223 (then one byte fewer is shared). REQUIRES: word != prev.
unsigned PrefixCode(const std::string& prev, const std::string& word) {
  const size_t limit = std::min(prev.size(), word.size());
  size_t shared = 0;
  while (shared < limit && prev[shared] == word[shared]) ++shared;
  if (shared == kRepeatPrefix) --shared;
  return static_cast<unsigned>(shared);
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

Status CheckWords(const std::vector<std::string>& words, KeyComparator compare) {
  std::string prev_norm;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::string where = "headword " + std::to_string(i) + " " + Quoted(word);
    if (word.size() > static_cast<size_t>(kMaxHeadwordLength)) {
      return Status::InvalidArgument(where + " is longer than " + std::to_string(kMaxHeadwordLength) +
                                     " bytes");
    }
    for (char c : word) {
      if (c == '\0') return Status::InvalidArgument(where + " contains byte 0");
      if (static_cast<unsigned char>(c) == kTokenEscape) {
        return Status::InvalidArgument(where + " contains byte 1, the token escape");
      }
    }
    std::string norm = NormalisedHeadword(word);
    if (i > 0 && !MayFollow(compare, prev_norm, norm)) {
      return Status::InvalidArgument(where + " is out of order after " + Quoted(words[i - 1]) +
                                     " (sort with SortHeadwords)");
    }
    prev_norm = std::move(norm);
  }
  return Status::OK();
}

// The bytes each headword adds to the one before, over the whole list as if
// it were one block: what the token table is learned from.
// Sorted by bytes, each with the number of headwords that store it.
std::vector<WeightedText> StoredParts(const std::vector<std::string>& words) {
  std::vector<std::string_view> parts;
  parts.reserve(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0) {
      parts.push_back(words[0]);
    } else if (words[i] != words[i - 1]) {
      parts.push_back(std::string_view(words[i]).substr(PrefixCode(words[i - 1], words[i])));
    }
  }
  std::sort(parts.begin(), parts.end());
  std::vector<WeightedText> counts;
  for (size_t begin = 0, end = 0; begin < parts.size(); begin = end) {
    while (end < parts.size() && parts[end] == parts[begin]) ++end;
    counts.emplace_back(std::string(parts[begin]), end - begin);
  }
  return counts;
}

// The token splits of the headwords, kept across the candidate layouts: a
// word's stored part is the same at every block size except at a block's
// start, where it is the whole word.
class SplitMemo {
 public:
  SplitMemo(size_t words, const TokenTable* tokens) : tokens_(tokens), splits_(2 * words), done_(2 * words, false) {}
  const TokenTable* tokens() const { return tokens_; }
  const std::vector<TextItem>& Get(size_t i, bool block_start, std::string_view rest) {
    const size_t k = 2 * i + (block_start ? 1 : 0);
    if (!done_[k]) {
      tokens_->Split(rest, &splits_[k]);
      done_[k] = true;
    }
    return splits_[k];
  }

 private:
  const TokenTable* tokens_;
  std::vector<std::vector<TextItem>> splits_;
  std::vector<bool> done_;
};

// The symbols that a layout's entries use, counted per code tree.
struct EntryCounts {
  SymbolCounts chars{}, lengths{}, prefixes{}, tokens{};
};

// Entry i's prefix code and items, as the first of its block or not; tokens
// and memo as for IndexPlan. *split points into memo or own_split, and is
// meant only where the prefix code is not kRepeatPrefix.
unsigned PlanEntry(const std::vector<std::string>& words, size_t i, bool block_start, const TokenTable* tokens,
                   SplitMemo* memo, std::vector<TextItem>* own_split, const std::vector<TextItem>** split) {
  const std::string& word = words[i];
  unsigned p = 0;
  if (!block_start) p = word == words[i - 1] ? kRepeatPrefix : PrefixCode(words[i - 1], word);
  *split = own_split;
  if (p == kRepeatPrefix) return p;
  const std::string_view rest = std::string_view(word).substr(p);
  if (tokens != nullptr && memo != nullptr && memo->tokens() == tokens) {
    *split = &memo->Get(i, p == 0 && block_start, rest);
  } else if (tokens != nullptr) {
    tokens->Split(rest, own_split);
  } else {
    own_split->assign(rest.begin(), rest.end());
    for (TextItem& item : *own_split) item &= 0xFF;  // chars may be signed
  }
  return p;
}

// Adds entry i's symbols to counts, or with `add` false takes them away
// (the counts wrap back to what they were), and returns its prefix code;
// *split_out, when split_out is not null, gets its items (null for a repeat).
unsigned CountEntry(const std::vector<std::string>& words, size_t i, bool block_start, const TokenTable* tokens,
                SplitMemo* memo, std::vector<TextItem>* own_split, bool add, EntryCounts* counts,
                const std::vector<TextItem>** split_out = nullptr) {
  const std::vector<TextItem>* split = nullptr;
  const unsigned p = PlanEntry(words, i, block_start, tokens, memo, own_split, &split);
  const uint64_t one = add ? 1 : ~uint64_t{0};  // +1 or -1, modulo 2^64
  counts->prefixes[p] += one;
  if (split_out != nullptr) *split_out = p == kRepeatPrefix ? nullptr : split;
  if (p == kRepeatPrefix) return p;
  counts->lengths[split->size()] += one;
  for (TextItem item : *split) {
    if (item < kFirstTokenItem) {
      counts->chars[item] += one;
    } else {
      counts->chars[kTokenEscape] += one;
      counts->tokens[item - kFirstTokenItem] += one;
    }
  }
  return p;
}

// The counts of every entry as if the whole list were one block: a layout's
// counts are these with the entries that open its blocks counted again as
// block starts, which costs a candidate layout 1/block_size of a full count.
class BaseCounts {
 public:
  BaseCounts(const std::vector<std::string>& words, const TokenTable* tokens, SplitMemo* memo)
      : words_(words), tokens_(tokens), memo_(memo) {
    for (size_t i = 0; i < words.size(); ++i) CountEntry(words, i, i == 0, tokens, memo, &own_split_, true, &all_);
  }
  EntryCounts ForBlockSize(int block_size) {
    EntryCounts counts = all_;
    for (size_t i = static_cast<size_t>(block_size); i < words_.size(); i += static_cast<size_t>(block_size)) {
      CountEntry(words_, i, false, tokens_, memo_, &own_split_, false, &counts);
      CountEntry(words_, i, true, tokens_, memo_, &own_split_, true, &counts);
    }
    return counts;
  }

 private:
  const std::vector<std::string>& words_;
  const TokenTable* tokens_;
  SplitMemo* memo_;
  std::vector<TextItem> own_split_;
  EntryCounts all_;
};

// One layout of the file, planned entry by entry and ready to write.
class IndexPlan {
 public:
  // tokens: the token table, or null for none. It must outlive the plan, and
  // so must memo, which holds the splits of the same words and token table.
  IndexPlan(const std::vector<std::string>& words, int block_size, const TokenTable* tokens,
            SplitMemo* memo = nullptr);
  // A plan only to be measured, from the counts of its entries (BaseCounts).
  IndexPlan(const std::vector<std::string>& words, int block_size, const TokenTable* tokens,
            const EntryCounts& counts);

  // REQUIRES: the plan was made by the first constructor.
  Status Write(bool force_wide, std::string* file_bytes, HeadwordIndexStats* stats) const;
  // The stats that Write would give, file size included, without writing.
  Status Measure(bool force_wide, HeadwordIndexStats* stats) const;

 private:
  void BuildCodes(const EntryCounts& counts);
  ContainerOptions Options(bool force_wide) const;
  void SetStats(const ContainerLayout& layout, HeadwordIndexStats* stats) const;
  uint64_t KindPartBits() const;

  bool EncodeItem(TextItem item, BitWriter* out) const;
  Status EncodeEntry(uint32_t i, BitWriter* out) const;
  Status EncodeKindPart(BitWriter* out) const;

  const std::vector<std::string>& words_;
  const int block_size_;
  const TokenTable* const tokens_;
  int max_length_ = 0;
  std::vector<uint8_t> prefix_;      // prefix code of each entry
  std::vector<TextItem> items_;      // the items of all entries, back to back
  std::vector<size_t> items_begin_;  // entry i: items_[items_begin_[i], items_begin_[i + 1])
  HuffmanBuilder chars_, lengths_, prefixes_, token_numbers_;
  uint64_t entry_bits_ = 0;  // of all entries
};


IndexPlan::IndexPlan(const std::vector<std::string>& words, int block_size, const TokenTable* tokens,
                     SplitMemo* memo)
    : words_(words), block_size_(block_size), tokens_(tokens) {
  EntryCounts counts;
  std::vector<TextItem> own_split;  // when no memo holds the split
  prefix_.reserve(words.size());
  items_begin_.reserve(words.size() + 1);
  for (size_t i = 0; i < words.size(); ++i) {
    const bool block_start = i % static_cast<size_t>(block_size) == 0;
    const std::vector<TextItem>* split = nullptr;
    prefix_.push_back(static_cast<uint8_t>(CountEntry(words, i, block_start, tokens, memo, &own_split, true, &counts, &split)));
    items_begin_.push_back(items_.size());
    if (split != nullptr) items_.insert(items_.end(), split->begin(), split->end());
  }
  items_begin_.push_back(items_.size());
  BuildCodes(counts);
}

IndexPlan::IndexPlan(const std::vector<std::string>& words, int block_size, const TokenTable* tokens,
                     const EntryCounts& counts)
    : words_(words), block_size_(block_size), tokens_(tokens) {
  BuildCodes(counts);
}

void IndexPlan::BuildCodes(const EntryCounts& counts) {
  for (const std::string& word : words_) max_length_ = std::max(max_length_, static_cast<int>(word.size()));
  SymbolCounts char_counts = counts.chars, length_counts = counts.lengths;
  if (tokens_ != nullptr) {
    for (const std::string& token : tokens_->tokens()) {
      ++length_counts[token.size()];
      for (char c : token) ++char_counts[static_cast<uint8_t>(c)];
    }
    token_numbers_ = HuffmanBuilder(counts.tokens);
  }
  chars_ = HuffmanBuilder(char_counts);
  lengths_ = HuffmanBuilder(length_counts);
  prefixes_ = HuffmanBuilder(counts.prefixes);
  entry_bits_ = chars_.CodedBits(counts.chars) + lengths_.CodedBits(counts.lengths) +
                prefixes_.CodedBits(counts.prefixes) + token_numbers_.CodedBits(counts.tokens);
}

bool IndexPlan::EncodeItem(TextItem item, BitWriter* out) const {
  if (item < kFirstTokenItem) return chars_.Encode(item, out);
  return chars_.Encode(kTokenEscape, out) && token_numbers_.Encode(item - kFirstTokenItem, out);
}

Status IndexPlan::EncodeEntry(uint32_t i, BitWriter* out) const {
  bool ok = prefixes_.Encode(prefix_[i], out);
  if (prefix_[i] != kRepeatPrefix) {
    const size_t begin = items_begin_[i], end = items_begin_[i + 1];
    ok = ok && lengths_.Encode(static_cast<unsigned>(end - begin), out);
    for (size_t j = begin; ok && j < end; ++j) ok = EncodeItem(items_[j], out);
  }
  return ok ? Status::OK() : Status::Corruption("a symbol of the entry has no code");
}

Status IndexPlan::EncodeKindPart(BitWriter* out) const {
  out->WriteBits(static_cast<uint32_t>(max_length_), 8);
  chars_.WriteTree(out);
  lengths_.WriteTree(out);
  prefixes_.WriteTree(out);
  if (tokens_ == nullptr) return Status::OK();

  out->WriteBits(static_cast<uint32_t>(tokens_->size()) & 0xFF, 8);  // 256 is stored as 0
  token_numbers_.WriteTree(out);
  for (const std::string& token : tokens_->tokens()) {
    bool ok = lengths_.Encode(static_cast<unsigned>(token.size()), out);
    for (size_t j = 0; ok && j < token.size(); ++j) ok = chars_.Encode(static_cast<uint8_t>(token[j]), out);
    if (!ok) return Status::Corruption("a symbol of token " + Quoted(token) + " has no code");
  }
  return Status::OK();
}

uint64_t IndexPlan::KindPartBits() const {
  uint64_t bits = 8 + chars_.tree_bits() + lengths_.tree_bits() + prefixes_.tree_bits();
  if (tokens_ == nullptr) return bits;
  bits += 8 + token_numbers_.tree_bits();
  for (const std::string& token : tokens_->tokens()) {
    bits += lengths_.code_length(static_cast<unsigned>(token.size()));
    for (const char c : token) bits += chars_.code_length(static_cast<uint8_t>(c));
  }
  return bits;
}

ContainerOptions IndexPlan::Options(bool force_wide) const {
  ContainerOptions options;
  options.magic = kHeadwordMagic;
  options.flags = tokens_ != nullptr ? kFlagTokenTable : 0;
  options.block_size = block_size_;
  options.entry_count = static_cast<uint32_t>(words_.size());
  options.force_wide = force_wide;
  return options;
}

void IndexPlan::SetStats(const ContainerLayout& layout, HeadwordIndexStats* stats) const {
  if (stats == nullptr) return;
  stats->block_size = block_size_;
  stats->wide = layout.wide;
  stats->token_count = tokens_ != nullptr ? tokens_->size() : 0;
  stats->file_size = layout.file_size;
}

Status IndexPlan::Write(bool force_wide, std::string* file_bytes, HeadwordIndexStats* stats) const {
  ContainerLayout layout;
  const Status s = WriteContainer(
      Options(force_wide), [this](uint32_t i, BitWriter* out) { return EncodeEntry(i, out); },
      [this](BitWriter* out) { return EncodeKindPart(out); }, file_bytes, &layout);
  if (s.ok()) SetStats(layout, stats);
  return s;
}

Status IndexPlan::Measure(bool force_wide, HeadwordIndexStats* stats) const {
  ContainerLayout layout;
  const Status s = MeasureContainer(Options(force_wide), entry_bits_, KindPartBits(), &layout);
  if (s.ok()) SetStats(layout, stats);
  return s;
}

}  // namespace

Status BuildHeadwordIndex(const std::vector<std::string>& sorted_words, const HeadwordIndexOptions& options,
                          std::string* file_bytes, HeadwordIndexStats* stats) {
  file_bytes->clear();
  const KeyComparator compare = ComparatorForLanguage(options.language);
  if (compare == nullptr) {
    return Status::InvalidArgument("language " + std::to_string(options.language) + " is neither 1 nor 2");
  }
  if (sorted_words.empty()) return Status::InvalidArgument("no headwords");
  if (sorted_words.size() > kMaxEntryCount) {
    return Status::InvalidArgument(std::to_string(sorted_words.size()) + " headwords; at most " +
                                   std::to_string(kMaxEntryCount) + " fit an index");
  }
  std::vector<int> block_sizes;
  Status s = CandidateBlockSizes(static_cast<uint32_t>(sorted_words.size()), options.block_size, "headwords",
                                 &block_sizes);
  if (!s.ok()) return s;
  s = CheckWords(sorted_words, compare);
  if (!s.ok()) return s;

  using Tokens = HeadwordIndexOptions::Tokens;
  TokenTable table;
  std::vector<const TokenTable*> token_choices;  // null: no token table
  if (options.tokens != Tokens::kAlways) token_choices.push_back(nullptr);
  if (options.tokens != Tokens::kNever) {
    table = TokenTable::Learn(StoredParts(sorted_words), /*require_gain=*/options.tokens == Tokens::kAuto);
    if (options.tokens == Tokens::kAlways && table.empty()) {
      // No stored part has two bytes: take any two-byte piece of a headword.
      for (const std::string& word : sorted_words) {
        if (word.size() >= 2) {
          table = TokenTable({word.substr(0, 2)});
          break;
        }
      }
      if (table.empty()) return Status::InvalidArgument("no headword has 2 bytes to make a token of");
    }
    if (!table.empty()) token_choices.push_back(&table);
  }

  // Each candidate's file size; then the smallest block size within the
  // slack of the smallest file, and at that block size the smaller file.
  struct Candidate {
    int block_size;
    const TokenTable* tokens;
    size_t size;
  };
  std::vector<Candidate> candidates;
  SplitMemo memo(sorted_words.size(), table.empty() ? nullptr : &table);
  if (block_sizes.size() * token_choices.size() > 1) {
    std::vector<BaseCounts> bases;  // one for each token choice
    bases.reserve(token_choices.size());
    for (const TokenTable* tokens : token_choices) bases.emplace_back(sorted_words, tokens, &memo);
    Status too_large;
    for (int size : block_sizes) {
      for (size_t t = 0; t < token_choices.size(); ++t) {
        const TokenTable* tokens = token_choices[t];
        HeadwordIndexStats trial;
        s = IndexPlan(sorted_words, size, tokens, bases[t].ForBlockSize(size)).Measure(options.force_wide, &trial);
        // A combination whose entries outgrow the addresses is one choice
        // fewer, not the end: another block size or token table may fit.
        if (IsTooLargeForAddresses(s)) {
          too_large = s;
          continue;
        }
        if (!s.ok()) return s;
        candidates.push_back({size, tokens, trial.file_size});
      }
    }
    if (candidates.empty()) return too_large;
  } else {
    candidates.push_back({block_sizes[0], token_choices[0], 0});
  }
  size_t smallest = SIZE_MAX;
  for (const Candidate& c : candidates) smallest = std::min(smallest, c.size);
  const Candidate* chosen = nullptr;
  for (const Candidate& c : candidates) {  // by block size, no tokens first
    if (chosen != nullptr && c.block_size != chosen->block_size) break;
    if (!WithinBlockSizeSlack(c.size, smallest)) continue;
    if (chosen == nullptr || c.size < chosen->size) chosen = &c;
  }

  s = IndexPlan(sorted_words, chosen->block_size, chosen->tokens, &memo)
          .Write(options.force_wide, file_bytes, stats);
  if (!s.ok()) file_bytes->clear();
  return s;
}

}  // namespace quillon

// Decodes headword index files written by writer/headword_index_writer.cc;
// see headword_index.h for the coding and docs/format.md for the bytes.

#include "engine/headword_index.h"

#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

const char kMagic[4] = {'D', 'A', 'P', ' '};

bool IsDroppedByNormalisation(unsigned char c) {
  switch (c) {
    case ' ': case '!': case '"': case '\'': case '(': case ')':
    case ',': case '-': case '.': case ';': case '?': case '`':
      return true;
    default:
      return false;
  }
}

// One pass from in to out (out may be in itself: it never runs ahead).
// Whether a byte is dropped is decided on the byte as typed, so input
// parentheses vanish while square brackets survive as parentheses.
void NormaliseInto(const char* in, char* out) {
  for (; *in != '\0'; ++in) {
    const char c = *in;
    if (IsDroppedByNormalisation(static_cast<unsigned char>(c))) continue;
    *out++ = c == '[' ? '(' : c == ']' ? ')' : c;
  }
  *out = '\0';
}

}  // namespace

void NormaliseHeadword(char* text) { NormaliseInto(text, text); }

Status HeadwordIndex::Open(const std::string& path, KeyComparator comparator) {
  Close();
  Status s = reader_.Open(path);
  if (s.ok()) {
    comparator_ = comparator;
    s = ReadTables();
  }
  if (!s.ok()) {
    Close();
    return s.WithContext(path);
  }
  return s;
}

Status HeadwordIndex::OpenBytes(std::string bytes, KeyComparator comparator) {
  Close();
  reader_.OpenBytes(std::move(bytes));
  comparator_ = comparator;
  Status s = ReadTables();
  if (!s.ok()) Close();
  return s;
}

void HeadwordIndex::Close() {
  reader_.Close();
  comparator_ = nullptr;
  blocks_ = BlockIndex();
  char_tree_ = length_tree_ = prefix_tree_ = token_tree_ = HuffmanTree();
  tokens_.clear();
  max_length_ = 0;
  cursor_ = -1;
  at_block_start_ = false;
  normalised_search_ = false;
  entries_decoded_ = 0;
  current_.clear();
  current_length_ = 0;
  query_.clear();
  scratch_.clear();
  saved_.clear();
  equal_.clear();
  block_starts_.Clear();
  block_texts_.clear();
  block_checkpoints_.Clear();
  checkpoints_.clear();
  kept_bytes_limit_ = 0;
}

Status HeadwordIndex::ReadTables() {
  if (comparator_ == nullptr) return Status::InvalidArgument("no comparator");
  if (!reader_.CheckMagic(kMagic)) return Status::Corruption("not a headword index file (bad magic)");
  Status s = blocks_.Read(&reader_);
  if (!s.ok()) return s;

  max_length_ = static_cast<int>(reader_.ReadBits(8));
  if (!(s = char_tree_.Read(&reader_)).ok()) return s.WithContext("character tree");
  if (!(s = length_tree_.Read(&reader_)).ok()) return s.WithContext("length tree");
  if (!(s = prefix_tree_.Read(&reader_)).ok()) return s.WithContext("prefix tree");
  if (blocks_.flags & kFlagTokenTable) {
    unsigned count = reader_.ReadBits(8);
    if (count == 0) count = 256;
    if (!(s = token_tree_.Read(&reader_)).ok()) return s.WithContext("token-number tree");
    tokens_.resize(count);
    for (unsigned t = 0; t < count; ++t) {
      const int length = reader_.Decode(length_tree_);
      if (length < 0 || length > kMaxTokenLength) {
        return Status::Corruption("token " + std::to_string(t) + " has a bad length");
      }
      for (int j = 0; j < length; ++j) {
        const int c = reader_.Decode(char_tree_);
        if (c <= 0) return Status::Corruption("token " + std::to_string(t) + " is malformed");
        tokens_[t].push_back(static_cast<char>(c));
      }
    }
  }
  if (reader_.overrun()) return Status::Corruption("tables run past the end of the file");
  current_.assign(kHeadwordBufferSize, '\0');
  current_length_ = 0;
  cursor_ = -1;
  // block_starts_ and block_checkpoints_ wait for the first search: an
  // index that only gives headwords by number never needs them.
  kept_bytes_limit_ = static_cast<size_t>(std::max<uint64_t>(reader_.file_size(), kMinKeptBytes));
  return Status::OK();
}

bool HeadwordIndex::EnableNormalisedSearch(bool on) {
  normalised_search_ = on;
  if (on) {
    query_.assign(kHeadwordBufferSize, '\0');
    scratch_.assign(kHeadwordBufferSize, '\0');
    saved_.assign(kHeadwordBufferSize, '\0');
    equal_.assign(kHeadwordBufferSize, '\0');
  } else {
    query_.clear();
    scratch_.clear();
    saved_.clear();
    equal_.clear();
  }
  return true;
}

void HeadwordIndex::SeekBlock(uint32_t b) {
  reader_.Seek(blocks_.block_addresses[b]);
  at_block_start_ = true;
}

bool HeadwordIndex::DecodeNext() {
  ++entries_decoded_;
  const int p = reader_.Decode(prefix_tree_);
  if (p < 0) return false;
  // A block's first headword shares nothing: it must decode the same
  // whatever was read before the seek.
  const bool block_start = at_block_start_;
  at_block_start_ = false;
  if (block_start && p != 0) return false;
  if (static_cast<unsigned>(p) == kRepeatPrefix) {
    last_shared_ = current_length_;
    return true;
  }
  // The prefix is taken from the previous headword, so it cannot be longer.
  if (p > current_length_) return false;
  last_shared_ = p;
  const int k = reader_.Decode(length_tree_);
  if (k < 0) return false;
  int w = p;
  for (int j = 0; j < k; ++j) {
    const int s = reader_.Decode(char_tree_);
    if (s <= 0) return false;
    if (static_cast<unsigned>(s) == kTokenEscape) {
      const int t = reader_.Decode(token_tree_);
      if (t < 0 || static_cast<size_t>(t) >= tokens_.size()) return false;
      const std::string& token = tokens_[t];
      if (w + static_cast<int>(token.size()) > max_length_) return false;
      std::memcpy(current_.data() + w, token.data(), token.size());
      w += static_cast<int>(token.size());
    } else {
      if (w >= max_length_) return false;
      current_[w++] = static_cast<char>(s);
    }
  }
  current_[w] = '\0';
  current_length_ = w;
  return !reader_.overrun();
}

bool HeadwordIndex::DecodeEntries(uint32_t count) {
  for (uint32_t j = 0; j < count; ++j) {
    if (!DecodeNext()) {
      // A corrupt entry leaves nothing to continue from.
      cursor_ = -1;
      current_[0] = '\0';
      current_length_ = 0;
      return false;
    }
  }
  return true;
}

bool HeadwordIndex::HeadwordAt(int32_t number, char* out) {
  size_t length, shared;
  const char* text = StepTo(number, &length, &shared);
  if (text == nullptr) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, text, length + 1);
  return true;
}

const char* HeadwordIndex::StepTo(int32_t number, size_t* length, size_t* shared) {
  *length = 0;
  *shared = 0;
  if (current_.empty() || number < 0 || static_cast<uint32_t>(number) >= blocks_.entry_count) {
    return nullptr;
  }
  if (number == cursor_) {
    *length = *shared = static_cast<size_t>(current_length_);
    return current_.data();
  }
  if (cursor_ != -1 && number == cursor_ + 1) {  // a walk in order: one entry
    cursor_ = number;
    if (!DecodeEntries(1)) return nullptr;
    *length = static_cast<size_t>(current_length_);
    *shared = static_cast<size_t>(last_shared_);
    return current_.data();
  }
  const uint32_t i = static_cast<uint32_t>(number);
  const uint32_t block = i >> blocks_.block_shift;
  const uint32_t j = i & blocks_.block_mask;  // the entry within its block
  // A jump deep into a block keeps the block's checkpoints on the way, as a
  // search does (this may move the cursor), so that the next jump there is short.
  const bool deep = j >= kCheckpointStride && (cursor_ == -1 || number < cursor_ ||
                                               (static_cast<uint32_t>(cursor_) >> blocks_.block_shift) != block);
  uint32_t first, count;
  CheckpointsOf(block, /*build=*/deep, &first, &count);
  // Decode on from the cursor when it stands before in the same block, else
  // from the block's start. A kept headword of the block past that point
  // and not past j is nearer still.
  const bool from_cursor =
      cursor_ != -1 && number > cursor_ && (static_cast<uint32_t>(cursor_) >> blocks_.block_shift) == block;
  uint32_t done = from_cursor ? j + 1 - (i - static_cast<uint32_t>(cursor_)) : 0;  // entries behind the reader
  const uint32_t k = std::min(j / kCheckpointStride, count);
  if (k > 0 && k * kCheckpointStride > done) {
    ResumeAfter(checkpoints_[first + k - 1]);
    done = k * kCheckpointStride + 1;
  } else if (!from_cursor) {
    SeekBlock(block);
  }
  cursor_ = number;
  if (!DecodeEntries(j + 1 - done)) return nullptr;
  *length = static_cast<size_t>(current_length_);
  return current_.data();
}

HeadwordIndex::Snapshot HeadwordIndex::Take(uint32_t i, std::vector<char>* text) {
  std::memcpy(text->data(), current_.data(), current_length_ + 1);
  return Snapshot{true, i, reader_.Tell(), current_length_};
}

void HeadwordIndex::Restore(const Snapshot& snapshot, const std::vector<char>& text, uint32_t* i) {
  reader_.Seek(snapshot.at);
  std::memcpy(current_.data(), text.data(), snapshot.length + 1);
  current_length_ = snapshot.length;
  *i = snapshot.i;
}

int HeadwordIndex::CompareNormalisedCurrent() {
  NormaliseInto(current_.data(), scratch_.data());
  return comparator_(query_.data(), scratch_.data());
}

const HeadwordIndex::BlockStart* HeadwordIndex::FirstOfBlock(uint32_t b) {
  if (block_starts_.empty() && !block_starts_.Reset(blocks_.block_count)) return nullptr;
  BlockStart& start = block_starts_[b];
  if (start.after != 0) return &start;
  SeekBlock(b);
  if (!DecodeEntries(1)) return nullptr;
  start = Keep();
  return &start;
}

HeadwordIndex::BlockStart HeadwordIndex::Keep() {
  BlockStart kept;
  kept.text = static_cast<uint32_t>(block_texts_.size());
  kept.length = static_cast<uint16_t>(current_length_);
  kept.after = reader_.Tell();
  block_texts_.append(current_.data(), current_length_ + 1);
  NormaliseInto(current_.data(), scratch_.data());
  if (std::strcmp(scratch_.data(), current_.data()) != 0) {
    kept.normalised_at = static_cast<uint16_t>(current_length_ + 1);
    block_texts_.append(scratch_.data(), std::strlen(scratch_.data()) + 1);
  }
  return kept;
}

void HeadwordIndex::BoundKept() {
  if (block_texts_.size() + checkpoints_.size() * sizeof(BlockStart) <= kept_bytes_limit_) return;
  block_texts_.clear();
  block_starts_.Clear();
  checkpoints_.clear();
  block_checkpoints_.Clear();
}

void HeadwordIndex::CheckpointsOf(uint32_t b, bool build, uint32_t* first, uint32_t* count) {
  *first = 0;
  *count = 0;
  const uint32_t n = blocks_.EntriesInBlock(b);
  if (n <= kCheckpointStride) return;
  if (block_checkpoints_.empty() || block_checkpoints_[b] == 0) {
    // Normalised forms need the search's buffers.
    if (!build || !normalised_search_) return;
    BoundKept();
    if (block_checkpoints_.empty() && !block_checkpoints_.Reset(blocks_.block_count)) return;
    cursor_ = -1;  // the walk below moves the reader
    const BlockStart* start = FirstOfBlock(b);
    if (start == nullptr) return;
    ResumeAfter(*start);
    const size_t texts = block_texts_.size();
    const size_t mark = checkpoints_.size();
    for (uint32_t j = 1; j < n; ++j) {
      if (!DecodeEntries(1)) {
        // Leave the block to the plain scan, which fails only if it gets here.
        block_texts_.resize(texts);
        checkpoints_.resize(mark);
        return;
      }
      if (j % kCheckpointStride == 0) checkpoints_.push_back(Keep());
    }
    block_checkpoints_[b] = static_cast<uint32_t>(mark) + 1;
  }
  *first = block_checkpoints_[b] - 1;
  *count = (n - 1) / kCheckpointStride;
}

const HeadwordIndex::BlockStart* HeadwordIndex::ScanStart(uint32_t b, const BlockStart* start, uint32_t* i) {
  *i = 1;
  uint32_t first, count;
  CheckpointsOf(b, /*build=*/false, &first, &count);
  // The first kept headword not below the query; the scan starts at the one before.
  uint32_t lo = 0, hi = count;
  while (lo < hi) {
    const uint32_t mid = (lo + hi) / 2;
    if (comparator_(query_.data(), NormalisedText(checkpoints_[first + mid])) > 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo == 0) return start;
  *i = lo * kCheckpointStride + 1;
  return &checkpoints_[first + lo - 1];
}

void HeadwordIndex::ResumeAfter(const BlockStart& start) {
  reader_.Seek(start.after);
  at_block_start_ = false;
  std::memcpy(current_.data(), RawText(start), start.length + 1);
  current_length_ = static_cast<int>(start.length);
}

int32_t HeadwordIndex::FindHeadword(const char* query, char* out) {
  if (query == nullptr || !normalised_search_ || current_.empty()) return -1;
  const size_t cut = strnlen(query, static_cast<size_t>(max_length_));
  std::memcpy(query_.data(), query, cut);
  query_[cut] = '\0';
  NormaliseHeadword(query_.data());

  // Binary search over the blocks' first headwords. On an equal normalised
  // form step back one block, since the run of equal forms may begin in the
  // block before.
  uint16_t lo = 0, hi = blocks_.block_count, mid = 0;
  for (;;) {
    mid = static_cast<uint16_t>((lo + hi) / 2);
    if (mid == lo) break;
    const BlockStart* start = FirstOfBlock(mid);
    if (start == nullptr) return -1;
    const int c = comparator_(query_.data(), NormalisedText(*start));
    if (c > 0) {
      lo = mid;
    } else if (c < 0) {
      hi = mid;
    } else {
      // Unless it is the query itself, a better match (byte-identical, or
      // equal under the comparator) may sit before it in the previous block.
      if (std::strcmp(query, RawText(*start)) != 0 && mid > 0) --mid;
      break;
    }
  }

  // Scan the block for the first headword not below the query, starting
  // from its first headword as kept.
  uint32_t base = static_cast<uint32_t>(mid) << blocks_.block_shift;
  const uint32_t n = blocks_.EntriesInBlock(mid);
  uint32_t first_checkpoint, checkpoint_count;
  CheckpointsOf(mid, /*build=*/true, &first_checkpoint, &checkpoint_count);
  const BlockStart* start = FirstOfBlock(mid);
  if (start == nullptr) return -1;
  uint32_t i = 1;
  int c = comparator_(query_.data(), NormalisedText(*start));
  // Every kept headword passed on the way compares above the query too.
  ResumeAfter(c > 0 ? *ScanStart(mid, start, &i) : *start);
  while (c > 0 && i < n) {
    ++i;
    if (!DecodeEntries(1)) return -1;
    c = CompareNormalisedCurrent();
  }
  // The whole block lies below the query: the answer is the next block's first.
  if (c > 0 && base + i < blocks_.entry_count) {
    base += n;
    i = 1;
    if (!DecodeEntries(1)) return -1;
    c = CompareNormalisedCurrent();
  }

  // Within the run of equal normalised forms a byte-identical headword wins
  // ("hik\xE2ye" typed as stored beats "hikaye", which compares equal); else
  // the first one equal to the raw query under the comparator; else the first
  // of the run (or the last headword of the index, when the run reaches it).
  // The scan is bounded: in a hostile file whose entries all normalise alike
  // it would otherwise decode the whole index under the lock on every key.
  if (c == 0 && std::strcmp(query, current_.data()) != 0) {
    Snapshot first_of_run = Take(i, &saved_);
    Snapshot first_equal;
    if (comparator_(query, current_.data()) == 0) first_equal = Take(i, &equal_);
    uint32_t scanned = 0;
    for (;;) {
      if (base + i >= blocks_.entry_count) {
        if (first_equal.valid) Restore(first_equal, equal_, &i);
        break;
      }
      if (++scanned > kMaxEqualRunScan) {
        Restore(first_equal.valid ? first_equal : first_of_run, first_equal.valid ? equal_ : saved_, &i);
        break;
      }
      ++i;
      if (!DecodeEntries(1)) return -1;
      if (CompareNormalisedCurrent() != 0) {
        Restore(first_equal.valid ? first_equal : first_of_run, first_equal.valid ? equal_ : saved_, &i);
        break;
      }
      if (std::strcmp(query, current_.data()) == 0) break;
      if (!first_equal.valid && comparator_(query, current_.data()) == 0) first_equal = Take(i, &equal_);
    }
  }

  cursor_ = static_cast<int32_t>(base + i - 1);
  if (out != nullptr) std::memcpy(out, current_.data(), current_length_ + 1);
  return cursor_;
}

}  // namespace quillon

// TokenTable: byte-pair merging to propose tokens, a gain estimate to keep the
// useful ones, and a shortest-path split to use them.

#include "writer/token_table.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <queue>

#include "engine/headword_index.h"

namespace quillon {

namespace {

// Merges proposed before choosing: more than the table holds, because some
// merges only lead to longer ones and end up unused.
constexpr int kMaxMerges = 2 * kMaxTokens;
constexpr uint32_t kSymbolRange = 256 + kMaxMerges;

// Symbols a text costs with and without a token of `length` bytes used `uses`
// times, less what the table entry costs (its length, its bytes and about two
// symbols' worth for its leaf in the token-number tree).
int64_t TokenGain(uint64_t uses, size_t length) {
  const int64_t len = static_cast<int64_t>(length);
  return static_cast<int64_t>(uses) * (len - 2) - (len + 2);
}

// The counts of neighbouring symbol pairs over the weighted pieces a table
// is learned from, kept up to date as merges change the pieces: only the
// pairs around the places a merge takes are counted again, so a merge costs
// what it touches, not a pass over every text.
class PairCounts {
 public:
  PairCounts()
      : counts_(kPairRange, 0), where_(kPairRange), changed_(kPairRange, false), count_before_(kPairRange, 0) {}

  // Counts the pair (a, b) of piece `piece` of weight `weight` in (add) or
  // out; a pair counted in with list set lists the piece under it.
  void Count(uint32_t piece, uint64_t weight, uint32_t a, uint32_t b, bool add, bool list) {
    const uint32_t pair = a * kSymbolRange + b;
    if (!changed_[pair]) {
      changed_[pair] = true;
      count_before_[pair] = counts_[pair];
      changed_pairs_.push_back(pair);
    }
    if (!add) {
      counts_[pair] -= weight;
      return;
    }
    counts_[pair] += weight;
    if (list && (where_[pair].empty() || where_[pair].back() != piece)) where_[pair].push_back(piece);
  }

  // Queues the pairs whose counts changed since the last call.
  void QueueChanged() {
    for (const uint32_t pair : changed_pairs_) {
      changed_[pair] = false;
      if (counts_[pair] != count_before_[pair]) queue_.push({counts_[pair], pair});
    }
    changed_pairs_.clear();
  }

  // The most frequent pair (left, right) for which legal(left, right) holds,
  // ties to the smallest pair number so that the order of the texts does not
  // matter; *count 0 when there is none. A pair found not legal is dropped:
  // a pair too long to be a token stays too long.
  template <typename Legal>
  uint32_t Best(Legal legal, uint64_t* count) {
    *count = 0;
    while (!queue_.empty()) {
      const Queued top = queue_.top();
      if (top.count != counts_[top.pair] || !legal(top.pair / kSymbolRange, top.pair % kSymbolRange)) {
        queue_.pop();  // stale, or never a token
        continue;
      }
      *count = top.count;
      return top.pair;
    }
    return 0;
  }

  // The pieces that hold pair (and some that no longer do), sorted, each
  // once. A piece is listed when it is first counted, and again under the
  // pairs its merges make, the only pairs new to it. The list is emptied.
  std::vector<uint32_t> TakePieces(uint32_t pair) {
    std::vector<uint32_t> pieces = std::move(where_[pair]);
    where_[pair].clear();
    std::sort(pieces.begin(), pieces.end());
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    return pieces;
  }

 private:
  static constexpr size_t kPairRange = static_cast<size_t>(kSymbolRange) * kSymbolRange;
  // The pairs by count, most frequent first, ties to the smallest pair. An
  // entry whose count is no longer its pair's is stale; every change of a
  // count queues the pair again.
  struct Queued {
    uint64_t count;
    uint32_t pair;
  };
  struct After {
    bool operator()(const Queued& a, const Queued& b) const {
      return a.count != b.count ? a.count < b.count : a.pair > b.pair;
    }
  };

  std::vector<uint64_t> counts_;
  std::vector<std::vector<uint32_t>> where_;  // the pieces listed under each pair
  // The pairs counted since they were last queued, with their counts then.
  std::vector<uint32_t> changed_pairs_;
  std::vector<bool> changed_;
  std::vector<uint64_t> count_before_;
  std::priority_queue<Queued, std::vector<Queued>, After> queue_;
};

}  // namespace

TokenTable::TokenTable(std::vector<std::string> tokens) : tokens_(std::move(tokens)), by_first_byte_(256) {
  assert(tokens_.size() <= static_cast<size_t>(kMaxTokens));
  for (size_t t = 0; t < tokens_.size(); ++t) {
    assert(tokens_[t].size() >= 2 && tokens_[t].size() <= static_cast<size_t>(kMaxTokenLength));
    by_first_byte_[static_cast<uint8_t>(tokens_[t][0])].push_back(static_cast<int>(t));
  }
}

TokenTable TokenTable::Learn(const std::vector<WeightedText>& texts, bool require_gain) {
  struct Piece {
    std::vector<uint32_t> symbols;  // bytes, or 256 + merge number
    uint64_t weight;
  };
  std::vector<Piece> pieces;
  for (const WeightedText& text : texts) {
    if (text.first.size() < 2 || text.second == 0) continue;
    pieces.push_back({std::vector<uint32_t>(text.first.begin(), text.first.end()), text.second});
    for (uint32_t& s : pieces.back().symbols) s &= 0xFF;  // chars may be signed
  }

  std::vector<std::string> merged;  // the text of symbol 256 + i
  auto text_of = [&](uint32_t symbol) {
    return symbol < 256 ? std::string(1, static_cast<char>(symbol)) : merged[symbol - 256];
  };
  auto length_of = [&](uint32_t symbol) { return symbol < 256 ? size_t{1} : merged[symbol - 256].size(); };
  const uint64_t min_count = require_gain ? 2 : 1;

  PairCounts counts;
  for (uint32_t id = 0; id < pieces.size(); ++id) {
    const std::vector<uint32_t>& symbols = pieces[id].symbols;
    for (size_t j = 0; j + 1 < symbols.size(); ++j) {
      counts.Count(id, pieces[id].weight, symbols[j], symbols[j + 1], true, true);
    }
  }
  counts.QueueChanged();

  std::vector<bool> merging;  // of a piece's places, those a merge takes
  while (merged.size() < static_cast<size_t>(kMaxMerges)) {
    // The most frequent pair that still makes a legal token.
    uint64_t best_count = 0;
    const uint32_t best = counts.Best(
        [&](uint32_t left, uint32_t right) {
          return length_of(left) + length_of(right) <= static_cast<size_t>(kMaxTokenLength);
        },
        &best_count);
    if (best_count < min_count) break;

    const uint32_t left = best / kSymbolRange, right = best % kSymbolRange;
    const uint32_t symbol = 256 + static_cast<uint32_t>(merged.size());
    merged.push_back(text_of(left) + text_of(right));
    for (const uint32_t id : counts.TakePieces(best)) {
      std::vector<uint32_t>& s = pieces[id].symbols;
      // The places the pair takes, left to right as the merge takes them;
      // only the pairs that touch them change.
      merging.assign(s.size(), false);
      bool holds = false;
      for (size_t j = 0; j + 1 < s.size();) {
        if (s[j] == left && s[j + 1] == right) {
          merging[j] = merging[j + 1] = holds = true;
          j += 2;
        } else {
          ++j;
        }
      }
      if (!holds) continue;
      for (size_t j = 0; j + 1 < s.size(); ++j) {
        if (merging[j] || merging[j + 1]) counts.Count(id, pieces[id].weight, s[j], s[j + 1], false, false);
      }
      size_t out = 0;
      for (size_t in = 0; in < s.size();) {
        if (in + 1 < s.size() && s[in] == left && s[in + 1] == right) {
          s[out++] = symbol;
          in += 2;
        } else {
          s[out++] = s[in++];
        }
      }
      s.resize(out);
      for (size_t j = 0; j + 1 < s.size(); ++j) {
        if (s[j] == symbol || s[j + 1] == symbol) counts.Count(id, pieces[id].weight, s[j], s[j + 1], true, true);
      }
    }
    counts.QueueChanged();
  }

  std::vector<uint64_t> uses(merged.size(), 0);
  for (const Piece& piece : pieces) {
    for (uint32_t s : piece.symbols) {
      if (s >= 256) uses[s - 256] += piece.weight;
    }
  }
  std::vector<size_t> chosen;
  for (size_t m = 0; m < merged.size(); ++m) {
    if (require_gain ? TokenGain(uses[m], merged[m].size()) > 0 : uses[m] > 0) chosen.push_back(m);
  }
  std::sort(chosen.begin(), chosen.end(), [&](size_t a, size_t b) {
    const int64_t gain_a = TokenGain(uses[a], merged[a].size());
    const int64_t gain_b = TokenGain(uses[b], merged[b].size());
    return gain_a != gain_b ? gain_a > gain_b : merged[a] < merged[b];
  });
  if (chosen.size() > static_cast<size_t>(kMaxTokens)) chosen.resize(kMaxTokens);

  std::vector<std::string> tokens;
  for (size_t m : chosen) tokens.push_back(merged[m]);
  return TokenTable(std::move(tokens));
}

void TokenTable::Split(std::string_view text, std::vector<TextItem>* items) const {
  items->clear();
  const size_t n = text.size();
  // cost[j]: fewest coded symbols for text[j..]; step[j]: the item that starts it.
  std::vector<uint32_t> cost(n + 1, 0);
  std::vector<TextItem> step(n, 0);
  for (size_t j = n; j-- > 0;) {
    const uint8_t byte = static_cast<uint8_t>(text[j]);
    cost[j] = 1 + cost[j + 1];
    step[j] = byte;
    if (by_first_byte_.empty()) continue;
    for (int t : by_first_byte_[byte]) {
      const std::string& token = tokens_[static_cast<size_t>(t)];
      if (token.size() > n - j || text.compare(j, token.size(), token) != 0) continue;
      const uint32_t c = 2 + cost[j + token.size()];
      if (c < cost[j]) {
        cost[j] = c;
        step[j] = static_cast<TextItem>(kFirstTokenItem + t);
      }
    }
  }
  for (size_t j = 0; j < n;) {
    items->push_back(step[j]);
    j += step[j] < kFirstTokenItem ? 1 : tokens_[step[j] - kFirstTokenItem].size();
  }
}

}  // namespace quillon

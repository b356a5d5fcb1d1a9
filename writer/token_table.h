// TokenTable is the table of multi-byte tokens of a headword index: up to 256
// pieces of 2 to kMaxTokenLength bytes, each coded in an entry as the token
// escape (character symbol 1) and a token number. The headword index writer
// learns one from the parts of headwords that are not shared with the
// previous headword and splits those parts into bytes and tokens; the reader
// (engine/headword_index.h) only expands tokens.
//
// Learning is byte-pair merging: the most frequent pair of neighbouring
// symbols becomes a new symbol, again and again, so that pieces such as
// "ation" or "ness" grow out of pairs. A token costs two coded symbols (escape
// and number) in every entry that uses it and its bytes once in the table, so
// only tokens that save more than they cost are kept.
//
// Thread-safe once built: Split() only reads the table.

#ifndef QUILLON_WRITER_TOKEN_TABLE_H_
#define QUILLON_WRITER_TOKEN_TABLE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

constexpr int kMaxTokens = 256;

// One coded piece of a headword: a byte (0-255) or kFirstTokenItem + token number.
using TextItem = uint16_t;
constexpr TextItem kFirstTokenItem = 256;

// A text and the number of times it occurs.
using WeightedText = std::pair<std::string, uint64_t>;

class TokenTable {
 public:
  TokenTable() = default;
  // REQUIRES: at most kMaxTokens tokens, each 2 to kMaxTokenLength bytes.
  explicit TokenTable(std::vector<std::string> tokens);

  // Learns tokens from texts. With require_gain, only tokens expected to
  // make the coded texts smaller are kept; without, every token that the
  // learning used at least once is (to have a table even where it does not
  // pay). Deterministic: the same texts in any order give the same table.
  static TokenTable Learn(const std::vector<WeightedText>& texts, bool require_gain);

  const std::vector<std::string>& tokens() const { return tokens_; }
  bool empty() const { return tokens_.empty(); }
  int size() const { return static_cast<int>(tokens_.size()); }

  // Replaces *items with text split into bytes and tokens so that the count
  // of coded symbols (1 per byte, 2 per token) is smallest; on a tie, bytes.
  void Split(std::string_view text, std::vector<TextItem>* items) const;

 private:
  std::vector<std::string> tokens_;
  // For each first byte, the numbers of the tokens that begin with it.
  std::vector<std::vector<int>> by_first_byte_;
};

}  // namespace quillon

#endif  // QUILLON_WRITER_TOKEN_TABLE_H_

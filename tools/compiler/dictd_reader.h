// Reads a dictionary in dictd format, as FreeDict and Debian's dict-freedict-*
// packages ship it: an index file of lines
//
//   headword TAB offset TAB length [TAB original headword]
//
// whose offset and length are numbers in dictd's base64 (digits
// A-Z a-z 0-9 + /, most significant first) naming a byte range of the
// decompressed data, and a .dict.dz file, which is gzip (dictzip adds a
// random-access table in the gzip header's extra field; a plain gzip stream
// reads the same way). The data file is inflated whole with zlib.
//
// Entries come back in index order, UTF-8 checked. Every failure is a Status
// naming the file and, for the index, the line: a missing file is an IOError,
// anything malformed a Corruption.
//
// Thread-safe: free functions without shared state.

#ifndef QUILLON_TOOLS_COMPILER_DICTD_READER_H_
#define QUILLON_TOOLS_COMPILER_DICTD_READER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"

namespace quillon {

struct DictdEntry {
  std::string headword;  // UTF-8, as the index spells it (dictd folds it for searching)
  std::string body;      // UTF-8, the entry's text: its headword line first
};

// Reads index_path and dict_path into *entries (replaced).
// REQUIRES: entries != nullptr.
Status ReadDictd(const std::string& index_path, const std::string& dict_path,
                 std::vector<DictdEntry>* entries);

// The same over the two files' bytes already in memory (the fuzzer); the
// names are used in messages.
// REQUIRES: entries != nullptr.
Status ParseDictd(std::string_view index, const std::string& index_path, std::string_view compressed,
                  const std::string& dict_path, std::vector<DictdEntry>* entries);

// The parts, for tests and for other sources.

// Decodes a dictd base64 number. Fails on an empty text, a byte outside the
// alphabet or a value above 2^63 - 1.
// REQUIRES: value != nullptr.
Status DecodeDictdNumber(std::string_view text, uint64_t* value);

// Inflates gzip data (one member or several in a row) into *out (replaced).
// name is used in messages. Fails on a bad header, a bad checksum, data cut
// short, trailing bytes that are not another member, or more than
// kMaxInflatedSize bytes of output.
// REQUIRES: out != nullptr.
constexpr uint64_t kMaxInflatedSize = uint64_t{1} << 30;
Status InflateGzip(std::string_view compressed, const std::string& name, std::string* out);

// Reads a whole file. A missing or unreadable file is an IOError with the
// path and the system's reason.
// REQUIRES: out != nullptr.
Status ReadWholeFile(const std::string& path, std::string* out);

// True when text is well-formed UTF-8; otherwise false and *bad_offset is the
// offset of the first byte of the first bad sequence.
// REQUIRES: bad_offset != nullptr.
bool IsWellFormedUtf8(std::string_view text, size_t* bad_offset);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_DICTD_READER_H_

// Test helpers: small dictd dictionaries written the way dictfmt and dictzip
// write them (an index of base64 offsets and a gzip data file), in a fresh
// temporary folder. Used by the reader's and the lexicon's tests only.

#ifndef QUILLON_TOOLS_COMPILER_TESTING_DICTD_H_
#define QUILLON_TOOLS_COMPILER_TESTING_DICTD_H_

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/compiler/turkish_speller.h"

namespace quillon {
namespace testing_dictd {

struct Entry {
  std::string headword;  // as the index spells it
  std::string body;
};

// A new empty folder under the test's temporary directory.
inline std::string MakeTempDir() {
  std::string pattern = ::testing::TempDir() + "dictd_XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* dir = mkdtemp(buffer.data());
  EXPECT_NE(dir, nullptr);
  return dir == nullptr ? std::string() : std::string(dir);
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

// A Turkish speller that knows only `words` (one a line), so that answers do
// not depend on the installed dictionary. Null without libhunspell.
inline std::unique_ptr<TurkishSpeller> OpenSpeller(const std::vector<std::string>& words) {
  const std::string dir = MakeTempDir();
  std::string dic = std::to_string(words.size()) + "\n";
  for (const std::string& w : words) dic += w + "\n";
  WriteFile(dir + "/tr.aff", "SET UTF-8\n");
  WriteFile(dir + "/tr.dic", dic);
  std::unique_ptr<TurkishSpeller> speller = TurkishSpeller::Open(dir + "/tr.aff", dir + "/tr.dic");
  std::filesystem::remove_all(dir);
  return speller;
}

inline std::string ReadFile(const std::string& path) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

// dictd's base64 number: digits A-Z a-z 0-9 + /, most significant first.
inline std::string DictdBase64(uint64_t value) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value != 0);
  return out;
}

// data as one gzip member from deflate, optionally with an extra field in the
// header as dictzip writes one (its random-access table, here dummy bytes).
inline std::string GzipMember(const std::string& data, bool with_extra_field) {
  z_stream zs;
  std::memset(&zs, 0, sizeof(zs));
  EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  gz_header header;
  std::memset(&header, 0, sizeof(header));
  unsigned char extra[] = {'R', 'A', 6, 0, 1, 0, 0, 0x40, 1, 0};  // "RA", length 6: version, chunk, count
  if (with_extra_field) {
    header.extra = extra;
    header.extra_len = sizeof(extra);
    EXPECT_EQ(deflateSetHeader(&zs, &header), Z_OK);
  }
  std::string out(deflateBound(&zs, data.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(out.size() - zs.avail_out);
  deflateEnd(&zs);
  return out;
}

// Writes dir/name.index and dir/name.dict.dz (through gzopen/gzwrite) for the
// entries, bodies stored one after another in order. Returns the path prefix.
inline std::string WriteDictd(const std::string& dir, const std::string& name, const std::vector<Entry>& entries) {
  const std::string prefix = dir + "/" + name;
  std::string index, data;
  for (const Entry& e : entries) {
    index += e.headword + "\t" + DictdBase64(data.size()) + "\t" + DictdBase64(e.body.size()) + "\n";
    data += e.body;
  }
  WriteFile(prefix + ".index", index);
  gzFile gz = gzopen((prefix + ".dict.dz").c_str(), "wb9");
  EXPECT_NE(gz, nullptr);
  if (gz != nullptr) {
    if (!data.empty()) {
      EXPECT_EQ(gzwrite(gz, data.data(), static_cast<unsigned>(data.size())), static_cast<int>(data.size()));
    }
    EXPECT_EQ(gzclose(gz), Z_OK);
  }
  return prefix;
}

}  // namespace testing_dictd
}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_TESTING_DICTD_H_

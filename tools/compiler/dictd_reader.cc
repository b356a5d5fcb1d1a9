// Reads the dictd index and the gzip data that dictfmt and dictzip write
// (FreeDict's .index and .dict.dz). See dictd_reader.h for the grammar.

#include "tools/compiler/dictd_reader.h"

#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/code_page.h"

namespace quillon {

namespace {

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string Quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text.substr(0, 40)) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof(hex), "\\x%02X", u);
      out += hex;
    } else {
      out += c;
    }
  }
  if (text.size() > 40) out += "...";
  return out + "'";
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Status DecodeDictdNumber(std::string_view text, uint64_t* value) {
  if (text.empty()) return Status::Corruption("empty number");
  uint64_t v = 0;
  for (const char c : text) {
    const int d = Base64Digit(c);
    if (d < 0) return Status::Corruption("bad base64 digit " + Quoted(std::string_view(&c, 1)));
    if (v > (static_cast<uint64_t>(INT64_MAX) >> 6)) return Status::Corruption("number too large");
    v = (v << 6) | static_cast<uint64_t>(d);
  }
  *value = v;
  return Status::OK();
}

Status ReadWholeFile(const std::string& path, std::string* out) {
  out->clear();
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return Status::IOError(path + ": cannot open: " + std::strerror(errno));
  char buffer[1 << 16];
  for (;;) {
    const size_t n = std::fread(buffer, 1, sizeof(buffer), file.get());
    out->append(buffer, n);
    if (n < sizeof(buffer)) break;
  }
  if (std::ferror(file.get())) return Status::IOError(path + ": read error: " + std::strerror(errno));
  return Status::OK();
}

Status InflateGzip(std::string_view compressed, const std::string& name, std::string* out) {
  out->clear();
  if (compressed.size() < 2 || static_cast<unsigned char>(compressed[0]) != 0x1F ||
      static_cast<unsigned char>(compressed[1]) != 0x8B) {
    return Status::Corruption(name + ": not gzip data (no gzip magic)");
  }
  if (compressed.size() > UINT_MAX) return Status::Corruption(name + ": compressed file too large");

  z_stream zs;
  std::memset(&zs, 0, sizeof(zs));
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return Status::IOError(name + ": zlib could not start");
  // The stream is ended on every path out of this function.
  std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&zs, inflateEnd);

  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  zs.avail_in = static_cast<uInt>(compressed.size());
  constexpr size_t kChunk = 1 << 18;
  for (;;) {
    if (out->size() >= kMaxInflatedSize) {
      return Status::Corruption(name + ": inflates to more than " + std::to_string(kMaxInflatedSize) + " bytes");
    }
    const size_t before = out->size();
    out->resize(before + kChunk);
    zs.next_out = reinterpret_cast<Bytef*>(&(*out)[before]);
    zs.avail_out = static_cast<uInt>(kChunk);
    const int ret = inflate(&zs, Z_NO_FLUSH);
    out->resize(before + (kChunk - zs.avail_out));
    if (ret == Z_STREAM_END) {
      if (zs.avail_in == 0) break;
      // gzip allows members in a row; anything else after the end is corrupt,
      // and the reset member's header check says so.
      if (inflateReset(&zs) != Z_OK) return Status::Corruption(name + ": cannot read the next gzip member");
      continue;
    }
    if (ret == Z_OK) continue;
    if (ret == Z_BUF_ERROR && zs.avail_in == 0) {
      return Status::Corruption(name + ": compressed data cut short (truncated file)");
    }
    if (ret == Z_DATA_ERROR || ret == Z_NEED_DICT) {
      return Status::Corruption(name + ": bad compressed data: " + (zs.msg != nullptr ? zs.msg : "zlib data error") +
                                " at compressed byte " + std::to_string(compressed.size() - zs.avail_in));
    }
    if (ret == Z_MEM_ERROR) return Status::IOError(name + ": out of memory while inflating");
    return Status::Corruption(name + ": zlib error " + std::to_string(ret));
  }
  return Status::OK();
}

bool IsWellFormedUtf8(std::string_view text, size_t* bad_offset) {
  size_t at = 0;
  while (at < text.size()) {
    uint32_t cp = 0;
    const int n = DecodeUtf8(text.substr(at), &cp);
    if (n <= 0) {
      *bad_offset = at;
      return false;
    }
    at += static_cast<size_t>(n);
  }
  return true;
}

Status ReadDictd(const std::string& index_path, const std::string& dict_path, std::vector<DictdEntry>* entries) {
  entries->clear();
  std::string index;
  Status s = ReadWholeFile(index_path, &index);
  if (!s.ok()) return s;
  std::string compressed;
  s = ReadWholeFile(dict_path, &compressed);
  if (!s.ok()) return s;
  return ParseDictd(index, index_path, compressed, dict_path, entries);
}

Status ParseDictd(std::string_view index, const std::string& index_path, std::string_view compressed,
                  const std::string& dict_path, std::vector<DictdEntry>* entries) {
  entries->clear();
  std::string data;
  Status s = InflateGzip(compressed, dict_path, &data);
  if (!s.ok()) return s;

  std::string_view rest(index);
  int line_number = 0;
  while (!rest.empty()) {
    ++line_number;
    const size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = (eol == std::string_view::npos) ? std::string_view() : rest.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = index_path + ":" + std::to_string(line_number) + ": ";

    std::string_view fields[4];
    int count = 0;
    std::string_view scan = line;
    for (;;) {
      const size_t tab = scan.find('\t');
      if (count == 4) return Status::Corruption(where + "more than 4 fields");
      fields[count++] = scan.substr(0, tab);
      if (tab == std::string_view::npos) break;
      scan.remove_prefix(tab + 1);
    }
    if (count < 3) {
      return Status::Corruption(where + "expected headword, offset and length separated by tabs, found " +
                                Quoted(line));
    }
    size_t bad = 0;
    if (fields[0].empty()) return Status::Corruption(where + "empty headword");
    if (!IsWellFormedUtf8(fields[0], &bad)) {
      return Status::Corruption(where + "headword is not UTF-8 at byte " + std::to_string(bad));
    }
    uint64_t offset = 0, length = 0;
    s = DecodeDictdNumber(fields[1], &offset);
    if (!s.ok()) return Status::Corruption(where + "offset " + Quoted(fields[1]) + ": " + s.message());
    s = DecodeDictdNumber(fields[2], &length);
    if (!s.ok()) return Status::Corruption(where + "length " + Quoted(fields[2]) + ": " + s.message());
    if (offset > data.size() || length > data.size() - offset) {
      return Status::Corruption(where + "entry " + Quoted(fields[0]) + " at offset " + std::to_string(offset) +
                                ", length " + std::to_string(length) + " runs past the end of " + dict_path +
                                " (" + std::to_string(data.size()) + " bytes)");
    }
    DictdEntry entry;
    entry.headword.assign(fields[0]);
    entry.body.assign(data, offset, length);
    if (!IsWellFormedUtf8(entry.body, &bad)) {
      return Status::Corruption(where + "entry " + Quoted(fields[0]) + " is not UTF-8 at byte " +
                                std::to_string(offset + bad) + " of " + dict_path);
    }
    entries->push_back(std::move(entry));
  }
  return Status::OK();
}

}  // namespace quillon

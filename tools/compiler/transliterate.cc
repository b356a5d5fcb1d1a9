// UTF-8 to Windows-1252/1254 through iconv, with counted replacements for the
// characters a page lacks. See transliterate.h; the table is listed in
// docs/compiler.md.

#include "tools/compiler/transliterate.h"

#include <cerrno>
#include <cstring>

#include "engine/code_page.h"

namespace quillon {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

struct TableEntry {
  uint32_t cp;
  const char* replacement;  // UTF-8, itself in both pages
};

// Only consulted for a character the target page lacks, so one table serves
// both: the Turkish letters matter in English text, the Icelandic ones and
// Ž ž in Turkish text.
const TableEntry kTable[] = {
    {0x00D0, "D"},  {0x00DD, "Y"},  {0x00DE, "Th"}, {0x00F0, "d"},    {0x00FD, "y"},  {0x00FE, "th"},
    {0x011E, "G"},  {0x011F, "g"},  {0x0130, "I"},  {0x0131, "i"},    {0x015E, "S"},  {0x015F, "s"},
    {0x017D, "Z"},  {0x017E, "z"},  {0x02B9, "'"},  {0x02BB, "'"},    {0x02BC, "'"},  {0x02C8, "'"},
    {0x2002, " "},  {0x2003, " "},  {0x2009, " "},  {0x200A, " "},    {0x2010, "-"},  {0x2011, "-"},
    {0x2012, "-"},  {0x2015, "\xE2\x80\x94"},       {0x202F, " "},    {0x2032, "'"},  {0x2033, "\""},
    {0x2212, "-"},
};

}  // namespace

Transliterator::Transliterator(int code_page, CompileStats* stats) : code_page_(code_page), stats_(stats) {
  const char* name = code_page == kCodePageWestern ? "CP1252" : code_page == kCodePageTurkish ? "CP1254" : nullptr;
  if (name == nullptr) {
    status_ = Status::InvalidArgument("no converter for code page " + std::to_string(code_page));
    return;
  }
  exact_ = iconv_open(name, "UTF-8");
  translit_ = iconv_open((std::string(name) + "//TRANSLIT").c_str(), "UTF-8");
  if (exact_ == kNoConverter || translit_ == kNoConverter) {
    status_ = Status::IOError(std::string("iconv cannot convert UTF-8 to ") + name + ": " + std::strerror(errno));
  }
}

Transliterator::~Transliterator() {
  if (exact_ != kNoConverter) iconv_close(exact_);
  if (translit_ != kNoConverter) iconv_close(translit_);
}

const char* Transliterator::TableReplacement(uint32_t cp) const {
  for (const TableEntry& e : kTable) {
    if (e.cp == cp) return e.replacement;
  }
  return nullptr;
}

bool Transliterator::RunIconv(iconv_t cd, std::string_view in, std::string* out, size_t* consumed) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  char* in_ptr = const_cast<char*>(in.data());
  size_t in_left = in.size();
  std::string buffer(in.size() * 2 + 16, '\0');
  bool ok = true;
  for (;;) {
    char* out_ptr = &buffer[0];
    size_t out_left = buffer.size();
    const size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out->append(buffer.data(), buffer.size() - out_left);
    if (r != static_cast<size_t>(-1)) {
      // Flush any state the converter keeps.
      out_ptr = &buffer[0];
      out_left = buffer.size();
      iconv(cd, nullptr, nullptr, &out_ptr, &out_left);
      out->append(buffer.data(), buffer.size() - out_left);
      break;
    }
    if (errno == E2BIG) continue;  // the buffer is drained; go on
    ok = false;                    // EILSEQ or EINVAL: a character it cannot take
    break;
  }
  *consumed = in.size() - in_left;
  return ok;
}

std::string Transliterator::Replace(uint32_t cp, std::string_view utf8_char) {
  Transliteration& change = stats_->transliterations()[code_page_][cp];
  std::string bytes;
  size_t consumed = 0;
  const char* table = TableReplacement(cp);
  if (table != nullptr && RunIconv(exact_, table, &bytes, &consumed)) {
    change.method = "table";
  } else {
    bytes.clear();
    if (RunIconv(translit_, utf8_char, &bytes, &consumed) && !bytes.empty() &&
        bytes.find('?') == std::string::npos) {
      change.method = "iconv";
    } else {
      bytes = "?";
      change.method = "last resort";
    }
  }
  change.replacement = CodePageToUtf8(bytes, code_page_);
  ++change.count;
  return bytes;
}

const std::string* Transliterator::ExactBytes(uint32_t cp, std::string_view utf8_char) {
  auto it = exact_bytes_.find(cp);
  if (it == exact_bytes_.end()) {
    std::string bytes;
    size_t consumed = 0;
    std::optional<std::string> exact;
    if (RunIconv(exact_, utf8_char, &bytes, &consumed)) exact = std::move(bytes);
    it = exact_bytes_.emplace(cp, std::move(exact)).first;
  }
  return it->second ? &*it->second : nullptr;
}

Status Transliterator::Convert(std::string_view utf8, std::string* out) {
  out->clear();
  if (!status_.ok()) return status_;
  for (size_t at = 0; at < utf8.size();) {
    uint32_t cp = 0;
    const int n = DecodeUtf8(utf8.substr(at), &cp);
    if (n <= 0) return Status::InvalidArgument("ill-formed UTF-8 at byte " + std::to_string(at));
    at += static_cast<size_t>(n);
  }
  out->reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    if (static_cast<unsigned char>(utf8[at]) < 0x80) {  // ASCII is itself in both pages
      out->push_back(utf8[at++]);
      continue;
    }
    uint32_t cp = 0;
    const size_t n = static_cast<size_t>(DecodeUtf8(utf8.substr(at), &cp));
    const std::string_view utf8_char = utf8.substr(at, n);
    const std::string* bytes = ExactBytes(cp, utf8_char);
    out->append(bytes != nullptr ? *bytes : Replace(cp, utf8_char));
    at += n;
  }
  return Status::OK();
}

}  // namespace quillon

// quillon-index builds, lists and searches headword index files from the
// command line:
//
//   quillon-index build [--language 1|2] [--block-size N] [--tokens auto|never|always] WORDLIST OUT
//   quillon-index list INDEX [--language 1|2]
//   quillon-index find INDEX [--language 1|2] WORD...
//
// A word list holds one headword per line, as bytes in the language's code page
// (Windows-1252 English, Windows-1254 Turkish); nothing is converted. Output is
// the same bytes. Errors go to stderr with a non-zero exit code.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/collation.h"
#include "engine/headword_index.h"
#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"

namespace quillon {
namespace {

// How many headwords `find` shows after the one it found.
constexpr int kFollowingHeadwords = 4;

const char kUsage[] =
    "usage:\n"
    "  quillon-index build [--language 1|2] [--block-size N] [--tokens auto|never|always] WORDLIST OUT\n"
    "  quillon-index list INDEX [--language 1|2]\n"
    "  quillon-index find INDEX [--language 1|2] WORD...\n"
    "Language 1 is English (Windows-1252), 2 Turkish (Windows-1254); the default is 1.\n";

struct Arguments {
  int language = 1;
  int block_size = 0;
  HeadwordIndexOptions::Tokens tokens = HeadwordIndexOptions::Tokens::kAuto;
  std::vector<std::string> positional;
};

int Fail(const std::string& message) {
  std::cerr << "quillon-index: " << message << "\n";
  return 1;
}

int UsageError(const std::string& message) {
  std::cerr << "quillon-index: " << message << "\n" << kUsage;
  return 2;
}

bool ParseInt(const std::string& text, int* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < 0 || v > 1 << 20) return false;
  *value = static_cast<int>(v);
  return true;
}

// Options may stand anywhere; "--" ends them, so a headword may start with "--".
// Returns an empty string or what was wrong.
std::string ParseArguments(int argc, char** argv, bool allow_build_options, Arguments* args) {
  bool options_done = false;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (options_done || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      args->positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_done = true;
      continue;
    }
    const bool known =
        arg == "--language" || (allow_build_options && (arg == "--block-size" || arg == "--tokens"));
    if (!known) return "unknown option " + arg;
    if (i + 1 >= argc) return arg + " needs a value";
    const std::string value = argv[++i];
    if (arg == "--language") {
      if (value != "1" && value != "2") return "--language must be 1 or 2, not " + value;
      args->language = value[0] - '0';
    } else if (arg == "--block-size") {
      if (!ParseInt(value, &args->block_size)) return "--block-size needs a number, not " + value;
    } else if (value == "auto") {
      args->tokens = HeadwordIndexOptions::Tokens::kAuto;
    } else if (value == "never") {
      args->tokens = HeadwordIndexOptions::Tokens::kNever;
    } else if (value == "always") {
      args->tokens = HeadwordIndexOptions::Tokens::kAlways;
    } else {
      return "--tokens must be auto, never or always, not " + value;
    }
  }
  return "";
}

bool ReadWordList(const std::string& path, std::vector<std::string>* words, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Lists edited on Windows end their lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words->push_back(line);
  }
  if (in.bad()) {
    *error = "error reading " + path;
    return false;
  }
  return true;
}

int Build(const Arguments& args) {
  if (args.positional.size() != 2) return UsageError("build needs WORDLIST and OUT");
  const std::string& list_path = args.positional[0];
  const std::string& out_path = args.positional[1];

  std::vector<std::string> words;
  std::string error;
  if (!ReadWordList(list_path, &words, &error)) return Fail(error);
  const size_t read = words.size();

  SortedHeadwords sorted = SortHeadwords(std::move(words), args.language);
  for (const std::string& w : sorted.unplaceable) {
    std::cout << "unplaceable (left out): " << w << "\n";
  }

  HeadwordIndexOptions options;
  options.language = args.language;
  options.block_size = args.block_size;
  options.tokens = args.tokens;
  std::string bytes;
  HeadwordIndexStats stats;
  const Status s = BuildHeadwordIndex(sorted.words, options, &bytes, &stats);
  if (!s.ok()) return Fail("cannot build the index: " + s.ToString());

  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  if (!out) return Fail("cannot write " + out_path + ": " + std::strerror(errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return Fail("error writing " + out_path);

  std::cout << out_path << ": " << sorted.words.size() << " headwords (" << read << " read, "
            << sorted.unplaceable.size() << " unplaceable), block size " << stats.block_size << ", "
            << (stats.wide ? "wide" : "narrow") << " addresses, " << stats.token_count << " tokens, "
            << stats.file_size << " bytes\n";
  return 0;
}

int OpenIndex(const std::string& path, int language, HeadwordIndex* index) {
  const Status s = index->Open(path, ComparatorForLanguage(language));
  if (!s.ok()) return Fail("cannot open the index: " + s.ToString());
  return 0;
}

int List(const Arguments& args) {
  if (args.positional.size() != 1) return UsageError("list needs INDEX");
  HeadwordIndex index;
  if (int rc = OpenIndex(args.positional[0], args.language, &index)) return rc;
  char headword[kHeadwordBufferSize];
  const int32_t count = static_cast<int32_t>(index.entry_count());
  for (int32_t i = 0; i < count; ++i) {
    if (!index.HeadwordAt(i, headword)) return Fail("headword " + std::to_string(i) + " cannot be decoded");
    std::cout << i << "\t" << headword << "\n";
  }
  return 0;
}

int Find(const Arguments& args) {
  if (args.positional.size() < 2) return UsageError("find needs INDEX and at least one WORD");
  HeadwordIndex index;
  if (int rc = OpenIndex(args.positional[0], args.language, &index)) return rc;
  if (!index.EnableNormalisedSearch(true)) return Fail("cannot enable the normalised search");
  const int32_t count = static_cast<int32_t>(index.entry_count());
  char headword[kHeadwordBufferSize];
  for (size_t q = 1; q < args.positional.size(); ++q) {
    const std::string& query = args.positional[q];
    const int32_t found = index.FindHeadword(query.c_str(), headword);
    if (found < 0) return Fail("the search for \"" + query + "\" failed: the index is corrupt");
    std::cout << "\"" << query << "\" -> " << found << "\t" << headword << "\n";
    for (int32_t i = found + 1; i < count && i <= found + kFollowingHeadwords; ++i) {
      if (!index.HeadwordAt(i, headword)) return Fail("headword " + std::to_string(i) + " cannot be decoded");
      std::cout << "          " << i << "\t" << headword << "\n";
    }
  }
  return 0;
}

int Main(int argc, char** argv) {
  if (argc < 2) return UsageError("no command");
  const std::string command = argv[1];
  if (command == "-h" || command == "--help" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  const bool is_build = command == "build";
  if (!is_build && command != "list" && command != "find") return UsageError("unknown command " + command);
  Arguments args;
  const std::string error = ParseArguments(argc - 2, argv + 2, is_build, &args);
  if (!error.empty()) return UsageError(error);
  if (is_build) return Build(args);
  if (command == "list") return List(args);
  return Find(args);
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) { return quillon::Main(argc, argv); }

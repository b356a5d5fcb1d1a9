// WordNet's exception lists (Debian wordnet-base, /usr/share/wordnet/*.exc):
// the English irregular forms and their dictionary forms, one form a line,
// "went go", "axes ax axis", in byte order, words joined by '_'.
//
// Thread-safe after Load: const lookups only.

#ifndef QUILLON_ASSIST_WORDNET_EXCEPTIONS_H_
#define QUILLON_ASSIST_WORDNET_EXCEPTIONS_H_

#include <string>
#include <unordered_map>
#include <vector>

namespace quillon {

constexpr const char kDefaultWordNetDir[] = "/usr/share/wordnet";

class WordNetExceptions {
 public:
  // Reads noun.exc, verb.exc, adj.exc and adv.exc of dir, those that exist.
  // False when none of them can be read. A malformed line (one word only) is
  // passed over.
  bool Load(const std::string& dir);

  // The dictionary forms of form (small letters; '_' in multi-word forms
  // read as spaces), nouns first, then verbs, adjectives, adverbs, without
  // repeats; empty when form is none of the irregular forms.
  std::vector<std::string> Bases(const std::string& form) const;

  bool empty() const { return bases_.empty(); }

 private:
  std::unordered_map<std::string, std::vector<std::string>> bases_;
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_WORDNET_EXCEPTIONS_H_

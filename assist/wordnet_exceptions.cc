// Reads WordNet's exception lists; see wordnet_exceptions.h.

#include "assist/wordnet_exceptions.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quillon {

namespace {

std::string Spaced(std::string word) {
  std::replace(word.begin(), word.end(), '_', ' ');
  return word;
}

}  // namespace

bool WordNetExceptions::Load(const std::string& dir) {
  bool any = false;
  for (const char* part : {"noun", "verb", "adj", "adv"}) {
    std::ifstream file(dir + "/" + part + ".exc");
    if (!file) continue;
    any = true;
    std::string line;
    while (std::getline(file, line)) {
      std::istringstream words(line);
      std::string form;
      std::string base;
      if (!(words >> form)) continue;
      std::vector<std::string>& bases = bases_[Spaced(form)];
      while (words >> base) {
        base = Spaced(base);
        if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
      }
      if (bases.empty()) bases_.erase(Spaced(form));
    }
  }
  return any;
}

std::vector<std::string> WordNetExceptions::Bases(const std::string& form) const {
  const auto it = bases_.find(form);
  return it == bases_.end() ? std::vector<std::string>() : it->second;
}

}  // namespace quillon

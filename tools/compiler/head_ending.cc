// Gives a sub-entry head's Turkish last word back; the rule is in head_ending.h.

#include "tools/compiler/head_ending.h"

#include <fstream>

#include "tools/compiler/text_util.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {

std::unordered_set<std::string> ReadEnglishStems(const std::string& dic) {
  std::unordered_set<std::string> stems;
  std::ifstream in(dic, std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return stems;  // the count
  while (std::getline(in, line)) {
    const std::string stem = line.substr(0, line.find_first_of("/\t \r"));
    if (!stem.empty()) stems.insert(AsciiLower(stem));
  }
  return stems;
}

bool GiveBackTurkishEnding(std::string* english, std::string* turkish, bool also_turkish,
                           const std::unordered_set<std::string>& stems, TurkishSpeller* speller) {
  if (stems.empty()) return false;
  const size_t space = english->rfind(' ');
  if (space == std::string::npos || english->find(' ') == space) return false;  // two words must stay
  const std::string last = english->substr(space + 1);
  if (last.empty() || turkish->empty()) return false;
  for (size_t i = 0; i < last.size(); ++i) {  // small letters, a capital first ("Milli Eğitim")
    if (!(last[i] >= 'a' && last[i] <= 'z') && !(i == 0 && last[i] >= 'A' && last[i] <= 'Z')) return false;
  }
  const std::string lower = AsciiLower(last);
  // Words the list of stems lacks, and Turkish too ("his", feeling; "has", pure).
  static const char* const kEnglishOnly[] = {"his", "has", "its", "him"};
  for (const char* word : kEnglishOnly) {
    if (lower == word) return false;
  }
  if ((lower != "her" && stems.count(lower) > 0) || !speller->Knows(lower)) return false;
  english->erase(space);
  if (!also_turkish) return true;
  *turkish = last + " " + *turkish;
  return true;
}

}  // namespace quillon

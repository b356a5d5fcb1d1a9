// Lookups, lists, searches and phrases printed for people; see dict_printer.h.

#include "tools/dict_cli/dict_printer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iomanip>
#include <ostream>

#include "assist/assistant.h"
#include "engine/code_page.h"
#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"
#include "engine/record_file.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

// "→", spelled in bytes so the output is UTF-8 whatever the compiler assumes.
const char kArrow[] = "\xE2\x86\x92";

int CodePageOf(int language) { return language == kLanguageEnglish ? kCodePageWestern : kCodePageTurkish; }

// The UTF-8 text in language's code page; false when it has a character the
// code page lacks (or is not UTF-8).
bool ToStored(std::string_view utf8, int language, std::string* stored) {
  return Utf8ToCodePage(utf8, CodePageOf(language), stored);
}

std::string ToUtf8(std::string_view stored, int language) {
  return CodePageToUtf8(stored, CodePageOf(language));
}

// The comparison form of exact lookups: the database upper-cases both sides
// with the language-2 table, whatever the language.
std::string ExactForm(std::string text) {
  ToUpperLanguage2(text.data());
  return text;
}

// " [V]", " [N, F]", " [PL]" or "" for a translation without labels.
std::string Labels(const WordLookup::Translation& translation) {
  const std::string& part = translation.part_of_speech;
  const std::string& gender = translation.gender;
  if (part.empty() && gender.empty()) return "";
  return " [" + part + (part.empty() || gender.empty() ? "" : ", ") + gender + "]";
}

// A translation "context: word" is shown as "word".
const char* ShownPart(const char* text) {
  const char* colon = std::strstr(text, ": ");
  return colon != nullptr ? colon + 2 : text;
}

// A headword as the index stores it, with its number.
struct NumberedHeadword {
  int32_t number;
  std::string stored;
};

// The headwords equal to headword `number` up to case, in index order: the
// entries a person means by the word. Equal headwords sort next to each
// other. Each is decoded once, here: a one-shot lookup pays for every decode.
std::vector<NumberedHeadword> EqualHeadwords(DictionaryDatabase* database, int language, int32_t number) {
  std::vector<NumberedHeadword> equal = {{number, database->GetHeadword(number, language)}};
  const std::string form = ExactForm(equal[0].stored);
  const int32_t count = static_cast<int32_t>(database->CountOf(language));
  for (int32_t n = number - 1; n >= 0; --n) {
    std::string stored = database->GetHeadword(n, language);
    if (ExactForm(stored) != form) break;
    equal.insert(equal.begin(), {n, std::move(stored)});
  }
  for (int32_t n = number + 1; n < count; ++n) {
    std::string stored = database->GetHeadword(n, language);
    if (ExactForm(stored) != form) break;
    equal.push_back({n, std::move(stored)});
  }
  return equal;
}

WordLookup::Entry EntryOf(DictionaryDatabase* database, const NumberedHeadword& headword, int source) {
  const int target = OtherLanguage(source);
  const int32_t number = headword.number;
  WordLookup::Entry entry;
  entry.source = source;
  entry.headword = ToUtf8(headword.stored, source);
  const TranslationResult result = database->GetTranslation(number, source, target, false);
  for (int i = 0; i < result.stored_texts; ++i) {
    entry.translations.push_back({ToUtf8(ShownPart(result.Text(i)), target),
                                  PartOfSpeechLabel(result.tags[i]), GenderNumberLabel(result.tags[i])});
  }
  return entry;
}

void PrintEntry(const WordLookup::Entry& entry, std::ostream& out) {
  out << entry.headword << " (" << LanguageName(entry.source) << ' ' << kArrow << ' '
      << LanguageName(OtherLanguage(entry.source)) << ")\n";
  if (entry.translations.empty()) {
    out << "  (no translations)\n";
    return;
  }
  for (size_t i = 0; i < entry.translations.size(); ++i) {
    out << "  " << i + 1 << ". " << entry.translations[i].text << Labels(entry.translations[i]) << '\n';
  }
}

// A window of headwords with the nearest in the middle, kept inside the
// index; nothing when the index is empty.
bool NearestHeadwords(DictionaryDatabase* database, const std::string& stored, int language,
                      WordLookup::Nearest* window) {
  const uint32_t count = database->CountOf(language);
  database->SetCurrentCount(count);
  const int32_t nearest = database->FindEntry(stored.c_str(), language, false);
  if (nearest < 0) return false;
  const int32_t last_start = std::max<int32_t>(0, static_cast<int32_t>(count) - kNearestHeadwordsShown);
  const int32_t start = std::clamp<int32_t>(nearest - kNearestHeadwordsShown / 2, 0, last_start);
  const int32_t end = std::min<int32_t>(static_cast<int32_t>(count), start + kNearestHeadwordsShown);
  window->language = language;
  window->nearest = static_cast<size_t>(nearest - start);
  for (int32_t n = start; n < end; ++n) {
    window->headwords.push_back(ToUtf8(database->GetHeadword(n, language), language));
  }
  return true;
}

}  // namespace

const char* LanguageName(int language) { return language == kLanguageEnglish ? "English" : "Turkish"; }

int OtherLanguage(int language) { return language == kLanguageEnglish ? kLanguageTurkish : kLanguageEnglish; }

WordLookup LookUpWord(DictionaryDatabase* database, std::string_view word, const std::vector<int>& sources,
                      const MissHelp& help) {
  struct Form {
    int language;
    std::string stored;
  };
  std::vector<Form> forms;  // the word in each source language that can write it
  for (int language : sources) {
    std::string stored;
    if (ToStored(word, language, &stored)) forms.push_back({language, stored});
  }

  WordLookup lookup;
  lookup.writable = !forms.empty();
  for (const Form& form : forms) {
    // No headword is longer than a query; a longer word would match its cut.
    if (form.stored.size() > static_cast<size_t>(DictionaryDatabase::kMaxQueryLength)) continue;
    const int32_t number = database->FindEntry(form.stored.c_str(), form.language, true);
    if (number < 0) continue;
    for (const NumberedHeadword& headword : EqualHeadwords(database, form.language, number)) {
      lookup.entries.push_back(EntryOf(database, headword, form.language));
    }
  }
  lookup.found = !lookup.entries.empty();
  if (lookup.found) return lookup;
  for (const Form& form : forms) {
    WordLookup::Nearest window;
    if (NearestHeadwords(database, form.stored, form.language, &window)) lookup.nearest.push_back(window);
  }
  const Assistant* assistant = help.assistant ? help.assistant() : nullptr;
  if (assistant != nullptr && !sources.empty()) {
    for (const Suggestion& s : assistant->Suggest(word, sources.front(), help.stems ? help.stems() : nullptr)) {
      lookup.suggestions.push_back({SuggestionKindName(s.kind), ToUtf8(s.headword, s.language), s.language, s.reason});
    }
  }
  return lookup;
}

bool PrintWordLookup(DictionaryDatabase* database, std::string_view word, const std::vector<int>& sources,
                     std::ostream& out, const MissHelp& help) {
  const WordLookup lookup = LookUpWord(database, word, sources, help);
  for (size_t i = 0; i < lookup.entries.size(); ++i) {
    if (i > 0) out << '\n';
    PrintEntry(lookup.entries[i], out);
  }
  if (lookup.found) return true;

  out << '"' << word << "\" is not in the dictionary.\n";
  if (!lookup.writable) {
    out << "It has letters that no language of this dictionary is written in.\n";
  }
  if (!lookup.suggestions.empty()) out << "Did you mean:\n";
  for (const WordLookup::Suggested& s : lookup.suggestions) {
    out << "  " << s.headword << " (" << LanguageName(s.language) << ' ' << kArrow << ' '
        << LanguageName(OtherLanguage(s.language)) << "): " << s.reason << '\n';
  }
  for (const WordLookup::Nearest& window : lookup.nearest) {
    out << "Nearest " << LanguageName(window.language) << " headwords:\n";
    for (size_t i = 0; i < window.headwords.size(); ++i) {
      out << (i == window.nearest ? "  > " : "    ") << window.headwords[i] << '\n';
    }
  }
  return false;
}

void PrintHeadwordList(DictionaryDatabase* database, int language, std::ostream& out) {
  const uint32_t count = database->CountOf(language);
  out << LanguageName(language) << " headwords (" << count << "):\n";
  const int width = static_cast<int>(std::to_string(count > 0 ? count - 1 : 0).size());
  for (uint32_t n = 0; n < count; ++n) {
    out << std::setw(width) << n << "  "
        << ToUtf8(database->GetHeadword(static_cast<int32_t>(n), language), language) << '\n';
  }
}

size_t PrintHeadwordSearch(DictionaryDatabase* database, std::string_view text, int language,
                           std::ostream& out) {
  std::vector<std::string> found;
  std::string stored;
  // Text the language cannot write is in none of its headwords.
  if (ToStored(text, language, &stored)) {
    database->SetCurrentCount(database->CountOf(language));
    HeadwordSearchCallbacks callbacks;
    callbacks.found = [&found](const std::string& headword) { found.push_back(headword); };
    const std::atomic<bool> abort{false};
    HeadwordSearchWorker(database, language, stored, abort, callbacks);
  }
  out << LanguageName(language) << " headwords containing \"" << text << "\" (" << found.size() << "):\n";
  for (const std::string& headword : found) out << "  " << ToUtf8(headword, language) << '\n';
  return found.size();
}

bool PrintPhraseTranslation(DictionaryDatabase* database, std::string_view text, int source_language,
                            std::ostream& out) {
  std::string stored;
  if (!ToStored(text, source_language, &stored)) {
    out << "The text has letters that " << LanguageName(source_language) << " is not written in.\n";
    return false;
  }
  const std::atomic<bool> abort{false};
  const std::string output = PhraseTranslationWorker(database, source_language,
                                                     OtherLanguage(source_language), stored, abort, nullptr);

  // The output mixes translations with source words copied as they are, so
  // it holds bytes of both code pages. Windows-1254 reads both right: it
  // differs from Windows-1252 only where 1252 has the Icelandic letters
  // Ð Ý Þ ð ý þ (Turkish Ğ İ Ş ğ ı ş there) and Ž ž, none of them English.
  const std::string utf8 = CodePageToUtf8(output, kCodePageTurkish);

  // Line breaks come back as the word "\r\n" between spaces.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  while (lines.size() > 1 && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
  for (std::string& line : lines) {
    const size_t begin = line.find_first_not_of(' ');
    const size_t end = line.find_last_not_of(' ');
    out << (begin == std::string::npos ? std::string() : line.substr(begin, end + 1 - begin)) << '\n';
  }
  return true;
}

}  // namespace quillon

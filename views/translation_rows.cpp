// The rows of the translation view, built from a TranslationResult. See
// translation_rows.h for the layout rules.

#include "views/translation_rows.h"

#include <algorithm>

#include "engine/record_file.h"

namespace quillon {

namespace {

constexpr unsigned kLastPartOfSpeech = 14;  // "AUX"; above it no label
constexpr unsigned kNoPrevious = 255;       // no row above to repeat

}  // namespace

TranslationRows BuildTranslationRows(const TranslationResult& result, const std::string& empty_text) {
  TranslationRows out;
  const int count = std::clamp<int>(std::min<int>(result.count, result.stored_texts), 0,
                                    TranslationResult::kMaxTranslations);
  unsigned prev_class = kNoPrevious;
  unsigned prev_gender = kNoPrevious;
  for (int i = 0; i < count; ++i) {
    WordClassTag tag = result.tags[i];
    if (PartOfSpeech(tag) > kLastPartOfSpeech) tag = 0;
    const unsigned word_class = PartOfSpeech(tag);
    const unsigned gender = GenderNumber(tag);

    TranslationRow row;
    row.lookup_word = result.Text(i);
    std::string text = row.lookup_word;
    const size_t colon = text.find(": ");
    if (colon != std::string::npos) text.erase(0, colon + 2);

    if (gender != 0 && result.direction != 0) {
      if (word_class == prev_class && gender == prev_gender) {
        row.column0 = "";
      } else {
        row.column0 = std::string(PartOfSpeechLabel(tag)) + " " + GenderNumberLabel(tag);
        prev_class = word_class;
      }
    } else {
      if (gender != 0) text += std::string(" [") + GenderNumberLabel(tag) + "]";
      if (word_class == prev_class) {
        row.column0 = " ";
      } else {
        row.column0 = PartOfSpeechLabel(tag);
        prev_class = word_class;
      }
    }
    prev_gender = gender != 0 ? gender : kNoPrevious;
    row.column1 = std::move(text);
    out.rows.push_back(std::move(row));
    out.has_rows = true;
  }
  if (out.rows.empty()) out.rows.push_back(TranslationRow{"", empty_text, ""});
  return out;
}

}  // namespace quillon

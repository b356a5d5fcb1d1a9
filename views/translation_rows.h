// BuildTranslationRows turns a TranslationResult into the rows of the
// translation view: column 0 the word-class labels, column 1 the
// translation, and beside each row the unshortened text that a double click
// looks up in the other direction. The main window fills the view from it.
//
// Rules, per translation in order:
//   - part of speech 15..31 counts as none, and then so does the gender;
//   - a text "context: word" shows as "word" (the lookup keeps it whole);
//   - with a gender and the result's direction flag set (Turkish source),
//     column 0 reads "POS GENDER", left empty when both repeat the row above;
//   - with a gender and the flag clear, column 1 gets " [GENDER]" and
//     column 0 the part of speech, or " " when it repeats the row above;
//   - without a gender, column 0 the part of speech or " ", and the next
//     gendered row shows its labels again.
// A result with no translations gives one row: column 0 empty, column 1
// the caller's text for an empty result.
//
// Pure; texts stay in the code page of the result's target language.

#ifndef QUILLON_VIEWS_TRANSLATION_ROWS_H_
#define QUILLON_VIEWS_TRANSLATION_ROWS_H_

#include <string>
#include <vector>

#include "engine/dictionary_database.h"

namespace quillon {

struct TranslationRow {
  std::string column0;      // labels: ASCII
  std::string column1;      // the translation as shown
  std::string lookup_word;  // the translation's full text; empty on the empty-result row
};

struct TranslationRows {
  std::vector<TranslationRow> rows;
  // True when the rows are translations; false for the one row of an empty
  // result, which has nothing to look up.
  bool has_rows = false;
};

TranslationRows BuildTranslationRows(const TranslationResult& result, const std::string& empty_text);

}  // namespace quillon

#endif  // QUILLON_VIEWS_TRANSLATION_ROWS_H_

// The speak command's choice; see spoken_text.h.

#include "app/spoken_text.h"

namespace quillon {

SpokenText ChooseSpokenText(const SpeechSelection& selection) {
  if (!selection.translation.trimmed().isEmpty()) return {selection.translation.trimmed(), selection.target_language};
  if (!selection.not_found && !selection.headword.isEmpty()) return {selection.headword, selection.source_language};
  const QString typed = selection.typed.trimmed();
  if (!typed.isEmpty()) return {typed, selection.source_language};
  return {};
}

}  // namespace quillon

// PhraseTranslationWorker translates a whole phrase word group by word group:
// at the leftmost untranslated word it looks for the longest group of up to
// five words that is stored as a headword, takes that headword's first
// translation, and moves on. Words that no group covers are copied (or shown
// as "???" where the two scripts make copying pointless).
//
// It is engine code: it knows the database and nothing of windows. The window
// side runs it on a thread, passes an abort flag, and receives the output
// through a callback, which it marshals to the user-interface thread.
//
// Thread-safe as far as the database is; the function keeps no state.

#ifndef QUILLON_ENGINE_PHRASE_TRANSLATION_WORKER_H_
#define QUILLON_ENGINE_PHRASE_TRANSLATION_WORKER_H_

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace quillon {

class DictionaryDatabase;

// Longest word group tried at each position.
constexpr int kMaxPhraseGroup = 5;
// The output is shown again each time this many words are done.
constexpr int kPhraseOutputStride = 16;

// True when words without a translation are copied into the output: the two
// languages' scripts must pick out exactly one script bit together.
bool CopiesUntranslatedWords(int source_language, int target_language);

// Line breaks and the punctuation ! , . : ; ? become words of their own; a
// line break becomes the word "\r\n".
std::string SeparatePhrasePunctuation(std::string text, const std::atomic<bool>& abort);

// Splits at spaces, dropping leading spaces and tabs before each word.
std::vector<std::string> SplitPhraseWords(const std::string& text, const std::atomic<bool>& abort);

// Translates text from source_language to target_language. Calls
// show_output with the output so far whenever a multiple of 16 words is done,
// and with the whole output at the end unless abort was set. Returns the
// output as it stands when the function ends.
std::string PhraseTranslationWorker(DictionaryDatabase* database, int source_language, int target_language,
                                    std::string text, const std::atomic<bool>& abort,
                                    const std::function<void(const std::string&)>& show_output);

}  // namespace quillon

#endif  // QUILLON_ENGINE_PHRASE_TRANSLATION_WORKER_H_

// Speech says a short text aloud, in English or Turkish, with espeak-ng
// (Debian libespeak-ng and its voices in espeak-ng-data): the window's
// speech button and `quillon-dict --say`.
//
// It is optional three times over: a build without espeak-ng's headers has
// no speech, nor has a system without libespeak-ng.so.1, which is loaded at
// the first SpeechBuilt() or Open() rather than at start-up (SpeechBuilt()
// is false, Open() gives null); and Open() gives null when espeak-ng cannot
// load its data. Callers then hide what would speak.
//
// espeak-ng keeps one state per process, set up by the first Open() for the
// process's lifetime (it cannot be set up twice): at most one Speech is open
// at a time, and all with the output and data of the first. Not
// thread-safe: one thread calls a Speech; espeak-ng plays on a thread of
// its own.

#ifndef QUILLON_ASSIST_SPEECH_H_
#define QUILLON_ASSIST_SPEECH_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

class Speech {
 public:
  enum class Output {
    kSoundDevice,         // played on the default sound device; Say returns at once
    kSoundDeviceWaiting,  // played; Say returns when said, false when the device failed
    kSamples,             // synthesized into samples(); Say returns when done
  };

  // Opens espeak-ng with its data from data_dir (the folder holding
  // espeak-ng-data; empty: its own default). Null when this build lacks
  // espeak-ng, its data cannot be loaded, another Speech is open, or an
  // earlier Open chose the other output. Only the first Open of the process
  // reads data_dir.
  static std::unique_ptr<Speech> Open(Output output, const std::string& data_dir = std::string());
  ~Speech();  // stops what is being said
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // Says text (UTF-8) with the voice of language (1 English, 11 Turkish).
  // A text still being said is cut off first. False, with error() saying
  // why, when text is empty, the language has no voice, or espeak-ng
  // fails (kSoundDevice cannot tell a sound device that fails later).
  bool Say(const std::string& text, int language);

  // Why the last Say failed, in English.
  const std::string& error() const { return error_; }

  // Returns when everything Say started has been said.
  void Wait();

  // kSamples: every sample synthesized so far, 16-bit mono at sample_rate().
  const std::vector<int16_t>& samples() const { return samples_; }
  int sample_rate() const { return sample_rate_; }
  // Where the speech goes, as Open was asked.
  Output output() const { return output_; }

 private:
  friend struct SpeechCallbacks;  // espeak-ng's, in speech.cc
  Speech(Output output, int sample_rate) : output_(output), sample_rate_(sample_rate) {}

  const Output output_;
  const int sample_rate_;
  std::vector<int16_t> samples_;
  std::string error_;
};

// Whether this build has espeak-ng and the system its library; loads the
// library at the first call.
bool SpeechBuilt();

// espeak-ng's voice for language (1 "en", 11 "tr"); null for another.
const char* SpeechVoice(int language);

}  // namespace quillon

#endif  // QUILLON_ASSIST_SPEECH_H_

// espeak-ng behind Speech; see speech.h.

#include "assist/speech.h"

#include <mutex>

#include "engine/script_class.h"

#ifdef QUILLON_HAVE_ESPEAK
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#endif

namespace quillon {

const char* SpeechVoice(int language) {
  if (language == kLanguageEnglish) return "en";
  if (language == kLanguageTurkish) return "tr";
  return nullptr;
}

#ifdef QUILLON_HAVE_ESPEAK

namespace {

// espeak-ng is set up once per process and never taken down: after
// espeak_Terminate() a second espeak_Initialize() leaves its thread in a
// state where the next espeak_Terminate() waits forever. So the first Open
// chooses the output and the data for the process's lifetime.
struct Engine {
  std::mutex lock;
  bool tried = false;
  int sample_rate = 0;  // > 0 once espeak-ng is up
  Speech::Output output = Speech::Output::kSoundDevice;
  bool in_use = false;  // a Speech is open
};

Engine& TheEngine() {
  static Engine engine;
  return engine;
}

}  // namespace

bool SpeechBuilt() { return true; }

struct SpeechCallbacks {
  // Synchronous synthesis hands each piece of sound here, with the Speech
  // that asked for it as the events' user data.
  static int TakeSamples(short* wave, int count, espeak_EVENT* events) {
    Speech* speech = static_cast<Speech*>(events->user_data);
    if (wave != nullptr && count > 0 && speech != nullptr) {
      speech->samples_.insert(speech->samples_.end(), wave, wave + count);
    }
    return 0;  // go on
  }
};

std::unique_ptr<Speech> Speech::Open(Output output, const std::string& data_dir) {
  Engine& engine = TheEngine();
  std::lock_guard<std::mutex> guard(engine.lock);
  if (!engine.tried) {
    engine.tried = true;
    engine.output = output;
    // DONT_EXIT: without its data espeak-ng would end the whole program.
    const espeak_AUDIO_OUTPUT mode = output == Output::kSamples              ? AUDIO_OUTPUT_SYNCHRONOUS
                                     : output == Output::kSoundDeviceWaiting ? AUDIO_OUTPUT_SYNCH_PLAYBACK
                                                                             : AUDIO_OUTPUT_PLAYBACK;
    engine.sample_rate = espeak_Initialize(mode, 0, data_dir.empty() ? nullptr : data_dir.c_str(),
                                           espeakINITIALIZE_DONT_EXIT);
    espeak_SetSynthCallback(output == Output::kSamples ? &SpeechCallbacks::TakeSamples : nullptr);
  }
  if (engine.sample_rate <= 0 || engine.output != output || engine.in_use) return nullptr;
  engine.in_use = true;
  return std::unique_ptr<Speech>(new Speech(output, engine.sample_rate));
}

Speech::~Speech() {
  espeak_Cancel();
  Engine& engine = TheEngine();
  std::lock_guard<std::mutex> guard(engine.lock);
  engine.in_use = false;
}

bool Speech::Say(const std::string& text, int language) {
  const char* voice = SpeechVoice(language);
  if (text.empty() || voice == nullptr) {
    error_ = text.empty() ? "nothing to say" : "no voice for the language";
    return false;
  }
  espeak_ng_Cancel();
  espeak_ng_STATUS status = espeak_ng_SetVoiceByName(voice);
  if (status == ENS_OK) {
    status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                  this);
  }
  if (status == ENS_OK) return true;
  char message[256] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  error_ = message;
  return false;
}

void Speech::Wait() { espeak_ng_Synchronize(); }

#else

bool SpeechBuilt() { return false; }

std::unique_ptr<Speech> Speech::Open(Output, const std::string&) { return nullptr; }
Speech::~Speech() = default;
bool Speech::Say(const std::string&, int) {
  error_ = "built without espeak-ng";
  return false;
}
void Speech::Wait() {}

#endif

}  // namespace quillon

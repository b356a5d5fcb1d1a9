// espeak-ng behind Speech; see speech.h. libespeak-ng is loaded at the first
// Open (assist/shared_library.h), not at start-up: its headers give the
// functions' types, and the build does not link it.

#include "assist/speech.h"

#include <mutex>

#include "assist/shared_library.h"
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

// The functions of libespeak-ng that Speech calls.
struct EspeakFunctions {
  decltype(&espeak_Initialize) Initialize = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_Cancel) Cancel = nullptr;
  decltype(&espeak_ng_Cancel) NgCancel = nullptr;
  decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
  decltype(&espeak_ng_Synchronize) Synchronize = nullptr;
  decltype(&espeak_ng_GetStatusCodeMessage) GetStatusCodeMessage = nullptr;
};

// libespeak-ng's functions, loaded by the first call; null when the library
// or one of them is missing.
const EspeakFunctions* Espeak() {
  static const EspeakFunctions* const functions = []() -> const EspeakFunctions* {
    static SharedLibrary library;
    static EspeakFunctions loaded;
    if (!library.Open({"libespeak-ng.so.1", "libespeak-ng.so"})) return nullptr;
    const bool complete = library.Bind("espeak_Initialize", &loaded.Initialize) &&
                          library.Bind("espeak_SetSynthCallback", &loaded.SetSynthCallback) &&
                          library.Bind("espeak_Cancel", &loaded.Cancel) &&
                          library.Bind("espeak_ng_Cancel", &loaded.NgCancel) &&
                          library.Bind("espeak_ng_SetVoiceByName", &loaded.SetVoiceByName) &&
                          library.Bind("espeak_ng_Synthesize", &loaded.Synthesize) &&
                          library.Bind("espeak_ng_Synchronize", &loaded.Synchronize) &&
                          library.Bind("espeak_ng_GetStatusCodeMessage", &loaded.GetStatusCodeMessage);
    return complete ? &loaded : nullptr;
  }();
  return functions;
}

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

bool SpeechBuilt() { return Espeak() != nullptr; }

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
  const EspeakFunctions* espeak = Espeak();
  if (espeak == nullptr) return nullptr;
  Engine& engine = TheEngine();
  std::lock_guard<std::mutex> guard(engine.lock);
  if (!engine.tried) {
    engine.tried = true;
    engine.output = output;
    // DONT_EXIT: without its data espeak-ng would end the whole program.
    const espeak_AUDIO_OUTPUT mode = output == Output::kSamples              ? AUDIO_OUTPUT_SYNCHRONOUS
                                     : output == Output::kSoundDeviceWaiting ? AUDIO_OUTPUT_SYNCH_PLAYBACK
                                                                             : AUDIO_OUTPUT_PLAYBACK;
    engine.sample_rate = espeak->Initialize(mode, 0, data_dir.empty() ? nullptr : data_dir.c_str(),
                                            espeakINITIALIZE_DONT_EXIT);
    espeak->SetSynthCallback(output == Output::kSamples ? &SpeechCallbacks::TakeSamples : nullptr);
  }
  if (engine.sample_rate <= 0 || engine.output != output || engine.in_use) return nullptr;
  engine.in_use = true;
  return std::unique_ptr<Speech>(new Speech(output, engine.sample_rate));
}

Speech::~Speech() {
  Espeak()->Cancel();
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
  const EspeakFunctions* espeak = Espeak();
  espeak->NgCancel();
  espeak_ng_STATUS status = espeak->SetVoiceByName(voice);
  if (status == ENS_OK) {
    status = espeak->Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, this);
  }
  if (status == ENS_OK) return true;
  char message[256] = {};
  espeak->GetStatusCodeMessage(status, message, sizeof message);
  error_ = message;
  return false;
}

void Speech::Wait() { Espeak()->Synchronize(); }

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

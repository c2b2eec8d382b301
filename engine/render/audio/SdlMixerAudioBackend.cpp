#include "engine/render/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr std::string_view kNoDevice = "Audio: no sound device; sounds are not played";

// The shape of the ALSA library's error handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library writes its own diagnostics to standard error while SDL
// probes and opens devices (on a machine without a sound card, several lines
// about card 0). SDL reports every failure that matters through its error
// text, so the library's messages are dropped. SDL loads the library at run
// time; it is reached the same way here, so the client needs no ALSA headers
// and runs where the library is missing.
void QuietAlsaLibrary() {
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(&DropAlsaMessage);
  }
  // The handle stays open, so the handler stays in force for the library SDL uses.
}

}  // namespace

void SdlMixerAudioBackend::ReleaseThreadState() { SDL_TLSCleanup(); }

std::shared_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create() {
  QuietAlsaLibrary();
  // No driver that works, or only the dummy one (CI): no sound device.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(kNoDevice);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "dummy") == 0) {
    Log::Info(kNoDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // A driver that lists no output device at all (ALSA without a card) has none to open.
    if (SDL_GetNumAudioDevices(0) == 0) {
      Log::Info(kNoDevice);
    } else {
      Log::Warning("Audio: the sound device could not be opened ({}); sounds are not played", Mix_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  Mix_AllocateChannels(kChannels);
  return std::shared_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::Load(const std::filesystem::path& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  if (file.empty() || failed_.count(file) > 0) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (chunk == nullptr) {
    failed_.insert(file);
    Log::Warning("Audio: {} could not be read: {}", file.string(), Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(file, chunk);
  return chunk;
}

int SdlMixerAudioBackend::ChannelOf(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.channel < 0) return -1;
  auto owner = channelOwners_.find(it->second.channel);
  return owner != channelOwners_.end() && owner->second == voice ? it->second.channel : -1;
}

void SdlMixerAudioBackend::ApplyVolume(int channel, float volume) const {
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

AudioBackend::Voice SdlMixerAudioBackend::Start(const AudioClip& clip, float volume, float, bool loop,
                                                float) {
  const Voice voice = ++next_;
  // Forget voices whose sound ended, so the table stays small.
  std::erase_if(voices_, [this](const auto& entry) {
    const int channel = ChannelOf(entry.first);
    return channel < 0 || Mix_Playing(channel) == 0;
  });
  Mix_Chunk* chunk = Load(clip.path);
  if (chunk == nullptr) return voice;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    Log::Warning("Audio: {} not played: {}", clip.name, Mix_GetError());
    return voice;
  }
  ApplyVolume(channel, volume);
  if (masterPaused_) Mix_Pause(channel);
  voices_[voice] = Playing{channel, volume, false};
  channelOwners_[channel] = voice;
  return voice;
}

void SdlMixerAudioBackend::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
  voices_.erase(voice);
}

void SdlMixerAudioBackend::SetPaused(Voice voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  voices_[voice].paused = paused;
  if (paused) {
    Mix_Pause(channel);
  } else if (!masterPaused_) {
    Mix_Resume(channel);
  }
}

void SdlMixerAudioBackend::SetVolume(Voice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  voices_[voice].volume = volume;
  ApplyVolume(channel, volume);
}

void SdlMixerAudioBackend::SetPitch(Voice, float) {}

void SdlMixerAudioBackend::SetMaster(float volume, bool paused) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  masterPaused_ = paused;
  for (const auto& [voice, playing] : voices_) {
    const int channel = ChannelOf(voice);
    if (channel < 0) continue;
    ApplyVolume(channel, playing.volume);
    // A voice paused on its own stays paused when everything resumes.
    if (paused || playing.paused) {
      Mix_Pause(channel);
    } else {
      Mix_Resume(channel);
    }
  }
}

bool SdlMixerAudioBackend::IsPlaying(Voice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine

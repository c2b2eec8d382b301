#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays clips through SDL_mixer: each voice on a mixer channel, clip files
// decoded once and kept. A clip without a readable file plays nothing (one
// warning per file). SDL_mixer has no pitch control and chunks cannot start
// part-way, so pitch and a start time are ignored. Main thread only.
class SdlMixerAudioBackend final : public AudioBackend {
 public:
  // Null (with the reason logged) when there is no audio device; the dummy
  // driver (CI) counts as none, so callers keep the null backend. Without a
  // device the one line "Audio: no sound device; sounds are not played" is all
  // that is written: the audio libraries' own diagnostics are kept quiet.
  static std::shared_ptr<SdlMixerAudioBackend> Create();
  // Releases the audio library's state kept for the calling thread; for a
  // thread that opened the device and ends.
  static void ReleaseThreadState();
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  Voice Start(const AudioClip& clip, float volume, float pitch, bool loop, float time) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPitch(Voice voice, float pitch) override;
  void SetMaster(float volume, bool paused) override;

  // Whether the voice's sound is still being mixed (tests).
  bool IsPlaying(Voice voice) const;

 private:
  struct Playing {
    int channel = -1;
    float volume = 1.0f;
    bool paused = false;
  };

  SdlMixerAudioBackend() = default;
  Mix_Chunk* Load(const std::filesystem::path& file);
  // The voice's channel, or -1 once another voice took it over or it ended.
  int ChannelOf(Voice voice) const;
  void ApplyVolume(int channel, float volume) const;

  Voice next_ = 0;
  float master_ = 1.0f;
  bool masterPaused_ = false;
  std::map<Voice, Playing> voices_;
  std::map<int, Voice> channelOwners_;
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  std::set<std::filesystem::path> failed_;
};

}  // namespace engine

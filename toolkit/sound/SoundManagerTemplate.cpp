/*
 * Builds a complete sound manager under a given object and fills its libraries from asset folders.
 * Registration only hands BuildSoundManager to the resource system as a template. The builder then
 * adds the manager, its two child sources and the libraries that the manager searches by name.
 */
#include "toolkit/sound/SoundManagerTemplate.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "toolkit/sound/SoundManager.h"

namespace ZRTools::SoundManager {

namespace {

// Effects play at the volume their callers pass; music at full volume.
constexpr float kEffectEntryVolume = -0.0f;
// Being 0 or more, this overrides the volume passed to PlayMusic for these entries.
constexpr float kMusicEntryVolume = 1.0f;

engine::AudioSource* AddSource(engine::GameObject& root, const char* name, bool loop) {
  auto* source = engine::GameObject::Create(name, &root)->AddComponent<engine::AudioSource>();
  source->loop(loop);
  source->playOnAwake(false);
  return source;
}

void BuildSoundManager(engine::GameObject& root) {
  auto* manager = root.AddComponent<SoundManager>();
  manager->sfxSource = AddSource(root, "SfxSource", false);
  manager->musicSource = AddSource(root, "MusicSource", true);
  const std::filesystem::path audio = engine::Resources::AssetRoot() / "audio";
  manager->sfxLibrary = LoadSoundLibrary(audio / "sfx", kEffectEntryVolume);
  manager->musicLibrary = LoadSoundLibrary(audio / "music", kMusicEntryVolume);
}

}  // namespace

std::vector<SoundData> LoadSoundLibrary(const std::filesystem::path& folder, float volume) {
  engine::AudioClipLibrary clips;
  clips.LoadFolder(folder);
  std::vector<SoundData> library;
  if (clips.size() == 0) return library;
  // With an error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception.
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    // The clip library decides which files are sounds; other files find no clip.
    auto clip = clips.Find(file.path().stem().string());
    // Files that differ only in extension share a stem and so find the same clip; it is listed
    // once.
    const bool listed = std::any_of(library.begin(), library.end(),
                                    [&clip](const SoundData& entry) { return entry.soundClip == clip; });
    if (clip != nullptr && !listed) library.push_back(SoundData{clip->name, clip, volume});
  }
  // Directory iteration has no specified order, so sorting keeps the library the same on every
  // system.
  std::sort(library.begin(), library.end(),
            [](const SoundData& a, const SoundData& b) { return a.soundName < b.soundName; });
  return library;
}

void RegisterSoundManagerTemplate() {
  engine::Resources::RegisterTemplate(std::string(kSoundManagerTemplate), BuildSoundManager);
}

}  // namespace ZRTools::SoundManager

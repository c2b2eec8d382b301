#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "toolkit/sound/SoundData.h"

namespace ZRTools::SoundManager {

// The template of the scene's sound manager: an object "SoundManager" with
// the manager, a child "SfxSource" (effects) and a child "MusicSource"
// (looping music), and both libraries read from the asset folder
// (audio/sfx and audio/music, one entry per clip file, named by file name).
// The start scene instantiates it on its persistent object:
//
//   RegisterSoundManagerTemplate();
//   engine::Resources::Instantiate(kSoundManagerTemplate, persistentObject);
inline constexpr std::string_view kSoundManagerTemplate = "Managers/SoundManager";

// Registers the template under kSoundManagerTemplate; calling it again replaces it.
void RegisterSoundManagerTemplate();

// One library entry per clip file of the folder, in name order, each at
// `volume`; a missing folder gives an empty library.
std::vector<SoundData> LoadSoundLibrary(const std::filesystem::path& folder, float volume);

}  // namespace ZRTools::SoundManager

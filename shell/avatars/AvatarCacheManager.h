#pragma once

#include <string_view>
#include <utility>

#include "engine/platform/AvatarCache.h"

namespace Tamvire::Game {

// Avatar pictures by web address for the views that show them: the engine's
// cache downloads each picture once into "jqwAvatars" of the data folder (with
// every path segment reduced to a plain file name) and keeps it decoded.
class AvatarCacheManager {
 public:
  AvatarCacheManager() = delete;

  static void GetAvatar(std::string_view url, engine::AvatarCache::OnReady onReady) {
    engine::AvatarCache::GetAvatar(url, std::move(onReady));
  }
};

}  // namespace Tamvire::Game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Sprite.h"

namespace Tamvire::Game::Settings {

// The club logos, by logo number.
struct LogoIconsSettingsData {
  std::vector<std::shared_ptr<const engine::Sprite>> _logos256;

  const std::vector<std::shared_ptr<const engine::Sprite>>& Logos256() const { return _logos256; }
};

}  // namespace Tamvire::Game::Settings

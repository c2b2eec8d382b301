#pragma once

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Popups {

// The template of the consumable upgrade popup.
struct UpgradeConsumableTemplate {
  static void Build(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Popups {

// The template of the melting popup.
struct MeltingTemplate {
  static void Build(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Popups

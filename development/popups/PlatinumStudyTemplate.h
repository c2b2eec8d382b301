#pragma once

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views {

// The platinum study's overlay: the level drop-down, the slot column, the
// price and effect, the autofill panel and the selection list.
class PlatinumStudyTemplate {
 public:
  static void Build(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views

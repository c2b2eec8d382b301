#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace Tamvire::Game::Views::Pages {

// The three shot zones of one half of the rink.
class ZonesBlock : public engine::Component {
 public:
  engine::RectTransform* rectEz = nullptr;
  engine::RectTransform* rectNormal = nullptr;
  engine::RectTransform* rectHard = nullptr;
};

}  // namespace Tamvire::Game::Views::Pages

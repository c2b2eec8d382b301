#pragma once

#include "data/models/AreaDataModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Views::Renderers {

// One point on the older rink: it grows in when created and takes the
// game settings' sprite of its event type, the viewer's or the rival's.
class PointAreaRenderer final : public engine::Component {
 public:
  static constexpr float GrowScale = 1.1f;
  static constexpr float GrowSeconds = 0.5f;
  static constexpr float SettleSeconds = 0.2f;

  // Without a sprite for the type the point is tinted in its side's colour.
  void SetTypePoint(const Models::Area::AreaDataModel& data, const engine::Guid& myId);

  engine::Handle<engine::Image> image;
  engine::Color myColor = engine::Color::White();
  engine::Color enemyColor = engine::Color::White();

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Views::Renderers

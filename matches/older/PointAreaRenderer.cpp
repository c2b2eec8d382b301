/*
 * Pops a new point into view and marks it as the viewer's or the rival's, by icon or by colour.
 */
#include "matches/older/PointAreaRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/settings/GameSettings.h"

namespace Tamvire::Game::Views::Renderers {

// The tweens belong to the point, so they end with it.
void PointAreaRenderer::Awake() {
  engine::GameObject* self = &gameObject();
  // Starts from nothing, grows to 1.1 in 0.5 seconds and settles at 1 in another 0.2, so the whole
  // entrance takes 0.7 seconds.
  self->localScale({0, 0, 0});
  // The callback holds a handle, so the second tween is skipped if the point is gone by then.
  engine::Handle<engine::GameObject> handle(self);
  engine::TweenScale(self, {GrowScale, GrowScale, 1}, GrowSeconds)->OnComplete([handle] {
    if (handle) engine::TweenScale(handle.Get(), {1, 1, 1}, SettleSeconds);
  });
}

void PointAreaRenderer::SetTypePoint(const Models::Area::AreaDataModel& data, const engine::Guid& myId) {
  if (!image) return;
  const bool mine = data.PlayerId() == myId;
  auto* settings = Settings::GameSettings::Instance();
  auto sprite = settings == nullptr ? nullptr
                : mine              ? settings->GetAreaMyPointIcon(data.Type())
                                    : settings->GetAreaEnemyPointIcon(data.Type());
  // Icon and tint are alternatives: a found icon leaves the image's colour untouched, and missing
  // settings lead to the tint.
  if (sprite) {
    image->sprite(sprite);
  } else {
    image->color(mine ? myColor : enemyColor);
  }
}

}  // namespace Tamvire::Game::Views::Renderers

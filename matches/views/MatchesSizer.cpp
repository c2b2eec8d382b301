/*
 * Works out a panel's lower and upper offsets from two reference points and the screen's
 * height-to-width ratio.
 */
#include "matches/views/MatchesSizer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Tamvire::Game::Views {

float MatchesSizer::Factor(float ratio) {
  if (ratio < 1.4f) return 0.62f;
  if (ratio < 1.55f) return 0.65f;
  return 0.7f;
}

float MatchesSizer::Factor(int screenWidth, int screenHeight) {
  // Avoids a division by zero; ratio 0 gives the smallest share, 0.62.
  if (screenWidth <= 0) return Factor(0.0f);
  return Factor(static_cast<float>(screenHeight) / static_cast<float>(screenWidth));
}

void MatchesSizer::Start() {
  if (!objectUp || !objectDown || !objectTransform || !transformChange) return;
  const float up = objectTransform->InverseTransformPoint(objectUp->position()).y;
  const float down = objectTransform->InverseTransformPoint(objectDown->position()).y;
  const float factor = Factor(engine::Screen::width(), engine::Screen::height());
  engine::Vector2 lower = transformChange->offsetMin();
  engine::Vector2 upper = transformChange->offsetMax();
  // With the points at 300 and -700 on a 1080 by 1920 screen, the ratio is about 1.78, the share
  // 0.7 and the lower offset -700.
  lower.y = -(up - down) * factor;
  upper.y = 50;
  transformChange->offsetMin(lower);
  transformChange->offsetMax(upper);
}

}  // namespace Tamvire::Game::Views

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views {

// Sizes a panel once, when it starts, by the screen's shape: its lower edge
// goes a share of the distance between two reference points down (0.62 of it
// on a screen less than 1.4 times as high as wide, 0.65 below 1.55, else
// 0.7), its upper edge to 50; the horizontal offsets stay.
class MatchesSizer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objectUp;
  engine::Handle<engine::GameObject> objectDown;
  // The space both points are measured in.
  engine::Handle<engine::GameObject> objectTransform;
  engine::Handle<engine::RectTransform> transformChange;

  static float Factor(int screenWidth, int screenHeight);
  static float Factor(float ratio);

 protected:
  void Start() override;
};

}  // namespace Tamvire::Game::Views

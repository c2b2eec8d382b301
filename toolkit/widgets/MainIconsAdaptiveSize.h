#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Assets::Scripts::Tamvire::Game::Views::Components {

// Spaces the main icon grid for the screen when it wakes: wide screens
// (width over height above kWideAspect) get the tighter spacing.
class MainIconsAdaptiveSize : public engine::Component {
 public:
  static constexpr float kWideAspect = 0.65f;
  static constexpr float kWideSpacing = 30;
  static constexpr float kNarrowSpacing = 50;

  bool _needToAdapt = true;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::GridLayoutGroup> _gridLayout;
};

}  // namespace Assets::Scripts::Tamvire::Game::Views::Components

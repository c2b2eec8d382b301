#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/effects/HSVShaderTuner.h"

namespace Tamvire::Game::Loading {

// Dims the interface while the player's anti-burnout setting is on: the
// alpha of the group and of the tuned material is 0.5 then, 1 otherwise,
// set at start and on every "OnBurnoutChanged".
class AntiBurnoutManager : public engine::Component {
 public:
  static constexpr std::string_view BurnoutChangedEvent = "OnBurnoutChanged";
  static constexpr float kDimmedAlpha = 0.5F;

  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::Handle<UI::Components::HSVShaderTuner> _shaderTuner;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBurnoutChanged();
};

}  // namespace Tamvire::Game::Loading

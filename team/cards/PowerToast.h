#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "net/realtime/hub/WSChat.h"

namespace Tamvire::Game::Views::Renderers {

// A short floating label on the team page telling by how much the club's
// football power has just changed: "+N" in green for a gain, "-N" in red for
// a loss, from the hub's "UpdateTeamPowerMessage". Changes below 2 show
// nothing and add up; the baseline moves only when a toast plays to its end.
class PowerToast final : public engine::Component {
 public:
  using Message = ::WSChat::UpdateTeamPowerMessage;
  static constexpr float Delay = 0.5f;
  static constexpr float FadeSeconds = 0.3f;
  static constexpr float HoldSeconds = 1.0f;
  static constexpr float Travel = 100;

  engine::Handle<engine::Label> _powerValue;
  engine::Handle<engine::GameObject> _go;
  engine::Handle<engine::CanvasGroup> _group;
  engine::Handle<engine::RectTransform> _rect;
  engine::Color _green{0, 0.63f, 0, 1};
  engine::Color _red{0.93f, 0.06f, 0.03f, 1};

  void OnPowers(std::shared_ptr<Message> message);
  const std::optional<double>& LastValue() const { return _lastValue; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void KillTweens();

  std::optional<double> _lastValue;
  engine::SequencePtr _tween;
  engine::SequencePtr _tween2;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Popups {

// The waiting view before an attack button: after a short pause a fill
// drains and a number counts 3, 2, 1, each new digit punched; when the
// count is over the view hides itself and tells its owner.
class AttackCountdown final : public engine::Component {
 public:
  static constexpr float Delay = 0.8f;
  static constexpr float Duration = 3.0f;
  static constexpr float From = 3.0f;
  static constexpr float Punch = 0.7f;
  static constexpr float PunchDuration = 0.2f;

  // Shows the view and starts a new count; a running one is dropped first.
  void Run(std::function<void()> done);
  // Stops a running count without telling the owner.
  void Stop();
  bool IsRunning() const { return running_; }
  // The digit on the number text now; -1 before the first.
  int Shown() const { return shown_; }

  engine::Handle<engine::Image> _fill;
  engine::Handle<engine::Label> _number;

 private:
  void OnValue(float value);
  void Finish();

  std::function<void()> done_;
  engine::TweenPtr fillTween_;
  engine::TweenPtr valueTween_;
  bool running_ = false;
  int shown_ = -1;
};

}  // namespace Tamvire::Game::Popups

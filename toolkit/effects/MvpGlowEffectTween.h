#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// The glow around a most-valuable-player badge: three waves that turn, grow
// from 0.45 to full size and fade out again and again, and a ring of dots
// that turns. Each wave's turn and grow times are drawn once per start, a
// little below the authored times, so the waves drift apart. Enabling (and
// Test) starts it afresh; disabling stops every tween of its parts where they
// stand.
class MvpGlowEffectTween : public engine::Component {
 public:
  static constexpr float kStartScale = 0.45f;
  static constexpr float kRandomShare = 0.9f;

  engine::Handle<engine::RectTransform> _wave1;
  engine::Handle<engine::RectTransform> _wave2;
  engine::Handle<engine::RectTransform> _wave3;
  engine::Handle<engine::RectTransform> _dots;
  // The three waves' turn times, then the dots' turn time, in seconds.
  std::array<float, 4> _speeds{};
  // The waves' grow times.
  std::array<float, 3> _scales{};
  // The waves' first delays before they grow and fade.
  std::array<float, 3> _delays{};

  void Test();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::array<engine::RectTransform*, 3> Waves() const;
  void StopAll();
  void StartGlow();
};

#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/Color.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tamvire::Game::Views {

// The rink-side sponsor board: it shows one sponsor board at a time, each for
// 5 seconds, and changes to the next with a 0.4-second fade out and a
// 0.4-second fade in, wrapping round. Each time it becomes visible it starts
// over from board 0. It needs at least two boards to cycle.
class FieldAdBanner : public engine::Component {
 public:
  static constexpr float kShownSeconds = 5;
  static constexpr float kFadeSeconds = 0.4f;

  std::vector<engine::GameObject*> _sponsors;
  engine::Color _colorOn{1, 1, 1, 1};
  engine::Color _colorOff{1, 1, 1, 0};
  // Kept with the board's data; the cycle's timings are fixed.
  float _duration = 0;

  // Runs the cycle from board `idx` (shown after the first wait).
  engine::Coroutine Play(int idx);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Board 0 shown at the on alpha, every other hidden at the off alpha.
  void RestoreStart();
  void Fade(int board, float alpha);

  std::map<int, std::vector<engine::Image*>> _graphics;
  bool filled_ = false;
};

}  // namespace Tamvire::Game::Views

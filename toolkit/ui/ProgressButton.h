#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ZRTools::UI {

// A button that locks itself for ProgressTime() seconds of game time (the
// engine's scaled clock) after StartTimer, showing the time passed as a
// clockwise radial fill, and raises progressComplete once when the lock ends.
class ProgressButton : public engine::Component {
 public:
  // A button of `size` under `parent` with an image, a stretched "Progress"
  // fill and a stretched count label.
  static ProgressButton* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  engine::ListenerEvent<> progressComplete;
  engine::Handle<engine::Image> progressImage;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Label> _countText;

  float ProgressTime() const { return progressTime_; }
  void ProgressTime(float seconds) { progressTime_ = seconds; }
  bool IsTimerStarted() const { return isTimerStarted_; }
  // Starts a lock unless one runs.
  void StartTimer();
  void ChangeCount(int count);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void SetLabelColor(engine::Color color);

  float progressTime_ = 1;
  bool isTimerStarted_ = false;
  float startTime_ = 0;
};

}  // namespace ZRTools::UI

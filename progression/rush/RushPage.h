#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "game/progression/RushController.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views::Pages {
class DailyTasksPage;
}

namespace Tamvire::Game::Views::Renderers {
class RushRewardRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The rush panel of the daily tasks screen: the countdown to the rush's end,
// the progress bar with a mark per threshold, the stage marks and one reward
// row per reward. Rows the track lacks are hidden, rows it needs are made
// from the row template; marks beyond the thresholds are hidden. Main thread only.
class RushPage : public engine::Component {
 public:
  struct Mark {
    engine::RectTransform* Transform = nullptr;
    engine::Label* Points = nullptr;
  };

  engine::Label* timer = nullptr;
  engine::Label* progressLabel = nullptr;
  engine::Image* progressFill = nullptr;
  std::vector<Mark> marks;
  engine::GameObject* stage2 = nullptr;
  engine::GameObject* stage3 = nullptr;
  std::vector<Renderers::RushRewardRenderer*> rewards;
  engine::RectTransform* rowsContainer = nullptr;
  engine::Template rowTemplate;
  // The daily tasks page on the same screen, told when no rush runs.
  DailyTasksPage* dailyPage = nullptr;
  bool isUpdating = false;

  // Asks for the rush and redraws, or sends the screen to the time without rush.
  void FillPage();
  void OnSecondsTick();
  void OnTakeReward(int id, engine::Rect point);

  // "<b>{points}</b>/<size=27>{last}</size>" and the bar's fill (0 when the
  // largest threshold is 0 or there is none).
  static std::string ProgressText(const Controllers::RushController::Dto& rush);
  static float FillOf(const Controllers::RushController::Dto& rush);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::GameObject* ProgressHolder() const;
  void FillProgress(const Controllers::RushController::Dto& rush);
  void FillRewards(bool animate);

  Controllers::RushController* _controller = nullptr;
  engine::TweenPtr _fillTween;
  bool _ticking = false;
};

}  // namespace Tamvire::Game::Views::Pages

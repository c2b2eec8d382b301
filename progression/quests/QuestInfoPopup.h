#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/ui/Rect.h"
#include "game/progression/FussController.h"
#include "shell/popups/BasePopup.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CampaignController;
class QuestsController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {
class CampaignStepRenderer;
class FussStepRenderer;
}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Popups {

// The quest popup (type QuestInfoPopup): the regular quest's step row and
// its time left, and, while a fuss event runs, the fuss tab with the step
// track and the event's time left. It takes fuss rewards ("Quest.TakeReward")
// and shows what they granted; when the event ends the quest tab comes back.
// The administrator's card fills the fuss tab from a track of its own
// (SetAdminData). Main thread only.
class QuestInfoPopup final : public BasePopup {
 public:
  static constexpr std::string_view TakeRewardEvent = "Quest.TakeReward";
  static constexpr std::string_view ReloadEvent = "Quest.upd";
  static constexpr std::string_view UnpausedEvent = "gameUnpaused";
  static constexpr std::string_view HomeAnimEvent = "HomeAnimPLayer.PlayEvent";
  static constexpr float ScrollDelay = 0.5F;

  engine::Toggle* _tgQuest = nullptr;
  engine::Toggle* _tgFuss = nullptr;
  engine::GameObject* _goQuest = nullptr;
  engine::GameObject* _goFuss = nullptr;
  engine::GameObject* _goTabSignle = nullptr;
  engine::GameObject* _goTabsTwo = nullptr;
  engine::Label* textTimer = nullptr;
  engine::GameObject* _goFussTimer = nullptr;
  engine::Label* _fuseTimer = nullptr;
  engine::GameObject* _goFussPrem = nullptr;
  Views::Renderers::CampaignStepRenderer* _stepRenderer = nullptr;
  engine::RectTransform* _fussContainer = nullptr;
  engine::ScrollRect* _scrollFuss = nullptr;
  engine::Template _rowTemplate;
  engine::Button* _closeButton = nullptr;

  void UpdateInfoQuest();
  void EventRedraw();
  void FillFuss(const std::shared_ptr<Controllers::FussController::Dto>& track);
  void OnSecondsTick();
  void OnTakeReward(int rewardId, engine::Rect point);
  void ReloadTrack();
  void SetAdminData(const std::shared_ptr<Controllers::FussController::Dto>& track);
  void Close();

  const std::map<int, Views::Renderers::FussStepRenderer*>& Rows() const { return _rows; }

  // Hours, minutes and seconds of the quest's time left, "00:00:00" once up.
  static std::string TimerText(std::int64_t secondsLeft);

  static void Build(engine::GameObject& root);
  static void Register();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LookUp();
  void OnQuestToggle(bool isOn);
  void OnFussToggle(bool isOn);
  void ShowQuestTab();

  Controllers::QuestsController* _quests = nullptr;
  Controllers::CampaignController* _campaign = nullptr;
  Controllers::FussController* _fuss = nullptr;
  std::map<int, Views::Renderers::FussStepRenderer*> _rows;
  // Another user's track given by the administrator's card: shown instead of
  // the controller's, and never taken from.
  std::shared_ptr<Controllers::FussController::Dto> _adminTrack;
  bool _subscribed = false;
};

}  // namespace Tamvire::Game::Popups

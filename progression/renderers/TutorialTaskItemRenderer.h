#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/records/progression/TutorialDto.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "game/progression/RTE.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One task of the beginner checklist: its title, the coin, gold and city
// money it rewards, and one of the go-to button (or the not-complete mark),
// the take button and the taken mark. The take raises
// "TutorialTaskItemRenderer.OnGainRewardClicked" (kind, row, isActiv); the
// go-to button leads where the task is done, except while the navigator is locked.
class TutorialTaskItemRenderer : public engine::Component {
 public:
  using TutorialStepDto = Network::Data::ResultModels::Dtos::TutorialStepDto;
  using TutorialStepType = Network::Data::ResultModels::Dtos::TutorialStepType;
  using RTE = Models::RTE;
  // Go-tos handled by screens this folder cannot reach (the settings page's
  // e-mail binding and community link); answers whether it handled the step.
  using GotoHook = std::function<bool(TutorialStepType)>;

  static constexpr std::string_view OnGainRewardClicked = "TutorialTaskItemRenderer.OnGainRewardClicked";
  static constexpr std::string_view TitleKeyPrefix = "jqw.tutorial.id_";
  static constexpr std::string_view PickupSound = "pickupreward";
  static constexpr std::string_view ShowCaptainEvent = "eps.ShowCap";
  static constexpr std::string_view CityShowPopupEvent = "City.ShowPopup";
  static constexpr float CityPopupDelay = 0.5f;

  engine::Label* _title = nullptr;
  engine::GameObject* _moneyPanel = nullptr;
  engine::Label* _moneyText = nullptr;
  engine::GameObject* _goldPanel = nullptr;
  engine::Label* _goldText = nullptr;
  engine::GameObject* _cityPanel = nullptr;
  engine::Label* _cityText = nullptr;
  engine::Button* _buttonNotComplete = nullptr;
  engine::Button* _buttonGoto = nullptr;
  engine::Button* _buttonGainReward = nullptr;
  engine::GameObject* _spinner = nullptr;
  engine::GameObject* taken = nullptr;

  void SetModel(std::shared_ptr<TutorialStepDto> step, bool isActiv);
  const std::shared_ptr<TutorialStepDto>& Step() const { return _step; }
  void HideSpinner(bool success);
  void OnGainRewardClickedHandler();
  void OnGotoClicked();
  // The kind a step's reward is collected as: gold, else coins, else city
  // money, else coins.
  static RTE KindOf(const TutorialStepDto& step);
  // Where the spinner is on the screen: the collect flight starts there.
  engine::Rect SpinnerRect() const;

  static void SetGotoHook(GotoHook hook) { gotoHook_ = std::move(hook); }
  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<TutorialStepDto> _step;
  bool _isActiv = false;
  static inline GotoHook gotoHook_;
};

}  // namespace Tamvire::Game::Views::Renderers

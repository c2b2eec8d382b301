#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "data/records/development/ClubEventsListDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
class TrainingsController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Popups {
class IPopup;
}

namespace Tamvire::Game::Views::Renderers {
class TrainingEffectItemRenderer;
class TrainingItemRenderer;
}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Views::Pages {

// The trainings page (page Training): the tab of trainings to do and the tab
// of running effects, the panel of the club's running effects, the
// complete-all block, the refresh for gold and the countdown to the next set.
// Every change goes through the trainings controller. Listeners that redraw
// act only while the page is active. Main thread only.
class TrainingsPage final : public engine::Component {
 public:
  using ClubEventEffectDto = BrelloqDraskel::Data::DataModels::ClubEventEffectDto;

  engine::Handle<engine::Toggle> _toggleEvents;
  engine::Handle<engine::RectTransform> trainingsList;
  engine::Handle<engine::GameObject> trainingsNotExistLabel;
  engine::Handle<engine::GameObject> trainingsNotEffectsLabel;
  engine::Handle<engine::Image> background;
  engine::Template _rowTemplate;
  engine::Template _effectRowTemplate;
  engine::Handle<engine::Button> upgradeTrainings;
  engine::Handle<engine::Label> upgradeTimerPanel;
  engine::Handle<engine::GameObject> _allGo;
  engine::Handle<engine::Label> _allTitle;
  engine::Handle<engine::Label> _allPrice;
  engine::Handle<engine::Button> _btnCompleteAll;
  engine::Template _effectIconTemplate;
  engine::Handle<engine::RectTransform> _contentBuffs;
  engine::Handle<engine::RectTransform> _contentDebuffs;
  engine::Handle<engine::GameObject> _noEffects;

  using Training = std::shared_ptr<BrelloqDraskel::Data::DataModels::ClubEventDto>;

  static TrainingsPage* Instance() { return _instance.Get(); }
  // The finish-for-gold popup over a running training: the price and the
  // time left, recomputed every second, and the training's icon. `apply`
  // gets the last price shown. Null without a popup manager.
  static Popups::IPopup* OpenFinishPopup(const Training& running, std::function<void(int price)> apply);

  // The navigation shows and hides the page.
  void OnShow();
  void OnHide();
  // Marks the list stale and rebuilds the trainings tab after a refresh.
  void UpdateTrainings();
  void BuildTrainingsList();
  void BuildEffectsList();
  void RebuildEffectsPanel();
  // One second of the page: the countdown to the next set, or one request
  // for it once it is due.
  void Tick();

  // The complete-all count of a list: refreshes left × 4 plus the trainings
  // that have no end yet.
  static int CompleteAllCount(const Controllers::TrainingsController& controller);
  const std::unordered_map<engine::Guid, engine::Handle<Renderers::TrainingEffectItemRenderer>>& EffectIcons() const {
    return _effectsList;
  }
  // The rows of the list as built, in order.
  std::vector<Renderers::TrainingItemRenderer*> Rows() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTabChanged(bool eventsTab);
  void OnForcedRefresh();
  void OnTrainingSelected(Renderers::TrainingItemRenderer* const& row, const bool& instant);
  void OnEffectExpired(std::shared_ptr<ClubEventEffectDto> message);
  void OnUpdateTrainingsEvent();
  void OnRefreshForGold();
  void OnCompleteAll();
  void FinishForGold(Renderers::TrainingItemRenderer* tapped);
  void StartTraining(Renderers::TrainingItemRenderer* row, bool instant);
  void ClearList();
  void AddEmptyLabel(const engine::Handle<engine::GameObject>& label);
  void SetRefreshInteractable();
  void PlayAppear();
  Renderers::TrainingItemRenderer* RowOf(const engine::Guid& id) const;
  void SubscribeActive(bool subscribe);

  static inline engine::Handle<TrainingsPage> _instance;
  std::unordered_map<engine::Guid, engine::Handle<Renderers::TrainingEffectItemRenderer>> _effectsList;
  bool _needAnim = true;
  bool _isRefreshing = false;
  double _delay = 0;
  bool _shown = false;
  bool _activeSubscribed = false;
  Controllers::TrainingsController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  Controllers::EPSController* _epsController = nullptr;
};

}  // namespace Tamvire::Game::Views::Pages

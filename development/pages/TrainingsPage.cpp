/*
 * Runs the trainings page: one list that shows either the trainings on offer or the current
 * effects, a panel of effect icons, and the purchases around them. Data lives in
 * TrainingsController; the page sends it requests and rebuilds whole lists in the callbacks
 * instead of patching rows. Awake looks up the controllers, and the handlers do nothing useful
 * without them. Bus listeners for the list follow enable and disable, while the one-second tick
 * follows show and hide. Callbacks hold an engine::Handle to the page and test it, because the
 * page may be gone when a reply or a popup button arrives.
 */
#include "development/pages/TrainingsPage.h"

#include <string>
#include <vector>

#include "development/pages/TrainingsStyle.h"
#include "development/renderers/TrainingEffectItemRenderer.h"
#include "development/renderers/TrainingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "game/development/TrainingCountdown.h"
#include "game/development/TrainingsController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/BaseAnim.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using S = TrainingsStyle;
using Bus = ZRTools::EventsSystem::EventsManager;
using Controllers::TrainingsController;
using Renderers::TrainingEffectItemRenderer;
using Renderers::TrainingItemRenderer;
using ZRTools::Localization::LocaleManager;

void PlaySound(std::string_view name) {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(name);
}

void GotoShop() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
}

// Returns null when there is no popup manager, so callers test the result before they set up the
// popup.
Popups::IPopup* AddPopup(PopupType type) {
  auto* manager = Popups::PopupsManager::Instance();
  return manager != nullptr ? manager->AddPopup(type, true, true, false) : nullptr;
}

std::int64_t SecondsLeftOf(const TrainingsController::ClubEventDto& training) {
  return Controllers::TrainingCountdown::SecondsLeft(training);
}

// The price is looked up from the end time as a Unix timestamp; a training without an end time
// passes 0. Popups ask again each second, since the time left keeps shrinking.
int FinishPrice(const TrainingsController::ClubEventDto& training) {
  return GameData::GetTimerGoldPrice(training.EndEventTime ? GameTimer::ToUnixTimeStamp(*training.EndEventTime) : 0);
}

void DestroyChildren(engine::RectTransform* parent) {
  if (parent == nullptr) return;
  engine::GameObject& object = parent->gameObject();
  // Goes from the last child to the first because detaching a child shortens the list being
  // walked. Detaching before Destroy also keeps old rows out of childCount() when a list is
  // refilled straight after, whenever the engine carries out the destruction.
  for (int i = object.childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = object.GetChild(i);
    if (child == nullptr) continue;
    child->SetActive(false);
    child->SetParent(nullptr);
    engine::Destroy(child);
  }
}

}  // namespace

// Counts what the complete-all button would cover: four for each refresh left, plus each listed
// training that has no end time yet. With 2 refreshes and 3 such trainings the result is 2 * 4 + 3
// = 11.
int TrainingsPage::CompleteAllCount(const TrainingsController& controller) {
  int count = controller.RefreshCount() * 4;
  for (const auto& training : controller.AvailableClubEvents()) {
    if (!training->EndEventTime) ++count;
  }
  return count;
}

// Reads the rows from the children of the list each time instead of caching them, as every rebuild
// replaces them. Children without the renderer are skipped.
std::vector<TrainingItemRenderer*> TrainingsPage::Rows() const {
  std::vector<TrainingItemRenderer*> rows;
  if (!trainingsList) return rows;
  engine::GameObject& list = trainingsList->gameObject();
  for (int i = 0; i < list.childCount(); ++i) {
    engine::GameObject* child = list.GetChild(i);
    if (auto* row = child != nullptr ? child->GetComponent<TrainingItemRenderer>() : nullptr) rows.push_back(row);
  }
  return rows;
}

void TrainingsPage::Awake() {
  _instance = engine::Handle<TrainingsPage>(this);
  if (_toggleEvents) _toggleEvents->SetIsOnWithoutNotify(true);
  DestroyChildren(_contentBuffs.Get());
  DestroyChildren(_contentDebuffs.Get());
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<TrainingsController>();
    _teamController = root->GetController<Controllers::TeamController>();
    _epsController = root->GetController<Controllers::EPSController>();
  }
  // This listener and the expiry listener below last from Awake to OnDestroy, unlike those in
  // SubscribeActive, so the effects panel is kept current while the page is disabled.
  Bus::Instance().Add(TrainingsController::OnTrainingsListRefreshComplete, this, &TrainingsPage::RebuildEffectsPanel);
  WSChat::Instance().OnClubEventEffectExpiredMessageReceived += engine::MakeDelegate(this, &TrainingsPage::OnEffectExpired);
  // The button and toggle listeners capture this handle rather than a raw pointer, so a late call
  // finds it empty instead of reaching a destroyed page.
  const engine::Handle<TrainingsPage> self(this);
  if (_toggleEvents) _toggleEvents->onValueChanged().AddListener([self](bool on) {
    if (self) self->OnTabChanged(on);
  });
  if (_btnCompleteAll) _btnCompleteAll->onClick().AddListener([self] {
    if (self) self->OnCompleteAll();
  });
  // The refresh button acts only while the page is shown.
  if (upgradeTrainings) upgradeTrainings->onClick().AddListener([self] {
    if (self && self->_shown) self->OnRefreshForGold();
  });
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &TrainingsPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &TrainingsPage::OnHide));
  }
}

void TrainingsPage::OnDestroy() {
  // Has no effect if OnDisable has already unsubscribed, as SubscribeActive ignores a repeated
  // state.
  SubscribeActive(false);
  // Covers a page destroyed while still shown, where OnHide has not removed the tick.
  if (_shown) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &TrainingsPage::Tick));
  Bus::Instance().Remove(TrainingsController::OnTrainingsListRefreshComplete, this, &TrainingsPage::RebuildEffectsPanel);
  WSChat::Instance().OnClubEventEffectExpiredMessageReceived -= engine::MakeDelegate(this, &TrainingsPage::OnEffectExpired);
  // Another page may have put itself into _instance since; clearing it without this test would
  // drop that page's handle.
  if (_instance.Get() == this) _instance = {};
}

void TrainingsPage::OnEnable() {
  SubscribeActive(true);
  if (trainingsNotExistLabel) trainingsNotExistLabel->SetActive(false);
  if (trainingsNotEffectsLabel) trainingsNotEffectsLabel->SetActive(false);
  if (background) background->enabled(true);
  RebuildEffectsPanel();
}

void TrainingsPage::OnDisable() { SubscribeActive(false); }

// Adds or removes the list listeners as one group. The flag makes repeated calls harmless: a
// second Add would make each event run its handler twice. An event added in one branch needs its
// Remove in the other.
void TrainingsPage::SubscribeActive(bool subscribe) {
  if (_activeSubscribed == subscribe) return;
  _activeSubscribed = subscribe;
  auto& bus = Bus::Instance();
  if (subscribe) {
    bus.Add(TrainingsController::UpdateTrainingsEvent, this, &TrainingsPage::OnUpdateTrainingsEvent);
    bus.Add(TrainingsController::ForceUpdateTrainingsEvent, this, &TrainingsPage::OnForcedRefresh);
    bus.Add(TrainingsController::UpdateTrainingsListEvent, this, &TrainingsPage::BuildTrainingsList);
    bus.Add(TrainingItemRenderer::OnTrainingSelected, this, &TrainingsPage::OnTrainingSelected);
  } else {
    bus.Remove(TrainingsController::UpdateTrainingsEvent, this, &TrainingsPage::OnUpdateTrainingsEvent);
    bus.Remove(TrainingsController::ForceUpdateTrainingsEvent, this, &TrainingsPage::OnForcedRefresh);
    bus.Remove(TrainingsController::UpdateTrainingsListEvent, this, &TrainingsPage::BuildTrainingsList);
    bus.Remove(TrainingItemRenderer::OnTrainingSelected, this, &TrainingsPage::OnTrainingSelected);
  }
}

void TrainingsPage::OnShow() {
  // Registers the tick only on the change from hidden to shown, so two OnShow calls in a row do
  // not tick twice a second.
  if (!_shown) GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &TrainingsPage::Tick));
  _shown = true;
  Tick();
  _needAnim = true;
  if (_toggleEvents) _toggleEvents->SetIsOnWithoutNotify(true);
  if (_controller == nullptr) return;
  _controller->RefreshTrainings(
      false,
      [self = engine::Handle<TrainingsPage>(this)] {
        if (!self || self->_controller == nullptr) return;
        // Sorting happens when the page is opened or the events tab is chosen; the other refresh
        // callbacks build the list in the order the controller holds.
        self->_controller->OrderEvents();
        self->BuildTrainingsList();
      },
      false);
}

void TrainingsPage::OnHide() {
  if (_shown) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &TrainingsPage::Tick));
  _shown = false;
  if (_toggleEvents) _toggleEvents->SetIsOnWithoutNotify(true);
}

// Resets the controller before asking for the list, which OnUpdateTrainingsEvent does not do.
void TrainingsPage::UpdateTrainings() {
  if (_controller == nullptr) return;
  _controller->Reset();
  _controller->RefreshTrainings(
      false, [self = engine::Handle<TrainingsPage>(this)] { if (self) self->BuildTrainingsList(); }, false);
}

void TrainingsPage::OnUpdateTrainingsEvent() {
  if (_controller == nullptr) return;
  _controller->RefreshTrainings(
      false, [self = engine::Handle<TrainingsPage>(this)] { if (self) self->BuildTrainingsList(); }, false);
}

void TrainingsPage::OnForcedRefresh() {
  if (_controller != nullptr) {
    _controller->RefreshTrainings(
        false, [self = engine::Handle<TrainingsPage>(this)] { if (self) self->BuildTrainingsList(); }, false);
  }
  // The team is updated without waiting for the trainings reply, and even when there is no
  // trainings controller.
  if (_epsController != nullptr) _epsController->UpdateAllTeam(nullptr);
}

void TrainingsPage::OnTabChanged(bool eventsTab) {
  // Set before the build, because PlayAppear reads and clears it at the end of the build.
  _needAnim = true;
  if (eventsTab) {
    if (_controller != nullptr) _controller->OrderEvents();
    BuildTrainingsList();
  } else {
    BuildEffectsList();
  }
}

void TrainingsPage::ClearList() {
  DestroyChildren(trainingsList.Get());
  if (trainingsNotExistLabel) trainingsNotExistLabel->SetActive(false);
  if (trainingsNotEffectsLabel) trainingsNotEffectsLabel->SetActive(false);
}

void TrainingsPage::AddEmptyLabel(const engine::Handle<engine::GameObject>& label) {
  if (label) label->SetActive(true);
}

void TrainingsPage::SetRefreshInteractable() {
  // The button is enabled only with a controller and at least one refresh left.
  if (upgradeTrainings) upgradeTrainings->interactable(_controller != nullptr && _controller->RefreshCount() > 0);
}

// Plays the rows' entrance once per request: the flag is cleared here, so later rebuilds appear
// without animation until something sets it again. A missing list leaves the flag set for the next
// build.
void TrainingsPage::PlayAppear() {
  if (!_needAnim || !trainingsList) return;
  _needAnim = false;
  engine::GameObject& list = trainingsList->gameObject();
  for (int i = 0; i < list.childCount(); ++i) {
    engine::GameObject* child = list.GetChild(i);
    if (auto* anim = child != nullptr ? child->GetComponent<UIAnim::BaseAnim>() : nullptr) {
      // Staggers the rows: row 0 gets 0, row 1 one AppearStep, row 3 three. The index counts all
      // children, so one without an animation still takes up its step.
      anim->Play(static_cast<float>(i) * S::AppearStep);
    }
  }
}

void TrainingsPage::BuildTrainingsList() {
  // The list now shows trainings, so the toggle must agree, even when a refresh finishes while the
  // effects tab is open. A notifying setter could call OnTabChanged, which would build the list a
  // second time.
  if (_toggleEvents) _toggleEvents->SetIsOnWithoutNotify(true);
  ClearList();
  if (_controller == nullptr || !trainingsList) return;
  for (const auto& training : _controller->AvailableClubEvents()) {
    engine::Handle<engine::GameObject> copy = engine::Instantiate(_rowTemplate, &trainingsList->gameObject());
    if (auto* row = copy ? copy->GetComponent<TrainingItemRenderer>() : nullptr) row->SetModel(training);
  }
  if (_controller->AvailableClubEvents().empty()) AddEmptyLabel(trainingsNotExistLabel);
  if (background) background->enabled(true);
  SetRefreshInteractable();
  const int count = CompleteAllCount(*_controller);
  if (_allGo) _allGo->SetActive(count > 0);
  if (count > 0) {
    if (_allTitle) _allTitle->text(LocaleManager::Instance().GetText("trainings.all.title", {count}));
    // The total is the count times the price per event: 11 trainings at a price of 5 would show
    // 55.
    if (_allPrice) _allPrice->text(std::to_string(count * GameData::GSConstData().AllTrainsPricePerEvent()));
  }
  // Updates the countdown at once from the new generation time. If that time is still past, the
  // _isRefreshing flag stops Tick from sending another request, which would otherwise lead from
  // reply to build to request without end.
  Tick();
  PlayAppear();
}

void TrainingsPage::BuildEffectsList() {
  ClearList();
  if (_controller == nullptr || !trainingsList) return;
  for (const auto& training : _controller->CurrentEffects()) {
    engine::Handle<engine::GameObject> copy = engine::Instantiate(_effectRowTemplate, &trainingsList->gameObject());
    if (auto* row = copy ? copy->GetComponent<TrainingItemRenderer>() : nullptr) {
      // Set before SetModel so that the row already knows it shows an effect when the model
      // arrives.
      row->IsActiveEffect = true;
      row->SetModel(training);
    }
  }
  if (_controller->CurrentEffects().empty()) AddEmptyLabel(trainingsNotEffectsLabel);
  if (background) background->enabled(true);
  SetRefreshInteractable();
  Tick();
  PlayAppear();
}

// Rebuilds the icon panel and the map from effect id to icon together. The map is cleared along
// with the icons, so OnEffectExpired looks up only icons of the latest build.
void TrainingsPage::RebuildEffectsPanel() {
  DestroyChildren(_contentBuffs.Get());
  DestroyChildren(_contentDebuffs.Get());
  _effectsList.clear();
  if (_controller == nullptr) return;
  // The label depends on the trainings in CurrentEffects(), not on the number of icons made below.
  if (_noEffects) _noEffects->SetActive(_controller->CurrentEffects().empty());
  for (const auto& training : _controller->CurrentEffects()) {
    for (const auto& effect : training->Effects) {
      // Leaves out effects with no end time or less than one second to go; one with exactly 1
      // second left still gets an icon.
      if (!effect.EndEffectTime || GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*effect.EndEffectTime)) < 1) {
        continue;
      }
      // The split is at 1: a Value of 0 or below goes to the debuffs, 1 and above to the buffs.
      engine::RectTransform* parent = effect.Value < 1 ? _contentDebuffs.Get() : _contentBuffs.Get();
      if (parent == nullptr) continue;
      engine::Handle<engine::GameObject> copy = engine::Instantiate(_effectIconTemplate, &parent->gameObject());
      auto* icon = copy ? copy->GetComponent<TrainingEffectItemRenderer>() : nullptr;
      if (icon == nullptr) continue;
      icon->SetData(effect, _controller);
      _effectsList[effect.Id] = engine::Handle<TrainingEffectItemRenderer>(icon);
    }
  }
}

void TrainingsPage::OnEffectExpired(std::shared_ptr<ClubEventEffectDto> message) {
  if (!message) return;
  const auto found = _effectsList.find(message->Id);
  if (found != _effectsList.end()) {
    if (found->second) found->second->Hide();
    _effectsList.erase(found);
  }
  // The controller is told even when no icon was found, as an effect can be current without having
  // one in the panel.
  if (_controller != nullptr) _controller->EndEffect(*message);
}

// Runs each second while the page is shown and after each list build. It shows the time to the
// next generation of trainings, or asks for the new list once that time has passed.
void TrainingsPage::Tick() {
  if (_controller == nullptr) return;
  const std::int64_t left =
      GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(_controller->NextGenerateTrainingsTime()));
  if (left < 0) {
    // Limits an expired countdown to one request. The flag stays set until a tick sees a time that
    // is not past, so the seconds spent waiting for the reply send nothing more.
    if (_isRefreshing) return;
    _isRefreshing = true;
    // The only refresh on this page that passes true as the last argument.
    _controller->RefreshTrainings(
        false, [self = engine::Handle<TrainingsPage>(this)] { if (self) self->BuildTrainingsList(); }, true);
    return;
  }
  _isRefreshing = false;
  if (upgradeTimerPanel) upgradeTimerPanel->text(GameTimer::GetGameTimeString(left));
}

// Builds the finish popup for a running training and passes the price last shown to apply. Returns
// null when nothing runs or the popup cannot be made.
Popups::IPopup* TrainingsPage::OpenFinishPopup(const Training& running, std::function<void(int price)> apply) {
  if (!running) return nullptr;
  Popups::IPopup* popup = AddPopup(PopupType::FinishTrainingUpgradePopup);
  if (popup == nullptr) return nullptr;
  // Shared by the ticking text and the button callback, so that apply receives the figure the
  // player sees rather than the one from when the popup opened.
  auto price = std::make_shared<int>(FinishPrice(*running));
  // Besides making the price and time texts, each call stores the new price. Holding running by
  // value keeps the training's data available while the popup is open.
  const auto texts = [running, price] {
    *price = FinishPrice(*running);
    return std::vector<std::string>{std::to_string(*price), GameTimer::GetGameTimeString(SecondsLeftOf(*running))};
  };
  popup->SetTitle(LocaleManager::Instance().GetText("game.main.training"), false).SetTextIconControls(texts());
  if (auto* settings = Game::Settings::GameSettings::Instance()) {
    popup->SetTextIconControls(2, settings->GetClubEventIcon(running->StaticId));
  }
  popup->SetSecondsTickUpdate([texts](Popups::IPopup& shown) { shown.SetTextIconControls(texts()); })
      .SetCallbacks([price, apply = std::move(apply)] {
        if (apply) apply(*price);
      });
  return popup;
}

TrainingItemRenderer* TrainingsPage::RowOf(const engine::Guid& id) const {
  for (TrainingItemRenderer* row : Rows()) {
    if (row->GetModel() && row->GetModel()->Id == id) return row;
  }
  return nullptr;
}

// Three cases: another training runs, the tapped one runs, or none does. The first two offer to
// finish the running training for gold; only the last starts the tapped one.
void TrainingsPage::OnTrainingSelected(TrainingItemRenderer* const& row, const bool& instant) {
  if (row == nullptr || !row->GetModel() || _controller == nullptr) return;
  const auto& running = _controller->GetCurrentUpgrade();
  const engine::Handle<TrainingsPage> self(this);
  const engine::Handle<TrainingItemRenderer> tapped(row);
  if (running && running != row->GetModel()) {
    // Another training runs: offer to finish it for gold.
    Popups::IPopup* popup = AddPopup(PopupType::LockedToChangePopup);
    if (popup == nullptr) return;
    auto price = std::make_shared<int>(FinishPrice(*running));
    popup->SetTitle("game.main.popup.title.cannotcontinue")
        .SetCashPriceText(running->GetName())
        .SetText("game.main.trainingAlreadyOn")
        .SetTextIconControls(std::vector<int>{*price})
        .SetSecondsTickUpdate([price, running](Popups::IPopup& shown) {
          *price = FinishPrice(*running);
          shown.SetTextIconControls(std::vector<int>{*price});
        })
        .SetCallbacks([self, tapped, price] {
          if (!self) return;
          // Checked on the button press against the latest price, since both the price and the
          // gold may have changed while the popup was open.
          if (self->_teamController != nullptr && !self->_teamController->CanBuyForGold(*price)) {
            GotoShop();
            return;
          }
          self->FinishForGold(tapped.Get());
        });
    return;
  }
  if (running) {
    // The tapped training runs: finish it for gold.
    OpenFinishPopup(running, [self, tapped](int price) {
      if (!self) return;
      if (self->_teamController != nullptr && !self->_teamController->CanBuyForGold(price)) {
        GotoShop();
        return;
      }
      self->FinishForGold(tapped.Get());
    });
    return;
  }
  // Nothing runs: start it once the energy is known.
  const int cost = row->GetModel()->EnergyCost;
  const auto start = [self, tapped, instant, cost] {
    // The row may have been destroyed by a list rebuild while the energy was being fetched; the
    // training is then not started.
    if (!self || !tapped) return;
    if (self->_teamController != nullptr && !self->_teamController->CanBuyForEnergy(cost)) {
      if (Popups::IPopup* popup = AddPopup(PopupType::NotEnoughEnergy)) {
        popup->SetTitle("game.main.popup.title.notenoughenergy").HideButtons(true, false);
      }
      return;
    }
    self->StartTraining(tapped.Get(), instant);
  };
  // The energy check has to wait for the update, so start is handed over as its callback. Without
  // a team controller it runs at once and skips the check.
  if (_teamController != nullptr) {
    _teamController->UpdateEnergy(cost, start);
  } else {
    start();
  }
}

void TrainingsPage::StartTraining(TrainingItemRenderer* row, bool instant) {
  if (row == nullptr || _controller == nullptr) return;
  _controller->StartTraining(row->GetModel()->Id, false, instant,
                             [self = engine::Handle<TrainingsPage>(this), instant](bool ok) {
                               if (!self || !ok) return;
                               PlaySound(S::StartSound);
                               self->BuildTrainingsList();
                               // Only an instant training updates the team here; an ordinary one
                               // has merely begun.
                               if (instant && self->_epsController != nullptr) self->_epsController->UpdateAllTeam(nullptr);
                             });
}

void TrainingsPage::FinishForGold(TrainingItemRenderer* tapped) {
  if (_controller == nullptr || !_controller->GetCurrentUpgrade()) return;
  // Copied before the request, because the current upgrade may no longer be there when the reply
  // comes.
  const engine::Guid finished = _controller->GetCurrentUpgrade()->Id;
  _controller->EndTrainingsUpgrade([self = engine::Handle<TrainingsPage>(this),
                                    tappedRow = engine::Handle<TrainingItemRenderer>(tapped), finished](bool ok) {
    if (!self) return;
    if (!ok) {
      if (self->_controller != nullptr) {
        // After a failure the list is fetched again, so that the rows match the controller's
        // state.
        self->_controller->RefreshTrainings(false, [self] { if (self) self->BuildTrainingsList(); }, false);
      }
      return;
    }
    PlaySound(S::FinishForGoldSound);
    // Looked up again by id: the list may have been rebuilt during the request, and the tapped row
    // may belong to a different training than the finished one. The tapped row is only the
    // fallback.
    TrainingItemRenderer* row = self->RowOf(finished);
    if (row == nullptr) row = tappedRow.Get();
    const auto rebuild = [self] {
      if (!self) return;
      self->BuildTrainingsList();
      self->OnForcedRefresh();
    };
    if (row != nullptr) {
      // The rebuild waits for the shrink, as it destroys the very row being animated.
      row->Shrink(rebuild);
    } else {
      rebuild();
    }
  });
}

void TrainingsPage::OnRefreshForGold() {
  Popups::IPopup* popup = AddPopup(PopupType::RestartTrainingsPopup);
  if (popup == nullptr) return;
  const int price = GameData::GSConstData().TrainingsRefreshGoldPrice();
  popup->SetTitle("game.main.popup.refreshtrainingslist")
      .SetButtonLabels("game.main.trainings.button.updatenow", {}, true)
      .SetTextIconControls(std::vector<int>{price})
      .SetCallbacks([self = engine::Handle<TrainingsPage>(this), price] {
        if (!self || self->_controller == nullptr) return;
        if (self->_teamController != nullptr && !self->_teamController->CanBuyForGold(price)) {
          GotoShop();
          return;
        }
        // Makes the purchased list play its entrance; the rebuild in the callback would otherwise
        // show it without animation.
        self->_needAnim = true;
        self->_controller->RefreshTrainings(true, [self] { if (self) self->BuildTrainingsList(); }, false);
      });
}

void TrainingsPage::OnCompleteAll() {
  const double now = engine::Time::realtimeSinceStartup();
  if (now < _delay || _controller == nullptr) return;
  // Holds the time before which further taps are ignored. It is set before the request goes out,
  // so a quick double tap sends one batch, and a failed batch must wait out the same interval.
  _delay = now + S::CompleteAllGuard;
  _controller->BatchInstantTraining([self = engine::Handle<TrainingsPage>(this)](bool ok) {
    if (!self || !ok) return;
    PlaySound(S::StartSound);
    self->BuildTrainingsList();
    if (self->_epsController != nullptr) self->_epsController->UpdateAllTeam(nullptr);
  });
}

}  // namespace Tamvire::Game::Views::Pages

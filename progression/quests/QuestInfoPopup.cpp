/*
 * Runs a popup with two tabs, the current quest and the fuss track, each with its own countdown.
 * It draws what the controllers already hold, requests fresh data and redraws when answers,
 * controller events or bus events arrive. The track's rows are created on the first fill and
 * reused afterwards, found by step id. Answers come back through callbacks that hold a handle to
 * the popup, since it may be closed before they arrive.
 */
#include "progression/quests/QuestInfoPopup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/progression/CampaignController.h"
#include "game/progression/QuestsController.h"
#include "progression/quests/FussStepRenderer.h"
#include "progression/renderers/CampaignStepRenderer.h"
#include "progression/rush/TrackRewardGrant.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/navigation/SwipePages.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/UIExtensions.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::EventsSystem::EventsManager;
using Views::Renderers::FussStepRenderer;

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Hours are not wrapped into days: 90061 seconds give "25:01:01". Anything below one second,
// negative values included, shows as zero.
std::string QuestInfoPopup::TimerText(std::int64_t secondsLeft) {
  if (secondsLeft < 1) return "00:00:00";
  return TwoDigits(secondsLeft / 3600) + ":" + TwoDigits(secondsLeft / 60 % 60) + ":" + TwoDigits(secondsLeft % 60);
}

// Called from Start and also from SetAdminData, so that a track can be filled in even if Start has
// not run yet. Without a game root the pointers stay as they are.
void QuestInfoPopup::LookUp() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root == nullptr) return;
  _quests = root->GetController<Controllers::QuestsController>();
  _campaign = root->GetController<Controllers::CampaignController>();
  _fuss = root->GetController<Controllers::FussController>();
}

// Subscribes first, then draws the quest data at hand, and only then asks for new data, so the
// popup is not blank while it waits.
void QuestInfoPopup::Start() {
  LookUp();
  if (_quests) {
    _quests->eventChangeQuest.Add(engine::MakeDelegate(this, &QuestInfoPopup::EventRedraw));
    _quests->eventDoneQuest.Add(engine::MakeDelegate(this, &QuestInfoPopup::EventRedraw));
  }
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &QuestInfoPopup::OnSecondsTick));
  auto& bus = EventsManager::Instance();
  bus.Add(TakeRewardEvent, this, &QuestInfoPopup::OnTakeReward);
  bus.Add(ReloadEvent, this, &QuestInfoPopup::ReloadTrack);
  bus.Add(UnpausedEvent, this, &QuestInfoPopup::ReloadTrack);
  _subscribed = true;
  UpdateInfoQuest();
  if (_quests) {
    engine::Handle<QuestInfoPopup> self(this);
    _quests->GetQuestInfo([self] {
      if (self) self->EventRedraw();
    }, true);
  }
  if (_tgQuest) _tgQuest->onValueChanged().AddListener([this](bool on) { OnQuestToggle(on); });
  if (_tgFuss) _tgFuss->onValueChanged().AddListener([this](bool on) { OnFussToggle(on); });
  if (_closeButton) _closeButton->onClick().AddListener([this] { Close(); });
}

// Removes exactly what Start added. The flag covers a popup destroyed before Start ran, which has
// nothing to remove.
void QuestInfoPopup::OnDestroy() {
  if (_subscribed) {
    if (_quests) {
      _quests->eventChangeQuest.Remove(engine::MakeDelegate(this, &QuestInfoPopup::EventRedraw));
      _quests->eventDoneQuest.Remove(engine::MakeDelegate(this, &QuestInfoPopup::EventRedraw));
    }
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &QuestInfoPopup::OnSecondsTick));
    auto& bus = EventsManager::Instance();
    bus.Remove(TakeRewardEvent, this, &QuestInfoPopup::OnTakeReward);
    bus.Remove(ReloadEvent, this, &QuestInfoPopup::ReloadTrack);
    bus.Remove(UnpausedEvent, this, &QuestInfoPopup::ReloadTrack);
    _subscribed = false;
  }
  BasePopup::OnDestroy();
}

// Leaves the whole popup untouched when there is no current quest. The user's record may be
// missing separately; the step is then shown without progress and the popup falls back to the
// single tab.
void QuestInfoPopup::UpdateInfoQuest() {
  if (textTimer == nullptr || _quests == nullptr || !_quests->CurrentQuest()) return;
  const auto& quest = *_quests->CurrentQuest();
  textTimer->text(TimerText(GameTimer::TimeLeftSeconds(quest.Time)));
  const auto& user = _quests->CurrentDataUserQuest();
  if (_stepRenderer) {
    _stepRenderer->SetCampaignType(Views::Renderers::CampaignType::Quest);
    _stepRenderer->SetMetaData(quest.QuestObjData, _campaign);
    if (user) _stepRenderer->UpdateQuestUserData(*user);
    // The skip set by EventRedraw lasts for one redraw, so switching tabs afterwards animates
    // again.
    _stepRenderer->SkipAnim = false;
  }
  const bool fuss = user && user->FussEndTIme.has_value();
  SetActive(_tgFuss ? &_tgFuss->gameObject() : nullptr, fuss);
  SetActive(_goTabsTwo, fuss);
  SetActive(_goTabSignle, !fuss);
}

// Redraws without the pop-in, which would otherwise replay on each quest change while the player
// is looking.
void QuestInfoPopup::EventRedraw() {
  if (_stepRenderer == nullptr || textTimer == nullptr) return;
  _stepRenderer->SkipAnim = true;
  UpdateInfoQuest();
}

void QuestInfoPopup::ShowQuestTab() {
  SetActive(_goFuss, false);
  SetActive(_goFussTimer, false);
  SetActive(_goQuest, true);
  if (_stepRenderer) _stepRenderer->PlayAnim();
}

void QuestInfoPopup::OnQuestToggle(bool isOn) {
  if (isOn) ShowQuestTab();
}

// The panels switch at once and the rows are filled when the track arrives. Switching off needs no
// work, because the quest toggle brings its own tab back.
void QuestInfoPopup::OnFussToggle(bool isOn) {
  if (!isOn) return;
  SetActive(_goFuss, true);
  SetActive(_goQuest, false);
  if (_fuss == nullptr) return;
  engine::Handle<QuestInfoPopup> self(this);
  _fuss->GetRush([self](std::shared_ptr<Controllers::FussController::Dto> track) {
    if (self) self->FillFuss(track);
  });
}

void QuestInfoPopup::ReloadTrack() {
  if (_fuss == nullptr) return;
  engine::Handle<QuestInfoPopup> self(this);
  _fuss->GetRush([self](std::shared_ptr<Controllers::FussController::Dto> track) {
    // The player may have changed tabs while the request was running, so the answer is drawn only
    // if the fuss tab is still on.
    if (self && self->_tgFuss && self->_tgFuss->isOn()) self->FillFuss(track);
  });
}

// The track is stored before filling because FillFuss prefers it over the controller's own, on
// this call and on later reloads.
void QuestInfoPopup::SetAdminData(const std::shared_ptr<Controllers::FussController::Dto>& track) {
  LookUp();
  _adminTrack = track;
  FillFuss(track);
}

// Shows the track: creates the rows if there are none, updates each with the progress, then
// scrolls to the step in progress. The timer and the premium offer are set even when the step list
// has not arrived.
void QuestInfoPopup::FillFuss(const std::shared_ptr<Controllers::FussController::Dto>& track) {
  if (!track || _fuss == nullptr) return;
  SetActive(_goFussTimer, true);
  SetActive(_goFussPrem, !track->HasPrem);
  if (!_fuss->Steps) return;
  if (_rows.empty() && _fussContainer != nullptr) {
    // Sorts a copy, so the rows are created in id order while the controller's list keeps its own.
    std::vector<Network::Data::ResultModels::Dtos::FussStepDto> steps = *_fuss->Steps;
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    for (const auto& step : steps) {
      engine::Handle<engine::GameObject> object = engine::Instantiate(_rowTemplate, &_fussContainer->gameObject());
      auto* row = object ? object->GetComponent<FussStepRenderer>() : nullptr;
      if (row == nullptr) break;
      row->SetMetaData(step.Id - 1, _fuss);
      _rows[step.Id] = row;
    }
  }
  // The inspected track comes first, then the one the controller holds, and the passed one only
  // when neither exists.
  const auto& held = _adminTrack ? _adminTrack : _fuss->FussDto ? _fuss->FussDto : track;
  for (const auto& step : *_fuss->Steps) {
    auto found = _rows.find(step.Id);
    if (found != _rows.end() && found->second) found->second->UpdateQuestUserData(*held, false);
  }
  // The step after the last completed one is in progress. When all are done, say 5 of 5, there is
  // no row 6 and the list does not scroll.
  auto current = _rows.find(held->LastCompletedStep + 1);
  if (current == _rows.end() || _scrollFuss == nullptr) return;
  engine::Handle<engine::ScrollRect> scroll(_scrollFuss);
  engine::Handle<FussStepRenderer> row(current->second);
  engine::Timers::After(ScrollDelay, [scroll, row] {
    if (!scroll || !row) return;
    if (const engine::RectTransform* rect = engine::RectTransform::Of(&row->gameObject())) {
      UIExtensions::ScrollToCeneter(*scroll, *rect);
    }
  }, engine::TimeKind::Unscaled);
}

// Each countdown is written only while its tab is on.
void QuestInfoPopup::OnSecondsTick() {
  if (_quests == nullptr) return;
  const auto& quest = _quests->CurrentQuest();
  const auto& user = _quests->CurrentDataUserQuest();
  if (quest && _tgQuest && _tgQuest->isOn() && textTimer) {
    textTimer->text(TimerText(GameTimer::TimeLeftSeconds(quest->Time)));
  }
  if (_fuss == nullptr || !_fuss->FussDto || !_tgFuss || !_tgFuss->isOn() || !user || !user->FussEndTIme) return;
  std::int64_t left = GameTimer::ToUnixTimeStamp(*user->FussEndTIme) - GameTimer::ToUnixTimeStamp(GameTimer::GetUtcDateTime());
  if (left < 1) {
    // The event is over: back to the quest tab, the fuss tab gone.
    user->FussEndTIme.reset();
    UpdateInfoQuest();
    // The toggles are set without notifying because ShowQuestTab is called directly below; their
    // listeners would run it a second time.
    if (_tgQuest) _tgQuest->SetIsOnWithoutNotify(true);
    if (_tgFuss) _tgFuss->SetIsOnWithoutNotify(false);
    ShowQuestTab();
    left = 0;
  }
  if (_fuseTimer) _fuseTimer->text(GameTimer::GetGameTimeStringLong(left));
}

// Looks the reward up by id in the controller's track, then asks the controller to take it. An
// unknown id ends here without a request.
void QuestInfoPopup::OnTakeReward(int rewardId, engine::Rect point) {
  // The rewards of a track the administrator inspects are not the administrator's.
  if (_adminTrack) return;
  if (_fuss == nullptr || !_fuss->FussDto || !_fuss->FussDto->Rewards) return;
  const Network::Data::ResultModels::Dtos::FussRewardDto* reward = nullptr;
  for (const auto& candidate : *_fuss->FussDto->Rewards) {
    if (candidate.Id == rewardId) {
      reward = &candidate;
      break;
    }
  }
  if (reward == nullptr) return;
  // Copied because the callback runs later, when the list that reward points into may have been
  // replaced.
  const int stepId = reward->QuestId;
  engine::Handle<QuestInfoPopup> self(this);
  _fuss->TakeReward(stepId, reward->IsPremium, [self, stepId, point](std::shared_ptr<Controllers::FussController::TakenDto> result) {
    if (!self || !result) return;
    const engine::RectTransform* own = engine::RectTransform::Of(&self->gameObject());
    Views::GrantTrackReward(*result, point, own ? engine::RectTransformUtility::GetScreenRect(*own) : engine::Rect{},
                            false);
    auto row = self->_rows.find(stepId);
    if (row != self->_rows.end() && row->second && self->_fuss->FussDto) {
      // Updates with noAnim so the row the player has just pressed stays open; its progress is
      // read from the controller's track, not from the result.
      row->second->UpdateQuestUserData(*self->_fuss->FussDto, true);
    }
  });
}

// While the navigator is locked the press is ignored. Otherwise the popup hides first, then the
// swipe pages come back and the home animation is signalled.
void QuestInfoPopup::Close() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator && navigator->IsLocked()) return;
  HidePopup();
  if (auto* swipe = Navigation::SwipePages::Instance()) swipe->SetVisible(true);
  EventsManager::Instance().Call(HomeAnimEvent);
}

}  // namespace Tamvire::Game::Popups

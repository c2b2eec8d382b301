/*
 * Keeps the club's trainings in two lists, those on offer (including the running one) and those
 * whose effects are active, together with the running training and its countdown. ProcessList
 * replaces all of it from a server list; between lists, StartTraining, EndTrainingsUpgrade and the
 * hub messages change it locally. Where local state and an answer disagree, the lists stay and
 * `needRefresh_` makes the next RefreshTrainings ask the server. Bus events tell the screens after
 * the state has changed.
 */
#include "game/development/TrainingsController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Bus = ZRTools::EventsSystem::EventsManager;

constexpr std::string_view kNotEnoughGoldCode = "not_enough_gold";
constexpr std::string_view kNotEnoughGoldTitle = "game.main.popup.title.notenoughgold";
constexpr std::string_view kCloseButton = "game.common.closebutton";
// The resume opens the window for this long; each expiry inside it extends it.
constexpr double kResumeWindowSeconds = 2.0;
constexpr double kBurstExtensionSeconds = 1.0;

std::int64_t UnixOf(const engine::DateTime& time) { return GameTimer::ToUnixTimeStamp(time); }

// True for a training without effects as well, so ProcessList has to test NoEffectStarted first.
bool AllEffectsStarted(const TrainingsController::ClubEventDto& event) {
  return std::all_of(event.Effects.begin(), event.Effects.end(),
                     [](const auto& effect) { return effect.EndEffectTime.has_value(); });
}

bool NoEffectStarted(const TrainingsController::ClubEventDto& event) {
  return std::none_of(event.Effects.begin(), event.Effects.end(),
                      [](const auto& effect) { return effect.EndEffectTime.has_value(); });
}

bool AnyEffectLeft(const TrainingsController::ClubEventDto& event, std::int64_t now) {
  return std::any_of(event.Effects.begin(), event.Effects.end(), [now](const auto& effect) {
    return effect.EndEffectTime && UnixOf(*effect.EndEffectTime) > now;
  });
}

}  // namespace

// The bus and the hub hold delegates with a bare `this`, so they must be removed before the object
// goes.
TrainingsController::~TrainingsController() { Dispose(); }

void TrainingsController::Initialize(IGameRoot* root) {
  root_ = root;
  if (root_ != nullptr) {
    epsController_ = root_->GetController<EPSController>();
    team_ = root_->GetController<TeamController>();
  }
  // A second Initialize still renews the two controllers above but must not subscribe again, or
  // each message would be handled twice.
  if (subscribed_) return;
  Bus::Instance().Add(GameUnpausedEvent, this, &TrainingsController::OnGameUnpaused);
  WSChat& hub = WSChat::Instance();
  hub.OnCompleteTrainingMessageReceived += engine::MakeDelegate(this, &TrainingsController::OnCompleteTraining);
  hub.OnClubEventEffectExpiredMessageReceived += engine::MakeDelegate(this, &TrainingsController::OnEffectExpired);
  subscribed_ = true;
}

void TrainingsController::Dispose() {
  if (!subscribed_) return;
  subscribed_ = false;
  Bus::Instance().Remove(GameUnpausedEvent, this, &TrainingsController::OnGameUnpaused);
  WSChat& hub = WSChat::Instance();
  hub.OnCompleteTrainingMessageReceived -= engine::MakeDelegate(this, &TrainingsController::OnCompleteTraining);
  hub.OnClubEventEffectExpiredMessageReceived -= engine::MakeDelegate(this, &TrainingsController::OnEffectExpired);
}

// Null when the training has no countdown. The pointer is good only until ProcessList or
// MoveCurrentToEffects drops the entry, so look it up again after a refresh.
TrainingCountdown* TrainingsController::Countdown(const engine::Guid& id) const {
  const auto found = countdowns_.find(id);
  return found != countdowns_.end() ? found->second.get() : nullptr;
}

bool TrainingsController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  return msgType == EffectEndMessage || msgType == UpgradeCompleteMessage;
}

void TrainingsController::CheckMessage(const data::json::ValueRecord&, const std::string& msgCode) {
  if (msgCode == EffectEndMessage) {
    // Outside the game screen only the mark is left, and the next RefreshTrainings call does the
    // work.
    needRefresh_ = true;
    if (root_ != nullptr && root_->IsGameScreen()) Bus::Instance().Call(UpdateTrainingsEvent);
  } else if (msgCode == UpgradeCompleteMessage) {
    // Must come before the call: RefreshTrainings returns without asking the server when nothing
    // is due and this is false.
    needRefresh_ = true;
    RefreshTrainings(false, [] { Bus::Instance().Call(UpdateTrainingsEvent); }, false);
  }
}

// The second flag is ignored; this form only forwards.
void TrainingsController::RefreshTrainings(bool refreshForGold, bool, Callback callback, bool isBackground) {
  RefreshTrainings(refreshForGold, std::move(callback), isBackground);
}

void TrainingsController::RefreshTrainings(bool refreshForGold, Callback callback, bool isBackground) {
  // Due once less than a whole second is left until the server generates new trainings. Gold or a
  // stale mark asks earlier.
  const bool due = GameTimer::TimeLeftSeconds(UnixOf(nextGenerateTrainingsTime_)) < 1;
  if (!due && !needRefresh_ && !refreshForGold) {
    if (callback) callback();
    return;
  }
  KVServerRequests::RefreshTrainings(
      refreshForGold,
      [this, watch = LifetimeWatch(), callback = std::move(callback)](
          KVServerRequests::Result<KVServerRequests::Ptr<ClubEventsListDto>> result) {
        if (watch.expired()) return;
        if (result.IsSuccess() && result.Data) {
          ProcessList(*result.Data);
        } else {
          engine::Log::Warning("TrainingsController: the trainings list was not received; the lists stay");
        }
        // Runs after a failed request too, so a waiting screen can go on. `needRefresh_` is
        // cleared only in ProcessList and thus survives the failure.
        if (callback) callback();
      },
      isBackground);
}

// Rebuilds the whole state from one server list. The new lists are filled aside and then moved in,
// and the completion event comes last, so its listeners read finished state.
void TrainingsController::ProcessList(const ClubEventsListDto& list) {
  const std::int64_t now = UnixOf(GameTimer::GetUtcDateTime());
  Trainings available;
  Trainings effects;
  for (const ClubEventDto& event : list.Events) {
    // A training with no effects at all lands here too. One with only some effects started, or
    // with all of them run out, goes into neither list.
    if (NoEffectStarted(event)) {
      available.push_back(std::make_shared<ClubEventDto>(event));
    } else if (!event.EndEventTime && AllEffectsStarted(event) && AnyEffectLeft(event, now)) {
      effects.push_back(std::make_shared<ClubEventDto>(event));
    }
  }
  available_ = std::move(available);
  currentEffects_ = std::move(effects);
  nextGenerateTrainingsTime_ = list.ClubEventNextGenerating;
  refreshCount_ = list.ClubEventRefreshCount;
  // The running training and the countdowns still hold records of the old lists. Clearing the map
  // destroys the countdowns, which unsubscribes them and drops their listeners.
  currentUpgrade_.reset();
  countdowns_.clear();
  for (const Training& training : available_) {
    if (training->IsUpgrading()) {
      currentUpgrade_ = training;
      // Only one training is tracked as running, so the first match wins.
      break;
    }
  }
  if (currentUpgrade_) {
    StartCountdown(currentUpgrade_);
  } else {
    ClubEventDto::UpgradeStarted = false;
  }
  needRefresh_ = false;
  trainingsCount = static_cast<int>(available_.size());
  Bus::Instance().Call(OnTrainingsListRefreshComplete);
}

// Puts the running training first; the stable sort keeps the others in their order.
void TrainingsController::OrderEvents() {
  std::stable_sort(available_.begin(), available_.end(),
                   [](const Training& a, const Training& b) { return a->IsUpgrading() && !b->IsUpgrading(); });
}

void TrainingsController::StartCountdown(const Training& training) {
  // The lookup creates an empty entry for a new id, which is filled below. An existing countdown
  // keeps the record it was made with, and starting it again has no effect.
  auto& countdown = countdowns_[training->Id];
  if (!countdown) {
    countdown = std::make_unique<TrainingCountdown>(training, [] { Bus::Instance().Call(ForceUpdateTrainingsEvent); });
  }
  countdown->StartUpgradeTimer();
}

// Requires a running training, since `currentUpgrade_` is dereferenced without a check. Turns it
// into an active effect locally, without waiting for a new server list.
void TrainingsController::MoveCurrentToEffects() {
  if (team_ != nullptr) team_->NeedUpdateTeamInfo(true);
  // The local pointer keeps the record alive while it is taken out of the list below.
  Training training = std::move(currentUpgrade_);
  currentUpgrade_.reset();
  countdowns_.erase(training->Id);
  // ProcessList puts a training among the effects only when it has no end time; the local move
  // keeps to the same rule.
  training->EndEventTime.reset();
  // Compares pointers, which works because `currentUpgrade_` is taken from this very list.
  std::erase(available_, training);
  trainingsCount = static_cast<int>(available_.size());
  const engine::DateTime now = GameTimer::GetUtcDateTime();
  // All effects start together at the server's current time. Duration is in minutes: one of 90
  // ends an hour and a half from now.
  for (ClubEventEffectDto& effect : training->Effects) effect.EndEffectTime = now.AddMinutes(effect.Duration);
  currentEffects_.push_back(std::move(training));
}

void TrainingsController::MarkStaleWithWarning(std::string_view what) {
  needRefresh_ = true;
  engine::Log::Warning("TrainingsController: {}; the lists stay and the next refresh asks the server", what);
}

// Called for successful answers as well; without the gold code in first place it does nothing.
void TrainingsController::ShowNotEnoughGold(const std::vector<std::string>& codes) const {
  if (codes.empty() || codes.front() != kNotEnoughGoldCode) return;
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("TrainingsController: alert \"{}\" not shown: no popup manager", kNotEnoughGoldTitle);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false).SetTitle(kNotEnoughGoldTitle).SetButtonLabels({}, kCloseButton);
  }
}

void TrainingsController::StartTraining(const engine::Guid& uid, bool fast, bool instant, ResultCallback callback) {
  // Static, so shared by all trainings. After a successful start it is cleared once the callback
  // has run, just before the completion event.
  ClubEventDto::UpgradeStarted = true;
  KVServerRequests::TrainingStart(
      uid, instant,
      [this, watch = LifetimeWatch(), uid, fast, instant, callback = std::move(callback)](
          KVServerRequests::Result<bool> result) {
        if (watch.expired()) return;
        ShowNotEnoughGold(result.GetErrorMessages(""));
        if (!(result.IsSuccess() && result.Data)) {
          needRefresh_ = true;
          Bus::Instance().Call(UpdateTrainingsEvent);
          if (callback) callback(false);
          return;
        }
        // The list may have been replaced while the request was under way, so the training is
        // looked up again by id.
        const auto found = std::find_if(available_.begin(), available_.end(),
                                        [&uid](const Training& training) { return training->Id == uid; });
        if (found == available_.end()) {
          MarkStaleWithWarning("the started training is not in the list");
        } else {
          // The end by the server clock, as every other countdown.
          (*found)->EndEventTime = GameTimer::GetUtcDateTime().AddSeconds((*found)->EventTimeSeconds());
          currentUpgrade_ = *found;
          // An instant training skips the countdown and becomes an effect at once. A fast one
          // stays the running training, with its end set but no countdown.
          if (instant) {
            MoveCurrentToEffects();
          } else if (!fast) {
            StartCountdown(currentUpgrade_);
          }
        }
        if (callback) callback(true);
        ClubEventDto::UpgradeStarted = false;
        Bus::Instance().Call(OnTrainingsListRefreshComplete);
      });
}

void TrainingsController::EndTrainingsUpgrade(ResultCallback callback) {
  if (!currentUpgrade_) {
    engine::Log::Warning("TrainingsController.EndTrainingsUpgrade: no training runs; nothing is sent");
    if (callback) callback(false);
    return;
  }
  const engine::Guid id = currentUpgrade_->Id;
  // The end is cleared before the server answers, so the time stops at once on screen. A training
  // without a countdown, such as a fast one, is cleared directly.
  if (TrainingCountdown* countdown = Countdown(id)) {
    countdown->EndUpgrade();
  } else {
    currentUpgrade_->EndEventTime.reset();
  }
  KVServerRequests::TrainingFinish(
      id, [this, watch = LifetimeWatch(), id, callback = std::move(callback)](KVServerRequests::Result<bool> result) {
        if (watch.expired()) return;
        if (!(result.IsSuccess() && result.Data)) {
          needRefresh_ = true;
          if (callback) callback(false);
          return;
        }
        // A completion message from the hub may have moved this training while the request was
        // under way. Comparing the ids keeps it from being moved twice, or another one from being
        // moved in its place.
        if (currentUpgrade_ && currentUpgrade_->Id == id) {
          MoveCurrentToEffects();
        } else {
          MarkStaleWithWarning("the finished training no longer runs");
        }
        ClubEventDto::UpgradeStarted = false;
        if (callback) callback(true);
        Bus::Instance().Call(OnTrainingsListRefreshComplete);
      });
}

void TrainingsController::BatchInstantTraining(ResultCallback callback) {
  ClubEventDto::UpgradeStarted = true;
  KVServerRequests::TrainingBatch([this, watch = LifetimeWatch(), callback = std::move(callback)](
                                      KVServerRequests::Result<KVServerRequests::Ptr<ClubEventsListDto>> result) {
    if (watch.expired()) return;
    ShowNotEnoughGold(result.GetErrorMessages(""));
    if (result.IsSuccess() && result.Data) {
      // The answer is a complete list, so no local move is needed; ProcessList also raises the
      // completion event, before the callback runs.
      ProcessList(*result.Data);
      if (callback) callback(true);
      return;
    }
    needRefresh_ = true;
    Bus::Instance().Call(UpdateTrainingsEvent);
    if (callback) callback(false);
  });
}

// The given Id is tried first as a training's, which removes that training with all its effects,
// and then as a single effect's.
void TrainingsController::EndEffect(const ClubEventEffectDto& effect) {
  const auto byTraining = std::find_if(currentEffects_.begin(), currentEffects_.end(),
                                       [&effect](const Training& training) { return training->Id == effect.Id; });
  if (byTraining != currentEffects_.end()) {
    currentEffects_.erase(byTraining);
    return;
  }
  const std::int64_t now = UnixOf(GameTimer::GetUtcDateTime());
  for (auto it = currentEffects_.begin(); it != currentEffects_.end(); ++it) {
    for (ClubEventEffectDto& own : (*it)->Effects) {
      if (own.Id != effect.Id) continue;
      own.EndEffectTime = GameTimer::GetUtcDateTime();
      // The training stays while another of its effects still runs. Erasing invalidates `it`, so
      // the function has to return right after.
      if (!AnyEffectLeft(**it, now)) currentEffects_.erase(it);
      return;
    }
  }
}

void TrainingsController::OnCompleteTraining(std::shared_ptr<ClubEventDto>) {
  // The player's own finish request may have moved the training already; the message then only
  // marks the lists as stale.
  if (!currentUpgrade_) {
    MarkStaleWithWarning("a completed training arrived while none runs");
    return;
  }
  // The message's record is not used: the training that completes is the one tracked as running.
  MoveCurrentToEffects();
  Bus::Instance().Call(OnTrainingsListRefreshComplete);
  Bus::Instance().Call(ForceUpdateTrainingsEvent);
  ReloadSquad();
}

// Expiries that pile up during a pause arrive in a burst after the resume, and each would reload
// the squad. Inside the window they are dropped and its end is set to one second after the
// message: a resume at 100 opens it until 102, a message at 101.5 moves that to 102.5, and one at
// 103 reloads.
void TrainingsController::OnEffectExpired(std::shared_ptr<ClubEventEffectDto>) {
  const double now = RealTime();
  if (now < justUnPause_) {
    justUnPause_ = now + kBurstExtensionSeconds;
    return;
  }
  ReloadSquad();
}

void TrainingsController::OnGameUnpaused() { justUnPause_ = RealTime() + kResumeWindowSeconds; }

void TrainingsController::ReloadSquad() {
  if (epsController_ == nullptr) {
    engine::Log::Warning("TrainingsController: no squad controller; the squad is not reloaded");
    return;
  }
  // The callback captures nothing, so it needs no lifetime watch.
  epsController_->UpdateAllTeam([] { Bus::Instance().Call(TacticalSchemesRefreshEvent); });
}

// Uses the clock in `realTime_` when one is set, otherwise the engine's. Both ends of the resume
// window must come from this one clock.
double TrainingsController::RealTime() const {
  return realTime_ ? realTime_() : static_cast<double>(engine::Time::realtimeSinceStartup());
}

}  // namespace Tamvire::Game::Controllers

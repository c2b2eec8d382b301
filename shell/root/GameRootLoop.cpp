/*
 * Keeps the notifications hub connected while the game screen is up and carries the game over an
 * application pause. Update polls the hub's state at intervals, reconnects a closed one, turns to
 * a fresh sign-in when reconnecting fails repeatedly, and ends in an alert when sign-ins bring no
 * connection. Both halves share hubTimer_, the scene time before which no check runs: a resume
 * moves it too.
 */
#include <chrono>
#include <memory>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/ScreenSettings.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/UnpauseDto.h"
#include "shell/controllers/IPauseHandler.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameComposition.h"
#include "shell/root/GameHub.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/session/GlobalEventTypes.h"
#include "shell/session/LogText.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

// The root's main loop: the hub watch and the pause and resume handling.

namespace Tamvire::Game {

namespace {

using ZRTools::EventsSystem::EventsManager;

constexpr int kSleepTimeoutSeconds = 60;
constexpr std::string_view kNetworkErrorTitle = "jqw.popups.rooms.networkError";
constexpr std::string_view kCloseLabel = "game.common.closebutton";

bool InPreloadScene() { return engine::SceneManager::GetActiveScene().name() == GameRoot::PreloadSceneName; }

}  // namespace

float GameRoot::SceneTime() const { return static_cast<float>(engine::Time::timeSinceLevelLoad()); }

void GameRoot::Update() {
  if (duplicate_) return;
  CheckHub();
}

void GameRoot::CheckHub() {
  if (hubReconnectAttemptsFailed_ > kMaxRelogins) {
    // The watch waits for the network-error alert; any close of it (or an
    // alert that could not open) lets the watch run again.
    if (networkAlert_) return;
    hubReconnectAttemptsFailed_ = 0;
  }
  if (!IsGameScreen() || !Loading::ProlongLoadingScreen::InstanceDestroyed()) return;
  const float now = SceneTime();
  if (hubTimer_ > now) return;
  hubTimer_ = now + kHubCheckSeconds;

  IGameHub& hub = GameHub::Current();
  if (hub.LastConnectionState() != IGameHub::Closed) return;
  // One Closed reading only counts; the second starts a connection, so a brief closure can pass
  // without one.
  if (++hubIterations_ < 2) return;
  hubIterations_ = 0;

  // Both callbacks below must answer with this same hash, or the preloader opened for the
  // reconnection stays up.
  EventsManager::Instance().Call(GlobalEventTypes::ServerRequestSended, hubReconnectHash_);
  // The answer can come after a reload has destroyed this root, so the callbacks test a handle
  // instead of using this.
  engine::Handle<GameRoot> self(this);
  hub.StartConnect(
      [self] {
        if (self) self->OnHubConnected();
      },
      [self] {
        if (self) self->OnHubConnectionFailed();
      });
}

void GameRoot::OnHubConnected() {
  hubErrors_ = 0;
  // A sign-in alone clears neither count, because it does not prove that the hub can be reached.
  hubReconnectAttemptsFailed_ = 0;
  EventsManager::Instance().Call(GlobalEventTypes::ServerResponceRecieved, hubReconnectHash_);
}

void GameRoot::OnHubConnectionFailed() {
  // The reconnection's preloader closes on a failure too.
  EventsManager::Instance().Call(GlobalEventTypes::ServerResponceRecieved, hubReconnectHash_);
  // The first failure leaves the retry to the watch. From the second on, each failure leads to a
  // sign-in until OnHubConnected clears the count.
  if (++hubErrors_ < 2) return;
  hubIterations_ = 0;
  // Holds the watch off while the sign-in runs. If that fails, the pause stays in force and two
  // new Closed readings are needed.
  hubTimer_ = SceneTime() + kHubReloginPauseSeconds;
  if (!authtorization_) {
    engine::Log::Warning("Gameroot: the hub reconnection failed and there is no sign-in component");
    return;
  }
  engine::Handle<GameRoot> self(this);
  authtorization_->Login(
      [self](const SignInResult& result) {
        if (!self) return;
        // A success without data counts as a failure, so the dereference below never meets null.
        const bool success = result.IsSuccess() && result.Data != nullptr;
        if (success) GameData::GSConstData().Initialize(*result.Data);
        self->OnReloginAnswered(success);
      },
      false);
}

void GameRoot::OnReloginAnswered(bool success) {
  if (success) {
    // Lets the next check connect without a second Closed reading: a timer of 0 has already
    // passed, and 2 becomes 3 in CheckHub, which is not below 2.
    hubTimer_ = 0;
    hubIterations_ = 2;
  }
  // Successful sign-ins count too, as only a connection shows that one helped. With a kMaxRelogins
  // of 3, the fourth answer without a connection in between would open the alert.
  if (++hubReconnectAttemptsFailed_ > kMaxRelogins) ShowNetworkErrorAlert();
}

void GameRoot::ShowNetworkErrorAlert() {
  Popups::PopupsManager* manager = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = manager != nullptr ? manager->AddPopup(PopupType::AlertPopup, true, true, false) : nullptr;
  if (popup == nullptr) {
    engine::Log::Warning("Gameroot: the network-error alert could not open; the hub watch goes on");
    networkAlert_ = {};
    return;
  }
  engine::Handle<GameRoot> self(this);
  auto reset = [self] {
    if (self) self->hubReconnectAttemptsFailed_ = 0;
  };
  popup->SetTitle(kNetworkErrorTitle)
      .SetButtonLabels({}, kCloseLabel, true)
      .HideButtons(true, false)
      .SetCallbacks(reset, reset);
  // CheckHub waits on this handle, so a close that runs neither callback still ends the wait once
  // the popup's object is gone.
  networkAlert_ = engine::Handle<engine::GameObject>(&popup->PopupObject());
}

void GameRoot::OnApplicationPause(bool paused) {
  if (duplicate_) return;
  if (paused) {
    OnPaused();
  } else {
    OnResumed();
  }
}

void GameRoot::OnPaused() {
  isPaused_ = true;
  if (!InPreloadScene()) {
    engine::Log::Info("Start restart timer");
    pausedDateTime_ = engine::WallClock::UtcNow();
    for (Controllers::IGameController* controller : controllers_) {
      if (auto* handler = dynamic_cast<Controllers::IPauseHandler*>(controller)) handler->OnPaused();
    }
    EventsManager::Instance().Call(GlobalEventTypes::GamePaused);
  }
  engine::Log::Info("is paused {}", BoolText(isPaused_));
}

void GameRoot::OnResumed() {
  isPaused_ = false;
  if (!InPreloadScene()) {
    engine::ScreenSettings::SleepTimeout(kSleepTimeoutSeconds);
    // Measured on the UTC clock, so a change of the device's zone during the
    // pause does not change its length.
    const auto pause = engine::WallClock::UtcNow() - pausedDateTime_;
    if (pause >= kLongPause) {
      GameHub::Current().CloseAll();
      // The hub now reads as Closed; the hold keeps the watch from reconnecting at once for a game
      // about to be reloaded.
      hubTimer_ = SceneTime() + kHubHoldSeconds;
      ReloadGame(false);
      return;
    }
    if (IsGameScreen() && isGameStarted_) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(pause).count();
      engine::Log::Info("Restart activity! skipped time: {}h{}m{}s", seconds / 3600, seconds / 60 % 60,
                        seconds % 60);
      for (Controllers::IGameController* controller : controllers_) controller->Reset();
      EventsManager::Instance().Call(GlobalEventTypes::GameUnpaused);
      SendUnpause();
      hubTimer_ = SceneTime() + kHubResumeCheckSeconds;
    }
  }
  engine::Log::Info("is paused {}", BoolText(isPaused_));
}

void GameRoot::SendUnpause() {
  using Assets::Scripts::Network::KVServerRequests;
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<::Network::Data::DataModels::UnpauseDto>>;
  KVServerRequests::OnUnpause([](const Reply& reply) {
    // An answer without data (a failure, or an empty body) changes nothing;
    // so does each part the answer leaves out.
    if (!reply.IsSuccess() || reply.Data == nullptr) return;
    const auto& data = *reply.Data;
    if (data.Timestamp > 0) GameTimer::TimeStamp(data.Timestamp);
    // The reply may come after the root is gone, so composition and root are looked up now rather
    // than captured with the request. A positive timestamp has set the clock in either case.
    IGameComposition* composition = GameComposition::Current();
    if (composition == nullptr || GameRoot::Instance() == nullptr) return;
    ILoadAllDataHandOff& handOff = composition->LoadAllDataHandOff();
    if (data.Chats) handOff.SetAllHistories(data.Chats);
    if (data.UserRegularQuestDto) handOff.SetQuestInfo(data.UserRegularQuestDto);
    if (data.UserDailyQuestsDto) handOff.SetDailyTasksModel(data.UserDailyQuestsDto);
    handOff.UpdateEnergyValue(data.Energy);
  });
}

}  // namespace Tamvire::Game

/*
 * Keeps the loading screen up until the game is ready, then opens the first popups and removes the
 * screen. Awake or OnEnable leads to StartClosing, depending on the mode, and CloseRoutine then
 * passes its conditions strictly in order, moving the bar on after each stage. Delays of fixed
 * length are wrapped in a FixedWaits scope, while waits for the scene, the team or the hub are
 * not. SlideOut ends the run by setting the shared gone flag and destroying the object.
 */
#include "shell/loading/ProlongLoadingScreen.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/loading/FixedWaits.h"
#include "shell/loading/ILoadingScreenHandOff.h"
#include "shell/loading/StartScreen.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameComposition.h"
#include "shell/root/GameHub.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace Tamvire::Game::Loading {

namespace {

using ZRTools::EventsSystem::EventsManager;

// Looked up afresh on each call, so no pointer is kept while the composition may change.
ILoadingScreenHandOff* HandOff() {
  IGameComposition* composition = GameComposition::Current();
  return composition != nullptr ? composition->LoadingScreenHandOff() : nullptr;
}

// Without a hand-off the team counts as loaded; otherwise the closing routine would wait here for
// good.
bool TeamInfoLoaded() {
  ILoadingScreenHandOff* handOff = HandOff();
  return handOff == nullptr || handOff->TeamInfoLoaded();
}

}  // namespace

bool ProlongLoadingScreen::InstanceDestroyed() { return UI::ShellFacts::LoadingScreenGone(); }

void ProlongLoadingScreen::Awake() {
  if (instance_ && instance_.Get() != this) {
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = engine::Handle<ProlongLoadingScreen>(this);
  UI::ShellFacts::SetLoadingScreenGone(false);
  engine::DontDestroyOnLoad(&gameObject());
  if (!_mode2) {
    // The listener holds a handle, not a bare pointer, so a call that comes after the screen is
    // gone does nothing.
    engine::Handle<ProlongLoadingScreen> self(this);
    sceneListener_ = engine::SceneManager::AddSceneLoadedListener([self](engine::Scene& scene) {
      if (self) self->OnSceneLoaded(scene);
    });
    listening_ = true;
  }
}

void ProlongLoadingScreen::OnEnable() {
  if (duplicate_ || !_mode2) return;
  // Each enable starts the routine afresh; one left from before stops.
  StopAllCoroutines();
  // Must be cleared before StartClosing, which returns at once while it is set.
  closing_ = false;
  StartClosing();
}

void ProlongLoadingScreen::OnDestroy() {
  if (listening_) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
  listening_ = false;
}

void ProlongLoadingScreen::OnSceneLoaded(engine::Scene& scene) {
  if (scene.name() == GameRoot::StartOnceSceneName) {
    // The team-creation scene has its own; the main scene's copy takes over later.
    engine::Destroy(&gameObject());
    return;
  }
  // Still listening after the preload scene; the next other scene starts the closing.
  if (scene.name() == GameRoot::PreloadSceneName) return;
  // One scene is enough, so later loads cannot reach this copy. Clearing listening_ keeps
  // OnDestroy from removing the listener twice.
  engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
  listening_ = false;
  StartClosing();
}

void ProlongLoadingScreen::StartClosing() {
  if (closing_) return;
  closing_ = true;
  StartCoroutine(CloseRoutine());
}

engine::Coroutine ProlongLoadingScreen::CloseRoutine() {
  // Counted from the start of this routine, not from the screen's creation: started at 10 s, it
  // passes stage 4 at 14 s or later.
  const double earliestEnd = engine::Time::realtimeSinceStartup() + kMinimumSeconds;
  if (_mode2) {
    co_await engine::WaitUntil(
        [] { return engine::SceneManager::GetActiveScene().name() == GameRoot::MainSceneName; });
    {
      const FixedWaits::Scope wait;  // a fixed delay
      co_await engine::WaitForSeconds(kMainCopyWaitSeconds);
    }
  } else {
    co_await engine::WaitUntil([] { return GameRoot::IsMainLoadedFull(); });
  }
  Advance(1);
  {
    const FixedWaits::Scope wait;  // a fixed delay
    co_await engine::WaitForSeconds(kBeforePopupsSeconds);
  }
  OpenFirstPopups();
  EventsManager::Instance().Call(ResetEvent);
  co_await engine::WaitForEndOfFrame();
  Advance(2);

  co_await engine::WaitUntil(TeamInfoLoaded);
  {
    const FixedWaits::Scope wait;  // a fixed delay
    co_await engine::WaitForSeconds(kAfterTeamSeconds);
  }
  Advance(3);
  {
    const FixedWaits::Scope wait;  // the screen's minimum time
    co_await engine::WaitUntil([earliestEnd] { return engine::Time::realtimeSinceStartup() >= earliestEnd; });
  }
  Advance(4);
  // No time-out: a failing hub reloads the game.
  co_await engine::WaitUntil([] { return GameHub::Current().IsConnected(); });
  Advance(kStages);

  EventsManager::Instance().Call(UpdateQueueEvent);
  {
    const FixedWaits::Scope wait;  // a fixed delay
    co_await engine::WaitForSeconds(kBeforePlaySeconds);
  }
  EventsManager::Instance().Call(PlayEvent);
  SlideOut();
}

void ProlongLoadingScreen::OpenFirstPopups() {
  Popups::PopupsManager* manager = Popups::PopupsManager::Instance();
  ILoadingScreenHandOff* handOff = HandOff();
  if (handOff == nullptr) return;
  if (manager == nullptr) {
    engine::Log::Warning("Loading screen: no popup manager; the first popups are not shown");
    return;
  }
  // The gift is only read here. It is taken in the popup's callback, so a popup that could not be
  // added leaves it pending.
  std::any gift = handOff->NyGift();
  if (gift.has_value()) {
    if (Popups::IPopup* popup = manager->AddPopup(PopupType::NyGiftPopup, true, true, true)) {
      popup->SetData(std::move(gift)).SetCallbacks({}, [] {
        // The hand-off is fetched again because the callback may run long after this method has
        // returned.
        if (ILoadingScreenHandOff* current = HandOff()) current->TakeNyGift();
      });
    }
  }
  if (StartScreen::JustCreated) {
    manager->AddPopup(PopupType::FirstRunPopup, true, true, false);
    StartScreen::JustCreated = false;
  } else if (!handOff->HasEmailAddress() && handOff->EmailBindingAvailable()) {
    if (Popups::IPopup* popup = manager->AddPopup(PopupType::SmsPopup, true, true, true)) {
      handOff->SetUpEmailPopup(*popup);
    }
  }
}

// Both the stage and the bar take the larger value: after stage 3, Advance(2) changes nothing.
void ProlongLoadingScreen::Advance(int stage) {
  stage_ = std::max(stage_, stage);
  if (_progress) _progress->CurrentProgress(std::max(_progress->CurrentProgress(), static_cast<float>(stage_)));
}

void ProlongLoadingScreen::SlideOut() {
  // The tween's callback may outlive the screen, hence the handle. The wait is shared between
  // copies of the callback and is ended first, even when the screen is already gone.
  engine::Handle<ProlongLoadingScreen> self(this);
  // The slide is the last fixed wait; it ends when the screen goes.
  auto wait = std::make_shared<FixedWaits::Scope>();
  auto finish = [self, wait] {
    wait->End();
    if (!self) return;
    UI::ShellFacts::SetLoadingScreenGone(true);
    engine::Destroy(&self->gameObject());
  };
  // With nothing to slide, the screen still has to set the flag and go.
  if (!_ui) {
    finish();
    return;
  }
  engine::TweenAnchorPosY(_ui.Get(), kSlideOffset, kSlideSeconds)->OnComplete(finish);
}

}  // namespace Tamvire::Game::Loading

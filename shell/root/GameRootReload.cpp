#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "shell/loading/JqwIntroMusic.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/popups/CupRoomSearch.h"
#include "shell/popups/PopupsManager.h"
#include "shell/popups/MatchRoomSearch.h"
#include "shell/root/GameHub.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

// The game reload. Its delays run on the unscaled clock, so a reload also
// ends while the game's time scale is 0.

namespace Tamvire::Game {

namespace {

constexpr int kFirstSceneIndex = 0;

void DestroyNow(engine::Component* component) {
  if (component != nullptr) engine::DestroyImmediate(&component->gameObject());
}

engine::Handle<engine::GameObject>& ReloadOverlay() {
  static engine::Handle<engine::GameObject> overlay;
  return overlay;
}

}  // namespace

void GameRoot::RestartFromPreloadScene() {
  SetGameStarted(false);
  // The old account's hub goes with its root: its pushes (currencies, the
  // ban and maintenance alerts) must not reach the next one.
  GameHub::Current().CloseAll();
  GameHub::Current().Destroy();
  for (engine::GameObject* root : engine::GameObject::AllRootObjects()) engine::Destroy(root);
  ZRTools::SoundManager::SoundManager::Initialized(false);
  engine::SceneManager::LoadScene(PreloadSceneName);
}

void GameRoot::ReloadGame(bool delayRandom) {
  if (reloading_) {
    engine::Log::Info("GameRoot.ReloadGame({}): a reload is under way", delayRandom ? "True" : "False");
    return;
  }
  reloading_ = true;
  engine::Log::Info("GameRoot.ReloadGame({})", delayRandom ? "True" : "False");
  if (instance_) instance_->hubTimer_ = instance_->SceneTime() + kHubHoldSeconds;

  engine::Handle<engine::GameObject> overlay = engine::Resources::Instantiate(ReloadGameCanvasTemplate);
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) sound->FadeOutMusic();
  if (Loading::JqwIntroMusic* intro = Loading::JqwIntroMusic::Instance()) intro->FadeOutMusic();
  if (!overlay) {
    AfterReloadSlide(delayRandom);
    return;
  }
  // The overlay covers the scene change at the end and goes with it.
  engine::DontDestroyOnLoad(overlay.Get());
  ReloadOverlay() = overlay;
  SlideReloadOverlay(*overlay, delayRandom);
}

void GameRoot::SlideReloadOverlay(engine::GameObject& overlay, bool delayRandom) {
  engine::GameObject* panel = overlay.childCount() > 0 ? overlay.GetChild(0) : nullptr;
  auto* rect = panel != nullptr ? panel->GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr) {
    AfterReloadSlide(delayRandom);
    return;
  }
  rect->anchoredPosition({rect->anchoredPosition().x, kReloadSlideOffset});
  auto tween = engine::TweenAnchorPosY(rect, 0, kReloadSlideSeconds);
  tween->SetUpdate(true);
  tween->OnComplete([delayRandom] { AfterReloadSlide(delayRandom); });
}

void GameRoot::AfterReloadSlide(bool delayRandom) {
  if (auto* manager = Popups::PopupsManager::Instance()) manager->ShowFixedPreloader();
  GameHub::Current().CloseAll();
  engine::Timers::After(kReloadDisposeHubSeconds, [] { GameHub::Current().Destroy(); }, engine::TimeKind::Unscaled);
  const float delay =
      delayRandom ? engine::Random::Range(kReloadDelaySeconds, kReloadRandomDelayMaxSeconds) : kReloadDelaySeconds;
  engine::Timers::After(delay, FinishReload, engine::TimeKind::Unscaled);
}

void GameRoot::FinishReload() {
  ZRTools::EventsSystem::EventsManager::Instance().Clear();
  GameTimer::OnSecondsChanged().RemoveAll();
  GameTimer::OnMinutesChanged().RemoveAll();
  // The room pages go with the scene; their search flags must not hold the
  // next game's popups back.
  Popups::MatchRoomSearch::Active(false);
  Popups::CupRoomSearch::Active(false);
  isGameStarted_ = false;
  isMainLoadedFull_ = false;

  DestroyNow(instance_.Get());
  DestroyNow(Loading::JqwIntroMusic::Instance());
  DestroyNow(ZRTools::SoundManager::SoundManager::Instance());
  DestroyNow(engine::GameObject::FindObjectOfType<Settings::GameSettings>(true));
  // A loading screen still up from this run would hold the next one back.
  DestroyNow(Loading::ProlongLoadingScreen::Instance());
  if (ReloadOverlay()) engine::DestroyImmediate(ReloadOverlay().Get());
  ReloadOverlay() = {};
  reloading_ = false;
  engine::SceneManager::LoadScene(kFirstSceneIndex);
}

}  // namespace Tamvire::Game

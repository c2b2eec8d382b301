#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/WallClock.h"
#include "shell/controllers/IGameRoot.h"

namespace Tamvire::Game {

class GSAuthorizationBehavior;
class GSManager;

// The root object of the client, in the preload scene and kept across scene
// changes; a second root destroys itself. When it wakes it builds the
// registry of feature controllers (through the installed composition) and
// initialises each with itself. When it starts it applies the stored device
// settings, sets the locales, adds the network manager and waits for its
// user-authenticated event; then it loads the locale table and starts the
// game in the team-creation scene or the main scene.
//
// Once the main scene shows and the loading screen has gone it watches the
// notifications hub (GameRootLoop.cpp): a connection seen closed on two
// checks 1.5 s apart is restarted, a second failed restart signs in again,
// and the fourth re-login since the hub last connected opens the
// network-error alert, which stops the watch until it closes. It handles the
// application's pause and resume (a pause of 15.5 minutes or more reloads the
// game) and reloads the game from the first scene (GameRootReload.cpp).
// Main thread only.
class GameRoot : public engine::Component, public Controllers::IGameRoot {
 public:
  static constexpr std::string_view PreloadSceneName = "PreloadScene";
  static constexpr std::string_view StartOnceSceneName = "StartOnceScene";
  static constexpr std::string_view MainSceneName = "Main";
  // The key of the stored fallback device identifier.
  static constexpr std::string_view PLAYER_PREF_DEVICEID_KEY = "ulvgame.deviceid";

  // The account slot of the stored-login keys; 99 chooses the external
  // (developer) sign-in, which nothing but tests sets.
  static inline int AccountSelector = 1;

  static Controllers::IGameRoot* Instance();
  // The main scene has been allowed to activate.
  static bool IsMainLoadedFull() { return isMainLoadedFull_; }
  static bool GameStarted() { return isGameStarted_; }
  static void SetGameStarted(bool value) { isGameStarted_ = value; }

  // The hub watch's timings and limits.
  static constexpr float kHubCheckSeconds = 1.5F;
  static constexpr float kHubReloginPauseSeconds = 4;
  static constexpr float kHubResumeCheckSeconds = 0.2F;
  static constexpr float kHubHoldSeconds = 200;
  static constexpr int kMaxRelogins = 3;
  // A pause at least this long reloads the game on resume.
  static constexpr std::chrono::seconds kLongPause{15 * 60 + 30};
  // The reload overlay's template; its first child slides in.
  static constexpr std::string_view ReloadGameCanvasTemplate = "ReloadGameCanvas";
  static constexpr float kReloadSlideOffset = -2000;
  static constexpr float kReloadSlideSeconds = 0.5F;
  static constexpr float kReloadDisposeHubSeconds = 0.3F;
  static constexpr float kReloadDelaySeconds = 0.5F;
  static constexpr float kReloadRandomDelayMaxSeconds = 2;

  // Reloads the game from the first scene of the build list: the overlay
  // slides in, the hub closes, and after a delay (random between 0.5 and 2 s
  // with delayRandom) every persistent object goes and the first scene loads,
  // where a new root signs in. A reload asked for while one runs does nothing.
  static void ReloadGame(bool delayRandom);
  static bool IsReloading() { return reloading_; }
  // Starts the client over at once from "PreloadScene": every object goes,
  // the game counts as not started and the sound manager as not set up, so
  // the fresh root signs in with whatever login is stored by then.
  static void RestartFromPreloadScene();

  bool IsPaused() const override { return isPaused_; }
  bool IsGameScreen() const override;
  bool IsGameStarted() const override { return isGameStarted_; }
  void IsGameStarted(bool value) override { isGameStarted_ = value; }
  IGSManager* NetManager() const override;
  IGSAuthentication* Authtorization() const override;
  void StartCoroutine(engine::Coroutine routine) override;
  void RestartEvent() override {}
  // The device identifier, with the stored offset; computed once per root.
  const std::string& DeviceId() override;
  const std::vector<Controllers::IGameController*>& Controllers() const override { return controllers_; }

  // The hub watch's state, for the log and tests.
  int HubIterations() const { return hubIterations_; }
  int HubErrors() const { return hubErrors_; }
  int HubReconnectAttemptsFailed() const { return hubReconnectAttemptsFailed_; }
  int HubReconnectHash() const { return hubReconnectHash_; }

  void StartGame();
  void LoadLocales();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Init();
  void ApplyDeviceSettings();
  void OnLoginCompleteHandler();
  engine::Coroutine LoadGameScene(std::string scene);

  void CheckHub();
  void OnHubConnected();
  void OnHubConnectionFailed();
  void OnReloginAnswered(bool success);
  void ShowNetworkErrorAlert();
  void OnPaused();
  void OnResumed();
  void SendUnpause();
  float SceneTime() const;

  static void SlideReloadOverlay(engine::GameObject& overlay, bool delayRandom);
  static void AfterReloadSlide(bool delayRandom);
  static void FinishReload();

  static inline engine::Handle<GameRoot> instance_;
  static inline bool isGameStarted_ = false;
  static inline bool isMainLoadedFull_ = false;
  static inline bool reloading_ = false;

  std::vector<std::unique_ptr<Controllers::IGameController>> owned_;
  std::vector<Controllers::IGameController*> controllers_;
  bool isPaused_ = false;
  bool duplicate_ = false;
  engine::Handle<GSAuthorizationBehavior> authtorization_;
  engine::Handle<GSManager> netManager_;
  std::string deviceId_;
  std::string deviceIdSrc_;

  float hubTimer_ = 0;
  int hubIterations_ = 0;
  int hubErrors_ = 0;
  int hubReconnectAttemptsFailed_ = 0;
  int hubReconnectHash_ = 0;
  engine::Handle<engine::GameObject> networkAlert_;
  engine::WallClock::TimePoint pausedDateTime_ = engine::WallClock::UtcNow();
};

}  // namespace Tamvire::Game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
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
// game in the team-creation scene or the main scene. Main thread only.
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

  void StartGame();
  void LoadLocales();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init();
  void ApplyDeviceSettings();
  void OnLoginCompleteHandler();
  engine::Coroutine LoadGameScene(std::string scene);

  static inline engine::Handle<GameRoot> instance_;
  static inline bool isGameStarted_ = false;
  static inline bool isMainLoadedFull_ = false;

  std::vector<std::unique_ptr<Controllers::IGameController>> owned_;
  std::vector<Controllers::IGameController*> controllers_;
  bool isPaused_ = false;
  bool duplicate_ = false;
  engine::Handle<GSAuthorizationBehavior> authtorization_;
  engine::Handle<GSManager> netManager_;
  std::string deviceId_;
  std::string deviceIdSrc_;
};

}  // namespace Tamvire::Game

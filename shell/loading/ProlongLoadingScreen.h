#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui/ProgressBar.h"

namespace Tamvire::Game::Loading {

// The loading screen: it covers the screen from start-up until the main
// scene is loaded, the team is known, four seconds of real time have passed
// and the notifications hub is connected; on its way out it opens the first
// popups of the run, slides away and sets InstanceDestroyed. One lives at a
// time: a copy made while another lives destroys itself. The copy carried
// over from the preload scene starts its closing routine when a scene other
// than the preload scene loads (the team-creation scene destroys it); the
// main scene's own copy (mode2) starts it whenever it is enabled. Its
// progress bar fills stage by stage and never goes back. Main thread only.
class ProlongLoadingScreen : public engine::Component {
 public:
  static constexpr std::string_view Template = "Overlays/LoadingScreen";
  static constexpr float kMinimumSeconds = 4;
  static constexpr float kBeforePopupsSeconds = 0.2F;
  static constexpr float kMainCopyWaitSeconds = 2;
  static constexpr float kAfterTeamSeconds = 0.6F;
  static constexpr float kBeforePlaySeconds = 0.2F;
  static constexpr float kSlideOffset = -2000;
  static constexpr float kSlideSeconds = 0.5F;
  // The progress bar's stages: main scene ready, popups opened, team known,
  // minimum time passed, hub connected.
  static constexpr int kStages = 5;

  static constexpr std::string_view ResetEvent = "HomeAnimPLayer.ResetEvent";
  static constexpr std::string_view PlayEvent = "HomeAnimPLayer.PlayEvent";
  static constexpr std::string_view UpdateQueueEvent = "HomePage.UpdateQueue";

  // The loading screen has finished and gone (the toolkit's loading-screen
  // flag); false from a loading screen's creation until it goes.
  static bool InstanceDestroyed();
  static ProlongLoadingScreen* Instance() { return instance_.Get(); }

  bool _mode2 = false;
  engine::Handle<engine::RectTransform> _ui;
  engine::Handle<ZRTools::UI::ProgressBar> _progress;

  // The stage the progress bar shows, 0 to kStages.
  int Stage() const { return stage_; }
  bool Closing() const { return closing_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(engine::Scene& scene);
  void StartClosing();
  engine::Coroutine CloseRoutine();
  void OpenFirstPopups();
  void Advance(int stage);
  void SlideOut();

  static inline engine::Handle<ProlongLoadingScreen> instance_;

  bool duplicate_ = false;
  bool closing_ = false;
  int stage_ = 0;
  engine::SceneManager::ListenerId sceneListener_{};
  bool listening_ = false;
};

}  // namespace Tamvire::Game::Loading

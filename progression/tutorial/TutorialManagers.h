#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tamvire::Game::Tutorial {

// The overlay tutorial's step chain. The tutorial always counts as passed, so
// the manager removes itself as soon as the main screen starts: the global
// step index becomes 36, the instance goes, and the campaign is told to
// refresh its current step. Callers only ever meet the fixed answers below.
class TutorialManagerV2 final : public engine::Component {
 public:
  static constexpr std::string_view EventUpdateTempCampaign = "CampaignController.EventUpdateTempCampaign";
  // The index of a finished tutorial, and the current index without a step.
  static constexpr int PassedStepIndex = 36;
  static constexpr int NoStepIndex = 100;
  // What the stored step reads as: past every step that shows something.
  static constexpr int LoadedStep = 60;

  // -1 until a manager has started.
  static inline int GlobalStepIndex = -1;
  // The manager, none once it has started.
  static TutorialManagerV2* Instance() { return instance_.Get(); }

  // No step ever runs.
  int CurrentStepIndex() const { return NoStepIndex; }
  // A match accepted or started ends the tutorial as well.
  void MatchStarted();

  static void LoadStep(const std::function<void(int)>& callback);
  // Logged and kept on the manager only; nothing is sent.
  static void SaveStep(int step);
  int TutorialStepOffset = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Finish();

  static inline engine::Handle<TutorialManagerV2> instance_;
};

// The first generation of the overlay tutorial: it finds the tutorial passed
// when it starts and removes itself.
class TutorialManager final : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Tamvire::Game::Tutorial

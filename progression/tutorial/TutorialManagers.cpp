/*
 * Carries the tutorial managers through a very short life: Awake publishes the instance, Start
 * finishes at once, and Finish withdraws the instance, destroys the component and raises the
 * campaign event.
 */
#include "progression/tutorial/TutorialManagers.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Tutorial {

void TutorialManagerV2::Awake() { instance_ = engine::Handle<TutorialManagerV2>(this); }

void TutorialManagerV2::Start() { Finish(); }

void TutorialManagerV2::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

void TutorialManagerV2::Finish() {
  GlobalStepIndex = PassedStepIndex;
  // Cleared before the event goes out, so its listeners already find no manager.
  instance_ = {};
  engine::Destroy(this);
  ZRTools::EventsSystem::EventsManager::Instance().Call(EventUpdateTempCampaign);
}

void TutorialManagerV2::MatchStarted() {
  engine::Log::Warning("MatchStarted");
  // The step is saved first, because SaveStep writes to the instance that Finish clears.
  SaveStep(PassedStepIndex);
  Finish();
}

void TutorialManagerV2::LoadStep(const std::function<void(int)>& callback) {
  if (callback) callback(LoadedStep);
}

void TutorialManagerV2::SaveStep(int step) {
  engine::Log::Info("SAVE: {0}", step);
  engine::Log::Info("todo: check this");
  if (TutorialManagerV2* manager = Instance()) manager->TutorialStepOffset = step;
}

void TutorialManager::Start() {
  if (GameData::IsTutorialPassed()) engine::Destroy(this);
}

}  // namespace Tamvire::Game::Tutorial

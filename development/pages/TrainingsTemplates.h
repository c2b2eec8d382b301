#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views {

// The templates of the trainings: the page "Pages/Training", the row of each
// tab, the effect line, the effects panel's icon, and the popups for another
// running training (LockedToChangePopup), finishing the running one
// (FinishTrainingUpgradePopup) and the refresh for gold
// (RestartTrainingsPopup). Registering also adds the page to the main scene
// and lets the finish popup open on its own over the stand-in's first
// running training.
class TrainingsTemplates {
 public:
  TrainingsTemplates() = delete;

  static void Register();

  static void BuildPage(engine::GameObject& root);
  static void BuildRow(engine::GameObject& root);
  static void BuildEffectLine(engine::GameObject& root);
  static void BuildEffectIcon(engine::GameObject& root);
  static void BuildLockedPopup(engine::GameObject& root);
  static void BuildFinishPopup(engine::GameObject& root);
  static void BuildRestartPopup(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Views

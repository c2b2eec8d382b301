#pragma once

#include <optional>

#include "data/enums/DtoEnums.h"
#include "game/progression/TutorialProgress.h"

namespace Tamvire::Game::Views::Pages {

// The tutorial task page as far as the sign-in's data load needs it: the
// count of open tasks, kept while no page exists. The page itself comes with
// its feature; until then no page is ever open.
class TutorialTasksPage {
 public:
  static inline std::optional<int> _count;

  // The open page, or null.
  static TutorialTasksPage* Instance() { return nullptr; }
  // Asks the server for the task information; the stand-in asks nothing.
  void UpdateData(bool) {}
  // Reports a step of a checklist task while the checklist's home button is
  // shown; the stand-in has no checklist, so the report goes to the game
  // layer's entry, which only logs it.
  static void AddProgress(Network::Data::ResultModels::Dtos::TutorialStepType step) {
    Controllers::TutorialProgress::AddProgress(step);
  }
};

}  // namespace Tamvire::Game::Views::Pages

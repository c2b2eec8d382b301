#pragma once

#include <functional>
#include <utility>

#include "data/enums/DtoEnums.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

// Where the controllers, and the screens below the checklist page, report a
// step of a beginner task. Every report is logged ("TutorialTasksPage.AddProgress 4");
// what it does beyond that is the checklist page's business: the page
// installs it as the reporter (SetReporter) while it exists. Without one a
// report sends nothing. Main thread only.
class TutorialProgress {
 public:
  using TutorialStepType = Network::Data::ResultModels::Dtos::TutorialStepType;
  using Reporter = std::function<void(TutorialStepType)>;

  static void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

  static void AddProgress(TutorialStepType step) {
    engine::Log::Info("TutorialTasksPage.AddProgress {}", static_cast<int>(step));
    if (reporter_) reporter_(step);
  }

 private:
  static inline Reporter reporter_;
};

}  // namespace Tamvire::Game::Controllers

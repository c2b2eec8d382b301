#pragma once

#include <functional>
#include <utility>

#include "data/enums/DtoEnums.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

// Where the controllers, and the screens below the checklist page, report a
// step of a beginner task. What a report does is the checklist page's
// business: it installs that as the reporter (SetReporter). Until one is
// installed the checklist does not exist, so a report sends nothing and only
// logs the step ("TutorialTasksPage.AddProgress 4"). Main thread only.
class TutorialProgress {
 public:
  using TutorialStepType = Network::Data::ResultModels::Dtos::TutorialStepType;
  using Reporter = std::function<void(TutorialStepType)>;

  static void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

  static void AddProgress(TutorialStepType step) {
    if (reporter_) {
      reporter_(step);
      return;
    }
    engine::Log::Info("TutorialTasksPage.AddProgress {}", static_cast<int>(step));
  }

 private:
  static inline Reporter reporter_;
};

}  // namespace Tamvire::Game::Controllers

#include "app/ScreenOpenStep.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"

namespace app {

using Tamvire::Game::OpenScreenRegistry;

ScreenOpenStep::ScreenOpenStep(std::optional<Tamvire::Game::ScreenName> screen)
    : screen_(std::move(screen)), progress_(std::make_shared<Progress>()) {
  progress_->state = screen_ ? State::Waiting : State::Idle;
}

bool ScreenOpenStep::MainReady() {
  if (engine::SceneManager::GetActiveScene().name() != Tamvire::Game::GameRoot::MainSceneName) return false;
  // The navigator has shown its start page once it has started, and the
  // loading screen no longer covers the scene.
  auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->LastVisitedPage() != Tamvire::Game::NavigationPageTypes::None &&
         Tamvire::Game::Popups::PopupsManager::Instance() != nullptr &&
         Tamvire::Game::Loading::ProlongLoadingScreen::InstanceDestroyed();
}

void ScreenOpenStep::AfterFrame() {
  if (state() == State::Waiting && MainReady()) {
    progress_->state = State::Opening;
    const std::string name = screen_->Text();
    engine::Log::Info("hockey-client: opening {}", name);
    // The opener may answer at once or after a request.
    std::weak_ptr<Progress> weak = progress_;
    OpenScreenRegistry::Open(*screen_, [weak, name](const std::string& error) {
      const auto progress = weak.lock();
      if (!progress || progress->state != State::Opening) return;
      if (error.empty()) {
        progress->state = State::Opened;
      } else {
        progress->state = State::Failed;
        progress->error = error;
        engine::Log::Error("hockey-client: {} cannot be opened: {}", name, error);
      }
    });
    // Shown is told after a whole frame, once the screen's layout has run.
    return;
  }
  if (state() == State::Opened && OpenScreenRegistry::IsShown(*screen_)) {
    progress_->state = State::Shown;
    engine::Log::Info("hockey-client: {} is shown", screen_->Text());
  }
}

}  // namespace app

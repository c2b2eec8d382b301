#pragma once

#include <memory>
#include <vector>

#include "shell/controllers/IGameController.h"
#include "shell/settings/GameSettingsData.h"
#include "shell/signin/ILoadAllDataHandOff.h"

namespace Tamvire::Game {

namespace Controllers {
class IGameRoot;
}
namespace Loading {
class ILoadingScreenHandOff;
}

// What the shell needs of the feature controllers it cannot see: the
// registry in its fixed order, the settings record of the settings
// controller and the data load's hand-off. The application installs one
// before the first scene loads; tests install their own.
class IGameComposition {
 public:
  virtual ~IGameComposition() = default;

  // A new registry, each kind once, in registry order.
  virtual std::vector<std::unique_ptr<Controllers::IGameController>> CreateControllers() = 0;
  // The settings controller's record in this root's registry, or null.
  virtual GameSettingsData* SettingsData(Controllers::IGameRoot& root) = 0;
  virtual ILoadAllDataHandOff& LoadAllDataHandOff() = 0;
  // Runs when a root has initialised its controllers (the application fills
  // the facts the toolkit reads of them).
  virtual void ControllersInitialized(Controllers::IGameRoot&) {}
  // The loading screen's questions to the team controller; none lets the
  // loading screen treat the team as known, without a gift or an e-mail popup.
  virtual Loading::ILoadingScreenHandOff* LoadingScreenHandOff() { return nullptr; }
};

class GameComposition {
 public:
  GameComposition() = delete;

  static void Install(std::shared_ptr<IGameComposition> composition);
  // Null before Install.
  static IGameComposition* Current();
};

}  // namespace Tamvire::Game

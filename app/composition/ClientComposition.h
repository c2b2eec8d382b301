#pragma once

#include <memory>
#include <vector>

#include "app/composition/ClientLoadingHandOff.h"
#include "app/composition/ControllerHandOff.h"
#include "shell/root/GameComposition.h"

namespace app {

// The one place that knows every feature: the registry of the 31 controller
// kinds in their fixed order, the settings controller's record, the data
// load's hand-off, the loading screen's questions and the shell facts the
// toolkit reads.
class ClientComposition final : public Tamvire::Game::IGameComposition {
 public:
  std::vector<std::unique_ptr<Tamvire::Game::Controllers::IGameController>> CreateControllers() override;
  Tamvire::Game::GameSettingsData* SettingsData(Tamvire::Game::Controllers::IGameRoot& root) override;
  Tamvire::Game::ILoadAllDataHandOff& LoadAllDataHandOff() override { return handOff_; }
  Tamvire::Game::Loading::ILoadingScreenHandOff* LoadingScreenHandOff() override { return &loadingHandOff_; }
  void ControllersInitialized(Tamvire::Game::Controllers::IGameRoot& root) override;

  // Installs a new composition for the shell.
  static void Install();
  // Registers the templates of the shell's parts that read feature
  // controllers (the main screen); run after ShellScenes::Register.
  static void RegisterTemplates();

 private:
  ControllerHandOff handOff_;
  ClientLoadingHandOff loadingHandOff_;
};

}  // namespace app

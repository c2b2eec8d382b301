#pragma once

#include "shell/controllers/ControllerStandIn.h"
#include "shell/controllers/IPauseHandler.h"
#include "shell/settings/GameSettingsData.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the settings page and the news until that feature is built.
class SettingsNewsController final : public ControllerStandIn,
                                     public StandInResponceHandler<SettingsNewsController>,
                                     public IPauseHandler {
 public:
  SettingsNewsController() : ControllerStandIn("SettingsNewsController") {}

  Tamvire::Game::GameSettingsData& GameSettingsData() { return _gameSettingsData; }
  void OnPaused() override { LogCall("OnPaused"); }

 private:
  Tamvire::Game::GameSettingsData _gameSettingsData;
};

}  // namespace Tamvire::Game::Controllers

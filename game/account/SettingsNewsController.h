#pragma once

#include <functional>
#include <vector>

#include "game/account/NewsData.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"
#include "shell/controllers/IPauseHandler.h"
#include "shell/settings/GameSettingsData.h"
#include "shell/signin/IGSAuthentication.h"

namespace Tamvire::Game::Controllers {

// Owns the player's device settings record (music, sounds, blur,
// anti-burnout) and writes it to the device settings when something has
// changed: on the settings page's toggles and whenever the game is paused.
// The news list is never filled by this client.
class SettingsNewsController final : public IGameController, public IGSResponceHandler, public IPauseHandler {
 public:
  using Callback = std::function<void()>;

  void Initialize(IGameRoot* root) override { _root = root; }
  void Reset() override { _newsLoaded = false; }
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}
  void OnPaused() override { SaveGameSettings({}); }

  Tamvire::Game::GameSettingsData& GameSettingsData() { return _gameSettingsData; }
  const std::vector<Models::NewsData>& News() const { return _news; }
  bool NewsLoaded() const { return _newsLoaded; }

  // Writes the four flags as 0 or 1 and saves, then calls back; does nothing
  // (and does not call back) while the record says nothing changed.
  void SaveGameSettings(const Callback& callback);
  // There is no news source: marks the news loaded and calls back.
  void LoadNews(const Callback& callback);
  void BindSocialNetwork(SocialAccountTypeEnum) {}
  // The server offers no team reset; the request is only logged.
  void ResetTeam();

 private:
  IGameRoot* _root = nullptr;
  Tamvire::Game::GameSettingsData _gameSettingsData;
  std::vector<Models::NewsData> _news;
  bool _newsLoaded = false;
};

}  // namespace Tamvire::Game::Controllers

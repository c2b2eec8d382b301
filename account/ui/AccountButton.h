#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/signin/IGSAuthentication.h"

namespace Tamvire::Game::Account {

// The button that binds the account to the platform's game-services
// account. A click on an unlocked button plays "click" and raises
// "AccountButton.AccountButtonClickEvent" with the button; the settings page
// runs the binding. While bound, its child "InfoCaption" shows.
class AccountButton : public engine::Component {
 public:
  static constexpr std::string_view ClickEvent = "AccountButton.AccountButtonClickEvent";
  static constexpr std::string_view InfoCaptionName = "InfoCaption";

  SocialAccountTypeEnum _type = SocialAccountTypeEnum::GooglePlayGames;
  engine::Handle<engine::GameObject> infoCaption;

  // Whether the device has a game-services account to bind (a platform
  // provider is installed); without one the binding buttons stay hidden.
  static bool GameServicesAvailable();

  bool IsBinded() const { return _isBinded; }
  void SetBinded(bool value);
  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool value) { _isLocked = value; }
  SocialAccountTypeEnum Type() const { return _type; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();

  bool _isBinded = false;
  bool _isLocked = false;
  engine::Handle<engine::Button> button_;
};

}  // namespace Tamvire::Game::Account

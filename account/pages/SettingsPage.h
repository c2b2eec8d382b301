#pragma once

#include <array>
#include <string>

#include "account/ui/AccountButton.h"
#include "data/records/TeamParts.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/IPageNavigator.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Controllers {
class SettingsNewsController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The settings page (navigation page Settings): the player's id, team name
// and logo, the team's statistics, the device settings toggles, the e-mail
// binding, the platform account, renaming, deletion, the support mail and
// the links to the game's web pages and community channels. Each entry to
// the page asks the server for fresh statistics.
class SettingsPage : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using StatisticDto = ::Network::Data::ResultModels::Dtos::StatisticDto;
  static constexpr std::string_view SoundSettingsChangedEvent = "OnSoundSettingsChanged";
  static constexpr std::string_view BlurChangedEvent = "OnBlurChanged";
  static constexpr std::string_view BurnoutChangedEvent = "OnBurnoutChanged";
  static constexpr std::string_view SocialAccountConnectedEvent = "socialAccountConnectedResult";
  // A platform sign-in that has not answered by then counts as refused.
  static constexpr float kSocialAnswerSeconds = 30;

  engine::Handle<engine::Toggle> _music, _sounds, _blur, _antiBurnout;
  engine::Handle<engine::Button> _phoneButton;
  engine::Handle<engine::Label> _phoneText;
  engine::Handle<engine::Button> _renameButton;
  engine::Handle<Account::AccountButton> accountButton;
  engine::Handle<engine::Button> localeButton;
  engine::Handle<engine::Label> _idText, _teamName;
  engine::Handle<UI::Components::LogoImage> _logo;
  engine::Handle<engine::GameObject> _copied;
  // Statistics in the order of StatsTexts.
  engine::Handle<engine::Label> _statsPvp, _statsRating, _statsCups, _statsGoals, _statsEvents, _statsQuests,
      _statsRegularka, _statsCallsWar;

  static SettingsPage* Instance() { return instance_.Get(); }

  // The eight statistics lines; a value the server left out prints as nothing.
  static std::array<std::string, 8> StatsTexts(const StatisticDto& stats);

  void ShowSmsPopup();
  void UpdatePhone();
  void GoToBegginersGuide();
  void CopyTeamData();
  void SendEmail();
  void OnResetGameClickHandler();
  void GotoWebSait();
  void DelAccountClicked();
  void GotoCommunityChannel();
  void GotoSocialGroup();
  void OpenLanguages();
  void OpenFaq();

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Controllers::TeamController* Team();
  static Controllers::SettingsNewsController* Settings();
  void SetInitToggles();
  void OnMusicChanged(bool on);
  void OnSoundsChanged(bool on);
  void OnBlurChanged(bool on);
  void OnAntiBurnoutChanged(bool on);
  void SaveChangedSettings();
  void ShowIdentity();
  void UpdateNameLogo();
  void FillStats();
  void RequestStatistics();
  void Rename();
  void OnAccountButtonClicked(Account::AccountButton* button);
  void OnSocialAccountConnected(bool connected);

  static inline engine::Handle<SettingsPage> instance_;
  bool _ignoreToggles = false;
  engine::SequencePtr _sequence;
  bool _shown = false;
  bool _awaitingSocial = false;
  SocialAccountTypeEnum _loginTypeBeforeSocial = SocialAccountTypeEnum::None;
  engine::DelayedCall _socialTimeout;
};

}  // namespace Tamvire::Game::Views::Pages

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "city/views/CityPopups.h"
#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/enums/DomainEnums.h"
#include "engine/types/Guid.h"
#include "matches/season/ExpiryBackoff.h"

namespace engine {
class RecyclingListView;
}

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views::Renderers {
class PlayerRenderer;
}

namespace Network::Data {
struct CityOlympMatchResult;
}

namespace Tamvire::Game::Views {

class CityOfferRenderer;
class CityPopupOlymp;

// One slot of a city olymp line-up: the player placed on it or the empty
// mark, the choose button (the city page's player selector) and the clear
// button.
class CityOlympSlotRenderer final : public engine::Component {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using PlayerPtr = std::shared_ptr<Models::EPS::PlayerTeamModel>;

  engine::Handle<Renderers::PlayerRenderer> _playerRenderer;
  engine::Handle<engine::GameObject> _emptySlot;
  engine::Handle<engine::Button> _selectBtn;
  engine::Handle<engine::Button> _clearSlotBtn;
  // The slot's number within its role, from 1.
  int _slotId = 0;
  Role SlotRole = Role::LeftAttacker;
  CityPopupOlymp* Popup = nullptr;

  void SetPlayer(PlayerPtr model);
  void OnSelectToSlot();
  void OnClearSlot();
  const PlayerPtr& ModelInSlot() const { return _modelInSlot; }

 protected:
  void Awake() override;

 private:
  PlayerPtr _modelInSlot;
  Controllers::EPSController* _epsController = nullptr;
};

// The city olymp: for one field role at a time the club's line-up, its
// power, the next bot of that role's ladder and the play button, the olymp
// tokens and currency, the role's leaderboard and the olymp shop. The view's
// OnShown / OnHidden hooks drive the timers and the leaderboard taps.
class CityPopupOlymp final : public CityBasePopup {
 public:
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr float MaskWidth = 293.3f;
  static constexpr float MatchSeconds = 6;
  static constexpr float RevealSeconds = 1;
  static constexpr int MaxTokens = 10;
  static constexpr std::string_view LevelFormat = "Level {0}<size=37><color=#ffffffa0>/{1}</color></size>";
  static constexpr std::string_view TokensFormat = "{0}/10";
  static constexpr std::string_view IncomeFormat = "{0}/5";
  static constexpr std::string_view RewardFormat = "### ##0";
  static constexpr std::string_view PowerKey = "city.olymp.power";
  static constexpr std::string_view NoPlayersKey = "city.olymp.noPlayers";
  static constexpr std::string_view ResetPriceKey = "city.olymp.resetPrice";
  static constexpr std::string_view AllLimitAvailableKey = "city.popup.allLimitAvailable";
  static constexpr std::string_view OfferRowTemplate = "City/OfferRow";
  // The roles in the toggles' order.
  static constexpr std::array<Role, 5> Roles = {Role::LeftAttacker, Role::CentralAttacker, Role::RightAttacker,
                                               Role::LeftDefender, Role::RightDefender};

  engine::Handle<engine::Label> _incomeRate;
  engine::Handle<engine::Label> _incomeMax;
  engine::Handle<engine::Toggle> _tgBot;
  engine::Handle<engine::Toggle> _tgLeaders;
  engine::Handle<engine::GameObject> _goBot;
  engine::Handle<engine::GameObject> _goLeaders;
  engine::Handle<engine::RecyclingListView> _leadersListView;
  engine::Handle<engine::Button> _btnShop;
  engine::Handle<engine::Label> _currency;
  engine::Handle<engine::Label> _tokens;
  engine::Handle<engine::Label> _tokenTimer;
  // In the order of Roles.
  std::array<engine::Handle<engine::Toggle>, 5> _roleToggles;
  engine::Handle<engine::Button> _buyTokens;
  engine::Handle<engine::Button> _botPlay;
  Renderers::AnimButton _animButton;
  engine::Handle<engine::Label> _powerTitle;
  engine::Handle<engine::Label> _power;
  std::vector<engine::Handle<CityOlympSlotRenderer>> _slots;
  engine::Handle<engine::Label> _botPower;
  engine::Handle<engine::Label> _botLevel;
  engine::Handle<engine::Label> _botReward;
  engine::Handle<engine::GameObject> _botGoPlay;
  engine::Handle<engine::GameObject> _botGoComplete;
  engine::Handle<engine::GameObject> _shop;
  engine::Handle<engine::GameObject> _container;
  engine::Handle<engine::Label> _shopTimer;
  engine::Handle<engine::Label> _shopResetPrice;
  engine::Handle<engine::Button> _resetLimits;

  void OnShown();
  void OnHidden();
  void SelectRole(Role role);
  void ClearSlot(const std::shared_ptr<Models::EPS::PlayerTeamModel>& player, int slot);
  void FillPage();
  void FillBot();
  void FillShop();
  void FillLeaderboard();
  void OnModeChanged(bool isOn);
  void AddTokens();
  void PlayMatch();
  void OnBuyInShop(int lotId);
  void ResetLimitsClicked();
  void OnSeconds();
  void ItemSelected(engine::Guid id);
  void StartAnim(float dur, bool fromFull);
  void StopAnim(bool enablePlay);

  Role SelectedRole() const { return _selectedRole; }
  bool MatchRunning() const { return _matchRunning; }
  const std::vector<engine::Handle<CityOfferRenderer>>& OfferRows() const { return _offersRenderers; }
  // The role's last passed bot; 0 (with a warning) when the list lacks it.
  int LastBot(Role role) const;
  // Purchases made of an offer; 0 when the list is shorter than its id.
  int Purchases(int offerId) const;
  // Whether every offer still has purchases left (a reset is then refused).
  bool AllLimitsAvailable() const;

 protected:
  void OnAwake() override;
  void OnShow(BuildingType type) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowResultPopup(const Network::Data::CityOlympMatchResult& match);
  void ShowAlert(std::string_view key, bool onTop);
  void RefreshBots();

  Controllers::EPSController* _epsController = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::vector<engine::Handle<CityOfferRenderer>> _offersRenderers;
  Role _selectedRole = Role::LeftAttacker;
  bool _manualUpdateSent = false;
  bool _matchRunning = false;
  bool _listening = false;
  // Shown at least once: coming back with the page follows the tick again.
  bool _shown = false;
  // One GetBots for a missing next bot per show.
  bool _botAsked = false;
  ExpiryBackoff _tokenBackoff;
};

}  // namespace Tamvire::Game::Views

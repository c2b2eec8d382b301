#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/EnemyTeamDto.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "matches/attack/AttackCountdown.h"
#include "shell/popups/BasePopup.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/PlayerRenderer.h"

namespace Tamvire::Game::Controllers {
class CaptainPartyController;
class GSAdminController;
class LeagueController;
class PartyController;
class SeasonController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Popups {

// The card of another club: name, logo, powers, statistics and captain, and
// what the player can do to the club here: league invite and exclusion, a
// league-call or 3x3 attack, party and captain-party invite and exclusion,
// a private chat and a look at its full line-up. Its data is the club's
// record (std::shared_ptr<EnemyTeamDto>); the main screen opens it.
class AttackTeamPopup final : public BasePopup {
 public:
  using Record = Network::Data::ResultModels::Dtos::EnemyTeamDto;
  using PartyModes = Network::Data::ResultModels::Dtos::PartyModes;

  static constexpr std::string_view StartPrivateChatEvent = "StartPrivateChat";
  static constexpr std::string_view PartyUiEvent = "Party.UI";
  static constexpr std::string_view CapPartyUiEvent = "CapParty.UI";
  static constexpr std::string_view ConfirmExcludeLeagueKey = "leagues.popups.confirmExclude";
  static constexpr std::string_view ConfirmExcludePartyKey = "party.popups.confirmExclude";
  static constexpr float WideAspect = 0.62f;
  static constexpr float WideTopInset = 175;
  static constexpr float AdminTapInterval = 0.4f;
  static constexpr int AdminTapsNeeded = 5;
  static constexpr float AdminShownSeconds = 2;
  // A second press of a button that asks the server is ignored this long.
  static constexpr float PressGuardSeconds = 0.3f;

  const std::shared_ptr<Record>& Data() const { return _record; }

  void ShowTeam();
  void Attack();
  void Attack3X3();
  void OnInviteClicked();
  void OnExcludeClicked();
  void PartyOnInviteClicked();
  void PartyOnExcludeClicked();
  void PartyCapOnInviteClicked();
  void PartyCapOnExcludeClicked();
  void StartPrivateChat();
  void DisablePrivateChatButton();
  void OnShowUserAdminPage();
  bool IsShown() const { return _isShown; }

  // Views.
  engine::Handle<engine::RectTransform> _container;
  engine::Handle<engine::GameObject> _baseView;
  engine::Handle<engine::GameObject> _teamView;
  engine::Handle<engine::Image> _logo;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _mediaPower;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::GameObject> _vipHolder;
  engine::Handle<engine::Label> _vip;
  engine::Handle<engine::GameObject> _courageHolder;
  engine::Handle<engine::Label> _courage;
  engine::Handle<engine::GameObject> _nickHolder;
  engine::Handle<engine::Label> _nick;
  // PvP, rating, cups, goals, club events, quests, weekly cups, league calls.
  std::vector<engine::Handle<engine::Label>> _statistics;

  // Captain block.
  engine::Handle<engine::GameObject> _captainView;
  engine::Handle<engine::GameObject> _noCaptainView;
  engine::Handle<engine::Label> _captainLevel;
  engine::Handle<engine::Label> _captainPower;
  engine::Handle<Views::Renderers::PlayerRenderer> _captainCard;
  engine::Handle<Views::Renderers::ConsumablesSlotRenderer> _captainEquipment;
  std::vector<engine::Handle<Views::Renderers::ConsumablesSlotRenderer>> _captainSlots;
  engine::Handle<Views::Renderers::ConsumablesSlotRenderer> _captainTalent;
  engine::Handle<engine::Button> _capInvite;
  engine::Handle<engine::GameObject> _capInviteSent;
  engine::Handle<engine::GameObject> _capAlready;
  engine::Handle<engine::Button> _capExclude;

  // League, league call and 3x3.
  engine::Handle<engine::Button> _leagueInvite;
  engine::Handle<engine::Label> _leagueInviteText;
  engine::Handle<engine::Button> _leagueExclude;
  engine::Handle<engine::GameObject> _callBlock;
  engine::Handle<engine::Label> _callRating;
  engine::Handle<engine::Button> _callAttack;
  engine::Handle<engine::GameObject> _callBusy;
  engine::Handle<AttackCountdown> _callWaiting;
  engine::Handle<engine::GameObject> _block3x3;
  engine::Handle<engine::Label> _rating3x3;
  engine::Handle<engine::Label> _power3x3;
  engine::Handle<engine::GameObject> _courage3x3Holder;
  engine::Handle<engine::Label> _courage3x3;
  engine::Handle<engine::Button> _attack3x3;
  engine::Handle<engine::GameObject> _busy3x3;
  engine::Handle<AttackCountdown> _waiting3x3;

  // Party.
  engine::Handle<engine::Button> _partyInvite;
  engine::Handle<engine::GameObject> _partySent;
  engine::Handle<engine::GameObject> _partyAlready;
  engine::Handle<engine::Button> _partyExclude;

  // Buttons wired one frame after creation, and the line-up view's field.
  engine::Handle<engine::Button> _privateChat;
  engine::Handle<engine::Button> _close;
  // The shade's tap areas around the panel (above, below, left, right).
  std::vector<engine::Handle<engine::Button>> _background;
  engine::Handle<engine::Button> _showTeam;
  engine::Handle<engine::Button> _closeTeam;
  engine::Handle<engine::Button> _admin;
  engine::Handle<Views::Renderers::EcheloneRenderer> _lines;

 protected:
  void Awake() override;
  void Start() override;
  void UpdateData() override;

 private:
  void WireLateButtons();
  void FillHeader();
  void FillStatistics();
  void FillCaptain();
  void FillLeague();
  void FillLeagueCall();
  void Fill3X3();
  void FillParty();
  void FillTeamView();
  void ShowBaseView(bool base);
  void ConfirmLeagueExclusion();
  void AskPartyExclusion(bool captainParty);
  void ConfirmPartyExclusion(bool captainParty);
  // The attack area: the button, the busy mark, or the countdown first.
  void ShowAttackArea(engine::Button* attack, engine::GameObject* busy, AttackCountdown* waiting, bool needTimer,
                      bool isBusy);
  const ::UserLeagueDto* OwnLeague() const;
  // False for a press within PressGuardSeconds of real time of the last one.
  bool PressAllowed();
  // Looks the team up through the administration gateway and opens the
  // admin player card with the first record found.
  static void OpenAdminCard(const engine::Guid& teamId);

  std::shared_ptr<Record> _record;
  Controllers::GSAdminController* _admins = nullptr;
  Controllers::SeasonController* _season = nullptr;
  Controllers::LeagueController* _leagues = nullptr;
  Controllers::PartyController* _parties = nullptr;
  Controllers::CaptainPartyController* _captainParties = nullptr;
  bool _isShown = false;
  int _clickCount = 0;
  float _lastClickTime = -1000;
  float _lastPressTime = -1000;
  bool _teamRequestSent = false;
};

}  // namespace Tamvire::Game::Popups

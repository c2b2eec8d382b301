#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/renderers/RatingFace.h"
#include "data/records/CupRecords.h"
#include "data/records/TeamParts.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/records/matches/SeasonRecords.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/party/PartyWeekDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Renderers {

// One row of every team, league and party leaderboard of the game: the place,
// the name, the logo and one or two value columns, with the marks of the
// player's own row and of the league roles. A row of a recycling list is
// filled many times with different records: each fill sets everything it
// shows and forgets the records of the other kinds, so a click always reports
// the record on screen. A click raises the selection event (teams, leagues,
// 3x3 rows), "Party.Popup" or "CApParty.Popup".
class RatingItemRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using TeamLookUpDto = Network::Data::ResultModels::Dtos::TeamLookUpDto;
  using Season3X3RatingDto = Network::Data::ResultModels::Dtos::Season3X3RatingDto;
  using PartyLookup = Network::Data::DataModels::Party::PartyWeekDto::PartyLookup;
  using CaptainPartyMemberDto = Network::Data::DataModels::Party::CaptainPartyMemberDto;
  using ShowEnemyCard = std::function<void(const engine::Guid&)>;

  // (GUID id, bool isTeam, bool isRating), answered by the rating page.
  static constexpr std::string_view OnLeaderItemSelectedEvent = "LeaderBoardItemRenderer.OnLeaderItemSelectedEvent";
  static constexpr std::string_view PartyPopupEvent = "Party.Popup";
  static constexpr std::string_view CaptainPartyPopupEvent = "CApParty.Popup";
  static constexpr float DoubleClickGuard = 0.5f;

  // How the other-team card opens (the main screen's, installed by the
  // composition); the admin-mode click and the rating page use it.
  static void SetShowEnemyCard(ShowEnemyCard show);
  static void OpenEnemyCard(const engine::Guid& id);

  void SetModel(const Season3X3RatingDto& model, int num);
  void SetModel(const TeamLookUpDto& model, int num, bool isLeaders, bool dontUsePowerFormat);
  void SetModel(const LeagueLookUpDto& model, int num, const UserLeagueDto* userLeague);
  void SetModelLeaderLeague(const LeagueLookUpDto& model, int num, const UserLeagueDto* userLeague);
  void SetModel(const CaptainPartyMemberDto& dto, int row, std::optional<bool> isParticipate);
  void SetModel(const PartyLookup& partyLookup, int num, bool isMy);
  void SetModelCaps(const PartyLookup& partyLookup, int num, bool isMy);
  void SetAdminMode() { _adminMode = true; }
  // Scales the row in from nothing after `delay` seconds.
  void PlayAppear(float delay);

  void OnPointerClick(engine::PointerEventData* eventData) override;

  // The records the row shows; at most one is set.
  const std::optional<TeamLookUpDto>& Model() const { return _model; }
  const std::optional<Season3X3RatingDto>& Model3X3() const { return _model3X3; }
  const std::optional<LeagueLookUpDto>& ModelLeague() const { return _modelLeague; }
  const std::optional<PartyLookup>& Party() const { return _partyLookup; }
  const std::optional<PartyLookup>& CaptainsParty() const { return _captainsPartyLookup; }
  int LastLogo() const { return _lastLogo; }

  // Scene data.
  engine::Handle<engine::Label> _teamName;
  engine::Handle<engine::Label> _num;
  engine::Handle<engine::Label> _fpower;
  engine::Handle<engine::Label> _media;
  engine::Handle<engine::Label> _followers;
  engine::Handle<UI::Components::LogoImage> teamLogo;
  engine::Handle<engine::Image> _selection;
  engine::Handle<engine::GameObject> _leaderGo;
  engine::Handle<engine::GameObject> _clubsGo;
  engine::Handle<engine::GameObject> _iconCaptain;
  engine::Handle<engine::GameObject> _iconAssist;
  engine::Handle<engine::GameObject> _iconParticipate;
  std::shared_ptr<RatingFace> _playerRenderer;
  // Set by a league calls view on its rows: their league clicks report isRating.
  bool _insideLeagueCalls = false;

 private:
  void Common(std::string_view name, int num, bool selected);
  void DrawLogo(int logoId, float hue, float saturation);
  void ShowLogo(bool visible);
  void Groups(bool leaders);
  void Marks(std::optional<Network::Data::Enums::UserLeagueState> state);
  void FillLeague(const LeagueLookUpDto& model, int num, const UserLeagueDto* userLeague, bool lastBot);
  void Forget();

  int _lastLogo = -1;
  bool _matSetted = false;
  engine::Handle<UI::Components::HSVShaderTuner> tuner;
  std::optional<TeamLookUpDto> _model;
  std::optional<Season3X3RatingDto> _model3X3;
  std::optional<LeagueLookUpDto> _modelLeague;
  std::optional<PartyLookup> _partyLookup;
  std::optional<PartyLookup> _captainsPartyLookup;
  float _doubleClickTrick = 0;
  bool _adminMode = false;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/TeamParts.h"
#include "data/records/competitions/LeagueDto.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/party/PartyDto.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

// What the group information popup draws, computed from its record.
struct LeagueInfoRows {
  using TeamLookUpDto = Network::Data::ResultModels::Dtos::TeamLookUpDto;
  using LeagueDto = Network::Data::DataModels::LeagueDto;
  using PartyDto = Network::Data::DataModels::Party::PartyDto;
  using CaptainPartyDto = Network::Data::DataModels::Party::CaptainPartyDto;
  using CaptainPartyMemberDto = Network::Data::DataModels::Party::CaptainPartyMemberDto;
  using Participant = Network::Data::DataModels::Party::CaptainPartyCupParticipant;

  // A league's members, highest first: by call rating in rating mode,
  // otherwise by power with the members without power last. Each row's power
  // is that key.
  static std::vector<TeamLookUpDto> League(const LeagueDto& league, bool ratingMode);
  // The sum of the members' powers; absent ones count as nothing.
  static double LeaguePower(const LeagueDto& league);
  // A party's members by team name from Z to A, the leader as captain.
  static std::vector<TeamLookUpDto> Party(const PartyDto& party);
  // A captain party's members by team name from Z to A.
  static std::vector<CaptainPartyMemberDto> CaptainParty(const CaptainPartyDto& party);

  // The captains' cup block of a participant.
  struct CupBlock {
    int members = 0;
    // The share of power lost for the missing members: min(0.75, (6 - n) * 0.25).
    double penalty = 0;
    double power = 0;
  };
  static CupBlock Cup(const Participant& participant);
};

// The information about a group of teams: a league with its standing and
// members (also in rating mode, ranked by call rating), a party, or a captain
// party, plain or with the captains' cup block that follows the cup's joins
// and leaves live. One class serves the popup types LeagueInfoPopup,
// LeagueRatingInfoPopup, PartyInfoPopup and CaptainPartyInfoPopup.
class LeagueInfoPopup final : public BasePopup {
 public:
  using LeagueDto = LeagueInfoRows::LeagueDto;
  using PartyDto = LeagueInfoRows::PartyDto;
  using CaptainPartyDto = LeagueInfoRows::CaptainPartyDto;
  using Participant = LeagueInfoRows::Participant;
  using MemberForEvent = Participant::MemberForEvent;

  static constexpr std::string_view RowTemplate = "Rating/Row";
  static constexpr std::string_view AttendanceKey = "capReg.attendance";
  static constexpr std::string_view PenaltyKey = "capReg.penalty";
  static constexpr std::string_view ParticipantsKey = "leagues.invites.participantsCount";
  static constexpr std::string_view BattlesKey = "leagues.battlesCount";
  static constexpr std::string_view CallsKey = "leagues.callsWarCount";

  // Sets rating mode; give the data next.
  LeagueInfoPopup& SwitchToRatingMode();
  // Keeps the captains' cup participant and shows its block; give the
  // captain party next.
  LeagueInfoPopup& SwitchToCaptainsRegularkaMode(const Participant& participant);

  void Awake() override;
  void OnHidePopup() override;

  bool IsRatingMode() const { return _isRatingMode; }
  const std::optional<Participant>& CupParticipant() const { return _isCapCupMode; }

  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _participants;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::Label> _battles;
  engine::Handle<engine::Label> _callsWar;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::GameObject> _capCupBlock;
  engine::Handle<engine::Label> _capCupPower;
  engine::Handle<engine::Label> _capCupDebuf;
  engine::Handle<engine::Label> _capCupAttendance;

 protected:
  void UpdateData() override;

 private:
  void ClearRows();
  void DrawLeague(const LeagueDto& league);
  void DrawParty(const PartyDto& party);
  void DrawCaptainParty(const CaptainPartyDto& party);
  void DrawCup();
  void OnCupJoin(std::shared_ptr<MemberForEvent> member);
  void OnCupLeave(std::shared_ptr<MemberForEvent> member);
  bool HoldsParty(const MemberForEvent& member) const;
  void Unsubscribe();

  std::shared_ptr<LeagueDto> _league;
  std::shared_ptr<PartyDto> _party;
  std::shared_ptr<CaptainPartyDto> _captainParty;
  bool _isRatingMode = false;
  std::optional<Participant> _isCapCupMode;
  bool _subscribed = false;
};

}  // namespace Tamvire::Game::Popups

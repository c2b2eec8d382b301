#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/RecordSupport.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/party/PartyInviteDto.h"
#include "data/records/party/PartyLeadersResponse.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The signed-in player's captain party, the week's leaderboards, the current
// week of the captains' cup and the cup's two reward tables. It is the only
// caller of the "CaptainParty/" requests that change or reload that state,
// applies the party and cup hub messages (those with a captain flag only when
// it is set) and tells the views to redraw through "CapParty.UI",
// "CapParty.Notif" and "CapParty.UIInvites" (no payload). A failed answer
// shows its alert and changes nothing; callbacks run only on success, except
// Swap's. Main thread only.
class CaptainPartyController final : public IGameController, public engine::LifetimeToken {
 public:
  using CaptainPartyDto = Network::Data::DataModels::Party::CaptainPartyDto;
  using CaptainPartyMatchInfo = Network::Data::DataModels::Party::CaptainPartyMatchInfo;
  using CaptainPartyCupWeekDto = Network::Data::DataModels::Party::CaptainPartyCupWeekDto;
  using CaptainPartyCupDto = Network::Data::DataModels::Party::CaptainPartyCupDto;
  using PartyInviteDto = Network::Data::DataModels::Party::PartyInviteDto;
  using PartyLeadersResponse = Network::Data::ResultModels::Dtos::PartyLeadersResponse;
  using RewardList = Network::Data::SharedList<int>;
  using Callback = std::function<void()>;
  using MatchCallback = std::function<void(std::shared_ptr<CaptainPartyMatchInfo>)>;
  using WeekCallback = std::function<void(std::shared_ptr<CaptainPartyCupWeekDto>)>;
  using CupCallback = std::function<void(std::shared_ptr<CaptainPartyCupDto>)>;
  using RoomCallback = std::function<void(int)>;

  static constexpr std::size_t kRewardsDay = 60;
  static constexpr std::size_t kRewardsWeek = 90;
  static constexpr std::string_view UiEvent = "CapParty.UI";
  static constexpr std::string_view NotifEvent = "CapParty.Notif";
  static constexpr std::string_view UiInvitesEvent = "CapParty.UIInvites";
  static constexpr std::string_view kCloseButton = "game.common.closebutton";
  static constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";

  CaptainPartyController() = default;
  ~CaptainPartyController() override;
  CaptainPartyController(const CaptainPartyController&) = delete;
  CaptainPartyController& operator=(const CaptainPartyController&) = delete;

  // Subscribes to the hub's eight party and cup messages for the controller's life.
  void Initialize(IGameRoot* root) override;
  void Reset() override {}

  // The sign-in hand-over: a record becomes CaptainParty (null keeps it).
  void SetParty(std::shared_ptr<CaptainPartyDto> party);
  // The first 60 values become Rewards, the next 90 RewardsWeek.
  void SetRewards(const RewardList& list);

  // `failed` runs instead of `callback` when the load fails or answers nothing.
  void LoadParty(Callback callback, Callback failed = {});
  void LoadPartyLeaders(Callback callback);
  void CreateParty(const std::string& partyName, Callback callback);
  void AcceptInvite(const engine::Guid& inviteId, Callback callback);
  void Invite(const engine::Guid& invitedUserId, Callback callback);
  void CancelInvite(const engine::Guid& inviteId, Callback callback);
  void ExcludeMember(const engine::Guid& memberId, Callback callback);
  void Exit(Callback callback);
  // Calls back on every answer: the page clears its swap selection then.
  void Swap(int slotA, int slotB, Callback callback);
  void SelectMission(int missionId, Callback callback);
  void Play(int botId, MatchCallback callback);

  // `failed` runs when the load fails with anything but "processing" (which
  // calls back with no week) or answers nothing.
  void GetWeek(bool isBackground, bool prev, WeekCallback callback, Callback failed = {});
  void GetRewards();
  void GetCupDetails(int roomN, CupCallback callback);
  void Participate(RoomCallback callback);
  void Leave(RoomCallback callback);
  std::shared_ptr<CaptainPartyCupWeekDto> StartRegistration(const engine::DateTime& ts);
  void EndRegistration();

  std::shared_ptr<CaptainPartyDto> CaptainParty;
  std::shared_ptr<PartyLeadersResponse> Leaderboard;
  // One object once loaded: later loads are merged into it.
  std::shared_ptr<CaptainPartyCupWeekDto> Week;
  std::optional<engine::DateTime> EndRegistrationDT;
  RewardList Rewards;
  RewardList RewardsWeek;

  // The alert title of an error code for each operation; empty for no alert.
  // A prefix key with no code is the bare prefix.
  enum class Operation {
    LoadParty, LoadPartyLeaders, CreateParty, AcceptInvite, Invite, CancelInvite, ExcludeMember, Exit, Swap,
    SelectMission, Play, Participate, Leave
  };
  static std::string AlertTitle(Operation operation, const std::optional<std::string>& code);

 private:
  void OnMissionState(bool isStart);
  void OnNewInvite(std::shared_ptr<PartyInviteDto> invite, bool isCaptain);
  void OnCancelInvite(engine::Guid inviteId, bool isCaptain);
  void OnExclude(bool isCaptain);
  void OnBoostUpdate();
  void OnStartRegistration(engine::DateTime ts);
  void OnBeginOfCups();
  void OnEndOfCups();
  void Unsubscribe();
  void ReplaceParty(std::shared_ptr<CaptainPartyDto> party);

  bool subscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers

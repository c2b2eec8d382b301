#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/CardDto.h"
#include "data/records/party/PartyDto.h"
#include "data/records/party/PartyInviteDto.h"
#include "data/records/party/PartyRushRewardTakenDto.h"
#include "data/records/party/PartyWeekDto.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The client's copy of the player's party and party week. It is the only
// caller of the "Party/" operations: each sends one request in the background,
// applies a successful answer, then calls back (on success only). Error codes
// open the party alert of the operation. The hub's party messages keep the
// record current; "Party.UI" and "Party.UIInvites" tell the views to redraw.
// Main thread only.
class PartyController final : public IGameController, public engine::LifetimeToken {
 public:
  using PartyDto = Network::Data::DataModels::Party::PartyDto;
  using PartyWeekDto = Network::Data::DataModels::Party::PartyWeekDto;
  using PartyInviteDto = Network::Data::DataModels::Party::PartyInviteDto;
  using PartyMemberDto = Network::Data::DataModels::Party::PartyMemberDto;
  using PartyRushRewardTakenDto = Network::Data::DataModels::Party::PartyRushRewardTakenDto;
  using CardDto = JQW::Application::Managers::DTOs::CardDto;
  using Callback = std::function<void()>;
  using RewardCallback = std::function<void(std::shared_ptr<PartyRushRewardTakenDto>)>;
  using CardCallback = std::function<void(std::shared_ptr<CardDto>)>;

  // Event-bus events, without a payload.
  static constexpr std::string_view kUiEvent = "Party.UI";
  static constexpr std::string_view kUiInvitesEvent = "Party.UIInvites";
  // Alert titles and labels.
  static constexpr std::string_view kCloseButton = "game.common.closebutton";
  static constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";
  static constexpr std::string_view kErrorPrefix = "party.errors.";

  PartyController() = default;
  PartyController(const PartyController&) = delete;
  PartyController& operator=(const PartyController&) = delete;
  ~PartyController() override;

  // Subscribes to the hub's party messages.
  void Initialize(IGameRoot* root) override;
  // Keeps everything: the record survives a pause.
  void Reset() override {}

  // The player's party, or the no-party record (no name, the received
  // invitations in Invites); null before the sign-in and after leaving or an
  // exclusion, until the next load.
  std::shared_ptr<PartyDto> Party;
  // The party week as last loaded; null until the first load.
  std::shared_ptr<PartyWeekDto> PartyWeek;

  // The sign-in's record; null is ignored.
  void SetParty(std::shared_ptr<PartyDto> party);

  // `failed` runs when the load fails (the record stays as it was).
  void LoadParty(Callback callback, Callback failed = {});
  void LoadPartyWeek(Callback callback);
  void CreateParty(const std::string& partyName, Callback callback);
  void SelectMission(int missionId, Callback callback);
  // Leaves the party; only a true answer clears the record and calls back.
  void Exit(Callback callback);
  // Only a true answer drops the member and calls back.
  void ExcludeMember(const engine::Guid& memberId, Callback callback);
  void Invite(const engine::Guid& invitedUserId, Callback callback);
  // Withdraws a sent invitation, or declines a received one.
  void CancelInvite(const engine::Guid& inviteId, Callback callback);
  void AcceptInvite(const engine::Guid& inviteId, Callback callback);
  void TakeReward(int rewardId, RewardCallback callback);
  // Buys a talent card with party material.
  void GetCard(CardCallback callback);

  // The party alert: the title, the close button, no confirm button; with the
  // popup sound, in front of other popups.
  static void ShowAlert(std::string_view title, bool localizable = true);

 private:
  enum class Operation { Load, LoadWeek, Create, SelectMission, Exit, Exclude, Invite, CancelInvite, Accept, TakeReward, GetCard };
  // Opens the alert the result's error code calls for, if any.
  static void ShowErrors(Operation operation, const Network::BaseHttpRequestResult& result);

  void Subscribe();
  void Unsubscribe();
  void OnMissionState(bool isStart);
  void OnUpdateTask(std::shared_ptr<PartyMemberDto> member);
  void OnNewInvite(std::shared_ptr<PartyInviteDto> invite, bool isCaptain);
  void OnCancelInvite(engine::Guid inviteId, bool isCaptain);
  void OnExclude(bool isCaptain);
  void OnBoostUpdate();
  // Reloads the party and raises "Party.UI" once the reload succeeded.
  void ReloadAndRedraw();

  IGameRoot* root_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers

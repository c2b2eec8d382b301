#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Fields.h"
#include "data/records/ConsumablesDto.h"
#include "data/records/CupRecords.h"
#include "data/records/MatchRecords.h"
#include "data/records/RecordSupport.h"
#include "data/records/SmallNetworkRecords.h"
#include "data/records/TeamParts.h"
#include "data/records/UserRecords.h"
#include "data/records/competitions/LeagueBattleDto.h"
#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/competitions/Tournament.h"
#include "data/records/development/ClubEventsListDto.h"
#include "data/records/net/UpdateVipStatusMessage.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/PartyDto.h"
#include "data/records/party/PartyInviteDto.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/UserFussDto.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/PrivateChatRoomDataModel.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "net/realtime/hub/HubEvent.h"
#include "net/realtime/hub/IWSChatHost.h"
#include "net/realtime/hub/WSClient.h"

namespace Network::Hub {
class WSChatMessages;
}

// The client's one connection to the notifications hub, through which the
// server pushes events to the signed-in player. Every server message becomes
// one typed event of this object (WSChatMessages holds the table); four
// messages (blocking, unblocking, maintenance on and off) are handled here.
// Records reach the listeners as one shared object, values by value. Sign-in
// starts it, the shell watches and restarts it and destroys it on a reload.
// Main thread only, except that listeners may be added and removed from any
// thread.
class WSChat final : public Network::Hub::WSClient {
 public:
  using Callback = std::function<void()>;
  template <class... Args>
  using Event = Network::Hub::HubEvent<Args...>;

  // The argument of "CaptainLevel".
  struct CaptainData {
    int Level = 0;
    int Exp = 0;
    std::vector<int> Points;

    static constexpr auto JsonFields() {
      using namespace data::json;
      return Fields(Field<&CaptainData::Level>("Level"), Field<&CaptainData::Exp>("Exp"),
                    Field<&CaptainData::Points>("Points"));
    }
  };

  using AchievementResultModel = BrelloqDraskel::Data::ResultModels::AchievementResultModel;
  using ChatMessageDto = Network::Data::DataModels::ChatMessageDto;
  using ClubEventDto = BrelloqDraskel::Data::DataModels::ClubEventDto;
  using ClubEventEffectDto = BrelloqDraskel::Data::DataModels::ClubEventEffectDto;
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;
  using ConsumablesDto = Network::Data::ResultModels::Dtos::ConsumablesDto;
  using LeagueBattleTeamUpdateDto = Network::Data::DataModels::LeagueBattleTeamUpdateDto;
  using LeagueBotDto = Network::Data::DataModels::LeagueBotDto;
  using LeagueInviteDto = Network::Data::DataModels::LeagueInviteDto;
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using MemberForEvent = Network::Data::DataModels::Party::CaptainPartyCupParticipant::MemberForEvent;
  using PartyInviteDto = Network::Data::DataModels::Party::PartyInviteDto;
  using PartyMemberDto = Network::Data::DataModels::Party::PartyMemberDto;
  using PrivateChatRoomDataModel = BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel;
  using RegularCupParticipant = ::RegularCupParticipant;
  using Tournament = JQW::Application::Managers::DTOs::Tournaments::Tournament;
  using UpdateCurrenciesInfoModel = BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel;
  using UpdateTeamPowerMessage = Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage;
  using UpdateVipStatusMessage = Network::Data::UpdateVipStatusMessage;
  using UserBlockedMessage = Network::Data::UserBlockedMessage;
  using UserFussDto = Network::Data::ResultModels::Dtos::UserFussDto;
  using UserRegularQuestDataModel = BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel;

  // Created without a connection on first use.
  static WSChat& Instance();
  // The bearer token of the sign-in, held in memory only, never stored or logged.
  static void Token(std::string token);
  static bool HasToken();
  // Keeps each given callback (none keeps the stored one), then opens a new
  // connection with the token, also while another is open or connecting.
  static void StartConnect(Callback callback, Callback callbackError);
  // The current connection's state; Closed before the first StartConnect.
  static Network::Hub::HubConnectionState State();
  // Invokes the server method with one argument. Returns whether the current
  // connection was Connected; otherwise nothing is sent.
  template <class TData>
  static bool Send(std::string_view methodName, const TData& data) {
    auto* hub = CurrentHub();
    return hub != nullptr ? hub->Send(methodName, data) : NotSent(methodName);
  }
  static bool Send(std::string_view methodName);
  // Starts a clean close of the current connection, if any.
  static void StopConnection();
  // Closes and forgets the current connection and the singleton.
  static void Destroy();
  // The shell's services; none leaves the in-place messages without effect.
  static void Host(std::shared_ptr<Network::Hub::IWSChatHost> host);
  static Network::Hub::IWSChatHost* Host();
  // Tests: Destroy, close every connection, forget the token and the callbacks.
  static void ResetForTests();

  // Raises the season-status event without a server message.
  void CallOnUpdateSeasonStatusReceived(bool isActive);
  std::string GetUrl() const override;
  void Dispose() {}

  // The events, each raised by its server message (WSChatMessages), except
  // OnDisconnected (a connection closed) and OnPrivateChatsHistory (never).
  Event<> OnDisconnected;
  Event<std::shared_ptr<LeagueInviteDto>> LeagueNewInvite;
  Event<engine::Guid> LeagueCancelInvite;
  Event<std::string> LeagueExcluded;
  Event<int> UpdateLeagueTokensCount;
  Event<int> LeagueBattleCompletedMessage;
  Event<std::shared_ptr<LeagueBattleTeamUpdateDto>> UpdateLeagueBattleGoalsCount;
  Event<std::shared_ptr<LeagueBotDto>> LeagueBattleNewBot;
  Event<int> RushPointsEarned;
  Event<> RushStarted;
  Event<std::shared_ptr<ChatMessageDto>> LeagueChatMessage;
  Event<std::shared_ptr<ChatMessageDto>> PartyChatMessage;
  Event<std::shared_ptr<ChatMessageDto>> CapPartyChatMessage;
  Event<std::shared_ptr<ChatMessageDto>> ChatMessageReceived;
  Event<std::shared_ptr<std::vector<PrivateChatRoomDataModel>>> OnPrivateChatsHistory;
  Event<std::shared_ptr<ChatMessageDto>> OnPrivateChatMessageReceived;
  Event<std::shared_ptr<UpdateCurrenciesInfoModel>> OnUpdateCurrenciesReceived;
  Event<std::shared_ptr<ClubEventDto>> OnCompleteTrainingMessageReceived;
  Event<int> OnRewardsCountMessageReceived;
  Event<int> OnDailyQuestsCountMessageReceived;
  Event<std::shared_ptr<UpdateTeamPowerMessage>> OnUpdatePowersReceived;
  Event<std::shared_ptr<UpdateTeamPowerMessage>> OnUpdateSeasonPowersReceived;
  Event<int> OnUpdateSeasonCoinsReceived;
  Event<bool> OnUpdateSeasonStatusReceived;
  Event<int> OnUpdateSoloTokensReceived;
  Event<int> OnUpdateSoloPayedTokensReceived;
  Event<> OnUpdateRegularQuestReceived;
  Event<std::shared_ptr<UserRegularQuestDataModel>> OnUpdateUserRegularQuestReceived;
  Event<std::shared_ptr<ConsumablesDto>> OnConsumablesRealizedMessageReceived;
  Event<int> OnEnergyUpdatedMessageReceived;
  Event<int> OnRatingSeasonCompletedMessageReceived;
  Event<std::shared_ptr<ClubEventEffectDto>> OnClubEventEffectExpiredMessageReceived;
  Event<std::shared_ptr<Match>> OnBeginMatchPreparingMessage;
  Event<std::shared_ptr<Match>> OnBeginMatchMessage;
  Event<std::shared_ptr<CompleteMatchResultModel>> OnCompleteMatchMessage;
  Event<std::shared_ptr<Match>> OnBeginCallMatchMessage;
  Event<std::shared_ptr<CompleteMatchResultModel>> OnCompleteCallMatchMessage;
  Event<int> OnUpdateLeagueCallTokensCountMessage;
  Event<int> OnLeagueCallCompletedMessage;
  Event<std::shared_ptr<Tournament>> OnBeginTournamentPreparingMessage;
  Event<std::shared_ptr<Tournament>> OnBeginTournamentMessage;
  Event<std::shared_ptr<Tournament>> OnCompleteTournamentMessage;
  Event<std::shared_ptr<Tournament>> OnFinishTournamentRoundMessage;
  Event<> OnFussStartedMessage;
  Event<std::shared_ptr<UserFussDto>> OnUpdateUserFussMessage;
  Event<std::shared_ptr<UpdateVipStatusMessage>> OnUpdateVipStatusMessage;
  Event<std::shared_ptr<AchievementResultModel>> OnAchievementReachedMessage;
  Event<std::int64_t> OnMainChatDeletedMessageMessage;
  Event<> ReloadChatsMessage;
  Event<engine::DateTime> OnRegularkaStartRegistration;
  Event<> OnRegularkaEndOfCups;
  Event<> OnRegularkaBeginOfCups;
  Event<std::shared_ptr<RegularCupParticipant>> OnRegularkaNewParticipant;
  Event<engine::DateTime> OnRegularkaStartRegistrationCap;
  Event<> OnRegularkaEndOfCupsCap;
  Event<> OnRegularkaBeginOfCupsCap;
  Event<std::shared_ptr<MemberForEvent>> OnRegularkaNewParticipantCap;
  Event<std::shared_ptr<MemberForEvent>> OnRegularkaLeaveCap;
  Event<std::shared_ptr<PartyInviteDto>, bool> OnPartyNewInviteMessage;
  Event<engine::Guid, bool> OnPartyCancelInviteMessage;
  Event<bool> OnExcludeFromPartyMessage;
  Event<> OnPartyBoostUpdateMessage;
  Event<std::shared_ptr<PartyMemberDto>> OnUpdatePartyTaskMessage;
  Event<bool> OnPartyMissionStateMessage;
  Event<std::shared_ptr<CaptainData>> OnCaptainLevelMessage;
  Event<> OnCaptainPartyUpdateMessage;
  Event<bool> Season3x3StatusChanged;
  Event<std::shared_ptr<UpdateTeamPowerMessage>> UpdateSeason3X3TeamPowerMessage;
  Event<int> Update3X3TokensCount;
  Event<std::shared_ptr<Match>> Begin3X3MatchMessage;
  Event<std::shared_ptr<CompleteMatchResultModel>> Complete3X3MatchMessage;
  Event<> CityIncomeChanged;

 protected:
  void Hub_OnConnected(Network::Hub::HubConnection& hub) override;
  void Hub_OnClosed(Network::Hub::HubConnection& hub) override;
  void Hub_OnError(Network::Hub::HubConnection& hub, const std::string& error) override;

 private:
  friend class Network::Hub::WSChatMessages;

  WSChat() = default;

  static Network::Hub::HubConnection* CurrentHub();
  static bool NotSent(std::string_view methodName);

  // The messages handled in place.
  void OnUserBlocked(const std::shared_ptr<UserBlockedMessage>& message);
  void OnUserUnblocked(const std::shared_ptr<UserBlockedMessage>& message);
  void OnMaintenanceMode();
  void OnDisableMaintenanceMode();
  void OnSingleModeTokensPayed(int count);
};

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.h"
#include "net/realtime/hub/WSChat.h"

namespace hub_test {

// What one event's listener saw: how often it ran and each argument as JSON.
struct Seen {
  int count = 0;
  std::vector<std::string> arguments;
};

template <class M>
struct Listener;

template <class... A>
struct Listener<WSChat::Event<A...> WSChat::*> {
  template <auto Member>
  static std::shared_ptr<Seen> Attach(WSChat& chat) {
    auto seen = std::make_shared<Seen>();
    (chat.*Member).Add([seen](A... args) {
      ++seen->count;
      seen->arguments = {data::json::Serialize(args)...};
    });
    return seen;
  }
};

template <auto Member>
std::shared_ptr<Seen> Listen(WSChat& chat) {
  return Listener<decltype(Member)>::template Attach<Member>(chat);
}

struct Row {
  std::string_view target;
  // Subscribes to the message's event; none for a message handled in place.
  std::shared_ptr<Seen> (*listen)(WSChat&);
  // The "[EVENT]" line; empty for a message without one.
  std::string_view line;
};

// The server's messages in registration order.
inline const Row kRows[] = {
    {"Season3x3StatusChanged", Listen<&WSChat::Season3x3StatusChanged>, "[EVENT] Season3x3StatusChanged"},
    {"UpdateSeason3X3TeamPowerMessage", Listen<&WSChat::UpdateSeason3X3TeamPowerMessage>, "[EVENT] UpdateSeason3X3TeamPowerMessage"},
    {"Update3X3TokensCount", Listen<&WSChat::Update3X3TokensCount>, "[EVENT] Update3X3TokensCount"},
    {"Begin3X3MatchMessage", Listen<&WSChat::Begin3X3MatchMessage>, "[EVENT] Begin3X3MatchMessage"},
    {"Complete3X3MatchMessage", Listen<&WSChat::Complete3X3MatchMessage>, "[EVENT] Complete3X3MatchMessage"},
    {"PartyNewInvite", Listen<&WSChat::OnPartyNewInviteMessage>, "[EVENT] PartyNewInvite team name: North Stars (IsCap:True)"},
    {"PartyCancelInvite", Listen<&WSChat::OnPartyCancelInviteMessage>, "[EVENT] PartyCancelInvite inviteId: 1a2b0007-0000-4000-8000-000000000007 IsCap:False"},
    {"ExcludeFromParty", Listen<&WSChat::OnExcludeFromPartyMessage>, "[EVENT] ExcludeFromParty IsCap:True"},
    {"PartyBoostUpdate", Listen<&WSChat::OnPartyBoostUpdateMessage>, "[EVENT] PartyBoostUpdate"},
    {"UpdatePartyTask", Listen<&WSChat::OnUpdatePartyTaskMessage>, "[EVENT] UpdatePartyTask member: Red Pucks"},
    {"PartyMissionState", Listen<&WSChat::OnPartyMissionStateMessage>, "[EVENT] PartyMissionState: END"},
    {"FussStarted", Listen<&WSChat::OnFussStartedMessage>, "[EVENT] FussStarted."},
    {"UpdateUserFuss", Listen<&WSChat::OnUpdateUserFussMessage>, "[EVENT] UpdateUserFuss."},
    {"UpdateVipStatus", Listen<&WSChat::OnUpdateVipStatusMessage>, "[EVENT] UpdateVipStatus. 1250/2000 > 4"},
    {"AchievementReachedMessage", Listen<&WSChat::OnAchievementReachedMessage>, "[EVENT] AchievementReachedMessage"},
    {"RushPointsEarned", Listen<&WSChat::RushPointsEarned>, "[EVENT] RushPointsEarned: 16"},
    {"RushStarted", Listen<&WSChat::RushStarted>, "[EVENT] RushStarted"},
    {"CaptainLevel", Listen<&WSChat::OnCaptainLevelMessage>, "[EVENT] CaptainLevel: {\"Level\":18,\"Exp\":1800,\"Points\":[1,8,0,3]}"},
    {"CaptainPartyUpdate", Listen<&WSChat::OnCaptainPartyUpdateMessage>, "[EVENT] CaptainPartyUpdate"},
    {"MainChat", Listen<&WSChat::ChatMessageReceived>, ""},
    {"LeagueChat", Listen<&WSChat::LeagueChatMessage>, ""},
    {"PartyChat", Listen<&WSChat::PartyChatMessage>, ""},
    {"CapPartyChat", Listen<&WSChat::CapPartyChatMessage>, ""},
    {"Private", Listen<&WSChat::OnPrivateChatMessageReceived>, ""},
    {"MainChatDeletedMessage", Listen<&WSChat::OnMainChatDeletedMessageMessage>, ""},
    {"UpdateSingleModeTokensCount", Listen<&WSChat::OnUpdateSoloTokensReceived>, ""},
    {"UpdateSingleModeTokensPayedCount", Listen<&WSChat::OnUpdateSoloPayedTokensReceived>, ""},
    {"ReloadChats", Listen<&WSChat::ReloadChatsMessage>, ""},
    {"BeginMatchPreparingMessage", Listen<&WSChat::OnBeginMatchPreparingMessage>, "[EVENT] BeginMatchPreparingMessage id: 1a2b001d-0000-4000-8000-00000000001d"},
    {"BeginMatchMessage", Listen<&WSChat::OnBeginMatchMessage>, "[EVENT] BeginMatchMessage id: 1a2b001e-0000-4000-8000-00000000001e"},
    {"CompleteMatchMessage", Listen<&WSChat::OnCompleteMatchMessage>, "[EVENT] CompleteMatchMessage : 4:2"},
    {"BeginCallMatchMessage", Listen<&WSChat::OnBeginCallMatchMessage>, "[EVENT] BeginCallMatchMessage id: 1a2b0020-0000-4000-8000-000000000020"},
    {"CompleteCallMatchMessage", Listen<&WSChat::OnCompleteCallMatchMessage>, "[EVENT] CompleteCallMatchMessage : 0:5"},
    {"UpdateLeagueCallTokensCount", Listen<&WSChat::OnUpdateLeagueCallTokensCountMessage>, "[EVENT] UpdateLeagueCallTokensCount : 34"},
    {"LeagueCallCompletedMessage", Listen<&WSChat::OnLeagueCallCompletedMessage>, "[EVENT] LeagueCallCompletedMessage : 35"},
    {"UpdateCurrencies", Listen<&WSChat::OnUpdateCurrenciesReceived>, "[EVENT] updateCurrencies G:3600; M:36000; LC:-1 Id: 'tx-36'"},
    {"UpdateEnergy", Listen<&WSChat::OnEnergyUpdatedMessageReceived>, "[EVENT] UpdateEnergy: 37"},
    {"CompleteClubEventMessage", Listen<&WSChat::OnCompleteTrainingMessageReceived>, ""},
    {"UpdateRewardsCount", Listen<&WSChat::OnRewardsCountMessageReceived>, "[EVENT] UpdateRewardsCount: 39"},
    {"UpdateDailyQuestsStatus", Listen<&WSChat::OnDailyQuestsCountMessageReceived>, "[EVENT] UpdateDailyQuestsStatus: 40"},
    {"UpdateTeamPowerMessage", Listen<&WSChat::OnUpdatePowersReceived>, "[EVENT] UpdateTeamPowerMessage: PF:'410.5'; FP:'4100.75'; AC:'4.3'"},
    {"UpdateSeasonTeamPowerMessage", Listen<&WSChat::OnUpdateSeasonPowersReceived>, "[EVENT] Update SEASON TeamPowerMessage: PF:'42'; FP:'420.5'; AC:'0.7'"},
    {"UpdateSeasonCoins", Listen<&WSChat::OnUpdateSeasonCoinsReceived>, "[EVENT] Update SEASON Coins: 43"},
    {"SeasonStatusChanged", Listen<&WSChat::OnUpdateSeasonStatusReceived>, "[EVENT] SeasonStatusChanged: True"},
    {"UpdateRegularQuestMessage", Listen<&WSChat::OnUpdateRegularQuestReceived>, "[EVENT] UpdateRegularQuestMessage"},
    {"UpdateUserRegularQuestMessage", Listen<&WSChat::OnUpdateUserRegularQuestReceived>, "[EVENT] UpdateUserRegularQuestMessage: UserRegularQuestDataModel"},
    {"ConsumablesRealizedMessage", Listen<&WSChat::OnConsumablesRealizedMessageReceived>, "[EVENT] ConsumablesRealizedMessage: ConsumablesDto"},
    {"RatingSeasonCompletedMessage", Listen<&WSChat::OnRatingSeasonCompletedMessageReceived>, "[EVENT] RatingSeasonCompletedMessage: 48"},
    {"ClubEventEffectExpiredMessage", Listen<&WSChat::OnClubEventEffectExpiredMessageReceived>, "[EVENT] ClubEventEffectExpiredMessage: 1a2b0031-0000-4000-8000-000000000031"},
    {"BeginTournamentPreparingMessage", Listen<&WSChat::OnBeginTournamentPreparingMessage>, "[EVENT] BeginTournamentPreparingMessage: 1a2b0032-0000-4000-8000-000000000032 // Preparing"},
    {"BeginTournamentMessage", Listen<&WSChat::OnBeginTournamentMessage>, "[EVENT] BeginTournamentMessage: 1a2b0033-0000-4000-8000-000000000033 // InProgress"},
    {"CompleteTournamentMessage", Listen<&WSChat::OnCompleteTournamentMessage>, "[EVENT] CompleteTournamentMessage: 1a2b0034-0000-4000-8000-000000000034 // Completed"},
    {"FinishTournamentRoundMessage", Listen<&WSChat::OnFinishTournamentRoundMessage>, "[EVENT] FinishTournamentRoundMessage: 1a2b0035-0000-4000-8000-000000000035 // InProgress"},
    {"NewRegularCupParticipant", Listen<&WSChat::OnRegularkaNewParticipant>, "[EVENT] NewRegularCupParticipant. Blue Liners"},
    {"MatchesRegularCup", Listen<&WSChat::OnRegularkaBeginOfCups>, "[EVENT] MatchesRegularCup"},
    {"EndOfRegularCup", Listen<&WSChat::OnRegularkaEndOfCups>, "[EVENT] EndOfRegularCup"},
    {"StartRegistrationRegularCup", Listen<&WSChat::OnRegularkaStartRegistration>, "[EVENT] StartRegistrationRegularCup"},
    {"NewRegularCupCapParticipant", Listen<&WSChat::OnRegularkaNewParticipantCap>, "[EVENT] NewRegularCup CAP Participant. 1a2b003a-0000-4000-8000-00000000003a"},
    {"NewRegularCupCapLeave", Listen<&WSChat::OnRegularkaLeaveCap>, "[EVENT] NewRegularCupCapLeave. 1a2b003b-0000-4000-8000-00000000003b"},
    {"MatchesRegularCupCap", Listen<&WSChat::OnRegularkaBeginOfCupsCap>, "[EVENT] MatchesRegularCup CAP"},
    {"EndOfRegularCupCap", Listen<&WSChat::OnRegularkaEndOfCupsCap>, "[EVENT] EndOfRegularCup CAP"},
    {"StartRegistrationRegularCupCap", Listen<&WSChat::OnRegularkaStartRegistrationCap>, "[EVENT] StartRegistrationRegularCup CAP"},
    {"IncomeChanged", Listen<&WSChat::CityIncomeChanged>, "[EVENT] IncomeChanged"},
    {"UserBlockedMessage", nullptr, "[EVENT] UserBlockedMessage: spam in chat // 86400"},
    {"UserUnblockedMessage", nullptr, "[EVENT] UserUnblockedMessage: welcome back"},
    {"OnMaintenanceMode", nullptr, "[EVENT] OnMaintenanceMode"},
    {"OnDisableMaintenanceMode", nullptr, "[EVENT] OnDisableMaintenanceMode"},
    {"LeagueNewInvite", Listen<&WSChat::LeagueNewInvite>, ""},
    {"LeagueCancelInvite", Listen<&WSChat::LeagueCancelInvite>, ""},
    {"ExcludeFromLeague", Listen<&WSChat::LeagueExcluded>, ""},
    {"UpdateLeagueTokensCount", Listen<&WSChat::UpdateLeagueTokensCount>, ""},
    {"LeagueBattleCompletedMessage", Listen<&WSChat::LeagueBattleCompletedMessage>, ""},
    {"UpdateLeagueBattleGoalsCount", Listen<&WSChat::UpdateLeagueBattleGoalsCount>, ""},
    {"LeagueBattleNewBot", Listen<&WSChat::LeagueBattleNewBot>, ""},
};

}  // namespace hub_test

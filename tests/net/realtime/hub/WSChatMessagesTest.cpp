#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "tests/net/realtime/hub/HubTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace {

using Network::Hub::HubConnection;
using Network::Hub::HubConnectionOptions;
using Network::Hub::WSChatMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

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
const Row kRows[] = {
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

class WSChatMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WSChat::ResetForTests();
    host_ = std::make_shared<hub_test::RecordingHost>();
    WSChat::Host(host_);
    WSChatMessages::Register(hub_, WSChat::Instance());
  }
  void TearDown() override {
    WSChat::Host(nullptr);
    WSChat::ResetForTests();
  }

  bool Push(std::string_view target, std::string_view arguments) {
    return hub_.Handlers().Dispatch(hub_test::Invocation(target, arguments));
  }

  std::shared_ptr<hub_test::RecordingHost> host_;
  HubConnection hub_{HubConnectionOptions{}};
};

TEST_F(WSChatMessagesTest, EveryMessageRaisesItsEventOnceWithTheFixtureValuesAfterItsLine) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.target));
    EXPECT_TRUE(hub_.Handlers().Has(row.target));
    auto seen = row.listen != nullptr ? row.listen(WSChat::Instance()) : nullptr;
    const std::string fixture = hub_test::ReadFixture(row.target);
    ASSERT_FALSE(fixture.empty());
    hub_test::LogLines log;

    EXPECT_TRUE(Push(row.target, fixture));

    if (row.line.empty()) {
      EXPECT_THAT(log.Starting("[EVENT]"), IsEmpty());
    } else {
      EXPECT_THAT(log.Starting("[EVENT]"), ElementsAre(std::string(row.line)));
    }
    if (seen == nullptr) continue;
    ASSERT_EQ(seen->count, 1);
    const auto expected = data::json::ValueRecord::Parse(fixture);
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(seen->arguments.size(), expected->Size());
    for (std::size_t i = 0; i < seen->arguments.size(); ++i) {
      const auto actual = data::json::ValueRecord::Parse(seen->arguments[i]);
      ASSERT_TRUE(actual.has_value());
      EXPECT_TRUE(hub_test::Covers(expected->At(i), *actual, "argument " + std::to_string(i)));
    }
  }
  EXPECT_EQ(hub_.Handlers().TargetCount(), WSChatMessages::Count);
}

TEST_F(WSChatMessagesTest, EventsFireBeforeTheirLineIsMissingOnlyWhereTheTableGivesNone) {
  // The line is written before the event: a listener already finds it in the log.
  hub_test::LogLines log;
  std::vector<std::string> atRaise;
  WSChat::Instance().RushPointsEarned.Add([&](int) { atRaise = log.Starting("[EVENT]"); });
  EXPECT_TRUE(Push("RushPointsEarned", "[3]"));
  EXPECT_THAT(atRaise, ElementsAre("[EVENT] RushPointsEarned: 3"));
}

TEST_F(WSChatMessagesTest, BadMessagesAreSkippedWithTheTargetAndTheNextOneIsHandled) {
  auto seen = Listen<&WSChat::RushPointsEarned>(WSChat::Instance());
  hub_test::LogLines log;
  struct Bad {
    std::string_view target;
    std::string_view arguments;
  };
  const Bad bad[] = {{"RushPointsEarned", "[1, 2]"}, {"RushPointsEarned", "[]"},
                     {"RushPointsEarned", "[\"many\"]"}, {"NoSuchMessage", "[1]"}};
  for (const Bad& message : bad) {
    SCOPED_TRACE(std::string(message.target) + std::string(message.arguments));
    EXPECT_FALSE(Push(message.target, message.arguments));
  }
  EXPECT_EQ(seen->count, 0);
  const auto warnings = log.Starting("HUB");
  ASSERT_EQ(warnings.size(), std::size(bad));
  for (std::size_t i = 0; i < warnings.size(); ++i) EXPECT_THAT(warnings[i], ::testing::HasSubstr(bad[i].target));

  EXPECT_TRUE(Push("RushPointsEarned", "[9]"));
  EXPECT_EQ(seen->count, 1);
  EXPECT_EQ(seen->arguments, std::vector<std::string>{"9"});
}

TEST_F(WSChatMessagesTest, TheBoughtTokenCountIsStoredBeforeItsEventAndWithoutListeners) {
  EXPECT_TRUE(Push("UpdateSingleModeTokensPayedCount", "[4]"));
  EXPECT_EQ(host_->storedTokens, 4);

  int storedAtRaise = -1;
  WSChat::Instance().OnUpdateSoloPayedTokensReceived.Add([&](int) { storedAtRaise = host_->storedTokens; });
  EXPECT_TRUE(Push("UpdateSingleModeTokensPayedCount", "[11]"));
  EXPECT_EQ(storedAtRaise, 11);
}

TEST_F(WSChatMessagesTest, ARecordReachesEveryListenerAsOneObjectAndARepeatRaisesAgain) {
  auto& chat = WSChat::Instance();
  std::vector<std::shared_ptr<WSChat::Match>> received;
  chat.OnBeginMatchMessage.Add([&](std::shared_ptr<WSChat::Match> m) { received.push_back(m); });
  chat.OnBeginMatchMessage.Add([&](std::shared_ptr<WSChat::Match> m) { received.push_back(m); });
  const std::string fixture = hub_test::ReadFixture("BeginMatchMessage");
  EXPECT_TRUE(Push("BeginMatchMessage", fixture));
  EXPECT_TRUE(Push("BeginMatchMessage", fixture));
  ASSERT_EQ(received.size(), 4u);
  EXPECT_NE(received[0], nullptr);
  EXPECT_EQ(received[0], received[1]);
  EXPECT_NE(received[1], received[2]) << "each arrival is read into its own record";
}

TEST_F(WSChatMessagesTest, AbsentRecordsReachListenersAsNoneAndTheirLinesShowNothing) {
  std::shared_ptr<WSChat::Match> received = std::make_shared<WSChat::Match>();
  WSChat::Instance().OnBeginMatchMessage.Add([&](std::shared_ptr<WSChat::Match> m) { received = m; });
  hub_test::LogLines log;
  EXPECT_TRUE(Push("BeginMatchMessage", "[null]"));
  EXPECT_TRUE(Push("UpdateTeamPowerMessage", "[null]"));
  EXPECT_TRUE(Push("CaptainLevel", "[null]"));
  EXPECT_EQ(received, nullptr);
  EXPECT_THAT(log.Starting("[EVENT]"), ElementsAre("[EVENT] BeginMatchMessage id: ", "[EVENT] UpdateTeamPowerMessage: ",
                                                   "[EVENT] CaptainLevel: null"));
}

TEST_F(WSChatMessagesTest, PartyMessagesPassTheCaptainFlagOnUnchanged) {
  std::vector<bool> flags;
  WSChat::Instance().OnPartyNewInviteMessage.Add(
      [&](std::shared_ptr<WSChat::PartyInviteDto>, bool isCaptain) { flags.push_back(isCaptain); });
  EXPECT_TRUE(Push("PartyNewInvite", "[{\"UserName\":\"A\"}, true]"));
  EXPECT_TRUE(Push("PartyNewInvite", "[{\"UserName\":\"B\"}, false]"));
  EXPECT_THAT(flags, ElementsAre(true, false));
}

// The messages handled in place, for an administrator and for a player.
struct InPlaceCase {
  std::string_view target;
  bool admin;
  std::vector<std::string> calls;
  int maintenanceEvents;
};

TEST_F(WSChatMessagesTest, InPlaceMessagesAskTheShellAndRaiseNoEvent) {
  const InPlaceCase cases[] = {
      {"UserBlockedMessage", false, {"alert game.main.popup.youBanned"}, 0},
      {"UserBlockedMessage", true, {"alert game.main.popup.youBanned"}, 0},
      {"UserUnblockedMessage", false, {"reload"}, 0},
      {"OnMaintenanceMode", false, {"alert game.main.popup.techworks"}, 0},
      {"OnMaintenanceMode", true, {"techworks on"}, 1},
      {"OnDisableMaintenanceMode", false, {}, 0},
      {"OnDisableMaintenanceMode", true, {"techworks off"}, 1},
  };
  int maintenance = 0;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  const engine::AnyDelegate onMaintenance(engine::Delegate<void()>([&] { ++maintenance; }));
  bus.Add("maintenance", onMaintenance);
  for (const InPlaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.admin ? " (admin)" : ""));
    host_->calls.clear();
    host_->admin = c.admin;
    maintenance = 0;
    EXPECT_TRUE(Push(c.target, hub_test::ReadFixture(c.target)));
    EXPECT_EQ(host_->calls, c.calls);
    EXPECT_EQ(maintenance, c.maintenanceEvents);
  }
  bus.Remove("maintenance", onMaintenance);
}

TEST_F(WSChatMessagesTest, WithoutTheShellInPlaceMessagesOnlyLog) {
  WSChat::Host(nullptr);
  hub_test::LogLines log;
  for (std::string_view target : {"UserBlockedMessage", "UserUnblockedMessage", "OnMaintenanceMode",
                                  "OnDisableMaintenanceMode", "UpdateSingleModeTokensPayedCount"}) {
    EXPECT_TRUE(Push(target, hub_test::ReadFixture(target)));
  }
  EXPECT_EQ(log.Starting("[EVENT]").size(), 4u);
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(WSChatMessagesTest, HandlersOfAGoneClientDoNothing) {
  bool raised = false;
  WSChat::Instance().RushStarted.Add([&] { raised = true; });
  WSChat::Destroy();
  hub_test::LogLines log;
  EXPECT_TRUE(Push("RushStarted", "[]"));
  EXPECT_FALSE(raised);
  EXPECT_THAT(log.Starting("[EVENT]"), IsEmpty());
}

}  // namespace

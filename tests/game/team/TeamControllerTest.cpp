/*
 * Checks the parts of TeamController that need no server: fan prices, captain tables, wallet
 * arithmetic, applying a sign-in result and filtering pushed balances. WalletEvents records events
 * as text with any number they carry, so one comparison covers both order and values. HubFixture
 * adds a page navigator and a popup manager, because the selected page and the front popup decide
 * whether a pushed balance applies. It also clears the process-wide set of applied transactions
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/ProcessedPurchaseIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "net/realtime/hubclient/HubProtocol.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "tests/game/team/TeamControllerTestSupport.h"
#include "toolkit/timer/GameTimer.h"

namespace team_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::TeamController;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Strings = std::vector<std::string>;

TEST(TeamControllerTest, FansPriceIsCappedByTheServerConstant) {
  // The cap lives in shared constants, so the test sets it itself instead of relying on a default.
  Tamvire::Game::GameData::GSConstData().MaxGoldPriceFans(100);
  const TeamController team;
  // The price is half the fans, rounded down, at least 1 for a positive count and at most the cap.
  // So 1 fan costs 1, 199 cost 99, and 1000 would cost 500 but stop at 100. Zero fans cost
  // nothing.
  for (auto [fans, price] : {std::pair{1, 1}, {2, 1}, {3, 1}, {10, 5}, {199, 99}, {1000, 100}, {0, 0}}) {
    EXPECT_EQ(team.GetGoldPricePerFan(fans), price) << fans << " fans";
  }
}

TEST(TeamControllerTest, CaptainTablesAgreeAtEveryEdge) {
  // Each pair of rows holds the last level of one band and the first of the next, so a shifted
  // comparison shows up at once. Levels below 0 fall into the lowest band.
  const std::pair<int, std::pair<Rarity, int>> levels[] = {
      {-3, {Rarity::Gray, 1}},       {5, {Rarity::Gray, 1}},        {6, {Rarity::Green, 2}},
      {50, {Rarity::Green, 2}},      {51, {Rarity::Blue, 3}},       {100, {Rarity::Blue, 3}},
      {101, {Rarity::Yellow, 4}},    {200, {Rarity::Yellow, 4}},    {201, {Rarity::Violet, 6}},
      {300, {Rarity::Violet, 6}},    {301, {Rarity::Platinum, 8}},  {350, {Rarity::Platinum, 8}},
      {351, {Rarity::Excellence, 10}}, {5000, {Rarity::Excellence, 10}}};
  for (const auto& [level, expected] : levels) {
    EXPECT_EQ(TeamController::GetCaptainColorAndSlots(level), expected) << "level " << level;
  }
  // Slots 4 and 5 open together at 201, which is why the count jumps from 4 to 6. Numbers outside
  // 0 to 9 answer 0.
  for (auto [slot, opensAt] : {std::pair{0, 0}, {1, 6}, {2, 51}, {3, 101}, {4, 201}, {5, 201}, {6, 301}, {7, 301},
                               {8, 351}, {9, 351}, {10, 0}, {-1, 0}}) {
    EXPECT_EQ(TeamController::GetCaptainSlotsOpensAt(slot), opensAt) << "slot " << slot;
  }
  // Derives the slot count from the opening levels and compares it with the colour table. At level
  // 250 the slots opening at 0, 6, 51, 101, 201 and 201 are open, which makes 6. The loop must
  // stop at slot 9, as slot 10 answers 0 and would count as open.
  for (int level = 0; level <= 400; ++level) {
    int open = 0;
    for (int slot = 0; slot <= 9; ++slot) open += TeamController::GetCaptainSlotsOpensAt(slot) <= level ? 1 : 0;
    // ASSERT stops at the first mismatch instead of reporting hundreds of levels.
    ASSERT_EQ(open, TeamController::GetCaptainColorAndSlots(level).second) << "level " << level;
  }

  auto record = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  const Tamvire::Game::Models::EPS::PlayerTeamModel player(record);
  EXPECT_EQ(TeamController::GetCaptainColorAndSlots(player), (std::pair{Rarity::Gray, 1})) << "no level counts as 0";
  // The model reads the shared record, so a level set after its construction counts: 120 lies
  // between 101 and 200.
  record->CaptainLevel = 120;
  EXPECT_EQ(TeamController::GetCaptainColorAndSlots(player), (std::pair{Rarity::Yellow, 4}));
}

TEST(TeamControllerTest, WalletChangesAndChecks) {
  engine::TestDriver driver;
  TeamController team;
  team.UpdateFromGSResponce(SignIn(30, 30));
  // Created after the sign-in, so the sign-in's own events stay out of the list.
  WalletEvents events;

  // Cleared first to show which change makes the team details stale: gold does not, coins do.
  team.NeedUpdateTeamInfo(false);
  // With true the amount is added, so 30 - 50 gives -20. With false, as further down, it replaces
  // the total.
  team.AddGold(-50, 2.5f, true);
  EXPECT_EQ(team.TeamData()->gold(), -20) << "gold keeps no lower bound";
  EXPECT_FALSE(team.NeedUpdateTeamInfo());
  // The same sum, 30 - 50, ends at 0 here, because a coin change by an amount has a lower bound
  // that a replaced total lacks.
  team.AddCoins(-50, 5, true);
  EXPECT_EQ(team.TeamData()->coins(), 0) << "coins are raised to 0";
  EXPECT_TRUE(team.NeedUpdateTeamInfo());
  team.AddCoins(-7, 5, false);
  EXPECT_EQ(team.TeamData()->coins(), -7) << "a total is taken as it is";
  team.AddFans(-10, 5, true);
  EXPECT_EQ(team.TeamData()->fans(), 0);
  // Both calls together raise a single maxFansChanged event.
  team.SetMaxFans(0);
  team.SetMaxFans(900);
  EXPECT_EQ(team.MaxFans(), 900);
  EXPECT_EQ(team.MaxFansToBuy(), 900);
  team.UpdateEnergyValue(12);
  // The 2.5 passed with the gold shows as 2, and the energy event carries no number.
  EXPECT_EQ(events.Seen(), (Strings{"TeamController.goldChanged 2", "TeamController.coinsChanged 5",
                                    "TeamController.coinsChanged 5", "TeamController.fansChanged 5",
                                    "TeamController.maxFansChanged 5", "TeamController.energyChanged"}));

  // Known totals are set before the table is built, because its results are computed while it is
  // initialised.
  team.AddGold(100, 5, false);
  team.AddCoins(40, 5, false);
  struct Check {
    const char* name;
    bool result;
    bool expected;
  };
  // A price equal to the balance is affordable and one more is not. Type 3 is refused even at
  // price 0.
  const Check checks[] = {
      {"gold 100 for 100", team.CanBuyForGold(100), true},     {"gold 100 for 101", team.CanBuyForGold(101), false},
      {"coins 40 for 40", team.CanBuyForCoins(40), true},      {"coins 40 for 41", team.CanBuyForCoins(41), false},
      {"energy 12 for 12", team.CanBuyForEnergy(12), true},    {"energy 12 for 13", team.CanBuyForEnergy(13), false},
      {"type 1 is gold", team.CanBuyForCurrency(1, 100), true}, {"type 1 over gold", team.CanBuyForCurrency(1, 101), false},
      {"type 2 is coins", team.CanBuyForCurrency(2, 40), true}, {"type 2 over coins", team.CanBuyForCurrency(2, 41), false},
      {"type 3 even for nothing", team.CanBuyForCurrency(3, 0), false},
  };
  for (const Check& c : checks) EXPECT_EQ(c.result, c.expected) << c.name;
  // A refused gold check is logged with both amounts; the text has to match exactly, including the
  // space before the comma.
  EXPECT_TRUE(driver.LogContains("need gold 101 , gold has 100"));
}

TEST(TeamControllerTest, SignInAppliesThePlayerRecordAfterTheResult) {
  engine::TestDriver driver;
  TeamController team;
  WalletEvents events;
  auto result = SignIn(320, 48250, 37);
  result.CurrentTime = 1798624800;
  result.LogoId = 7;
  result.EnergyLots = std::make_shared<std::vector<Network::Data::ResultModels::UserEnergyLot>>(2);
  // The player record differs on purpose from the result around it, gold 330 against 320 and coins
  // 48000 against 48250, so the club shows which source was applied.
  result.Player = std::make_shared<BrelloqDraskel::Data::DataModels::UserDataModel>();
  result.Player->Id = result.Id;
  result.Player->TeamName = "Ice Wolves";
  result.Player->GoldCount = 330;
  result.Player->CoinCount = 48000;
  result.Player->PartyMaterialCount = 9;
  result.Player->Fans = 480;
  result.Player->MaxFans = 2000;
  result.Player->RewardFansCount = 500;
  result.Player->Rank = 2;
  // Set to a running match to prove that applying the record returns it to None.
  result.Player->GameState = BrelloqDraskel::Data::Enums::GameActionStateEnum::PlayMatch;

  // Without NextLevelExp the player record is not applied.
  team.UpdateFromGSResponce(result);
  EXPECT_EQ(team.TeamData()->gold(), 320);
  EXPECT_EQ(team.TeamData()->energy(), 37);
  EXPECT_EQ(team.TeamData()->TeamInfo().Logo(), 7);
  EXPECT_EQ(team.TeamData()->EnergyLots->size(), 2u);
  EXPECT_EQ(team.EmailModel().Email, "wolves@example.org");
  // The game clock is set from the result even when the player record is left out.
  EXPECT_EQ(GameTimer::TimeStamp(), 1798624800);
  // Only the second, complete sign-in is compared as an event list.
  events.Clear();

  // This one field decides whether the player record is applied; nothing else in the result
  // changes.
  result.NextLevelExp = 1500;
  team.UpdateFromGSResponce(result);
  const auto& club = *team.TeamData();
  // Compares pointers: the club holds the record itself, so a later change to either is seen
  // through both.
  EXPECT_EQ(club.TeamInfo().UserInfo(), result.Player) << "the player record becomes the view record";
  EXPECT_EQ(club.gold(), 330);
  EXPECT_EQ(club.coins(), 48000);
  EXPECT_EQ(club.material(), 9);
  EXPECT_EQ(club.fans(), 500) << "the reward fans count wins over the record's fans";
  // Energy was 37 from the result, but the player record takes the place of the one that held it.
  EXPECT_EQ(club.energy(), 0) << "only what the player record carries remains";
  EXPECT_EQ(club.rank, BrelloqDraskel::Data::Enums::RankTypeEnum::Professional);
  EXPECT_EQ(result.Player->GameState, BrelloqDraskel::Data::Enums::GameActionStateEnum::None);
  EXPECT_EQ(team.CurrentActionState(), BrelloqDraskel::Data::Enums::GameActionStateEnum::None);
  EXPECT_EQ(team.MaxFans(), 2000);
  EXPECT_TRUE(driver.LogContains("rewards fans : 500 fans: 480"));
  // The first three events come from the result and the last four from the player record, which is
  // the one that brings the fans.
  EXPECT_EQ(events.Seen(),
            (Strings{"TeamController.CurrentActionStateChanged", "TeamController.goldChanged 5",
                     "TeamController.coinsChanged 5", "TeamController.CurrentActionStateChanged",
                     "TeamController.goldChanged 5", "TeamController.coinsChanged 5",
                     "TeamController.fansChanged 5"}));

  // The reward count of 500 was used up by the sign-in, so a later total of 480 is taken as given.
  team.AddFans(480, 5, false);
  EXPECT_EQ(club.fans(), 480) << "the reward applies once";
}

// A navigator without pages (a page request still selects the page) and a
// popup manager that can open the quest and captcha popups.
class HubFixture : public ::testing::Test {
 protected:
  // The UI system comes first, then the popup templates, then the managers that use them. Each
  // template is a root with a plain BasePopup, enough to be opened and asked for its type.
  void SetUp() override {
    engine::UiSystem::Install();
    Tamvire::Game::Models::ProcessedPurchaseIds::ClearForTests();
    for (PopupType type : {PopupType::QuestInfoPopup, PopupType::CapchaPopup}) {
      engine::Resources::RegisterTemplate(Tamvire::Game::PopupTemplatePath(type), [](engine::GameObject& root) {
        root.AddComponent<Tamvire::Game::Popups::BasePopup>();
      });
    }
    navigator = engine::GameObject::Create("Navigator")->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
    popups = engine::GameObject::Create("Popups")->AddComponent<Tamvire::Game::Popups::PopupsManager>();
    // Steps one frame so that the new managers have started before a test uses them.
    driver.Step();
    team.UpdateFromGSResponce(SignIn(100, 1000));
  }
  void TearDown() override {
    // Cleared again so that identifiers used here do not make another test's updates look
    // repeated.
    Tamvire::Game::Models::ProcessedPurchaseIds::ClearForTests();
    engine::Resources::ResetForTests();
    engine::UiSystem::Uninstall();
  }

  // Declared first and therefore destroyed last, after the controller.
  engine::TestDriver driver;
  // Plain pointers to components that belong to the game objects made in SetUp.
  Tamvire::Game::Navigation::PageNavigatorManager* navigator = nullptr;
  Tamvire::Game::Popups::PopupsManager* popups = nullptr;
  TeamController team;
};

// Without an identifier the update takes no part in the check for repeated transactions. Fields
// not set here keep their defaults.
BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel Update(int gold, int money, std::string id = {}) {
  BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel update;
  update.Gold = gold;
  update.Money = money;
  update.TransactionId = std::move(id);
  return update;
}

TEST_F(HubFixture, CurrencyUpdatesAreDroppedByTheRulesInOrder) {
  struct Case {
    const char* name;
    NavigationPageTypes page;
    bool questPopup;
    int gold;
    int money;
    std::string id;
    bool applied;
  };
  // Starting from 100 gold and 1000 coins, the listed pages and a quest popup in front drop every
  // update. NewOlymp drops one if either balance rises, so 150/900 is dropped and 80/900 applies.
  // Season3X3 looks at the coins alone: 400/1200 is dropped and 400/900 applies. The last two rows
  // share "t2" and must stay in this order.
  const Case cases[] = {
      {"home page", NavigationPageTypes::Home, false, 400, 900, "", true},
      {"rewards page", NavigationPageTypes::Rewards, false, 400, 900, "", false},
      {"shop page", NavigationPageTypes::Shop, false, 400, 900, "", false},
      {"tutorial tasks page", NavigationPageTypes::TutorialTasks, false, 400, 900, "", false},
      {"party page", NavigationPageTypes::Party, false, 400, 900, "", false},
      {"daily tasks page", NavigationPageTypes::DailyTasks, false, 400, 900, "", false},
      {"season page", NavigationPageTypes::Season, false, 400, 900, "", false},
      {"quest popup in front", NavigationPageTypes::Home, true, 400, 900, "", false},
      {"new olymp, gold rises", NavigationPageTypes::NewOlymp, false, 150, 900, "", false},
      {"new olymp, coins rise", NavigationPageTypes::NewOlymp, false, 80, 1200, "", false},
      {"new olymp, both fall", NavigationPageTypes::NewOlymp, false, 80, 900, "", true},
      {"new olymp, gold 0 with coins falling", NavigationPageTypes::NewOlymp, false, 0, 900, "", true},
      {"3x3 season, coins rise", NavigationPageTypes::Season3X3, false, 400, 1200, "", false},
      {"3x3 season, gold rises, coins fall", NavigationPageTypes::Season3X3, false, 400, 900, "", true},
      {"a listed page drops before the identifier is recorded", NavigationPageTypes::Shop, false, 400, 900, "t2",
       false},
      {"so the identifier still applies later", NavigationPageTypes::Home, false, 400, 900, "t2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from the same totals, since rises and falls are judged against the current
    // balance.
    team.AddGold(100, 0, false);
    team.AddCoins(1000, 0, false);
    navigator->GotoPage(c.page);
    Tamvire::Game::Popups::IPopup* quest =
        c.questPopup ? popups->AddPopup(PopupType::QuestInfoPopup, true, false, false) : nullptr;
    team.OnUpdateCurrencies(Update(c.gold, c.money, c.id));
    EXPECT_EQ(team.TeamData()->gold(), c.applied ? c.gold : 100);
    EXPECT_EQ(team.TeamData()->coins(), c.applied ? c.money : 1000);
    // A quest popup left open would cause the following rows to be dropped too.
    if (quest != nullptr) popups->RemovePopup(quest, true);
  }
  EXPECT_TRUE(driver.LogContains("Currencies Update. G: 400, C: 900"));
}

TEST_F(HubFixture, TransactionIdentifiersApplyOnceAcrossControllers) {
  team.OnUpdateCurrencies(Update(200, 2000, "t1"));
  // Gold is set to 5 so that a second application, which would bring back 200, cannot go
  // unnoticed.
  team.AddGold(5, 0, false);
  team.OnUpdateCurrencies(Update(200, 2000, "t1"));
  EXPECT_EQ(team.TeamData()->gold(), 5) << "an applied transaction is never applied again";

  TeamController reloaded;
  // Needs a club of its own; without one the update would be dropped for a different reason.
  reloaded.UpdateFromGSResponce(SignIn(1, 1));
  reloaded.OnUpdateCurrencies(Update(200, 2000, "t1"));
  EXPECT_EQ(reloaded.TeamData()->gold(), 1) << "the set is the process's, not the controller's";
  EXPECT_TRUE(Tamvire::Game::Models::ProcessedPurchaseIds::Contains("t1"));

  // No identifier is given, so the second identical update moves gold from 5 back to 300.
  team.OnUpdateCurrencies(Update(300, 3000));
  team.AddGold(5, 0, false);
  team.OnUpdateCurrencies(Update(300, 3000));
  EXPECT_EQ(team.TeamData()->gold(), 300) << "updates without an identifier all apply";

  team.OnEnergyUpdated(55);
  EXPECT_EQ(team.TeamData()->energy(), 55);

  TeamController unsigned_;
  // No sign-in has happened here. The identifier must stay unrecorded, or the same update would be
  // refused once the club exists.
  unsigned_.OnUpdateCurrencies(Update(1, 1, "t9"));
  EXPECT_FALSE(Tamvire::Game::Models::ProcessedPurchaseIds::Contains("t9")) << "dropped before the club exists";
}

// The hub's own message table delivers the messages, as a connection would.
TEST_F(HubFixture, HubMessagesReachTheWalletUntilItIsDisposed) {
  // The chat object is shared by the process, so the subscriber counts below have to start from
  // zero.
  WSChat::ResetForTests();
  Network::Hub::HubConnection connection{Network::Hub::HubConnectionOptions{}};
  Network::Hub::WSChatMessages::Register(connection, WSChat::Instance());
  // Builds a hub invocation as text, parses it and dispatches it directly, so the real message
  // table runs without a socket. A failed ASSERT leaves only this lambda, not the test.
  const auto push = [&connection](std::string_view target, std::string_view arguments) {
    auto parsed = Network::Hub::HubProtocol::ParseMessage(R"({"type":1,"target":")" + std::string(target) +
                                                          R"(","arguments":)" + std::string(arguments) + "}");
    ASSERT_TRUE(parsed.Message.has_value()) << parsed.Error;
    connection.Handlers().Dispatch(*parsed.Message);
  };
  TeamController listening;
  // Initialize is what subscribes. The fixture's own controller never calls it, so it does not add
  // to the counts below.
  listening.Initialize(nullptr);
  listening.UpdateFromGSResponce(SignIn(100, 1000));

  const char* update = R"([{"Gold":250,"Money":900,"LeagueCurrency":-1,"TransactionId":"tx-7","CityFans":3}])";
  push("UpdateCurrencies", update);
  EXPECT_EQ(listening.TeamData()->gold(), 250);
  EXPECT_EQ(listening.TeamData()->coins(), 900);
  // Marker value again: applying "tx-7" twice would restore 250.
  listening.AddGold(5, 0, false);
  push("UpdateCurrencies", update);
  EXPECT_EQ(listening.TeamData()->gold(), 5) << "the same transaction pushed again";
  push("UpdateEnergy", "[37]");
  EXPECT_EQ(listening.TeamData()->energy(), 37);

  listening.Dispose();
  push("UpdateEnergy", "[50]");
  // The identifier is empty so that, if the wallet stays unchanged, the repeated-transaction rule
  // cannot be the reason.
  push("UpdateCurrencies", R"([{"Gold":1,"Money":1,"LeagueCurrency":-1,"TransactionId":""}])");
  EXPECT_EQ(listening.TeamData()->energy(), 37);
  EXPECT_EQ(listening.TeamData()->gold(), 5);
  {
    // This controller is never disposed explicitly; leaving the scope has to remove its
    // subscription. A count of 1 inside also shows that the disposed one is gone.
    TeamController gone;
    gone.Initialize(nullptr);
    EXPECT_EQ(WSChat::Instance().OnEnergyUpdatedMessageReceived.Count(), 1u);
  }
  EXPECT_EQ(WSChat::Instance().OnEnergyUpdatedMessageReceived.Count(), 0u) << "a controller's end unsubscribes";
  EXPECT_EQ(WSChat::Instance().OnUpdateCurrenciesReceived.Count(), 0u);
  WSChat::ResetForTests();
}

TEST_F(HubFixture, OlderMessageCodes) {
  const auto record = *data::json::ValueRecord::Parse(R"({"TeamData":1})");
  const auto other = *data::json::ValueRecord::Parse(R"({"x":1})");
  // An empty record is refused even for a code that is otherwise accepted.
  EXPECT_FALSE(team.CanCheckMessage("CAPCHA_NEED", data::json::ValueRecord()));
  // A record that holds TeamData is accepted under any code.
  EXPECT_TRUE(team.CanCheckMessage("ANY", record));
  // These four codes pass without TeamData in the record.
  for (const char* code : {"SMS_ATTACH_REWARD", "SET_NEED_UPDATE_TEAM_INFO", "CAPCHA_UPD", "CAPCHA_NEED"}) {
    EXPECT_TRUE(team.CanCheckMessage(code, other)) << code;
  }
  EXPECT_FALSE(team.CanCheckMessage("ACTIVATE_PRIZE_VIP", other));

  WalletEvents events;
  team.NeedUpdateTeamInfo(false);
  team.CheckMessage(other, "SET_NEED_UPDATE_TEAM_INFO");
  EXPECT_TRUE(team.NeedUpdateTeamInfo());
  // CheckMessage acts on this code although CanCheckMessage refuses it for the same record, so the
  // filtering is left to the caller.
  team.CheckMessage(other, "ACTIVATE_PRIZE_VIP");
  EXPECT_EQ(events.Seen(), (Strings{"TeamController.VipPrizeAlert"}));

  // The captcha opens after a second of real time, whatever the time scale.
  engine::Time::timeScale(0);
  team.CheckMessage(other, "CAPCHA_NEED");
  // Forty steps of 0.02 make 0.8 seconds, too early. Fifteen more reach 1.1 seconds, past the one
  // second delay.
  driver.Step(40, 0.02);
  EXPECT_EQ(popups->GetCurrentPopup(), nullptr);
  driver.Step(15, 0.02);
  ASSERT_NE(popups->GetCurrentPopup(), nullptr);
  EXPECT_EQ(popups->GetCurrentPopup()->Type(), PopupType::CapchaPopup);
  // The time scale is global and would keep scaled time stopped for later tests.
  engine::Time::timeScale(1);
}

// No server or frame stepping is used, so each callback has to run inside its own call. The
// entries also fix the order, and "?" marks an unexpected answer.
TEST(TeamControllerTest, OperationsWithoutAServerAnswerAtOnce) {
  TeamController team;
  Strings calls;
  team.GetTotalTeamsCount([&calls] { calls.push_back("count"); }, 2);
  team.LoadLeaderBoard([&calls](const data::json::ValueRecord& r) { calls.push_back(r.IsNull() ? "board" : "?"); },
                       25, "TOTAL_EXP_LB_MASTER");
  team.DoLike(engine::Guid(), "USER", true,
              [&calls](const data::json::ValueRecord& r) { calls.push_back(r.IsNull() ? "like" : "?"); });
  team.TakeNyGift([&calls](bool ok) { calls.push_back(ok ? "gift" : "?"); });
  team.PassMenu("shop", [&calls](bool ok) { calls.push_back(ok ? "menu" : "?"); });
  EXPECT_EQ(calls, (Strings{"count", "board", "like", "gift", "menu"}));
  // PassMenu answered true, yet nothing was recorded without a club.
  EXPECT_FALSE(team.IsMenuPassed("shop"));
  EXPECT_TRUE(team.GetFansPenalty().IsNull());
  EXPECT_EQ(team.MaxFans(), 0) << "no club yet";
  EXPECT_FALSE(team.CanBuyForGold(1));
  // With no club there is nothing to add to, and the call must not create one.
  team.AddGold(5, 5, true);
  EXPECT_EQ(team.TeamData(), nullptr);
}

}  // namespace
}  // namespace team_test

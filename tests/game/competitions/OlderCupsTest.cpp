/*
 * Cup data is fed through two readers, a typed record deserialized from JSON and a ValueRecord of
 * loose keys, and the resulting models are checked field by field. The controller tests then call
 * the cup operations on a small controller tree and watch log lines, callbacks and bus events. The
 * signed-in id and the EventsManager are shared across tests, so whatever sets them also clears
 * them. Several tests depend on call order, because earlier calls leave state in the controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/json/ValueRecord.h"
#include "data/models/SignedInUser.h"
#include "data/records/SignInResultModel.h"
#include "data/records/older/TournamentDataModel.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/competitions/TourneyController.h"
#include "game/team/TeamController.h"
#include "tests/game/team/EPSTestSupport.h"
#include "tests/toolkit/LogCapture.h"
#include "toolkit/events/EventsManager.h"

// The older player cups and tourneys: their readers of the JSON and the
// dictionary-of-values records, and the inert controllers.
namespace older_cups_test {
namespace {

using data::json::ValueRecord;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Controllers::TournamentBattleController;
using Tamvire::Game::Controllers::TourneyController;
using Tamvire::Game::Models::SignedInUser;
using Tamvire::Game::Models::TournamentBattleModel;
using Tamvire::Game::Models::TournamentBattleStates;
using Tamvire::Game::Models::TourneyModel;
using Tamvire::Game::Models::TourneyStates;
using ZRTools::EventsSystem::EventsManager;
using Cup = BrelloqDraskel::Data::DataModels::TournamentDataModel;
using Action = BrelloqDraskel::Data::Enums::GameActionStateEnum;

// The fixture signs in as this id, so "my" position and "my" win in the cup tests are judged
// against it.
constexpr const char* kMe = "aaaaaaaa-0000-4000-8000-000000000001";
constexpr const char* kOther = "bbbbbbbb-0000-4000-8000-000000000002";

// Text that does not parse fails the test with that text shown, yet an empty record is returned,
// so the test runs on and later checks may fail as well.
ValueRecord Record(const std::string& json) {
  auto value = ValueRecord::Parse(json);
  EXPECT_TRUE(value.has_value()) << json;
  return value ? *value : ValueRecord();
}

Cup CupRecord(const std::string& json) {
  auto read = data::json::Deserialize<Cup>(json);
  EXPECT_TRUE(read) << json;
  return read ? read.Value : Cup{};
}

// Ids come first and goals second, so Match(kMe, kOther, 3, 1) gives kMe three goals. The
// capitalised keys are those of the typed record; the dictionary reader's matches use keys such as
// "goalsPlayer1" and are written out by hand.
std::string Match(const char* one, const char* two, int goals1, int goals2) {
  return std::string(R"({"GoalsPlayer1":)") + std::to_string(goals1) + R"(,"GoalsPlayer2":)" +
         std::to_string(goals2) + R"(,"NumberPlayer1":")" + one + R"(","NumberPlayer2":")" + two +
         R"(","IsBullites":false})";
}

class OlderCupsTest : public ::testing::Test {
 protected:
  // The id is set before Initialize, so the controllers are already initialised under a signed-in
  // user.
  void SetUp() override {
    SignedInUser::Id(engine::Guid::Parse(kMe));
    cups.Initialize(&root);
  }
  // SignedInUser::Id is static and outlives the fixture; without this the next test in the process
  // would start signed in as kMe.
  void TearDown() override { SignedInUser::Id(engine::Guid::Empty()); }

  TeamController team;
  TournamentBattleController cups;
  // Declared last because its initialiser takes the addresses of the two controllers. Members are
  // destroyed in reverse order, so the root goes before the controllers it points to.
  team_test::ControllersRoot root{{&team, &cups}};
};

TEST_F(OlderCupsTest, JsonCupReadsCreatorRoundsFullResultsStateAndCurrency) {
  std::string areas;
  for (int i = 0; i < 13; ++i) {
    // Thirteen lists, keyed "0" to "12", are one more than the reader keeps. The times are out of
    // order (30, 10, 20) so that the later check of 10, 20, 30 proves the reader sorts them.
    areas += (i ? "," : "") + std::string("\"") + std::to_string(i) + R"(":[{"Time":30},{"Time":10},{"Time":20}])";
  }
  const Cup record = CupRecord(std::string(R"({"Id":"cccccccc-0000-4000-8000-000000000003","CreatorId":null,
      "State":2,"CurrencyType":1,"Steps":2,"TotalSteps":3,"MaxPlayers":8,"TypeCup":1,
      "ResultsBattles":{"0":[)") + Match(kMe, kOther, 3, 1) + "],\"1\":[" + Match(kOther, kMe, 2, 2) +
      R"(]},"FullResultsBattles":{"EndPeriods":{"0":[1,2,3],"1":[4,5,6,7]},
      "OtherInfo":{"BattlesInfo":{"0":[{"VisualGoals":[{"Attacker":1,"Attacked":0,"ShowTime":5}]}],"1":[]}},
      "VisualAreaGoals":{)" + areas + R"(}},
      "Players":[{"PlayerId":")" + kMe + R"(","Number":1,"Lost":2}]})");
  TournamentBattleModel cup;
  cup.Parse(&record);
  EXPECT_EQ(cup.Id, "cccccccc-0000-4000-8000-000000000003");
  EXPECT_EQ(cup.CreatorId, "") << "a null creator reads as none";
  EXPECT_EQ(cup.State, TournamentBattleStates::Complete) << "the server's Completed, not the client's number 2";
  EXPECT_EQ(cup.CurrencyType, 2) << "the record's coins, as the wallet numbers them";
  EXPECT_EQ(cup.TypeCup, 1);
  ASSERT_EQ(cup.ResultsBattles.size(), 2u);
  EXPECT_EQ(cup.ResultsBattles[0][0].GoalsPlayer1, 3);
  // The JSON lists kOther first in this match while the question names kMe first, so the answer
  // must not depend on the order of the two players.
  EXPECT_TRUE(cup.ResultsBattles[1][0].IsOur(engine::Guid::Parse(kMe), engine::Guid::Parse(kOther)));
  ASSERT_NE(cup.FullResultsBattles, nullptr);
  EXPECT_EQ(cup.FullResultsBattles->EndPeriods[1].size(), 4u);
  ASSERT_EQ(cup.FullResultsBattles->OtherInfo.BattleInfo.size(), 2u);
  // The attacker is the number 1 in the JSON and the string "1" in the model.
  EXPECT_EQ(cup.FullResultsBattles->OtherInfo.BattleInfo[0][0].GoalsTime[0]._attacker, "1");
  ASSERT_EQ(cup.FullResultsBattles->VisualAreaGoals.size(), 12u) << "at most twelve area lists";
  const auto& first = cup.FullResultsBattles->VisualAreaGoals[0];
  EXPECT_EQ((std::vector<std::int64_t>{first[0].Time(), first[1].Time(), first[2].Time()}),
            (std::vector<std::int64_t>{10, 20, 30}));
  ASSERT_NE(cup.Players, nullptr);
  EXPECT_EQ(cup.GetMyPosition(), 1);
  EXPECT_EQ(cup.Players->front().Loss, 2);
  // The cup counts as won although its last listed match is a 2:2 draw; only two of the three
  // TotalSteps have results here.
  EXPECT_TRUE(cup.IsMyTeamWin());

  // Each server state in the client's numbering, and the currencies.
  const std::vector<std::pair<int, TournamentBattleStates>> states = {
      {0, TournamentBattleStates::Selection}, {1, TournamentBattleStates::Started},
      {2, TournamentBattleStates::Complete},  {3, TournamentBattleStates::Finished}};
  for (const auto& [server, client] : states) {
    const Cup one = CupRecord(R"({"State":)" + std::to_string(server) + "}");
    // A fresh model for each state keeps a value left by the previous pass from hiding a failed
    // conversion.
    TournamentBattleModel model;
    model.Parse(&one);
    EXPECT_EQ(model.State, client) << server;
  }
  // Numbers 1 and 2 swap and 1024 passes through. Converting twice would restore the record's
  // number, so the conversion has to happen exactly once on the way into the model.
  const std::vector<std::pair<int, int>> currencies = {{1, 2}, {2, 1}, {1024, 1024}};
  for (const auto& [record, wallet] : currencies) {
    EXPECT_EQ(Tamvire::Game::Models::WalletCurrency(record), wallet) << record;
  }
}

TEST_F(OlderCupsTest, MissingRoundsAndKeysWarnAndNeverStopTheReader) {
  toolkit_test::LogCapture log;
  // Steps is 2 but only round "1" has matches. The model still gets two entries, so a round's
  // index stays equal to its key and index 0 is simply empty.
  const Cup record = CupRecord(std::string(R"({"Steps":2,"ResultsBattles":{"1":[)") + Match(kMe, kOther, 1, 0) +
                               R"(]},"FullResultsBattles":{"EndPeriods":{}}})");
  TournamentBattleModel cup;
  cup.Parse(&record);
  ASSERT_EQ(cup.ResultsBattles.size(), 2u);
  EXPECT_TRUE(cup.ResultsBattles[0].empty()) << "a missing round is an empty one";
  EXPECT_EQ(cup.ResultsBattles[1].size(), 1u);
  cup.Parse(nullptr);
  EXPECT_EQ(cup.ResultsBattles.size(), 2u) << "a missing record changes nothing";

  TournamentBattleModel older;
  // The first match has only one of its keys and is dropped; the second is complete and becomes
  // index 0. The player has points but neither "wins" nor "lost", so Wins reads as 0 and each
  // missing counter gives a warning.
  older.Parse(Record(std::string(R"({"steps":1,"resultsBattles":{"0":[{"goalsPlayer1":1},)") +
                     R"({"goalsPlayer1":2,"goalsPlayer2":0,"numberPlayer1":")" + kMe + R"(","numberPlayer2":")" +
                     kOther + R"(","isBullites":true}]},"players":[{"points":3}]})"));
  ASSERT_EQ(older.ResultsBattles.size(), 1u);
  ASSERT_EQ(older.ResultsBattles[0].size(), 1u) << "the match record without its keys is skipped";
  EXPECT_TRUE(older.ResultsBattles[0][0].IsBullites);
  EXPECT_EQ(older.Players->front().Points, 3);
  EXPECT_EQ(older.Players->front().Wins, 0);
  int warnings = 0;
  // The capture spans both cups, and a line counts once even if it matches several patterns. The
  // limit is a minimum, so extra matching warnings do no harm.
  for (const auto& line : log.Warnings()) {
    if (line.find("round 0") != std::string::npos || line.find("skipped") != std::string::npos ||
        line.find("\"wins\"") != std::string::npos || line.find("\"lost\"") != std::string::npos) {
      ++warnings;
    }
  }
  EXPECT_GE(warnings, 4) << "the missing round, the short match and both missing counters";
}

TEST_F(OlderCupsTest, OlderFormatKeepsAbsentKeysButResetsTheCupTypeAndFallsBack) {
  toolkit_test::LogCapture log;
  TournamentBattleModel cup;
  // Both fields are set beforehand and both keys are absent from the record, which shows the
  // difference: Name survives the parse, TypeCup goes back to 0.
  cup.Name = "kept";
  cup.TypeCup = 2;
  // The first player has only the fallback keys, so goals 7 and position 4 are used. The second
  // has both kinds, and there totalGoals 2 wins over goals 8 and number 5 over position 6.
  cup.Parse(Record(R"({"state":"Expired","currencyType":1,"players":[
      {"points":1,"wins":1,"lost":0,"goals":7,"position":4,"coach":{"train":9,"keySkill1":"speed"}},
      {"points":0,"wins":0,"lost":1,"totalGoals":2,"goals":8,"number":5,"position":6}]})"));
  EXPECT_EQ(cup.Name, "kept");
  EXPECT_EQ(cup.TypeCup, 0);
  EXPECT_EQ(cup.State, TournamentBattleStates::Expired);
  EXPECT_EQ(cup.CurrencyType, 1) << "the dictionary reader keeps its number";
  ASSERT_EQ(cup.Players->size(), 2u);
  EXPECT_EQ((*cup.Players)[0].TotalGoals, 7);
  EXPECT_EQ((*cup.Players)[0].Position, 4);
  EXPECT_EQ((*cup.Players)[0].SkillPhysical, 9);
  EXPECT_EQ((*cup.Players)[0].KeySkill1, "speed");
  EXPECT_EQ((*cup.Players)[1].TotalGoals, 2);
  EXPECT_EQ((*cup.Players)[1].Position, 5);
  // The whole list is compared, so one error line more or fewer fails the test, as does any change
  // to the text.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"todo: fix this", "todo: fix this"}));
}

TEST_F(OlderCupsTest, SignInListAbsentKeepsEmptyEmptiesOneTypeWithoutPrizesReads) {
  // Left without a tournament list and used twice: first when the controller has no cups, then
  // after one has been loaded, to show that an absent list does not clear it.
  BrelloqDraskel::Data::ResultModels::SignInResultModel signIn;
  cups.UpdateFromGSResponce(signIn);
  EXPECT_EQ(cups.AvailableCups(), nullptr);
  auto read = data::json::Deserialize<BrelloqDraskel::Data::ResultModels::SignInResultModel>(
      R"({"TournamentInfo":[{"Id":4,"MaxPlayerCount":16,"FeePrice":30,"CurrencyType":2,"Name":"cup",
          "PrizeInfoList":[]}]})");
  ASSERT_TRUE(read);
  cups.UpdateFromGSResponce(read.Value);
  ASSERT_NE(cups.AvailableCups(), nullptr);
  ASSERT_EQ(cups.AvailableCups()->size(), 1u);
  const auto& type = *cups.AvailableCups()->front();
  EXPECT_EQ(type.MaxPlayers, 16);
  EXPECT_EQ(type.CurrencyType, 1) << "the record's gold";
  EXPECT_EQ(type.State, TournamentBattleStates::Selection);
  cups.UpdateFromGSResponce(signIn);
  EXPECT_EQ(cups.AvailableCups()->size(), 1u) << "a sign-in without the list keeps it";
  // A list that is present but empty does replace the old one. The result is a non-null empty
  // list, unlike the null seen before any list arrived.
  auto empty = data::json::Deserialize<BrelloqDraskel::Data::ResultModels::SignInResultModel>(R"({"TournamentInfo":[]})");
  cups.UpdateFromGSResponce(empty.Value);
  ASSERT_NE(cups.AvailableCups(), nullptr);
  EXPECT_TRUE(cups.AvailableCups()->empty());
}

TEST_F(OlderCupsTest, InertOperationsLogOrCallBackAsTheirTableSays) {
  struct Case {
    const char* name;
    std::function<void(const TournamentBattleController::Callback&)> call;
    int todoLines;
    bool callsBack;
  };
  // The rows run in order on the same controller. "GetCupsHistoryData again" relies on the row
  // before it: the first call logs and calls back, the second only calls back.
  const std::vector<Case> cases = {
      {"GetCupsAvailable", [&](auto cb) { cups.GetCupsAvailable(cb); }, 1, true},
      {"GetTournamentsInfo", [&](auto cb) { cups.GetTournamentsInfo(cb, false); }, 0, false},
      {"GetCupSettings", [&](auto cb) { cups.GetCupSettings(cb); }, 0, false},
      {"GetCupsHistoryData", [&](auto cb) { cups.GetCupsHistoryData(cb); }, 1, true},
      {"GetCupsHistoryData again", [&](auto cb) { cups.GetCupsHistoryData(cb); }, 0, true},
      {"CreateNewCup", [&](auto cb) { cups.CreateNewCup(std::make_shared<TournamentBattleModel>(), cb); }, 0, false},
      {"ParticipateCup", [&](auto cb) { cups.ParticipateCup("id", cb); }, 0, false},
      {"CancelCupTournament", [&](auto cb) { cups.CancelCupTournament(cb); }, 0, false},
      {"AddEffectiveAds", [&](auto cb) { cups.AddEffectiveAds(cb); }, 1, true},
      {"GetOnlyEffective", [&](auto cb) { cups.GetOnlyEffective(cb); }, 1, true},
  };
  for (const auto& c : cases) {
    // A new capture per row keeps the counts separate. Only errors are counted, so a warning such
    // as the one ParticipateCup can log does not affect a row.
    toolkit_test::LogCapture log;
    bool called = false;
    c.call([&] { called = true; });
    EXPECT_EQ(static_cast<int>(log.Errors().size()), c.todoLines) << c.name;
    EXPECT_EQ(called, c.callsBack) << c.name;
  }
  EXPECT_EQ(cups.CountCups(), 0) << "however often the bar refreshes";
  cups.Reset();
  toolkit_test::LogCapture log;
  // The table has already used up the first history call, so the one line expected here can only
  // come from Reset having made the data stale.
  cups.GetCupsHistoryData([] {});
  EXPECT_EQ(log.Errors().size(), 1u) << "a reset marks the history stale again";
}

TEST_F(OlderCupsTest, CreateNewCupNeedsAModelAndAFreeClub) {
  cups.CurrentPlayCup(nullptr);
  cups.CreateNewCup(nullptr, {});
  EXPECT_EQ(cups.CurrentPlayCup(), nullptr);
  // A club that is playing a match blocks creation even with a valid model, so the current cup
  // stays null. The same state makes ParticipateCup warn below.
  team.CurrentActionState(Action::PlayMatch);
  cups.CreateNewCup(std::make_shared<TournamentBattleModel>(), {});
  EXPECT_EQ(cups.CurrentPlayCup(), nullptr);
  EXPECT_FALSE(cups.IsCanPlayOrCreateCupNow());
  toolkit_test::LogCapture log;
  cups.ParticipateCup("id", {});
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Cannot participate in cup toiurnament!"});
  team.CurrentActionState(Action::None);
  auto cup = std::make_shared<TournamentBattleModel>();
  cups.CreateNewCup(cup, {});
  // Shared pointers compare by address, so the controller must hold the very object passed in, not
  // a copy.
  EXPECT_EQ(cups.CurrentPlayCup(), cup);
}

TEST_F(OlderCupsTest, WinTotalTimeAndTheStartAnnouncedOnce) {
  TournamentBattleModel cup;
  cup.MaxPlayers = 16;
  cup.Players = std::make_shared<std::vector<Tamvire::Game::Models::TournamentUserModel>>();
  // Sixteen players need four rounds (16, 8, 4, 2), so the final sits at index 3. The player list
  // is left empty, which leaves the match result to decide the win.
  cup.ResultsBattles.resize(4);
  Tamvire::Game::Models::TournamentResultObject final;
  final.NumberPlayer1 = engine::Guid::Parse(kMe);
  final.NumberPlayer2 = engine::Guid::Parse(kOther);
  final.GoalsPlayer1 = final.GoalsPlayer2 = 2;
  cup.ResultsBattles[3].push_back(final);
  EXPECT_FALSE(cup.IsMyTeamWin()) << "an equal final is no win";
  cup.ResultsBattles[3][0].GoalsPlayer1 = 3;
  EXPECT_TRUE(cup.IsMyTeamWin());
  cup.RoundTimeSeconds = 600;
  cup.TotalSteps = 3;
  // 600 seconds a round times 3 total steps gives 1800.
  EXPECT_EQ(cup.GetTotalPlayTimeSeconds(), 1800);

  int started = 0;
  int rounds = 0;
  auto& bus = EventsManager::Instance();
  bus.Add(TournamentBattleController::CupStartedEvent, [&] { ++started; });
  bus.Add(TournamentBattleController::CupRoundCompleteEvent, [&] { ++rounds; });
  // With no current cup the message goes straight out as a round-complete event.
  cups.WSChatOnOnFinishTournamentRoundMessage();
  EXPECT_EQ(rounds, 1) << "no current cup";
  auto current = std::make_shared<TournamentBattleModel>();
  current->Id = "cup-1";
  cups.CurrentPlayCup(current);
  // Two messages for a cup not yet set to Started leave one start event in total and no new round
  // event. Once State is Started, the next message counts as a finished round, bringing rounds to
  // 2.
  cups.WSChatOnOnFinishTournamentRoundMessage();
  cups.WSChatOnOnFinishTournamentRoundMessage();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(rounds, 1);
  current->State = TournamentBattleStates::Started;
  cups.WSChatOnOnFinishTournamentRoundMessage();
  EXPECT_EQ(rounds, 2);
  // The bus is a singleton and the handlers hold references to this test's local counters, so they
  // must be removed before the function returns.
  bus.RemoveType(TournamentBattleController::CupStartedEvent);
  bus.RemoveType(TournamentBattleController::CupRoundCompleteEvent);
}

TEST(OlderTourneyTest, CurrentUpdateWithoutClassIsAllAndPlayOffNeedsTheOthers) {
  TourneyController tourney;
  std::vector<int> raised;
  auto& bus = EventsManager::Instance();
  bus.Add<BrelloqDraskel::Data::Enums::RankTypeEnum>(
      TourneyController::TourneyCurrentChanged,
      [&](const BrelloqDraskel::Data::Enums::RankTypeEnum& rank) { raised.push_back(static_cast<int>(rank)); });
  // A message without ClassesType is raised as 10000, the value for all classes; the next one
  // passes its 3 on unchanged. The third message adds nothing, so two entries are expected.
  tourney.CheckMessage(Record("{}"), "TOURNEY_CURRENT_UPDATE");
  tourney.CheckMessage(Record(R"({"ClassesType":3})"), "TOURNEY_CURRENT_UPDATE");
  tourney.CheckMessage(Record(R"({"ClassesType":3})"), "");
  EXPECT_EQ(raised, (std::vector<int>{10000, 3}));
  bus.RemoveType(TourneyController::TourneyCurrentChanged);

  TourneyModel model(Record(R"({"stateBattle":4,"day":3,"players":[{"points":1,"wins":1,"lost":0}]})"));
  EXPECT_EQ(model.CurrentBattleTourney, 3);
  EXPECT_EQ(model.Players.size(), 1u);
  EXPECT_FALSE(model.AllTourneysPlayoff()) << "no other classes' states";
  // Every entry in "others" has to be 4: [4,4] passes, while a single 1 in [4,1] is enough to
  // fail. With no "others" at all the answer was false, although this class's own stateBattle is
  // 4.
  model.Parse(Record(R"({"others":[4,4]})"));
  EXPECT_TRUE(model.AllTourneysPlayoff());
  model.Parse(Record(R"({"others":[4,1]})"));
  EXPECT_FALSE(model.AllTourneysPlayoff());
  EXPECT_EQ(TourneyModel().StateBattle, TourneyStates::None);
}

}  // namespace
}  // namespace older_cups_test

/*
 * Drives the city controller against a scripted peer, checking the request bodies, the changes to
 * the held city and the order of steps and callbacks. Two tables carry most of the weight: one of
 * successful operations, and one of refusals with the alert expected for each. Both load the city
 * again for every row but share one peer, so a row that replaces an answer has to give the path
 * back its usual one. The remaining tests cover longer sequences, such as repeated map loads, a
 * held reload, displaced players, tied rivals and a click on an alert.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/Guid.h"
#include "tests/game/city/CityServerFixture.h"

namespace city_test {
namespace {

using CityOlympMatchResult = CityController::CityOlympMatchResult;
using PackDto = CityController::PackDto;

std::string Quoted(const engine::Guid& id) { return "\"" + id.ToString() + "\""; }
// The argument must be a single digit: the prefix holds eleven digits of the last group, and one
// more completes the twelve a Guid needs. Rival(2) ends in 000000000002, matching the ids written
// out in the rival answers.
engine::Guid Rival(int n) { return engine::Guid::Parse("e1000000-0000-4000-8000-00000000000" + std::to_string(n)); }
engine::Guid VoucherId(int n) { return engine::Guid::Parse("e5000000-0000-4000-8000-00000000000" + std::to_string(n)); }

// One operation of the table: what it sends and what a successful answer leaves.
struct OperationRow {
  const char* name;
  // Run before the operation, after the city has loaded; may script answers.
  std::function<void(CityServerTest&)> prepare;
  // Starts the operation; `done` is its callback.
  std::function<void(CityServerTest&, std::function<void()> done)> run;
  const char* path;
  peer::BodyShape shape;
  // Compared as raw text, so the key order and the spacing of an object body count: slotId has to
  // come before playerId.
  std::string body;
  bool announcing;
  Strings events;  // the steps and the callback ("called"), in order
  // Runs after the common checks and may be null. A row whose prepare replaced a peer answer also
  // restores the usual one here.
  std::function<void(CityServerTest&)> check;
};

class CityControllerServerTest : public CityServerTest {
 protected:
  // Runs one row on a freshly loaded city. The optional prepare can itself send requests, as the
  // arena match rows do by fetching rivals, so the records are emptied after it and just the
  // operation's own traffic is judged. Rows without a prepare rely on LoadedCity to leave those
  // records empty: the map load row expects exactly one City/GetCityMap request.
  void Check(const OperationRow& row) {
    SCOPED_TRACE(row.name);
    LoadedCity();
    if (row.prepare) {
      row.prepare(*this);
      client.Peer().ClearRequests();
      announced = 0;
      events.clear();
    }
    Run([&] { row.run(*this, [this] { events.push_back("called"); }); });
    const auto requests = client.Peer().Requests(row.path);
    ASSERT_EQ(requests.size(), 1u) << row.path;
    EXPECT_EQ(requests.front().shape, row.shape);
    if (row.shape != peer::BodyShape::Absent) {
      EXPECT_EQ(requests.front().body, row.body);
    }
    EXPECT_EQ(announced > 0, row.announcing);
    EXPECT_EQ(events, row.events);
    if (row.check) row.check(*this);
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
  }
};

TEST_F(CityControllerServerTest, EveryOperationSendsItsBodyAndAppliesASuccessfulAnswer) {
  using S = peer::BodyShape;
  const auto called = Strings{"called"};
  // Rows without a routed answer get the peer's usual reply for their path. Building types and
  // roles go out as plain numbers: the shop is 2, the hall of fame 6, LeftAttacker 512. Where a
  // row expects both a step and "called", the step comes first, except for the arena upgrade,
  // where the callback precedes it.
  const OperationRow rows[] = {
      {"later map load", nullptr, [](auto& t, auto done) { t.city->LoadMap(done); }, "City/GetCityMap", S::BareValue,
       "false", false, called,
       [](auto& t) { EXPECT_EQ(t.city->BuildingsMeta->size(), 104u) << "the meta of the first load stays"; }},
      {"shop income", nullptr,
       [](auto& t, auto done) { t.city->CollectIncome(BuildingType::Shop, [done](const auto&) { done(); }); },
       "City/CollectIncome", S::BareValue, "2", false, {"step 1002", "called"},
       [](auto& t) {
         // The refusal test finds 340 in the shop before any collection, so 0 is the effect of
         // this call, while the cash box keeps its 75: an income request empties the building it
         // names and not its neighbour.
         EXPECT_EQ(t.Building(BuildingType::Shop).IncomeAccumulator, 0);
         EXPECT_EQ(t.Building(BuildingType::CashBox).IncomeAccumulator, 75);
         EXPECT_EQ(t.city->CityCurrency, 12840);
       }},
      {"cash box income", nullptr,
       [](auto& t, auto done) { t.city->CollectIncome(BuildingType::CashBox, [done](const auto&) { done(); }); },
       "City/CollectIncome", S::BareValue, "3", false, {"step 1001", "called"},
       [](auto& t) { EXPECT_EQ(t.Building(BuildingType::CashBox).IncomeAccumulator, 0); }},
      {"hall of fame income", nullptr,
       [](auto& t, auto done) { t.city->CollectIncome(BuildingType::HallOfFame, [done](const auto&) { done(); }); },
       "City/CollectIncome", S::BareValue, "6", false, {"step 1002", "called"}, nullptr},
      {"olymp income", nullptr,
       [](auto& t, auto done) { t.city->CollectIncome(BuildingType::Olymp, [done](const auto&) { done(); }); },
       "City/CollectIncome", S::BareValue, "7", false, {"step 1002", "called"}, nullptr},
      {"shop upgrade", nullptr,
       [](auto& t, auto done) { t.city->UpgradeBuilding(BuildingType::Shop, [done](const auto&) { done(); }); },
       "City/UpgradeBuilding", S::BareValue, "2", true, called,
       [](auto& t) { EXPECT_EQ(t.Building(BuildingType::Shop).Level, 6); }},
      {"arena upgrade: the step after the callback",
       [](auto& t) {
         // The answer is routed because this row needs an arena record. Its Type picks the
         // building to replace: type 1 sets the arena to level 4, and the shop stays at 5.
         t.client.Peer().Route("City/UpgradeBuilding",
                               ScriptedAnswer::Json(200, R"({"Type": 1, "Level": 4, "IncomeAccumulator": 0})"));
       },
       [](auto& t, auto done) { t.city->UpgradeBuilding(BuildingType::Arena, [done](const auto&) { done(); }); },
       "City/UpgradeBuilding", S::BareValue, "1", true, {"called", "step 1009"},
       [](auto& t) {
         EXPECT_EQ(t.Building(BuildingType::Arena).Level, 4);
         EXPECT_EQ(t.Building(BuildingType::Shop).Level, 5);
         t.client.Peer().Script("City/UpgradeBuilding", {});
       }},
      {"slot upgrade without a player", nullptr,
       [](auto& t, auto done) { t.city->UpgradeSlot(5, [done](const auto&) { done(); }); }, "City/UpgradeSlot",
       S::BareValue, "5", true, {"step 1008", "called"},
       [](auto& t) {
         // Slot numbers start at 1 and the list at 0, so slot 5 is entry 4. Level, bonus and the
         // open echelons take new values, while the price already held is not overwritten.
         const auto& slot = (*t.city->Slots)[4];
         EXPECT_EQ(slot.Level, 2);
         EXPECT_EQ(slot.Bonus, 2.5);
         EXPECT_EQ(slot.Price, 0) << "the price stays";
         EXPECT_EQ(*t.city->CityEchelonsOpen, (std::vector<bool>{true, true, true, false}));
       }},
      {"satellite placement", nullptr,
       [](auto& t, auto done) { t.city->SetToSlot(5, Player(7), done); }, "City/SetToSlot", S::Object,
       R"({"slotId":5,"playerId":)" + Quoted(Player(7)) + "}", true, {"step 1007", "called"},
       [](auto& t) {
         // Two writes meet on one player: the answer's record brings the power of 640, and the
         // placement then sets the slot. In the reverse order the refresh could wipe the slot just
         // written.
         EXPECT_EQ(t.Squad(7)->CitySlot(), 5);
         EXPECT_EQ(t.Squad(7)->FootballPower(), 640.0) << "refreshed from the answer first";
       }},
      {"central placement", nullptr,
       [](auto& t, auto done) { t.city->SetToEchelon(1, Player(7), done); }, "City/SetToEchelon", S::Object,
       R"({"slotId":1,"playerId":)" + Quoted(Player(7)) + "}", true, {"step 1006", "called"},
       [](auto& t) { EXPECT_EQ(t.Squad(7)->CityEchelon(), 1); }},
      {"emptying an echelon", [](auto& t) { t.Squad(9)->CityEchelon(2); },
       [](auto& t, auto done) { t.city->SetToEchelon(2, std::nullopt, done); }, "City/SetToEchelon", S::Object,
       R"({"slotId":2,"playerId":null})", true, called,
       [](auto& t) { EXPECT_FALSE(t.Squad(9)->CityEchelon().has_value()); }},
      {"hall of fame study", nullptr,
       [](auto& t, auto done) { t.city->GetExcellencePlayer(Player(25), 5001, [done](auto) { done(); }); },
       "City/GetExcellencePlayer", S::Object, R"({"srcId":)" + Quoted(Player(25)) + R"(,"excId":5001})", true, called,
       [](auto& t) {
         EXPECT_EQ(t.Reserve(25), nullptr);
         EXPECT_NE(t.Reserve(90), nullptr);
         EXPECT_TRUE(t.team.NeedUpdateTeamInfo());
       }},
      {"rivals", nullptr, [](auto& t, auto done) { t.city->GetRivals(done); }, "City/GetRivals", S::Absent, "", true,
       called,
       [](auto& t) {
         ASSERT_EQ(t.city->Rivals->size(), 3u);
         EXPECT_EQ((*t.city->Rivals)[0].Id, Rival(1));
         EXPECT_EQ((*t.city->Rivals)[2].Id, Rival(3));
       }},
      {"arena match", [](auto& t) { t.Run([&t] { t.city->GetRivals({}); }); },
       [](auto& t, auto done) { t.city->PlayMatch(Rival(2), [done](const auto&) { done(); }); }, "City/PlayMatch",
       S::BareValue, Quoted(Rival(2)), false, {"step 1003", "called"},
       [](auto& t) {
         // The score goes into the entry already held in the rivals list, which is why the row
         // fetches the rivals first. The next row plays Rival(9), whom the list lacks, and there a
         // successful answer gives neither a step nor a callback.
         EXPECT_EQ((*t.city->Rivals)[1].Goals, 4);
         EXPECT_EQ((*t.city->Rivals)[1].GoalsPassed, 2);
       }},
      {"arena match against a rival no longer listed", [](auto& t) { t.Run([&t] { t.city->GetRivals({}); }); },
       [](auto& t, auto done) { t.city->PlayMatch(Rival(9), [done](const auto&) { done(); }); }, "City/PlayMatch",
       S::BareValue, Quoted(Rival(9)), false, {}, nullptr},
      {"city token", nullptr, [](auto& t, auto done) { t.city->GainToken(done); }, "City/GainToken", S::Absent, "",
       false, called,
       [](auto& t) {
         EXPECT_EQ(t.city->CityTokens, 4);
         EXPECT_TRUE(t.city->TokenTimer.has_value());
       }},
      {"voucher exchange", nullptr, [](auto& t, auto done) { t.city->ExchangeVoucher(true, done); },
       "City/ExchangeVoucher", S::Object, R"({"voucherId":)" + Quoted(VoucherId(1)) + R"(,"isCurrency":true})", true,
       {"step 1005", "called"},
       [](auto& t) {
         // The answer's voucher takes the place of the one sent, and the count becomes 1. In the
         // next row the answer is null, which clears the held voucher and brings the count to 0,
         // and the step and the callback still run.
         ASSERT_NE(t.city->Voucher, nullptr);
         EXPECT_EQ(t.city->Voucher->Id, VoucherId(3));
         EXPECT_EQ(t.city->VouchersCount, 1);
       }},
      {"voucher exchange answered with none",
       [](auto& t) { t.client.Peer().Route("City/ExchangeVoucher", ScriptedAnswer::Json(200, "null")); },
       [](auto& t, auto done) { t.city->ExchangeVoucher(false, done); }, "City/ExchangeVoucher", S::Object,
       R"({"voucherId":)" + Quoted(VoucherId(1)) + R"(,"isCurrency":false})", true, {"step 1005", "called"},
       [](auto& t) {
         EXPECT_EQ(t.city->Voucher, nullptr);
         EXPECT_EQ(t.city->VouchersCount, 0);
         t.client.Peer().Script("City/ExchangeVoucher", {});
       }},
      {"city pack with a voucher while one is held", nullptr,
       [](auto& t, auto done) {
         // The two callbacks have separate jobs: the second reports completion and comes first,
         // ahead of the step, and the first hands over the pack. The null check keeps "called" out
         // of the log if no pack arrives.
         t.city->OpenPack([done](std::shared_ptr<PackDto> pack) { if (pack) done(); },
                          [&t] { t.events.push_back("completed"); });
       },
       "City/OpenPack", S::Absent, "", false, {"completed", "step 1004", "called"},
       [](auto& t) {
         EXPECT_EQ(t.city->VouchersCount, 3);
         EXPECT_EQ(t.city->Voucher->Id, VoucherId(1)) << "the held voucher stays";
         EXPECT_NE(t.Reserve(95), nullptr) << "the pack's player joins the collection";
       }},
      {"olymp bots", nullptr, [](auto& t, auto done) { t.city->GetBots(done); }, "City/GetOlympBots", S::Absent, "",
       true, called,
       [](auto& t) {
         EXPECT_EQ(t.city->OlympTokens, 3);
         EXPECT_EQ((*t.city->OlympLastBot)[0], 4);
         EXPECT_EQ(t.Building(BuildingType::Olymp).Level, 2);
       }},
      {"olymp bots ignore the building level",
       [](auto& t) {
         t.client.Peer().Route("City/GetOlympBots", ScriptedAnswer::Json(200, R"({"OlympTokens": 1, "BuildingLevel": 4})"));
       },
       [](auto& t, auto done) { t.city->GetBots(done); }, "City/GetOlympBots", S::Absent, "", true, called,
       [](auto& t) {
         EXPECT_EQ(t.city->OlympTokens, 1);
         // The answer says BuildingLevel 4 and the held building stays at 2, so this request does
         // not set the building's level. The olymp match row does change it, from 2 to 3.
         EXPECT_EQ(t.Building(BuildingType::Olymp).Level, 2);
         t.client.Peer().Script("City/GetOlympBots", {});
       }},
      {"olymp slot", nullptr,
       [](auto& t, auto done) { t.city->OlympSetToSlot(Role::LeftAttacker, 1, Player(8), done); },
       "City/OlympSetToSlot", S::Object, R"({"slotRole":512,"slotId":1,"playerId":)" + Quoted(Player(8)) + "}", true,
       called,
       [](auto& t) {
         EXPECT_EQ(t.Squad(8)->CityOlympSlot(), 1);
         EXPECT_EQ(t.Squad(8)->CityOlympFootballPower(), 640.0);
       }},
      {"olymp slot cleared", [](auto& t) { t.Squad(8)->CityOlympSlot(1); },
       [](auto& t, auto done) { t.city->OlympClearSlot(Role::LeftAttacker, 1, Player(8), done); },
       "City/OlympClearSlot", S::Object, R"({"slotRole":512,"slotId":1,"playerId":)" + Quoted(Player(8)) + "}", true,
       called, [](auto& t) { EXPECT_FALSE(t.Squad(8)->CityOlympSlot().has_value()); }},
      {"olymp slot of a collection player",
       [](auto& t) {
         t.client.Peer().Route("City/OlympSetToSlot",
                               ScriptedAnswer::Json(200, R"({"Id": "c1000000-0000-4000-8000-000000000026", "ucos": 2})"));
       },
       [](auto& t, auto done) { t.city->OlympSetToSlot(Role::RightDefender, 2, Player(26), done); },
       "City/OlympSetToSlot", S::Object, R"({"slotRole":32,"slotId":2,"playerId":)" + Quoted(Player(26)) + "}", true,
       called,
       [](auto& t) {
         // Player 26 is held in the reserve, unlike player 8 of the rows above, so a placement has
         // to reach both collections.
         EXPECT_EQ(t.Reserve(26)->CityOlympSlot(), 2);
         t.client.Peer().Script("City/OlympSetToSlot", {});
       }},
      {"olymp tokens", nullptr, [](auto& t, auto done) { t.city->BuyTokens(5, 125, done); }, "City/BuyOlympTokens",
       S::BareValue, "5", true, called,
       [](auto& t) {
         EXPECT_EQ(t.city->OlympTokens, 9);
         EXPECT_FALSE(t.city->OlympNextTokenTime.has_value());
         EXPECT_EQ((*t.city->OlympLastBot)[0], 3) << "only the tokens and their time are taken";
       }},
      {"olymp match", nullptr,
       [](auto& t, auto done) {
         t.city->PlayOlympMatch(Role::CentralAttacker, [done](std::shared_ptr<CityOlympMatchResult> result) {
           if (result && result->IsWin) done();
         });
       },
       "City/PlayOlympMatch", S::BareValue, "128", false, called,
       [](auto& t) {
         EXPECT_EQ((*t.city->OlympLastBot)[0], 5);
         EXPECT_EQ(t.Building(BuildingType::Olymp).Level, 3);
       }},
      {"olymp shop purchase", nullptr, [](auto& t, auto done) { t.city->BuyInShop(3, done); }, "City/BuyInShop",
       S::BareValue, "3", true, called,
       [](auto& t) { EXPECT_EQ(*t.city->ShopLimitsBuyCount, (std::vector<int>{1, 0, 2})); }},
      {"olymp shop purchase without a count",
       [](auto& t) { t.client.Peer().Route("City/BuyInShop", ScriptedAnswer::Json(200, "null")); },
       [](auto& t, auto done) { t.city->BuyInShop(2, done); }, "City/BuyInShop", S::BareValue, "2", true, {},
       [](auto& t) {
         // Counts are kept per offer, with offer 3 in entry 2, so buying it turns {1, 0, 0} into
         // {1, 0, 2}. Here the answer is null instead of a count: the list stays as it was and the
         // callback does not run. Offer 4 in the next row lies past the three entries, so nothing
         // is written, yet the callback does run.
         EXPECT_EQ(*t.city->ShopLimitsBuyCount, (std::vector<int>{1, 0, 0}));
         t.client.Peer().Script("City/BuyInShop", {});
       }},
      {"olymp shop purchase of an offer past the counts", nullptr,
       [](auto& t, auto done) { t.city->BuyInShop(4, done); }, "City/BuyInShop", S::BareValue, "4", true, called,
       [](auto& t) { EXPECT_EQ(*t.city->ShopLimitsBuyCount, (std::vector<int>{1, 0, 0})); }},
      {"limits reset", nullptr, [](auto& t, auto done) { t.city->ResetLimits(done); }, "City/ResetLimits", S::Absent,
       "", true, called, [](auto& t) { EXPECT_EQ(*t.city->ShopLimitsBuyCount, (std::vector<int>{0, 0, 0})); }},
      {"limits reset answered false",
       [](auto& t) { t.client.Peer().Route("City/ResetLimits", ScriptedAnswer::Json(200, "false")); },
       [](auto& t, auto done) { t.city->ResetLimits(done); }, "City/ResetLimits", S::Absent, "", true, {},
       [](auto& t) {
         // The answer is a plain success flag. False leaves the counts alone and suppresses the
         // callback, though the HTTP status is 200.
         EXPECT_EQ(*t.city->ShopLimitsBuyCount, (std::vector<int>{1, 0, 0}));
         t.client.Peer().Script("City/ResetLimits", {});
       }},
      {"leaderboard", nullptr, [](auto& t, auto done) { t.city->GetLeaderboard(Role::RightDefender, done); },
       "City/GetOlympLeaderboard", S::BareValue, "32", true, called,
       [](auto& t) {
         ASSERT_NE(t.city->Leaderboard, nullptr);
         EXPECT_EQ(t.city->Leaderboard->size(), 3u);
       }},
  };
  for (const OperationRow& row : rows) Check(row);
}

// One refusal: the answer, the alerts it shows over an open popup, and the
// first-list or empty-key reading it exercises.
struct ErrorRow {
  const char* name;
  const char* path;
  // A list of pairs and not a map, because the order of the keys in the reply matters: one row
  // sends "b" before "a" and expects the alert for "b".
  std::vector<std::pair<std::string, std::vector<std::string>>> errors;
  std::function<void(CityServerTest&, std::function<void()> done)> run;
  const char* title;  // none: no alert
  bool onTop;
};

// For each row the path is made to refuse, and the alerts raised during the call are compared as a
// whole list, so an extra alert fails as well as a missing one. The same set of unchanged values
// is then checked whichever operation was refused.
TEST_F(CityControllerServerTest, RefusalsShowTheirAlertChangeNothingAndDoNotCallBack) {
  // Returns a runnable for the given type. The type is captured by value, since the inner lambda
  // outlives this call.
  const auto building = [](BuildingType type) {
    return [type](auto& t, auto done) { t.city->UpgradeBuilding(type, [done](const auto&) { done(); }); };
  };
  const auto slot = [](auto& t, auto done) { t.city->UpgradeSlot(5, [done](const auto&) { done(); }); };
  const auto study = [](auto& t, auto done) { t.city->GetExcellencePlayer(Player(25), 5001, [done](auto) { done(); }); };
  const auto pack = [](auto& t, auto done) { t.city->OpenPack([done](auto) { done(); }, {}); };
  const auto shop = [](auto& t, auto done) { t.city->BuyInShop(1, done); };
  const auto reset = [](auto& t, auto done) { t.city->ResetLimits(done); };
  // Two ways of reading errors are told apart here. Building upgrades look under the empty key, so
  // "not_enough_funds" under "funds" shows nothing. Slot upgrades and placements take the first
  // list whatever its key: "need_headquarter_level" under "slot" wins over the later
  // "not_enough_funds", and when the first list is empty the second is not tried. Reply order
  // counts, not sorted order: with "b" ahead of "a" the gold alert appears, where a sorted reading
  // would meet the funds code first.
  const ErrorRow rows[] = {
      {"upgrade short of funds", "City/UpgradeBuilding", {{"", {"not_enough_funds"}}}, building(BuildingType::Shop),
       "game.main.popup.title.notenoughCityCur", false},
      {"upgrade short of power", "City/UpgradeBuilding", {{"", {"not_enough_power"}}}, building(BuildingType::Arena),
       "city.error.notenough.power", false},
      {"upgrade short of the arena level", "City/UpgradeBuilding", {{"", {"not_enough_level"}}},
       building(BuildingType::Bank), "city.error.notenough.level", false},
      {"upgrade: a code under another key is not read", "City/UpgradeBuilding", {{"funds", {"not_enough_funds"}}},
       building(BuildingType::Shop), nullptr, false},
      {"slot upgrade: the first list, whatever its key", "City/UpgradeSlot",
       {{"slot", {"need_headquarter_level"}}, {"", {"not_enough_funds"}}}, slot, "city.error.slotUpgradeNeedLevel",
       true},
      {"slot upgrade short of funds", "City/UpgradeSlot", {{"", {"not_enough_funds"}}}, slot,
       "game.main.popup.title.notenoughCityCur", true},
      {"slot upgrade: an empty first list shows nothing", "City/UpgradeSlot",
       {{"z", {}}, {"", {"not_enough_funds"}}}, slot, nullptr, false},
      {"placement short of gold", "City/SetToSlot", {{"", {"not_enough_gold"}}},
       [](auto& t, auto done) { t.city->SetToSlot(5, Player(7), done); }, "game.main.popup.title.notenoughgold", true},
      {"emptying short of gold, in the reply's key order", "City/SetToEchelon",
       {{"b", {"not_enough_gold"}}, {"a", {"not_enough_funds"}}},
       [](auto& t, auto done) { t.city->SetToEchelon(1, std::nullopt, done); }, "game.main.popup.title.notenoughgold",
       true},
      {"olymp slot short of gold", "City/OlympSetToSlot", {{"", {"not_enough_gold"}}},
       [](auto& t, auto done) { t.city->OlympSetToSlot(Role::LeftDefender, 1, Player(8), done); },
       "game.main.popup.title.notenoughgold", true},
      {"olymp slot cleared short of gold", "City/OlympClearSlot", {{"gold", {"not_enough_gold"}}},
       [](auto& t, auto done) { t.city->OlympClearSlot(Role::LeftDefender, 1, Player(8), done); },
       "game.main.popup.title.notenoughgold", true},
      {"study of an unknown player", "City/GetExcellencePlayer", {{"", {"player_not_found"}}}, study,
       "jqw.popups.rooms.networkError", true},
      {"study of a wrong player", "City/GetExcellencePlayer", {{"", {"wrong_player"}}}, study,
       "jqw.popups.rooms.networkError", true},
      {"study short of fans", "City/GetExcellencePlayer", {{"", {"not_enough"}}}, study,
       "game.main.popup.title.notenoughCityFans", false},
      {"pack of an unknown club", "City/OpenPack", {{"", {"user_not_found"}}}, pack, "jqw.popups.rooms.networkError",
       true},
      {"shop over its limit", "City/BuyInShop", {{"", {"limit"}}}, shop, "jqw.popups.rooms.networkError", true},
      {"shop short of currency", "City/BuyInShop", {{"", {"not_enough"}}}, shop,
       "game.main.popup.title.notenoughCityCur", true},
      {"reset of an unknown club", "City/ResetLimits", {{"", {"user_not_found"}}}, reset,
       "jqw.popups.rooms.networkError", true},
      {"reset short of currency", "City/ResetLimits", {{"", {"not_enough"}}}, reset,
       "game.main.popup.title.notenoughCityCur", true},
      {"rivals refused: no alert of their own", "City/GetRivals", {{"", {"not_enough"}}},
       [](auto& t, auto done) { t.city->GetRivals(done); }, nullptr, false},
      {"map refused", "City/GetCityMap", {{"", {"user_not_found"}}},
       [](auto& t, auto done) { t.city->LoadMap(done); }, nullptr, false},
      {"collection refused", "City/CollectIncome", {{"", {"user_not_found"}}},
       [](auto& t, auto done) { t.city->CollectIncome(BuildingType::Shop, [done](const auto&) { done(); }); },
       nullptr, false},
  };
  for (const ErrorRow& row : rows) {
    SCOPED_TRACE(row.name);
    LoadedCity();
    // Gives the row that empties echelon 1 something to lose: had the refused request been
    // applied, player 9 would have left it.
    Squad(9)->CityEchelon(1);
    client.Peer().Route(row.path, ScriptedAnswer::BadRequest(row.errors));
    const auto alerts = AlertsOf([&] { row.run(*this, [this] { events.push_back("called"); }); });
    if (row.title != nullptr) {
      EXPECT_EQ(alerts, (std::vector<Alert>{{Text(row.title), row.onTop, false}}));
    } else {
      EXPECT_TRUE(alerts.empty());
    }
    EXPECT_TRUE(events.empty()) << "no step and no callback";
    // These are values the successful rows change: the shop would be at level 6 or hold 0, slot 5
    // would be at level 2, player 25 would be gone from the reserve, and the purchase counts would
    // differ.
    EXPECT_EQ(Building(BuildingType::Shop).Level, 5);
    EXPECT_EQ(Building(BuildingType::Shop).IncomeAccumulator, 340);
    EXPECT_EQ((*city->Slots)[4].Level, 1);
    EXPECT_EQ(Squad(9)->CityEchelon(), 1);
    EXPECT_NE(Reserve(25), nullptr);
    EXPECT_EQ(*city->ShopLimitsBuyCount, (std::vector<int>{1, 0, 0}));
    // An empty script takes the refusal off this path, which would otherwise go on answering in
    // later rows. After the refused map this matters at once, because the next row loads the city
    // again.
    client.Peer().Script(row.path, {});
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
  }
}

TEST_F(CityControllerServerTest, MapLoadsAskForTheMetaUntilAnAnswerCarriesIt) {
  Fresh();
  int loaded = 0;
  const auto load = [&] {
    announced = 0;
    Run([&] { city->LoadMap([&] { ++loaded; }); });
  };
  // A first answer without the meta: the map applies, the meta is asked for again.
  client.Peer().Route("City/GetCityMap",
                      ScriptedAnswer::Json(200, R"({"Buildings": [{"Type": 2, "Level": 1}], "CityCurrency": 10,
                                                    "RivalsNextDay": "2026-01-05T10:00:00Z", "TokenTimer": "2026-01-05T11:00:00Z"})"));
  load();
  EXPECT_EQ(Last("City/GetCityMap").body, "true");
  EXPECT_EQ(announced, 1);
  // Having a map and having the meta are separate states: this answer completes the first and
  // leaves the second open, so the next load sends "true" again and is announced like the first.
  EXPECT_TRUE(city->MapLoaded);
  EXPECT_FALSE(city->MetaReceived());
  EXPECT_EQ(city->BuildingsMeta, nullptr);
  EXPECT_EQ(city->CityCurrency, 10);
  ASSERT_TRUE(city->RivalsNextDay.has_value());
  const auto rivalsTime = *city->RivalsNextDay;

  // The fixture's map: the meta is taken, and the catalogue's players count as loaded.
  client.Peer().Script("City/GetCityMap", {});
  load();
  EXPECT_EQ(Last("City/GetCityMap").body, "true");
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(city->MetaReceived());
  ASSERT_NE(city->BuildingsMeta, nullptr);
  EXPECT_EQ(city->SlotsMeta->size(), 12u);
  ASSERT_EQ(city->ExcellencePlayers->size(), 3u);
  EXPECT_TRUE(city->ExcellencePlayers->front().IsLoaded());
  EXPECT_EQ(city->OlympTokenPrice, 25);
  EXPECT_EQ(city->Offers->size(), 3u);
  EXPECT_EQ(city->Buildings->size(), 7u);
  EXPECT_EQ(city->Slots->size(), 16u);
  EXPECT_EQ(city->PackCurrency, 1000);
  EXPECT_NE(*city->RivalsNextDay, rivalsTime);

  // Later loads are silent and ask for no meta; a null rivals time keeps the
  // held one, a null token time clears it, and the meta stays.
  const auto meta = city->BuildingsMeta;
  const auto heldRivals = *city->RivalsNextDay;
  const auto heldReset = city->OffersResetAt;
  client.Peer().Route("City/GetCityMap",
                      ScriptedAnswer::Json(200, R"({"Buildings": [], "RivalsNextDay": null, "TokenTimer": null,
                                                    "OffersResetAt": null, "BuildingsMeta": []})"));
  load();
  EXPECT_EQ(Last("City/GetCityMap").body, "false");
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(city->RivalsNextDay, heldRivals);
  EXPECT_EQ(city->OffersResetAt, heldReset);
  EXPECT_FALSE(city->TokenTimer.has_value());
  EXPECT_EQ(city->BuildingsMeta, meta) << "meta is taken only when asked for";
  EXPECT_TRUE(city->Buildings->empty());
  EXPECT_EQ(loaded, 3);

  // Reset keeps the city.
  city->Reset();
  EXPECT_TRUE(city->MapLoaded);
  EXPECT_EQ(city->BuildingsMeta, meta);
}

// Upgrading the headquarter takes two requests: the upgrade answer replaces the building at once,
// then the controller reloads the map by itself, and the caller hears back when that reload has
// been applied. The reload's answer is held back here to make the time in between observable.
TEST_F(CityControllerServerTest, HeadquarterUpgradeAnswersOnlyAfterTheReload) {
  LoadedCity();
  client.Peer().Route("City/UpgradeBuilding",
                      ScriptedAnswer::Json(200, R"({"Type": 5, "Level": 3, "IncomeAccumulator": 0})"));
  ScriptedAnswer held = ScriptedAnswer::Json(
      200, R"({"Buildings": [{"Type": 5, "Level": 3}], "CityEchelonsOpen": [true, true, true, true]})");
  held.hold = "reload";
  client.Peer().Route("City/GetCityMap", held);
  int answered = 0;
  // Inside the callback the fourth echelon is already open, which comes from the map answer and
  // not from the upgrade answer.
  city->UpgradeBuilding(BuildingType::Headquarter, [&](const auto& building) {
    EXPECT_EQ(building.Level, 3);
    EXPECT_EQ(city->CityEchelonsOpen->size(), 4u);
    EXPECT_TRUE(city->CityEchelonsOpen->back()) << "the reload has been applied";
    ++answered;
  });
  ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("City/GetCityMap").empty(); }));
  EXPECT_EQ(Last("City/GetCityMap").body, "false");
  client.StepFrames(20);
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(Building(BuildingType::Headquarter).Level, 3) << "the building is replaced at once";
  client.Peer().Release("reload");
  ASSERT_TRUE(client.StepUntil([&] { return answered == 1; }));
  EXPECT_TRUE(events == Strings{}) << "no step for the headquarter";

  // A failed reload: no callback.
  client.Peer().Route("City/GetCityMap", ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  // Drops the first reload's request. Without this the wait below would be met at once by the old
  // entry and prove nothing about the second reload.
  client.Peer().ClearRequests();
  city->UpgradeBuilding(BuildingType::Headquarter, [&](const auto&) { ++answered; });
  ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("City/GetCityMap").empty(); }));
  // Lets the refused reload be dealt with, so the unchanged count of 1 means the callback was left
  // out and not merely late.
  Settle();
  EXPECT_EQ(answered, 1);
}

// The controller itself keeps a slot or an echelon to one holder. Placing player 7 in slot 5
// clears player 10, whom the answer does not mention; placing player 12 in echelon 1 clears player
// 11 with no record in the answer at all. Slots and echelons are kept apart, so player 7 holds
// slot 5 through the second move.
TEST_F(CityControllerServerTest, PlacementsKeepOnePlayerPerPosition) {
  LoadedCity();
  int called = 0;
  const auto done = [&called] { ++called; };
  // The answer refreshes player 7 only; player 10 held the slot before.
  Squad(10)->CitySlot(5);
  Squad(11)->CityEchelon(1);
  Run([&] { city->SetToSlot(5, Player(7), done); });
  EXPECT_EQ(Squad(7)->CitySlot(), 5);
  EXPECT_FALSE(Squad(10)->CitySlot().has_value()) << "the displaced player leaves the slot";
  // An answer without a player record: only the placement's own writes.
  client.Peer().Route("City/SetToEchelon", ScriptedAnswer::Json(200, "null"));
  Run([&] { city->SetToEchelon(1, Player(12), done); });
  EXPECT_EQ(Squad(12)->CityEchelon(), 1);
  EXPECT_FALSE(Squad(11)->CityEchelon().has_value());
  EXPECT_EQ(Squad(7)->CitySlot(), 5) << "a slot is not an echelon";

  // A player outside the squad: no model changes, the step and the callback still come.
  client.Peer().Route("City/SetToSlot", ScriptedAnswer::Json(200, "null"));
  events.clear();
  const engine::Guid stranger = engine::Guid::Parse("d9000000-0000-4000-8000-000000000001");
  Run([&] { city->SetToSlot(6, stranger, [this] { events.push_back("called"); }); });
  EXPECT_EQ(events, (Strings{"step 1007", "called"}));
  for (const auto& model : *eps.PlayersList) EXPECT_NE(model->CitySlot(), 6);

  // Emptying a slot clears its holder only.
  Run([&] { city->SetToSlot(5, std::nullopt, done); });
  EXPECT_FALSE(Squad(7)->CitySlot().has_value());
  EXPECT_EQ(Squad(12)->CityEchelon(), 1);
  EXPECT_EQ(called, 3);
}

// Belongings move by kind. Player 25 is given two of each; afterwards the first contract and the
// first equipment belong to player 90 and the second ones still to player 25, while both cards
// have moved.
TEST_F(CityControllerServerTest, StudyMovesTheFirstContractAndEquipmentAndEveryCardToTheNewPlayer) {
  LoadedCity();
  ASSERT_GE(eps.AllAvailableContracts->size(), 2u);
  ASSERT_GE(eps.AllAvailableEquipments->size(), 2u);
  ASSERT_GE(eps.AllAvailableCards->size(), 2u);
  for (int i : {0, 1}) {
    (*eps.AllAvailableContracts)[i]->PlayerId = Player(25);
    (*eps.AllAvailableEquipments)[i]->PlayerId = Player(25);
    (*eps.AllAvailableCards)[i]->PlayerId = Player(25);
  }
  std::shared_ptr<CityController::PlayerDto> answer;
  Run([&] { city->GetExcellencePlayer(Player(25), 5001, [&](auto player) { answer = player; }); });
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->Id, Player(90));
  EXPECT_EQ((*eps.AllAvailableContracts)[0]->PlayerId, Player(90));
  EXPECT_EQ((*eps.AllAvailableContracts)[1]->PlayerId, Player(25));
  EXPECT_EQ((*eps.AllAvailableEquipments)[0]->PlayerId, Player(90));
  EXPECT_EQ((*eps.AllAvailableEquipments)[1]->PlayerId, Player(25));
  EXPECT_EQ((*eps.AllAvailableCards)[0]->PlayerId, Player(90));
  EXPECT_EQ((*eps.AllAvailableCards)[1]->PlayerId, Player(90));
  EXPECT_EQ(Reserve(25), nullptr);
  ASSERT_NE(Reserve(90), nullptr);
  EXPECT_EQ(Reserve(90)->StaticId(), 5001);
  EXPECT_TRUE(team.NeedUpdateTeamInfo());
  EXPECT_TRUE(events.empty()) << "no step for the study";
}

// Powers arrive as 30, 10, 20, 10 and come out as 10, 10, 20, 30. Rival(2) and Rival(4) tie at 10
// and keep their arrival order, so the sort has to be stable; without that their places could
// swap.
TEST_F(CityControllerServerTest, RivalsAreSortedWeakestFirstKeepingTheServerOrderOfEqualPowers) {
  LoadedCity();
  client.Peer().Route("City/GetRivals", ScriptedAnswer::Json(200, R"([
      {"Id": "e1000000-0000-4000-8000-000000000001", "Power": 30},
      {"Id": "e1000000-0000-4000-8000-000000000002", "Power": 10},
      {"Id": "e1000000-0000-4000-8000-000000000003", "Power": 20},
      {"Id": "e1000000-0000-4000-8000-000000000004", "Power": 10}])"));
  Run([&] { city->GetRivals({}); });
  std::vector<engine::Guid> order;
  for (const auto& rival : *city->Rivals) order.push_back(rival.Id);
  EXPECT_EQ(order, (std::vector<engine::Guid>{Rival(2), Rival(4), Rival(3), Rival(1)}));
}

// Being short of tokens is a refusal that still answers the caller. The completion callback runs
// without waiting for the alert, while the pack callback is held until the alert is confirmed and
// then receives a null pack.
TEST_F(CityControllerServerTest, PackShortOfTokensConfirmsWithNoPack) {
  LoadedCity();
  client.Peer().Route("City/OpenPack", ScriptedAnswer::BadRequest({{"", {"not_enough"}}}));
  int completed = 0;
  std::vector<bool> packs;
  const auto alerts = AlertsOf([&] {
    city->OpenPack([&](std::shared_ptr<PackDto> pack) { packs.push_back(pack != nullptr); }, [&] { ++completed; });
  });
  EXPECT_EQ(alerts, (std::vector<Alert>{{Text("game.main.popup.title.notenoughCityTokens"), false, true}}));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(packs.empty());
  // The blocker goes, so the pointer reaches the alert.
  IPopup* alert = nullptr;
  for (IPopup* popup : popups->Stack()) {
    if (popup->Type() == PopupType::AlertPopup) {
      alert = popup;
    } else {
      popups->RemovePopup(popup, true);
    }
  }
  ASSERT_NE(alert, nullptr);
  client.Driver().Step(15);
  // The alert offers no choice: its refusing button is hidden, and the confirming one is the way
  // on.
  EXPECT_FALSE(alert->As<BasePopup>()->_basePopupControls.noButton->gameObject().activeSelf());
  Click(alert->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  client.StepUntil([&] { return !packs.empty(); }, 60);
  EXPECT_EQ(packs, std::vector<bool>{false});
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(CityControllerServerTest, VoucherExchangeWithoutAVoucherSendsNothing) {
  LoadedCity();
  city->Voucher = nullptr;
  int called = 0;
  city->ExchangeVoucher(true, [&] { ++called; });
  // With no request there is no answer to wait for, so a fixed run of frames gives a stray request
  // time to appear.
  client.StepFrames(20);
  EXPECT_TRUE(client.Peer().Requests("City/ExchangeVoucher").empty());
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace city_test

/*
 * Runs the controller's selling, upgrading, melting and studying against canned server answers and
 * checks what each removes from the lists it holds. The first test is a table in which a row
 * routes an answer, starts an operation, pumps until its callback and then inspects the lists. The
 * second uses the same shape with error answers and expects an alert or silence, no callback and
 * untouched lists. Both start every row from fresh state. The remaining tests call the controller
 * directly, with a usage report and with skills made by hand.
 */
#include "data/records/ConsumableItemView.h"
#include "tests/game/team/EPSServerFixture.h"

namespace team_test {
namespace {

using Network::Data::ConsumableItemView;
using Network::Data::ResultModels::Dtos::ConsumablesDto;
using Network::Data::ResultModels::Dtos::SeasonTeamDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Guids = std::vector<engine::Guid>;
using Codes = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The fixture's consumables: cards "f1…", equipment "a2…", contracts "b2…",
// numbered 1 to 12 in pairs of one placed and one free item per rarity from
// Green (1, 2) to Excellence (11, 12); cards 13 and 14 are Violet talents.
engine::Guid Item(char kind, int number) {
  // Any kind other than c and e gives a contract. Item('c', 7) is
  // f1000000-0000-4000-8000-000000000007; the single padding zero means that numbers must stay
  // below 100.
  const std::string prefix = kind == 'c' ? "f1" : kind == 'e' ? "a2" : "b2";
  return engine::Guid::Parse(prefix + "000000-0000-4000-8000-0000000000" + (number < 10 ? "0" : "") +
                             std::to_string(number));
}

// Null means the list no longer holds the id, which is how the checks read a removal. The list
// pointer itself must not be null.
template <class T>
std::shared_ptr<T> Held(const EPSController::Shared<T>& list, const engine::Guid& id) {
  for (const auto& item : *list) {
    if (item->Id == id) return item;
  }
  return nullptr;
}

// What makes an item placed is a PlayerId; the one used here, player 3, is one of the season
// team's two players.
template <class T>
std::shared_ptr<T> SeasonItem(const engine::Guid& id, Rarity rarity, bool placed) {
  auto item = std::make_shared<T>();
  item->Id = id;
  item->Rarity = rarity;
  if (placed) item->PlayerId = Player(3);
  return item;
}

class EPSConsumablesTest : public EPSServerTest {
 protected:
  // The season team refilled with players 3 and 25, with free Violet items s1 (card) and
  // s2 (equipment), a placed Violet card s3 and a free Yellow card s4.
  std::shared_ptr<SeasonTeamDto> NewSeasonTeam() {
    // The lists of the loaded team are replaced but the object stays the same, so the controller
    // and the test work on one team.
    auto team = LoadSeasonTeam();
    team->Players = std::make_shared<std::vector<std::shared_ptr<EPSController::PlayerDto>>>();
    for (int n : {3, 25}) {
      auto record = std::make_shared<EPSController::PlayerDto>();
      record->Id = Player(n);
      team->Players->push_back(record);
    }
    team->Cards = std::make_shared<std::vector<std::shared_ptr<EPSController::CardDto>>>();
    team->Equipment = std::make_shared<std::vector<std::shared_ptr<EPSController::EquipmentDto>>>();
    team->Cards->push_back(SeasonItem<EPSController::CardDto>(SeasonId(1), Rarity::Violet, false));
    team->Cards->push_back(SeasonItem<EPSController::CardDto>(SeasonId(3), Rarity::Violet, true));
    team->Cards->push_back(SeasonItem<EPSController::CardDto>(SeasonId(4), Rarity::Yellow, false));
    team->Equipment->push_back(SeasonItem<EPSController::EquipmentDto>(SeasonId(2), Rarity::Violet, false));
    // CardS and EquipmentS are free and Violet as well. They are the items being upgraded and are
    // not named as sources, which is why they remain after an upgrade. Insertion order matters,
    // because the checks compare whole id lists.
    team->Equipment->push_back(SeasonItem<EPSController::EquipmentDto>(EquipmentS(), Rarity::Violet, false));
    team->Cards->push_back(SeasonItem<EPSController::CardDto>(CardS(), Rarity::Violet, false));
    return team;
  }
  static engine::Guid SeasonId(int n) {
    return engine::Guid::Parse("e5000000-0000-4000-8000-00000000000" + std::to_string(n));
  }
  // The items the season upgrade fixtures answer for.
  static engine::Guid CardS() { return engine::Guid::Parse("f5000000-0000-4000-8000-000000000001"); }
  static engine::Guid EquipmentS() { return engine::Guid::Parse("a5000000-0000-4000-8000-000000000001"); }

  // Puts the first two digits of the Guid before the short id, so that items of different kinds
  // stay apart: season card 3 reads e503 and CardS reads f501.
  static std::vector<std::string> Ids(const auto& list) {
    std::vector<std::string> ids;
    for (const auto& entry : *list) ids.push_back(entry->Id.ToString().substr(0, 2) + Short(entry->Id));
    return ids;
  }
  static std::vector<std::string> PlayerIds(const EPSController::Shared<EPSController::PlayerTeamModel>& list) {
    std::vector<std::string> ids;
    for (const auto& model : *list) ids.push_back(Short(model->Id()));
    return ids;
  }
};

TEST_F(EPSConsumablesTest, EachOperationChangesItsListsAndCallsBack) {
  std::shared_ptr<SeasonTeamDto> seasonTeam;
  std::shared_ptr<EPSController::PackDto> melted;
  // operation receives the callback to pass on, and check runs once that was called. Both look
  // their items up when they run, because Fresh resets the lists between rows and a pointer taken
  // while the table is built would be stale.
  struct Row {
    const char* name;
    const char* path;
    std::string reply;  // a body that replaces the fixture's, or empty
    std::function<void(std::function<void()>)> operation;
    std::function<void()> check;
  };
  const auto card = [this](int n) { return Held(eps.AllAvailableCards, Item('c', n)); };
  const auto equipment = [this](int n) { return Held(eps.AllAvailableEquipments, Item('e', n)); };
  const Row rows[] = {
      {"sell one contract", "Club/SellSingleConsumable", "",
       [&](auto done) {
         // The view wraps the record, and the item's kind decides both the list that shrinks and
         // the Type in the request, 1 for a contract.
         eps.SellSingleConsumable(
             std::make_shared<ConsumableItemView<EPSController::ContractDto>>(Held(eps.AllAvailableContracts, Item('t', 2))),
             done);
       },
       [&] {
         EXPECT_EQ(eps.AllAvailableContracts->size(), 11u);
         EXPECT_EQ(Held(eps.AllAvailableContracts, Item('t', 2)), nullptr);
         EXPECT_EQ(eps.AllAvailableCards->size(), 14u) << "only the list of the item's kind";
         const auto body = client.Peer().Requests("Club/SellSingleConsumable").front().body;
         EXPECT_NE(body.find("\"Type\":1"), std::string::npos) << body;
       }},
      {"sell one placed card", "Club/SellSingleConsumable", "",
       [&](auto done) {
         // Card 3 is placed on a player. Selling a single item takes it all the same, unlike the
         // sale by rarity below.
         eps.SellSingleConsumable(std::make_shared<ConsumableItemView<EPSController::CardDto>>(card(3)), done);
       },
       [&] {
         EXPECT_EQ(card(3), nullptr);
         EXPECT_EQ(eps.AllAvailableCards->size(), 13u);
       }},
      {"sell many: only the Blue cards", "Club/SellManyConsumables", "",
       [&](auto done) {
         EPSController::SellManyConsumablesRequest request;
         // A flag names a kind and a rarity, and the flags left unset sell nothing. Of the Blue
         // pair 3 and 4 only the free 4 goes.
         request.CardsBlue = true;
         eps.SellManyConsumables(request, done);
       },
       [&] {
         EXPECT_EQ(card(4), nullptr) << "the free Blue card goes";
         EXPECT_NE(card(3), nullptr) << "the placed one stays";
         EXPECT_EQ(eps.AllAvailableCards->size(), 13u);
         EXPECT_EQ(eps.AllAvailableEquipments->size(), 12u);
         EXPECT_EQ(eps.AllAvailableContracts->size(), 12u);
       }},
      {"sell many: Green contracts and Violet equipment", "Club/SellManyConsumables", "",
       [&](auto done) {
         EPSController::SellManyConsumablesRequest request;
         // The two flags act independently: contract 2 and equipment 8 go, while the placed
         // equipment 7 and all 14 cards stay.
         request.ContractsGreen = true;
         request.EquipmentsViolet = true;
         eps.SellManyConsumables(request, done);
       },
       [&] {
         EXPECT_EQ(Ids(eps.AllAvailableContracts).size(), 11u);
         EXPECT_EQ(Held(eps.AllAvailableContracts, Item('t', 2)), nullptr);
         EXPECT_EQ(equipment(8), nullptr);
         EXPECT_NE(equipment(7), nullptr);
         EXPECT_EQ(eps.AllAvailableCards->size(), 14u);
       }},
      {"card upgrade to Excellence: Excellence sources go", "Club/UpgradeCard", "",
       [&](auto done) {
         // Five sources are named and three go: number 12 of each kind is free and Excellence.
         // Card 8 is Violet, and card 11 is both placed and the one being upgraded. So 14 cards
         // become 13.
         eps.UpgradeCard(card(11), {Item('c', 12), Item('c', 8), Item('e', 12), Item('t', 12), Item('c', 11)}, false,
                         2, done);
       },
       [&] {
         EXPECT_EQ(card(11)->Level, 2);
         EXPECT_EQ(card(12), nullptr);
         EXPECT_EQ(equipment(12), nullptr);
         EXPECT_EQ(Held(eps.AllAvailableContracts, Item('t', 12)), nullptr);
         EXPECT_NE(card(8), nullptr) << "a Violet source stays";
         EXPECT_EQ(eps.AllAvailableCards->size(), 13u) << "the placed card itself stays";
         const auto body = client.Peer().Requests("Club/UpgradeCard").front().body;
         EXPECT_NE(body.find("\"TargetLevel\":2"), std::string::npos) << body;
       }},
      {"card upgrade to Violet: Violet sources go", "Club/UpgradeCard",
       R"({"a": ")" + Item('c', 7).ToString() + R"(", "b": ")" + Player(12).ToString() + R"(", "c": 3, "d": 16, "f": 8})",
       [&](auto done) { eps.UpgradeCard(card(7), {Item('c', 8), Item('c', 12), Item('e', 8), Item('e', 7)}, false, 8, done); },
       [&] {
         // The same rule with another rarity: card 8 and equipment 8 are free and Violet and go,
         // while card 12 is Excellence and equipment 7 is placed.
         EXPECT_EQ(card(7)->Level, 8);
         EXPECT_EQ(card(8), nullptr);
         EXPECT_EQ(equipment(8), nullptr);
         EXPECT_NE(card(12), nullptr) << "an Excellence source stays";
         EXPECT_NE(equipment(7), nullptr) << "a placed source stays";
       }},
      {"equipment upgrade: always Violet sources", "Club/UpgradeEquipment", "",
       [&](auto done) {
         // The item is Excellence, yet the sources taken are Violet ones of either kind, equipment
         // 8 and card 8. This differs from the card upgrade, where the rarity of the sources taken
         // varies.
         eps.UpgradeEquipment(equipment(11), {Item('e', 12), Item('e', 8), Item('c', 8), Item('e', 7)}, false, 12, done);
       },
       [&] {
         EXPECT_EQ(equipment(11)->Level, 12);
         EXPECT_EQ(equipment(8), nullptr);
         EXPECT_EQ(card(8), nullptr);
         EXPECT_NE(equipment(12), nullptr) << "Excellence stays whatever the item's rarity";
         EXPECT_NE(equipment(7), nullptr);
       }},
      {"season card upgrade", "Club/UpgradeCardS", "",
       [&](auto done) {
         // With the season flag set, the sources are looked for in the season team. Items 1 and 2
         // go, 3 is placed, 4 is Yellow, and club card 8 stays although it is free and Violet.
         eps.UpgradeCard(Held(seasonTeam->Cards, CardS()), {SeasonId(1), SeasonId(2), SeasonId(3), SeasonId(4), Item('c', 8)},
                         true, 3, done);
       },
       [&] {
         EXPECT_EQ(Held(seasonTeam->Cards, CardS())->Level, 3);
         EXPECT_EQ(Ids(seasonTeam->Cards), (std::vector<std::string>{"e503", "e504", "f501"}));
         EXPECT_EQ(Ids(seasonTeam->Equipment), (std::vector<std::string>{"a501"}));
         EXPECT_NE(card(8), nullptr) << "the club's own items are not touched";
       }},
      {"season equipment upgrade", "Club/UpgradeEquipmentS", "",
       [&](auto done) {
         eps.UpgradeEquipment(Held(seasonTeam->Equipment, EquipmentS()), {SeasonId(1), SeasonId(2)}, true, 4, done);
       },
       [&] {
         EXPECT_EQ(Held(seasonTeam->Equipment, EquipmentS())->Level, 4);
         EXPECT_EQ(Ids(seasonTeam->Cards), (std::vector<std::string>{"e503", "e504", "f501"}))
             << "the season's own free Violet items of either kind go";
         EXPECT_EQ(Ids(seasonTeam->Equipment), (std::vector<std::string>{"a501"}));
       }},
      {"melt: the sacrifice leaves before the pack arrives", "Club/RemeltToPlatinum",
       R"({"Players": [{"Id": ")" + Player(25).ToString() + R"(", "q": 32}]})",
       [&](auto done) {
         // The pack returns a player with the same Id as the sacrificed one. If he were added
         // before the removal, removing by Id would take him out too; player 25 standing last,
         // after 26 and 27, shows that the removal came first.
         eps.RemeltToPlatinum({Player(25), Staff('d', 3), Staff('e', 3)},
                              [&melted, done](const std::shared_ptr<EPSController::PackDto>& pack) {
                                melted = pack;
                                done();
                              });
       },
       [&] {
         EXPECT_EQ(PlayerIds(eps.CollectionList), (std::vector<std::string>{"26", "27", "25"}));
         EXPECT_EQ(eps.CollectionList->back()->Rarity(), Rarity::Platinum) << "the pack's new player";
         EXPECT_EQ(eps.TrainersList->size(), 2u);
         EXPECT_EQ(eps.PresidentsList->size(), 2u);
         ASSERT_NE(melted, nullptr);
         EXPECT_TRUE(team.NeedUpdateTeamInfo());
       }},
      {"player study from the collection", "Club/StudyPlatinum", "",
       [&](auto done) { eps.StudyPlatinumPlayer(Player(25), {Player(26), Player(5)}, 2, false, false, done); },
       [&] {
         // Player 26 is a source in the collection and goes. Player 5 is a squad member and stays,
         // so the squad keeps its 24 players.
         EXPECT_EQ(Reserve(25)->PlatinumStudy(), 2);
         EXPECT_TRUE(Reserve(25)->IsLoaded());
         EXPECT_EQ(PlayerIds(eps.CollectionList), (std::vector<std::string>{"25", "27"}));
         EXPECT_NE(Squad(5), nullptr) << "nothing leaves the squad";
         EXPECT_EQ(eps.PlayersList->size(), 24u);
         const auto body = client.Peer().Requests("Club/StudyPlatinum").front().body;
         EXPECT_NE(body.find("\"level\":2"), std::string::npos) << body;
       }},
      {"player study of a squad player not in the squad", "Club/StudyPlatinum", "",
       [&](auto done) { eps.StudyPlatinumPlayer(Player(25), {Player(26)}, 2, true, false, done); },
       [&] {
         // The fourth argument sends the lookup to the squad. Player 25 is in the collection, so
         // no study is applied and a log line says so, but the source 26 is still removed.
         EXPECT_FALSE(Reserve(25)->IsLoaded()) << "looked up in the squad only";
         EXPECT_EQ(PlayerIds(eps.CollectionList), (std::vector<std::string>{"25", "27"}));
         EXPECT_TRUE(client.Driver().LogContains("the team player c1000000-0000-4000-8000-000000000025 is not in"));
       }},
      {"season player study", "Club/StudyPlatinum-s", "",
       [&](auto done) { eps.StudyPlatinumPlayer(Player(3), {Player(25), Player(26)}, 1, false, true, done); },
       [&] {
         // The last flag moves the whole operation to the season team: of its players 3 and 25,
         // the source 25 goes and player 3 gets the study level.
         ASSERT_EQ(seasonTeam->Players->size(), 1u);
         EXPECT_EQ(seasonTeam->Players->front()->PlatinumStudy, 1);
         EXPECT_EQ(eps.CollectionList->size(), 3u) << "the club's collection is not touched";
       }},
      {"trainer study", "Club/StudyPlatinumTrainer", "",
       [&](auto done) { eps.StudyPlatinumTrainer(Staff('d', 1), {Staff('d', 3), Staff('e', 3), Player(26)}, 2, done); },
       [&] {
         // Each source leaves the list of its own kind: a trainer, a president and a collection
         // player in one call.
         EXPECT_EQ((*eps.TrainersList)[0]->PlatinumStudy, 2);
         EXPECT_TRUE((*eps.TrainersList)[0]->IsLoaded());
         EXPECT_EQ(eps.TrainersList->size(), 2u);
         EXPECT_EQ(eps.PresidentsList->size(), 2u);
         EXPECT_EQ(PlayerIds(eps.CollectionList), (std::vector<std::string>{"25", "27"}));
       }},
      {"doctor study", "Club/StudyPlatinumDoc", "",
       [&](auto done) { eps.StudyPlatinumDoc(Staff('e', 1), {Staff('e', 3)}, 2, done); },
       [&] {
         EXPECT_EQ((*eps.PresidentsList)[0]->PlatinumStudy, 2);
         EXPECT_EQ(eps.PresidentsList->size(), 2u);
         EXPECT_EQ(eps.TrainersList->size(), 3u);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The order counts: the season team is refilled on top of the state that Fresh has just set
    // up.
    Fresh();
    seasonTeam = NewSeasonTeam();
    ASSERT_NE(seasonTeam, nullptr);
    // A row without a reply of its own is answered from the fixture file named after its path.
    client.Peer().Route(row.path, row.reply.empty() ? ScriptedAnswer::Json(200, ReadPeerFixture(std::string(row.path) + ".json"))
                                                    : ScriptedAnswer::Json(200, row.reply));
    bool called = false;
    row.operation([&called] { called = true; });
    ASSERT_TRUE(client.StepUntil([&called] { return called; }));
    EXPECT_EQ(announced, 1) << "screen-blocking";
    row.check();
  }
}

TEST_F(EPSConsumablesTest, FailuresShowTheirTableAlertAndChangeNothing) {
  struct Row {
    const char* path;
    std::string code;
    std::function<void(std::function<void()>)> operation;
    std::vector<Alert> alerts;
  };
  // Items are taken by position when the operation runs, after Fresh has filled the lists.
  const auto sellOne = [&](auto done) {
    eps.SellSingleConsumable(std::make_shared<ConsumableItemView<EPSController::CardDto>>((*eps.AllAvailableCards)[1]),
                             done);
  };
  const auto sellMany = [&](auto done) {
    EPSController::SellManyConsumablesRequest request;
    request.CardsGreen = request.EquipmentsGreen = request.ContractsGreen = true;
    eps.SellManyConsumables(request, done);
  };
  const auto upgradeCard = [&](auto done) {
    eps.UpgradeCard((*eps.AllAvailableCards)[10], {Item('c', 12)}, false, 2, done);
  };
  const auto upgradeEquipment = [&](auto done) {
    eps.UpgradeEquipment((*eps.AllAvailableEquipments)[10], {Item('e', 8)}, false, 12, done);
  };
  // Melting hands its callback a pack; the wrapper drops it so that all rows share one signature.
  const auto melt = [&](auto done) { eps.RemeltToPlatinum({Player(25)}, [done](const auto&) { done(); }); };
  const auto study = [&](auto done) { eps.StudyPlatinumPlayer(Player(25), {Player(26)}, 2, false, false, done); };
  const auto trainer = [&](auto done) { eps.StudyPlatinumTrainer(Staff('d', 1), {Staff('d', 3)}, 2, done); };
  const Alert network{Text("jqw.popups.rooms.networkError"), true, false};
  const Alert gold{Text("game.main.popup.title.notenoughgold"), false, false};
  // The alert depends on the operation as well as on the code. not_enough_money shows the gold
  // alert for a card upgrade but nothing when selling many, and melting shows it for
  // not_enough_gold and not for not_enough_money. An empty list means the failure is silent. The
  // last row has no code and is a plain 500 answer.
  const Row rows[] = {
      {"Club/SellSingleConsumable", "user_not_found", sellOne, {network}},
      {"Club/SellSingleConsumable", "is_in_slot", sellOne, {network}},
      {"Club/SellSingleConsumable", "max_level", sellOne, {}},
      {"Club/SellManyConsumables", "not_found", sellMany, {network}},
      {"Club/SellManyConsumables", "not_enough_money", sellMany, {}},
      {"Club/UpgradeCard", "wrong_src_count", upgradeCard, {network}},
      {"Club/UpgradeCard", "not_enough_money", upgradeCard, {gold}},
      {"Club/UpgradeCard", "not_found", upgradeCard, {}},
      {"Club/UpgradeEquipment", "card_not_in_use", upgradeEquipment, {network}},
      {"Club/UpgradeEquipment", "not_enough_gold", upgradeEquipment, {}},
      {"Club/RemeltToPlatinum", "not_enough_gold", melt, {gold}},
      {"Club/RemeltToPlatinum", "team_not_exist", melt, {network}},
      {"Club/RemeltToPlatinum", "not_enough_money", melt, {}},
      {"Club/StudyPlatinum", "user_not_found", study, {}},
      {"Club/StudyPlatinumTrainer", "user_not_found", trainer, {}},
      {"Club/SellManyConsumables", "", sellMany, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " " + row.code);
    Fresh();
    client.Peer().Route(row.path, row.code.empty() ? ScriptedAnswer::Json(500, "{}")
                                                   : ScriptedAnswer::BadRequest({{"", {row.code}}}));
    bool called = false;
    // The operation runs inside AlertsOf, so the checks below see the state after the failure.
    EXPECT_EQ(AlertsOf([&] { row.operation([&called] { called = true; }); }), row.alerts);
    EXPECT_FALSE(called);
    EXPECT_EQ(eps.AllAvailableCards->size(), 14u);
    EXPECT_EQ(eps.AllAvailableEquipments->size(), 12u);
    EXPECT_EQ(eps.AllAvailableContracts->size(), 12u);
    EXPECT_EQ(eps.CollectionList->size(), 3u);
    EXPECT_EQ(eps.TrainersList->size(), 3u);
    // Still 1 although level 2 was asked for: a refused upgrade leaves the card as it was.
    EXPECT_EQ((*eps.AllAvailableCards)[10]->Level, 1);
    EXPECT_FALSE(Reserve(25)->IsLoaded());
    EXPECT_FALSE(team.NeedUpdateTeamInfo());
  }
}

TEST_F(EPSConsumablesTest, AUsageReportRemovesOnlyPlacedItemsLeftWithoutAUse) {
  Fresh();
  const auto report = data::json::Deserialize<std::vector<ConsumablesDto>>(
      ReadPeerFixture("hub/ConsumablesRealizedMessage.json"));
  ASSERT_TRUE(report);
  ASSERT_EQ(report.Value.size(), 1u);
  // Handed over directly, without a hub. An item goes when three things hold: the report gives it
  // a count, that count is 0 and the item is placed.
  eps.UpdateConsumables(report.Value.front());
  EXPECT_EQ(Held(eps.AllAvailableEquipments, Item('e', 1)), nullptr) << "placed, at 0: worn out";
  ASSERT_NE(Held(eps.AllAvailableEquipments, Item('e', 2)), nullptr) << "free, at 0: kept";
  // The count is written even though the item is kept, so a free item can stay listed with 0 uses.
  EXPECT_EQ(Held(eps.AllAvailableEquipments, Item('e', 2))->UsesCount, 0);
  ASSERT_NE(Held(eps.AllAvailableEquipments, Item('e', 3)), nullptr) << "an absent count never wears out";
  EXPECT_FALSE(Held(eps.AllAvailableEquipments, Item('e', 3))->UsesCount.has_value());
  // One use is left, so this placed card stays.
  EXPECT_EQ(Held(eps.AllAvailableCards, Item('c', 1))->UsesCount, 1);
  EXPECT_EQ(eps.AllAvailableCards->size(), 14u) << "an unknown Id changes nothing";
  EXPECT_EQ(Held(eps.AllAvailableContracts, Item('t', 1)), nullptr);
  EXPECT_EQ(eps.AllAvailableEquipments->size(), 11u);
  EXPECT_EQ(eps.AllAvailableContracts->size(), 11u);
}

TEST(EPSAcademyTest, TheBonusLeavesAndReturnsToTheSquadsTotals) {
  engine::TestDriver driver;
  using Skill = EPSController::PlayerTeamModel::SkillDto;
  using Skills = JQW::Domain::Models::Enums::Skills;
  EPSController eps;
  const auto player = [](std::vector<Skill> skills) {
    auto record = std::make_shared<EPSController::PlayerDto>();
    record->Skills = std::make_shared<std::vector<Skill>>(std::move(skills));
    return std::make_shared<EPSController::PlayerTeamModel>(record);
  };
  eps.PlayersList = std::make_shared<std::vector<Model>>();
  // The third value is the total and the fourth the bonus already counted in it. Switching the
  // effect off gives 50 - 5 = 45 for Speed; Strength has no bonus and keeps 33.
  eps.PlayersList->push_back(player({{Skills::Speed, 40, 50.0, 5.0}, {Skills::Strength, 30, 33.0, std::nullopt}}));
  eps.PlayersList->push_back(player({{Skills::Speed, 40, std::nullopt, 5.0}}));
  eps.CollectionList = std::make_shared<std::vector<Model>>();
  eps.CollectionList->push_back(player({{Skills::Speed, 40, 50.0, 5.0}}));
  const auto totals = [](const Model& model) {
    std::vector<std::optional<double>> values;
    for (const Skill& skill : model->Skills()) values.push_back(skill.TotalPoints);
    return values;
  };
  using Totals = std::vector<std::optional<double>>;

  eps.DisableAcademyEffect();
  EXPECT_EQ(totals((*eps.PlayersList)[0]), (Totals{45.0, 33.0})) << "a skill without a bonus stays";
  EXPECT_EQ(totals((*eps.PlayersList)[1]), (Totals{std::nullopt})) << "an absent total stays absent";
  EXPECT_EQ(totals((*eps.CollectionList)[0]), (Totals{50.0})) << "the collection has no academy";
  eps.EnableAcademyEffect();
  EXPECT_EQ(totals((*eps.PlayersList)[0]), (Totals{50.0, 33.0}));
  eps.DisableAcademyEffect();
  // Each call subtracts the bonus again, whatever came before: 50, then 45, then 40. Callers have
  // to pair the two calls to keep the totals right.
  eps.DisableAcademyEffect();
  EXPECT_EQ(totals((*eps.PlayersList)[0]), (Totals{40.0, 33.0})) << "twice is twice, until the server's refresh";

  EPSController unloaded;
  // A squad that was not loaded is left null, not replaced by an empty list.
  unloaded.EnableAcademyEffect();
  EXPECT_EQ(unloaded.PlayersList, nullptr);
}

}  // namespace
}  // namespace team_test

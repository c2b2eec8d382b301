/*
 * Exercises the squad controller in memory: no test here gives it a root or a server, so state
 * changes come from parsed club records, sign-in results and lists the tests assign directly. A
 * club record runs through ParseTeamInfo, which builds the squad, collection, staff and item
 * lists; a sign-in result runs through UpdateFromGSResponce, which builds the card models. The
 * later tests query those lists, slots and load flags. Expected orders are written as the last two
 * digits of Ids, which keeps the fixture data and the assertions easy to match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "engine/core/TestDriver.h"
#include "game/team/EPSController.h"
#include "tests/game/team/EPSTestSupport.h"

namespace team_test {
namespace {

using Tamvire::Game::Controllers::EPSController;
using Card = BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;
using CardType = BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using Role = JQW::Domain::Models::Enums::Role;

TEST(EPSControllerTest, StartsWithTheDefaultTacticAndNoSquad) {
  const EPSController eps;
  EXPECT_EQ(eps.PlayersList, nullptr) << "absent means not loaded";
  EXPECT_EQ(eps.CollectionList, nullptr);
  EXPECT_EQ(eps.PresidentsList, nullptr);
  EXPECT_EQ(eps.Cards, nullptr);
  // Unlike the four lists above, which stay null until data arrives, the equipment list exists
  // from construction and starts empty, so null cannot be used here to detect an unloaded club.
  ASSERT_NE(eps.AllAvailableEquipments, nullptr);
  EXPECT_TRUE(eps.AllAvailableEquipments->empty());
  EXPECT_EQ(eps.Tactic.Id, "4-4-2");
  EXPECT_EQ(eps.Tactic.Price, 0);
  ASSERT_NE(eps.Tactic.Slots, nullptr);
  // The sequence is the order of the places, not of the Ids: place 0 holds slot 13 and place 9
  // holds slot 10. It covers Ids 5 to 26 once each, and a reordering fails even when the same
  // slots are present.
  const std::vector<int> order{13, 14, 15, 16, 17, 18, 19, 20, 21, 10, 23, 24, 25, 5, 11, 12, 22, 6, 7, 8, 9, 26};
  ASSERT_EQ(eps.Tactic.Slots->size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto& slot = (*eps.Tactic.Slots)[i];
    EXPECT_EQ(slot.Id, order[i]) << "place " << i;
    const int id = order[i];
    const auto [role, line] = id <= 6           ? std::pair{Role::GoalKeeper, 1}
                              : id % 5 == 2     ? std::pair{Role::RightDefender, 2}
                              : id % 5 == 3     ? std::pair{Role::LeftDefender, 2}
                              : id % 5 == 4     ? std::pair{Role::RightAttacker, 3}
                              : id % 5 == 0     ? std::pair{Role::CentralAttacker, 3}
                                                : std::pair{Role::LeftAttacker, 3};
    EXPECT_EQ(slot.Role, role) << "slot " << id;
    EXPECT_EQ(slot.Line, line) << "slot " << id;
  }
  // Construction alone must not raise a load flag; a flag is raised by a load call, as
  // GetPlayerCards shows further down.
  EXPECT_FALSE(eps.IsLoadTour() || eps.IsLoadCards() || eps.IsLoadFreeInfo());
}

TEST(EPSControllerTest, ClubParseSplitsSortsAndReplacesTheLists) {
  EPSController eps;
  eps.ParseTeamInfo(ClubFixture());
  ASSERT_NE(eps.PlayersList, nullptr);
  std::vector<std::string> squad;
  for (const auto& model : *eps.PlayersList) squad.push_back(Short(model->Id()));
  // Card 02 has no slot and reports -1, so it sorts ahead of 01. The loop then adds 03 to 24 with
  // a leading zero below 10, because Short() returns two characters, giving 24 cards in all.
  std::vector<std::string> expected{"02", "01"};
  for (int n = 3; n <= 24; ++n) expected.push_back((n < 10 ? "0" : "") + std::to_string(n));
  EXPECT_EQ(squad, expected) << "the slot-less captain card first, then by slot";
  EXPECT_EQ(eps.PlayersList->front()->Slot(), -1);
  EXPECT_TRUE(eps.PlayersList->front()->CaptainExp().has_value());
  EXPECT_FALSE(eps.PlayersList->front()->IsLoaded()) << "built from a light record";

  std::vector<std::string> collection;
  // Squad and collection are both drawn from the record's Players. The collection is not sorted by
  // slot but keeps the order of the record, and its last entry is a placeholder.
  for (const auto& model : *eps.CollectionList) collection.push_back(Short(model->Id()));
  EXPECT_EQ(collection, (std::vector<std::string>{"25", "26", "27"})) << "reply order";
  EXPECT_TRUE(eps.CollectionList->back()->IsPlaceholder());

  ASSERT_EQ(eps.PresidentsList->size(), 3u);
  EXPECT_EQ((*eps.PresidentsList)[0]->Slot, 3);
  EXPECT_FALSE((*eps.PresidentsList)[2]->Slot.has_value());
  ASSERT_EQ(eps.TrainersList->size(), 3u);
  EXPECT_EQ((*eps.TrainersList)[1]->Role, Role::GoalkeeperTrainer);
  EXPECT_EQ(eps.AllAvailableEquipments->size(), 12u);
  EXPECT_EQ(eps.AllAvailableCards->size(), 14u);
  EXPECT_EQ(eps.AllAvailableContracts->size(), 12u);

  // A second record replaces each list whole; an older list keeps its contents.
  const auto oldSquad = eps.PlayersList;
  // These copies share ownership of the current lists. If parsing cleared and refilled the same
  // vectors, the sizes checked below would change with them, and any screen still holding a list
  // would see it move underneath.
  const auto oldEquipment = eps.AllAvailableEquipments;
  auto club = ClubFixture();
  // Cutting Players to two entries also removes the records behind the collection, so that list
  // has to come out empty rather than keep its three earlier cards.
  club.Players->resize(2);
  club.Equipment->clear();
  eps.ParseTeamInfo(club);
  EXPECT_EQ(oldSquad->size(), 24u);
  EXPECT_EQ(oldEquipment->size(), 12u);
  EXPECT_EQ(eps.PlayersList->size(), 2u);
  EXPECT_TRUE(eps.CollectionList->empty());
  EXPECT_TRUE(eps.AllAvailableEquipments->empty());
}

TEST(EPSControllerTest, EqualSlotsKeepTheirRecordOrderAndAMissingListIsEmpty) {
  // The field c carries the slot here. Card 34 has none and goes first, then the slot 7 pair 32
  // and 35, then the slot 9 pair 31 and 33; within a pair the record order must survive, which
  // needs a stable sort. The record also leaves out the staff and item lists.
  const auto read = data::json::Deserialize<EPSController::TeamDto>(R"({"Players": [
      {"Id": "c1000000-0000-4000-8000-000000000031", "c": 9},
      {"Id": "c1000000-0000-4000-8000-000000000032", "c": 7},
      {"Id": "c1000000-0000-4000-8000-000000000033", "c": 9},
      {"Id": "c1000000-0000-4000-8000-000000000034", "o": 10.0},
      {"Id": "c1000000-0000-4000-8000-000000000035", "c": 7}]})");
  ASSERT_TRUE(read) << read.Error;
  engine::TestDriver driver;
  EPSController eps;
  eps.ParseTeamInfo(read.Value);
  std::vector<std::string> squad;
  for (const auto& model : *eps.PlayersList) squad.push_back(Short(model->Id()));
  EXPECT_EQ(squad, (std::vector<std::string>{"34", "32", "35", "31", "33"}));
  ASSERT_NE(eps.PresidentsList, nullptr);
  // A list absent from the record becomes an empty list, not null, so after a parse null no longer
  // stands for missing data. The gap is still reported in the log.
  EXPECT_TRUE(eps.PresidentsList->empty());
  EXPECT_TRUE(eps.AllAvailableContracts->empty());
  EXPECT_TRUE(driver.LogContains("the club record holds no presidents"));
}

TEST(EPSControllerTest, SignInCardsMessagesAndOperationsThatSendNothing) {
  engine::TestDriver driver;
  EPSController eps;
  EPSController::SignInResultModel result;
  // The card list is present but TacticVariants is not, and the variants decide whether the card
  // model is rebuilt at all.
  result.PlayerCards = std::make_shared<std::vector<std::shared_ptr<Card>>>();
  eps.UpdateFromGSResponce(result);
  EXPECT_EQ(eps.Cards, nullptr) << "no tactic variants: the card model stays";

  auto card = std::make_shared<Card>();
  card->Id = engine::Guid::Parse("a0000000-0000-4000-8000-000000000001");
  result.PlayerCards->push_back(card);
  // An empty variants list is enough to let the update through; only its presence matters here.
  result.TacticVariants = std::make_shared<std::vector<std::shared_ptr<
      BrelloqDraskel::Data::InfoModels::TacticVariantInfoModel>>>();
  result.PlayerCardEffects = std::make_shared<std::vector<std::shared_ptr<
      BrelloqDraskel::Data::DataModels::CardEffectDataModel>>>();
  // Effects are matched to cards by Id. Two of the three carry the card's Id and are attached,
  // repeats included, while the one ending in 09 has no card and is dropped.
  for (const char* id : {"a0000000-0000-4000-8000-000000000001", "a0000000-0000-4000-8000-000000000009",
                         "a0000000-0000-4000-8000-000000000001"}) {
    auto effect = std::make_shared<BrelloqDraskel::Data::DataModels::CardEffectDataModel>();
    effect->Id = engine::Guid::Parse(id);
    result.PlayerCardEffects->push_back(effect);
  }
  eps.UpdateFromGSResponce(result);
  ASSERT_NE(eps.Cards, nullptr);
  ASSERT_EQ(eps.Cards->size(), 1u);
  EXPECT_EQ(eps.Cards->front()->Data()->Effects.size(), 2u) << "only the card's own effects";

  // The answer depends on the message code alone here, so an empty record is enough.
  const data::json::ValueRecord none;
  for (const char* code : {"EQUIPMENT_UPGRADE_COMPLETE", "EMPLOYEE_UPGRADE_COMPLETE", "TEAM_PLAYER_END_UPGRADE"}) {
    EXPECT_TRUE(eps.CanCheckMessage(code, none)) << code;
  }
  EXPECT_FALSE(eps.CanCheckMessage("CAPCHA_NEED", none));
  eps.CheckMessage(none, "TEAM_PLAYER_END_UPGRADE");
  EXPECT_TRUE(driver.LogContains("EPSController.CheckMessage: TEAM_PLAYER_END_UPGRADE"));

  // With no server to reply, nothing lowers the flag again, which lets the test observe it raised
  // until Reset clears it.
  eps.GetPlayerCards(nullptr, true);
  EXPECT_TRUE(eps.IsLoadCards());
  eps.Reset();
  EXPECT_FALSE(eps.IsLoadCards());
  EXPECT_EQ(eps.Cards->size(), 1u) << "Reset keeps the lists";

  // Each operation without a server answers at once with its empty or failed value.
  int plain = 0;
  std::vector<bool> answers;
  // The callbacks are counted right after the calls without stepping any driver, so an operation
  // that postponed its answer would fail here. Six take a plain callback and six take a result,
  // which must be false.
  const auto count = [&plain] { ++plain; };
  const auto answer = [&answers](bool value) { answers.push_back(value); };
  eps.LoadTeamPlayers(count, false);
  eps.OpenTactic(3, count);
  eps.UpdatePlayerSkills(count);
  eps.ResetSkillPoints(count);
  eps.AddPoint(count);
  eps.UpdateUsedSkillsByPlayers(count);
  eps.BuyPlayersPackBundle(answer);
  eps.StarNewRent(answer);
  eps.RenewRent(answer);
  eps.DeleteRent(answer);
  eps.SaleCard(answer);
  eps.VideoPackFreeCheck(answer);
  EXPECT_EQ(plain, 6);
  EXPECT_EQ(answers, std::vector<bool>(6, false));
  EXPECT_TRUE(driver.LogContains("EPSController.OpenTactic: todo: fix this"));
  EXPECT_TRUE(driver.LogContains("EPSController.DeleteRent: not served"));
}

TEST(EPSControllerTest, CardLookUpsSkipPlacedCardsAndClosedSlots) {
  EPSController eps;
  eps.Cards = std::make_shared<std::vector<std::shared_ptr<EPSController::CardDataClientModel>>>();
  // An empty slot marks a card as free, while a number means it is already placed. The cards are
  // added out of type order so that sorting is visible.
  const auto add = [&eps](const char* id, CardType type, std::optional<int> slot) {
    auto card = std::make_shared<Card>();
    card->Id = engine::Guid::Parse(id);
    card->Rarity = type;
    card->SlotId = slot;
    eps.Cards->push_back(std::make_shared<EPSController::CardDataClientModel>(card));
  };
  add("a0000000-0000-4000-8000-000000000001", CardType::Epic, std::nullopt);
  add("a0000000-0000-4000-8000-000000000002", CardType::Rare, 2);
  add("a0000000-0000-4000-8000-000000000003", CardType::Rare, std::nullopt);
  add("a0000000-0000-4000-8000-000000000004", CardType::Epic, std::nullopt);
  const auto ids = [](const auto& cards) {
    std::vector<std::string> out;
    // An Id prints as 36 characters, so offset 34 leaves its last two digits.
    for (const auto& card : cards) out.push_back(card->Data()->Id.ToString().substr(34));
    return out;
  };
  // Card 02 sits in slot 2 and is left out. Rare sorts before Epic, so 03 moves to the front while
  // 01 and 04 keep their list order.
  EXPECT_EQ(ids(eps.GetFreeCards()), (std::vector<std::string>{"03", "01", "04"})) << "by type, stable";
  EXPECT_EQ(ids(eps.GetCardsFiltered(CardType::Epic)), (std::vector<std::string>{"01", "04"}));
  EXPECT_TRUE(eps.GetCardsFiltered(CardType::Legendary).empty());
  // Looking up by Id ignores placement: placed card 02 is found, and the result is the same shared
  // model as in the list, not a copy. An unknown Id gives null.
  EXPECT_EQ(eps.GetCardById(engine::Guid::Parse("a0000000-0000-4000-8000-000000000002")), (*eps.Cards)[1]);
  EXPECT_EQ(eps.GetCardById(engine::Guid::Parse("a0000000-0000-4000-8000-000000000009")), nullptr);

  EXPECT_EQ(eps.GetAvailableSlot(), nullptr) << "no slots yet";
  eps.Slots = std::make_shared<std::vector<std::shared_ptr<EPSController::SlotCardModel>>>();
  // The three slots cover the cases in turn: the first closed and empty, the second open but
  // filled, the third open and empty. Only the third can be offered.
  for (int id = 1; id <= 3; ++id) eps.Slots->push_back(std::make_shared<EPSController::SlotCardModel>(id));
  (*eps.Slots)[0]->IsOpen(false);
  (*eps.Slots)[1]->IsOpen(true);
  (*eps.Slots)[1]->SetCard((*eps.Cards)[0]->Data());
  (*eps.Slots)[2]->IsOpen(true);
  EXPECT_EQ(eps.GetAvailableSlot(), (*eps.Slots)[2]) << "a closed empty slot and a filled one are skipped";
  // Emptying the slots leaves their open flags alone, so the second slot becomes the first
  // available one while the first stays closed.
  eps.SetToZeroSlots();
  EXPECT_EQ(eps.GetAvailableSlot(), (*eps.Slots)[1]);

  eps.DeleteCard((*eps.Cards)[0]);
  EXPECT_EQ(eps.Cards->size(), 3u);
}

}  // namespace
}  // namespace team_test

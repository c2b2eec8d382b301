/*
 * Checks how the team's records read from JSON, how the tour views present them, and that the club
 * fixture is complete enough for other tests. Small inline JSON strings cover the key names,
 * missing keys and the back reference from an effect to its card. The tour slots are views that
 * share ownership of one TourDto, so a change to the record shows through them. The last test
 * reads a whole club from disk through ReadFixture and counts who and what fills its slots.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/TeamDto.h"
#include "data/records/team/CharacterCardInfoModel.h"
#include "data/records/team/ConsumableType.h"
#include "data/records/team/ConsumablesType.h"
#include "data/records/team/SetCardResultModel.h"
#include "data/records/team/TourSlotView.h"

namespace team_test {
namespace {

namespace Enums = JQW::Domain::Models::Enums;
using Network::Data::Interfaces::ITourSlotRenderer;
using namespace Network::Data::ResultModels::Dtos;

// Takes a path relative to HOCKEY_PEER_FIXTURES, which has to be defined at compile time. A file
// that cannot be opened fails the expectation but still returns an empty string, so the caller
// must check the parse result too. Binary mode keeps the bytes as they are on disk.
std::string ReadFixture(const std::string& path) {
  std::ifstream file(std::string(HOCKEY_PEER_FIXTURES) + "/" + path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(TeamRecordsTest, SetCardResultAndCharacterCardsReadTheirKeys) {
  // The adjacent raw literals join into one JSON text. Skills travel under short keys: "c" of the
  // first entry arrives as TotalPoints, 42.5.
  const auto set = data::json::Deserialize<BrelloqDraskel::Data::ResultModels::SetCardResultModel>(
      R"({"TeamPlayerId":7,"Attack":3,"Defence":2,"SpeedCount":4,"PuckControlCount":1,)"
      R"("Skills":[{"a":1048576,"c":42.5},{"a":8,"c":10}]})");
  ASSERT_TRUE(set) << set.Error;
  EXPECT_EQ(set.Value.TeamPlayerId, 7);
  EXPECT_EQ(set.Value.Attack, 3);
  EXPECT_EQ(set.Value.SpeedCount, 4);
  EXPECT_EQ(set.Value.PuckControlCount, 1);
  ASSERT_TRUE(set.Value.Skills);
  ASSERT_EQ(set.Value.Skills->size(), 2u);
  // Exact comparison is fine here, since 42.5 has an exact binary form.
  EXPECT_EQ((*set.Value.Skills)[0].TotalPoints, 42.5);

  auto card = std::make_shared<BrelloqDraskel::Data::InfoModels::CharacterCardInfoModel>();
  // Populate fills an existing object and returns the error text, so an empty string means
  // success. The card is held by a shared pointer because the effect's back reference is set from
  // it further down.
  ASSERT_EQ(data::json::Populate(R"({"Id":12,"EpicAttacker":true,"Legendary":true,)"
                                 R"("EffectList":[{"CharacterCardId":12,"EffectType":4}]})",
                                 *card),
            "");
  EXPECT_EQ(card->Id, 12);
  EXPECT_TRUE(card->EpicAttacker);
  // The key is absent from the JSON, so the field keeps its default.
  EXPECT_FALSE(card->EpicDefender);
  ASSERT_EQ(card->EffectList.size(), 1u);
  EXPECT_EQ(card->EffectList[0].EffectType, BrelloqDraskel::Data::Enums::EffectTypeEnum::Speed);
  // The back reference never travels, and it does not keep its card alive.
  card->EffectList[0].CharacterCard = card;
  const std::string written = data::json::Serialize(*card);
  // The closing quote belongs to the search: without it the legitimate key CharacterCardId would
  // match as well.
  EXPECT_EQ(written.find("CharacterCard\""), std::string::npos) << written;
  // Taken before the reset. If the effect owned its card, the two would form a cycle, the count
  // would stay at one and watch would not expire.
  std::weak_ptr<BrelloqDraskel::Data::InfoModels::CharacterCardInfoModel> watch = card;
  card.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(TeamRecordsTest, TourPeopleAnswerTheAlbumCardView) {
  auto tour = std::make_shared<TourDto>();
  ASSERT_EQ(data::json::Populate(
                R"({"TourNumber":3,"Team":[{"StaticId":501,"Collected":true,"Rarity":8,"Role":128,)"
                R"("Nickname":"Ace","Club":"North","Rating":71.5,)"
                R"("Skills":[{"a":8,"b":9},{"c":40},{"a":1048576,"b":33}]},)"
                R"({"StaticId":502,"Skills":[{"a":8,"b":9}]}],)"
                R"("President":{"StaticId":601,"Rarity":4,"Role":4,"Nickname":"Boss","MediaPower":12.5},)"
                R"("Trainer":{"StaticId":701,"Role":1,"Nickname":"Coach","MediaPower":20,"Club":"South"}})",
                *tour),
            "");
  // Shares ownership of the whole tour while pointing at one entry of Team, so nothing is copied
  // and the tour stays alive with the view. Team must not grow or shrink while these views exist,
  // or the pointers would dangle.
  const Network::Data::TourPlayerSlot player(std::shared_ptr<const TourPlayerDto>(tour, &tour->Team[0]));
  const Network::Data::TourPlayerSlot playerWithoutForm(std::shared_ptr<const TourPlayerDto>(tour, &tour->Team[1]));
  const Network::Data::TourPresidentSlot president(tour->President);
  const Network::Data::TourTrainerSlot trainer(tour->Trainer);

  // The view is held by reference, so the four slots have to outlive the table.
  struct Case {
    const char* name;
    const ITourSlotRenderer& view;
    int staticId;
    std::optional<double> rating;
    bool isStuff;
    double mediaPower;
    std::string nickname;
  };
  // In the first row the untyped skill has "c" 40 but no "b", so its Points and the media power
  // are 0, neither 40 nor the 33 of the later skill. The second player has just a skill of type 8,
  // and its 9 points must not be taken instead.
  const Case cases[] = {
      // A skill without a type counts as the physical form: its Points, not a later PhysicalForm skill.
      {"player", player, 501, 71.5, false, 0, "Ace"},
      {"player without a physical-form skill", playerWithoutForm, 502, std::nullopt, false, 0, ""},
      {"president", president, 601, -1, true, 12.5, "Boss"},
      {"trainer", trainer, 701, -1, true, 20, "Coach"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.view.StaticId(), c.staticId);
    // Compares optionals, which keeps two cases apart: a player without a rating gives no value,
    // while president and trainer give -1.
    EXPECT_EQ(c.view.Rating(), c.rating);
    EXPECT_EQ(c.view.IsStuff(), c.isStuff);
    EXPECT_EQ(c.view.MediaPower(), c.mediaPower);
    EXPECT_EQ(c.view.Nickname(), c.nickname);
  }
  EXPECT_TRUE(player.Collected());
  EXPECT_EQ(player.Rarity(), Enums::Rarity::Yellow);
  EXPECT_EQ(trainer.Club(), "South");

  tour->Team[1].Collected = true;
  EXPECT_TRUE(playerWithoutForm.Collected()) << "the view shares the tour's entry";
  // The untyped skill is the one the view picked, so media power goes from 0 to 14 without a new
  // view. This shows that it is computed on request and not stored.
  tour->Team[0].Skills[1].Points = 14;
  EXPECT_EQ(player.MediaPower(), 14);
}

TEST(TeamRecordsTest, SlotKindsOnScreenAreNumberedApartFromTheWire) {
  using Tamvire::Game::Models::EPS::ConsumablesType;
  using Network::Data::QueryModels::ConsumableType;
  // Contract is 0 in one enum and 1 in the other, so a plain cast between the two would pick the
  // wrong kind.
  EXPECT_EQ(static_cast<int>(ConsumablesType::Contract), 0);
  EXPECT_EQ(static_cast<int>(ConsumablesType::Talent), 3);
  EXPECT_EQ(static_cast<int>(ConsumableType::Contract), 1);
  EXPECT_EQ(data::json::EnumToString(ConsumablesType::Card), "Card");
}

// The club the team issues test against: the captain in slot 0 with a
// slot-less second-role card, goalkeepers in 5 and 6, four lines of five in
// 7 to 26, one staff member of each kind on duty, and consumables of every
// kind and rarity both placed and free.
TEST(TeamRecordsTest, TheClubFixtureHoldsTheFullClub) {
  const auto read = data::json::Deserialize<JQW::Application::Managers::DTOs::TeamDto>(
      ReadFixture("Club/GetTeamDetails.json"));
  ASSERT_TRUE(read) << read.Error;
  const auto& club = read.Value;
  // These lists are dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(club.Players && club.Presidents && club.Trainers && club.Cards && club.Equipment && club.Contracts);

  std::map<int, Enums::Role> bySlot;
  int slotless = 0;
  int captainCards = 0;
  for (const auto& player : *club.Players) {
    if (player.Slot) {
      // emplace reports false when the slot is already taken, which turns two players in one slot
      // into a failure naming that slot.
      EXPECT_TRUE(bySlot.emplace(*player.Slot, player.Role).second) << "slot " << *player.Slot << " twice";
    } else {
      ++slotless;
    }
    if (player.CaptainExp) ++captainCards;
  }
  EXPECT_EQ(captainCards, 2) << "the captain and his second-role card";
  EXPECT_TRUE(bySlot.count(0));
  // at() throws when the slot is empty, so a missing goalkeeper fails the test too.
  EXPECT_EQ(bySlot.at(5), Enums::Role::GoalKeeper);
  EXPECT_EQ(bySlot.at(6), Enums::Role::GoalKeeper);
  for (int slot = 7; slot <= 26; ++slot) EXPECT_TRUE(bySlot.count(slot)) << "line slot " << slot;
  EXPECT_GE(slotless, 2) << "the second-role card and the collection";

  // A set of roles from both lists: two people on duty in the same role count once, so the check
  // is about which kinds are present and not how many.
  std::set<int> staffOnDuty;
  for (const auto& p : *club.Presidents) {
    if (p.Slot) staffOnDuty.insert(static_cast<int>(p.Role));
  }
  for (const auto& t : *club.Trainers) {
    if (t.Slot) staffOnDuty.insert(static_cast<int>(t.Role));
  }
  EXPECT_EQ(staffOnDuty, (std::set<int>{1, 2, 4, 8}));

  // Generic because the lists hold different record types. It gathers pairs of rarity and whether
  // a player holds the item; items without a rarity are left out.
  const auto kinds = [](const auto& items) {
    std::set<std::pair<int, bool>> seen;
    for (const auto& item : items) {
      if (item->Rarity) seen.emplace(static_cast<int>(*item->Rarity), item->PlayerId.has_value());
    }
    return seen;
  };
  for (const auto& [name, seen] : {std::pair{"cards", kinds(*club.Cards)}, std::pair{"equipment", kinds(*club.Equipment)},
                                   std::pair{"contracts", kinds(*club.Contracts)}}) {
    // Six rarities, each both placed and free, make twelve pairs that must be present for each
    // kind of consumable.
    for (int rarity : {2, 4, 8, 16, 32, 64}) {
      EXPECT_TRUE(seen.count({rarity, true}) && seen.count({rarity, false})) << name << " of rarity " << rarity;
    }
  }
  EXPECT_EQ(club.MatchesQueueTokens, 5);
}

}  // namespace
}  // namespace team_test

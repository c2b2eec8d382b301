/*
 * Checks the JSON form of the taken ladder reward, the party leaders reply and the market
 * promotion. Each test decodes a literal, checks chosen fields, encodes the result, decodes that
 * text once more and requires the second encoding to equal the first. The comparison is between
 * two encodings, so spacing and omitted members in the literals don't matter. The reward test also
 * passes its decoded record to PackDto, which shows which lists the two then share.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.h"
#include "data/records/PackDto.h"
#include "data/records/party/PartyLeadersResponse.h"
#include "data/records/party/PartyRushRewardTakenDto.h"
#include "data/records/progression/MarketPromotionsDto.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using data::json::Serialize;
using Network::Data::DataModels::Party::CurrencyType;
using Network::Data::DataModels::Party::PartyRushRewardTakenDto;
using Network::Data::ResultModels::Dtos::MarketItemGroup;
using Network::Data::ResultModels::Dtos::MarketItemType;
using Network::Data::ResultModels::Dtos::MarketPromotionsDto;
using Network::Data::ResultModels::Dtos::PackDto;
using Network::Data::ResultModels::Dtos::PartyLeadersResponse;

// Looks for a fragment, so a test can fix the spelling and order of neighbouring keys without
// spelling out the whole encoded text.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Holds a null number, a null list and filled lists side by side, so the test can tell an absent
// value from a zero or an empty list.
constexpr const char* kTakenReward = R"({
  "Currency": {"Money": 500, "Gold": null, "PartyMaterial": 3},
  "Players": [{"Id": "9a1f0000-0000-4000-8000-000000000010"}],
  "Cards": [{"a": "9a1f0000-0000-4000-8000-000000000020", "d": 2, "e": 1}],
  "Equipments": null,
  "Contracts": [{"q": "9a1f0000-0000-4000-8000-000000000030", "t": 1.5}]
})";

TEST(LadderRewardRecordsTest, TakenRewardDecodesRoundTripsAndBecomesAPack) {
  auto taken = Deserialize<PartyRushRewardTakenDto>(kTakenReward);
  ASSERT_TRUE(taken.Ok()) << taken.Error;
  ASSERT_TRUE(taken.Value.Currency);
  EXPECT_EQ(taken.Value.Currency->Money, 500);
  // A null amount must stay distinct from an amount of 0.
  EXPECT_FALSE(taken.Value.Currency->Gold.has_value());
  EXPECT_EQ(taken.Value.Currency->PartyMaterial, 3);
  ASSERT_TRUE(taken.Value.Players);
  ASSERT_EQ(taken.Value.Players->size(), 1u);
  ASSERT_TRUE(taken.Value.Cards);
  // The short keys "d" and "e" carry 2 and 1, so reading the wrong one into UsesCount would give 2
  // here.
  EXPECT_EQ(taken.Value.Cards->at(0)->UsesCount, 1);
  EXPECT_FALSE(taken.Value.Equipments);
  EXPECT_EQ(taken.Value.Contracts->at(0)->Points, 1.5);

  const std::string text = Serialize(taken.Value);
  // A null list is written out as null and not dropped from the text.
  EXPECT_TRUE(Has(text, R"("Equipments":null)"));
  EXPECT_TRUE(Has(text, R"("Contracts":[{"q":"9a1f0000-0000-4000-8000-000000000030")"));
  auto again = Deserialize<PartyRushRewardTakenDto>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);

  // The pack shares the reward's consumable lists and takes a new list of the
  // same players; it has no trainers or presidents.
  const PackDto pack = PackDto::CreateFromSeasonRewardResult(taken.Value);
  // These compare list pointers, not contents: a change made to the cards through the pack would
  // also show in the reward.
  EXPECT_EQ(pack.Cards, taken.Value.Cards);
  EXPECT_EQ(pack.Contracts, taken.Value.Contracts);
  EXPECT_FALSE(pack.Equipments);
  ASSERT_TRUE(pack.Players);
  // The pointers must differ while the contents match, so adding to or removing from the pack's
  // player list leaves the reward's list as it was.
  EXPECT_NE(pack.Players, taken.Value.Players);
  EXPECT_EQ(*pack.Players, *taken.Value.Players);
  EXPECT_FALSE(pack.Trainers);
  EXPECT_FALSE(pack.Presidents);

  // A reward with nothing set gives null lists, so the copying of players must cope with a null
  // source and must not turn it into an empty list.
  const PackDto empty = PackDto::CreateFromSeasonRewardResult(PartyRushRewardTakenDto{});
  EXPECT_FALSE(empty.Players);
  EXPECT_FALSE(empty.Cards);
}

TEST(LadderRewardRecordsTest, LeadersKeepTheServerOrderAndTheCaptainsShortKeys) {
  PartyLeadersResponse leaders;
  // Populate fills an object that already exists and reports failure through its return value,
  // unlike Deserialize, which returns the value and the error together.
  ASSERT_EQ(Populate(R"({
    "Parties": [{"Id": "9a1f0000-0000-4000-8000-000000000001", "Points": 90, "Name": "Wolves"},
                {"Id": "9a1f0000-0000-4000-8000-000000000002", "Points": 120, "Name": "Bears"}],
    "Captains": [{"id": "9a1f0000-0000-4000-8000-0000000000aa", "j": "Ann", "i": 7, "u": 2, "y": 3,
                  "p1": 1, "p2": 0, "p3": 4, "a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7}]
  })",
                     leaders),
            "");
  ASSERT_TRUE(leaders.Parties);
  ASSERT_EQ(leaders.Parties->size(), 2u);
  // Wolves with 90 points stay ahead of Bears with 120, which shows that decoding does not sort by
  // points.
  EXPECT_EQ(leaders.Parties->at(0).Name, "Wolves");
  EXPECT_EQ(leaders.Parties->at(1).Points, 120);
  ASSERT_TRUE(leaders.Captains);
  ASSERT_EQ(leaders.Captains->size(), 1u);
  EXPECT_EQ(leaders.Captains->at(0).Name, "Ann");
  // The captain's keys are single letters or short codes: "i" gives the level 7, "p3" gives Place3
  // as 4 and "g" gives FaceColor as 7.
  EXPECT_EQ(leaders.Captains->at(0).CaptainLevel, 7);
  EXPECT_EQ(leaders.Captains->at(0).Place3, 4);
  EXPECT_EQ(leaders.Captains->at(0).FaceColor, 7);

  const std::string text = Serialize(leaders);
  EXPECT_TRUE(Has(text, R"("Parties":[{"Id":"9a1f0000-0000-4000-8000-000000000001","Points":90)"));
  EXPECT_TRUE(Has(text, R"("Captains":[{"id":"9a1f0000-0000-4000-8000-0000000000aa","j":"Ann","i":7)"));
  auto again = Deserialize<PartyLeadersResponse>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);

  // An empty captains' table stays a list the page can show as empty.
  auto none = Deserialize<PartyLeadersResponse>(R"({"Parties":null,"Captains":[]})");
  ASSERT_TRUE(none.Ok()) << none.Error;
  EXPECT_FALSE(none.Value.Parties);
  ASSERT_TRUE(none.Value.Captains);
  EXPECT_TRUE(none.Value.Captains->empty());
}

TEST(PromotionRecordsTest, PromotionDecodesItsLotsAndRoundTrips) {
  // The first lot fills the optional fields and the second leaves most of them out, to show how a
  // lot with gaps reads.
  auto promotion = Deserialize<MarketPromotionsDto>(R"({
    "ActivatedPromocode": "HOCKEY", "PromotionTimeEnd": "2026-03-08T12:00:00Z",
    "MarketLots": [{"Id": 11, "Price": 4.99, "Currency": 4, "LotType": 15, "VipPoints": 50, "Quantity": 1,
                    "QuantityPlayers": 3, "PurchaseLimit": 2, "UserPurchasesCount": 0, "Rarity": 4,
                    "LotGroup": 3},
                   {"Id": 12, "Price": null, "Currency": 2, "LotType": 7, "Quantity": 100, "LotGroup": 2}]
  })");
  ASSERT_TRUE(promotion.Ok()) << promotion.Error;
  EXPECT_EQ(promotion.Value.ActivatedPromocode, "HOCKEY");
  EXPECT_TRUE(promotion.Value.PromotionTimeEnd.has_value());
  ASSERT_TRUE(promotion.Value.MarketLots);
  ASSERT_EQ(promotion.Value.MarketLots->size(), 2u);
  const auto& platinum = promotion.Value.MarketLots->at(0);
  EXPECT_EQ(platinum.Price, 4.99);
  // Enum fields arrive as numbers: Currency 4 is Real, LotType 15 is PlayerPlatinumOnly and
  // LotGroup 3 is Pack. Renumbering those enumerators would break the match with the data.
  EXPECT_EQ(platinum.Currency, CurrencyType::Real);
  EXPECT_EQ(platinum.LotType, MarketItemType::PlayerPlatinumOnly);
  EXPECT_EQ(platinum.QuantityPlayers, 3);
  EXPECT_EQ(platinum.UserPurchasesCount, 0);
  EXPECT_TRUE(platinum.Rarity.has_value());
  EXPECT_EQ(platinum.LotGroup, MarketItemGroup::Pack);
  const auto& gold = promotion.Value.MarketLots->at(1);
  // A null Price and a missing PurchaseLimit or Rarity all read as having no value, while the
  // missing VipPoints reads as 0.
  EXPECT_FALSE(gold.Price.has_value());
  EXPECT_FALSE(gold.PurchaseLimit.has_value());
  EXPECT_FALSE(gold.Rarity.has_value());
  EXPECT_EQ(gold.VipPoints, 0);

  const std::string text = Serialize(promotion.Value);
  EXPECT_TRUE(Has(text, R"("Currency":4,"LotType":15)"));
  EXPECT_TRUE(Has(text, R"("Price":null)"));
  auto again = Deserialize<MarketPromotionsDto>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);

  // Here MarketLots is not null but missing altogether, and the list pointer stays null all the
  // same.
  auto noEnd = Deserialize<MarketPromotionsDto>(R"({"ActivatedPromocode":null,"PromotionTimeEnd":null})");
  ASSERT_TRUE(noEnd.Ok()) << noEnd.Error;
  EXPECT_FALSE(noEnd.Value.PromotionTimeEnd.has_value());
  EXPECT_FALSE(noEnd.Value.MarketLots);
}

}  // namespace

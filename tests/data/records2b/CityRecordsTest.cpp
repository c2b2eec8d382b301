/*
 * Decodes city, career and ladder replies, then checks the operations built on top of them.
 * Partial and full copies (ParseTokens and Parse) are run on separate or still empty targets, so a
 * field that should stay untouched can be told from one that was copied. The adapters
 * OlympTokensOf and RatingPlayerOf hold a shared pointer to a record and give it a common
 * interface, so what is set through them must show up in the record itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/city/CareerDto.h"
#include "data/records/city/CityDto.h"
#include "data/records/city/CityOlympInfoResponse.h"
#include "data/records/city/CityUpgradeSlotResultModel.h"
#include "data/records/city/IOlympTokens.h"
#include "data/records/city/IRatingPlayer.h"
#include "data/records/city/NewOlympDto.h"
#include "data/records/city/RatingDto.h"
#include "data/json/Json.h"

namespace {

using data::json::Deserialize;
using data::json::Serialize;
using Network::Data::DataModels::CityDto;
namespace Dtos = Network::Data::ResultModels::Dtos;
namespace Career = Network::Data::DataModels::Career;

// A city reply without the BuildingsMeta key. The second building leaves out
// ExternalMetaPassiveIncome, while the first sends it as null.
constexpr const char* kCity = R"({
  "Buildings": [{"Type": 1, "Level": 3, "IncomeAccumulator": 40, "ExternalMetaPassiveIncome": null},
                {"Type": 6, "Level": 1, "IncomeAccumulator": 0, "ExternalMetaPassiveIncomeMaximum": 500}],
  "CityEchelonsOpen": [true, false, false, false],
  "Slots": [{"Id": 1, "Level": 2, "Price": 0, "Bonus": 1.5}],
  "CityCurrency": 1000, "CityFans": 20, "CityTokens": 3, "OlympTokens": 4, "OlympCurrency": 5,
  "OlympLastBot": [0, 2, 0, 1, 0], "CityOlympBots": [{"Id": 1, "FootballPower": 900, "Reward": 10}], "MaxBot": 30,
  "OlympNextTokenTime": null, "RivalsNextDay": "2026-03-02T00:00:00Z",
  "Voucher": {"Id": "c1700000-0000-4000-8000-000000000001", "CityCurrency": 50, "CityFans": 5, "VouchersCount": 2},
  "ShopLimitsBuyCount": [1, 0], "Offers": [{"Id": 1, "Limit": 3, "Price": 100, "TokensAmount": 2}],
  "ResetLimitsPrice": 25
})";

TEST(CityRecordsTest, CityWithoutMetaDecodesAndSurvivesARoundTrip) {
  auto city = Deserialize<CityDto>(kCity);
  ASSERT_TRUE(city.Ok()) << city.Error;
  EXPECT_FALSE(city.Value.BuildingsMeta) << "no meta was asked for";
  EXPECT_EQ(city.Value.Buildings->at(0).Type, Network::Data::Enums::BuildingType::Arena);
  EXPECT_EQ(city.Value.Buildings->at(1).ExternalMetaPassiveIncomeMaximum, 500);
  // The extra parentheses keep the commas inside the braces from being taken as separators between
  // macro arguments.
  EXPECT_EQ(*city.Value.CityEchelonsOpen, (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(city.Value.OlympNextTokenTime.has_value());
  ASSERT_TRUE(city.Value.Voucher);
  EXPECT_EQ(city.Value.Voucher->CityCurrency, 50);

  // Compares two written texts, not the input, because kCity contains spaces and line breaks that
  // the writer need not reproduce.
  const std::string text = Serialize(city.Value);
  auto again = Deserialize<CityDto>(text);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), text);
}

TEST(CityRecordsTest, OlympMatchResultCarriesTheOlympStateFirst) {
  auto result = Deserialize<Network::Data::CityOlympMatchResult>(
      R"({"OlympTokens":2,"OlympLastBot":[1,1,1,1,1],"MaxBot":30,"BuildingLevel":4,)"
      R"("IsWin":true,"Goals":3,"GoalsPassed":2,"IsBullites":true,"GainedReward":15,"TeamPower":1.5,"BotPower":2})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_EQ(result.Value.OlympTokens, 2);
  EXPECT_EQ(result.Value.BuildingLevel, 4);
  EXPECT_TRUE(result.Value.IsBullites);
  const std::string text = Serialize(result.Value);
  // rfind with position 0 can match only at the very start, so this is a prefix test: the result
  // is 0 or npos.
  EXPECT_EQ(text.rfind(R"({"OlympTokens":2,)", 0), 0u) << text;
  // The reply has no OlympNextTokenTime, yet the key must be written. If it were missing, find
  // would return npos, the largest value, and the comparison would fail.
  EXPECT_LT(text.find("OlympNextTokenTime"), text.find("IsWin"));
}

TEST(CityRecordsTest, UpgradeSlotWithoutPlayerIsValid) {
  auto result = Deserialize<Network::Data::ResultModels::CityUpgradeSlotResultModel>(
      R"({"Slot":{"Id":5,"Level":3,"Price":10,"Bonus":2.5},"Player":null,"CityEchelonsOpen":[true,true]})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  // An upgrade reply may carry a null Player; the slot beside it must still be read.
  EXPECT_FALSE(result.Value.Player);
  EXPECT_EQ(result.Value.Slot->Id, 5);
}

// Two copies run from one source. ParseTokens takes the token and currency part and leaves the
// rest of the target alone, while Parse also brings over the last bot passed and the bot.
TEST(CareerRecordsTest, CopiesCarryPresenceAndLeaveTheirExclusions) {
  auto source = Deserialize<Career::CareerDto>(
      R"({"Meta":[{"MaxCaptainLevel":5,"MaxBotId":10}],"LastBotPassed":7,"MaxTokensCount":null,)"
      R"("CurrentTokensCount":null,"TokenPriceInGold":9,"Currency":44,"TokenBranch5":3,"Bot":{"Id":8,"Power":70}})");
  ASSERT_TRUE(source.Ok()) << source.Error;

  // The target starts with values that differ from the source, so each field shows whether it was
  // copied. CurrentTokensCount goes from 6 to empty, while MaxTokensCount keeps its 10 although
  // the source holds null, and LastBotPassed keeps 1 against the source's 7.
  Career::CareerDto tokens;
  tokens.CurrentTokensCount = 6;
  tokens.MaxTokensCount = 10;
  tokens.LastBotPassed = 1;
  tokens.ParseTokens(source.Value);
  EXPECT_FALSE(tokens.CurrentTokensCount.has_value()) << "a null in the source clears the target";
  EXPECT_EQ(tokens.Currency, 44);
  EXPECT_EQ(tokens.TokenBranch5, 3);
  EXPECT_EQ(tokens.MaxTokensCount, 10);
  EXPECT_EQ(tokens.LastBotPassed, 1);
  EXPECT_FALSE(tokens.Bot);

  Career::CareerDto full;
  full.Parse(source.Value);
  EXPECT_FALSE(full.MaxTokensCount.has_value());
  EXPECT_EQ(full.TokenPriceInGold, 9);
  EXPECT_EQ(full.LastBotPassed, 7);
  ASSERT_TRUE(full.Bot);
  EXPECT_EQ(full.Bot->Id, 8);
  EXPECT_FALSE(full.Meta) << "the captain-level table is not copied";
}

TEST(OlympRecordsTest, LadderCopiesAndWalletWritesThrough) {
  auto model = std::make_shared<Dtos::NewOlympDto>();
  auto fresh = Deserialize<Dtos::NewOlympDto>(
      R"({"Place":4,"LastBotPassed":12,"MaxTokensCount":5,"CurrentTokensCount":2,"TokenPriceInGold":20,)"
      R"("Bot":{"LogoId":3,"FootballPower":1200,"RewardType":1024,"Gold":50}})");
  ASSERT_TRUE(fresh.Ok()) << fresh.Error;

  // The partial copy has to run first, on an empty model. After a full Parse, Place and Bot would
  // already be set and could not show that ParseTokens leaves them out.
  model->ParseTokens(fresh.Value);
  EXPECT_EQ(model->CurrentTokensCount, 2);
  EXPECT_FALSE(model->Place.has_value());
  EXPECT_FALSE(model->Bot);
  model->Parse(fresh.Value);
  EXPECT_EQ(model->Place, 4);
  ASSERT_TRUE(model->Bot);
  // 1024 means Gold in this enum, while the season bots' reward type reads the same number as
  // Card. The two must not be swapped.
  EXPECT_EQ(model->Bot->RewardType, Dtos::OlympBotRewardType::Gold);

  Dtos::OlympTokensOf<Dtos::NewOlympDto> wallet(model);
  Dtos::IOlympTokens& tokens = wallet;
  // Getter and setter share one name: with an argument the call writes, without one it reads. The
  // write must reach the model that the wallet shares.
  tokens.CurrentTokensCount(5);
  EXPECT_EQ(model->CurrentTokensCount, 5);
  EXPECT_EQ(tokens.TokenPriceInGold(), 20);
}

TEST(OlympRecordsTest, RowsComputeIdAndRatingAndWriteButNeverReadThem) {
  auto team = Deserialize<Dtos::OlympTeamDto>(
      R"({"LogoId":null,"TeamId":"d0d00000-0000-4000-8000-000000000001","TeamName":"T","LastBotPassed":9,)"
      R"("Id":"d0d00000-0000-4000-8000-0000000000ff","CurrentRating":1})");
  ASSERT_TRUE(team.Ok()) << team.Error;
  // The reply sends an Id ending in ff and a CurrentRating of 1, and both must be ignored. Id
  // answers with TeamId, and CurrentRating with LastBotPassed, here 9.
  EXPECT_EQ(team.Value.Id(), team.Value.TeamId);
  const std::string text = Serialize(team.Value);
  EXPECT_NE(text.find(R"("Id":"d0d00000-0000-4000-8000-000000000001")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("CurrentRating":9)"), std::string::npos) << text;

  Dtos::RatingPlayerOf<Dtos::OlympTeamDto> row(std::make_shared<Dtos::OlympTeamDto>(team.Value));
  EXPECT_EQ(row.CurrentRating(), 9);
  EXPECT_FALSE(row.LogoId().has_value());

  auto top = std::make_shared<Dtos::RatingMatchTopListItemDto>();
  top->UserId = engine::Guid::Parse("d0d00000-0000-4000-8000-000000000002");
  Dtos::RatingPlayerOf<Dtos::RatingMatchTopListItemDto> topRow(top);
  EXPECT_EQ(topRow.Id(), top->UserId);
  // A top-list row takes its Id from UserId and here has no rating to offer, so the answer is
  // empty and not 0.
  EXPECT_FALSE(topRow.CurrentRating().has_value());
  topRow.TeamName("renamed");
  EXPECT_EQ(top->TeamName, "renamed");

  auto enemy = std::make_shared<Dtos::RatingEnemyDto>();
  enemy->CurrentRating = 1500;
  // For an enemy the rating comes from a stored field of its own, not from another value as in the
  // team row.
  EXPECT_EQ(Dtos::RatingPlayerOf<Dtos::RatingEnemyDto>(enemy).CurrentRating(), 1500);
}

}  // namespace

/*
 * Feeds hand-written JSON replies through Deserialize, checks chosen fields of the records that
 * come out, and in places writes them back with Serialize to compare the text. Two tests go
 * further and merge a second reply into a live season model with Parse, which pins down what a
 * merge replaces and what it keeps. ASSERT checks stop a test where later lines would otherwise
 * read a failed parse or an empty list. The tests share no changing state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.h"
#include "data/records/matches/CallMatch.h"
#include "data/records/matches/MatchHistoryDto.h"
#include "data/records/matches/SeasonInfoResponse.h"
#include "data/records/matches/TacticVariantInfoModel.h"
#include "data/records/matches/TeamRatingResultModel.h"

namespace {

using data::json::Deserialize;
using data::json::Serialize;
namespace Dtos = Network::Data::ResultModels::Dtos;
using JQW::Domain::Models::Enums::Role;

// One reply with both seasons filled in. It holds explicit nulls (Results, NextTokenTime) and also
// leaves keys out altogether (Cards, SlotBonuses), so the first test can check that both forms
// come out empty. The neighbouring raw literals join into one string with nothing between them, so
// each piece has to carry its own commas.
constexpr const char* kSeasonReply =
    R"({"Season":{"Bots":[{"Id":1,"FootballPower":500,"RewardType":1024,"Rarity":4,"Amount":2}],)"
    R"("Results":null,"Players":[{"Id":"11111111-2222-3333-4444-555555555555","c":1,"x":32,"u":40.5}],)"
    R"("Coins":120,"TotalFootballPower":870.5,"LastBotPassed":3,"Num":7,"EntAt":"2026-12-31T20:00:00Z",)"
    R"("BoostPurchased":true},)"
    R"("Season3X3":{"TotalFootballPower":300,"SlotLevels":[1,0,2],"NextTokenTime":null,)"
    R"("SlotsMeta":[{"Level":1,"BonusPercent":2.5,"Price":100}],"SlotRoles":[16,512,32],)"
    R"("Rewards":[{"Id":4,"RewardType":2,"IsCollected":true}],"PointsRate":[0.5,0.25,1],)"
    R"("EndAt":"2027-01-03T00:00:00Z","ActiveMatch":{"StartTime":77}}})";

// The round trip compares the first written text with the text written after reading that back,
// not with kSeasonReply. It therefore demands a stable written form, not the exact spelling of the
// input.
TEST(SeasonRecordsTest, SeasonReplyReadsBothSeasonsAndWritesBackTheSameDocument) {
  auto reply = Deserialize<Dtos::SeasonInfoResponse>(kSeasonReply);
  ASSERT_TRUE(reply.Ok()) << reply.Error;
  ASSERT_TRUE(reply.Value.Season);
  const auto& season = *reply.Value.Season;
  ASSERT_TRUE(season.Bots);
  EXPECT_EQ((*season.Bots)[0].RewardType, Dtos::SeasonBotRewardType::Card);
  // Results is null in the reply while Cards has no key at all; both must end up empty.
  EXPECT_FALSE(season.Results);
  EXPECT_FALSE(season.Cards);
  ASSERT_TRUE(season.Players);
  EXPECT_EQ((*season.Players)[0].Slot, 1);
  EXPECT_EQ(season.Num, 7);

  ASSERT_TRUE(reply.Value.Season3X3);
  const auto& trio = *reply.Value.Season3X3;
  ASSERT_TRUE(trio.SlotRoles);
  // SlotRoles is [16,512,32], so index 1 is 512. Building the enum value from the number keeps the
  // check independent of any enumerator's name.
  EXPECT_EQ((*trio.SlotRoles)[1], Role{512});
  ASSERT_TRUE(trio.SlotsMeta);
  EXPECT_EQ((*trio.SlotsMeta)[0].BonusPercent, 2.5);
  ASSERT_TRUE(trio.Rewards);
  EXPECT_TRUE((*trio.Rewards)[0]->IsCollected);
  EXPECT_FALSE(trio.NextTokenTime);
  EXPECT_FALSE(trio.SlotBonuses);
  ASSERT_TRUE(trio.ActiveMatch);
  EXPECT_EQ(trio.ActiveMatch->StartTime, 77);

  // A match appends the ends it reads to the three it is built with, so it is
  // left out of the comparison of the written documents.
  reply.Value.Season3X3->ActiveMatch = nullptr;

  const std::string written = Serialize(reply.Value);
  auto again = Deserialize<Dtos::SeasonInfoResponse>(written);
  ASSERT_TRUE(again.Ok()) << again.Error;
  EXPECT_EQ(Serialize(again.Value), written);

  // A null Season and a missing Season3X3 both count as a successful parse with an empty member,
  // not as an error.
  auto inactive = Deserialize<Dtos::SeasonInfoResponse>(R"({"Season":null})");
  ASSERT_TRUE(inactive.Ok()) << inactive.Error;
  EXPECT_FALSE(inactive.Value.Season);
  EXPECT_FALSE(inactive.Value.Season3X3);
}

// Builds a model from a reply, merges a much sparser reply into it, then hands it a null. Lists
// and plain values behave differently here: a list missing from the refresh keeps its old content,
// while a missing value is overwritten.
TEST(SeasonRecordsTest, SeasonParseKeepsListsTheReplyLeavesOutAndConvertsLightPlayers) {
  auto first = Deserialize<Dtos::SeasonTeamResponseDto>(
      R"({"Bots":[{"Id":1},{"Id":2}],"Results":[{"BotId":1,"Goals":3,"GoalsPassed":1}],)"
      R"("Players":[{"Id":"11111111-2222-3333-4444-555555555555","c":0,"u":40.5}],"Coins":10,"Num":2})");
  ASSERT_TRUE(first.Ok()) << first.Error;
  // The constructor turns the light player entries of the reply into full player records. The
  // single entry must give one player with exactly one skill, the physical form.
  Dtos::SeasonTeamDto model(first.Value);
  ASSERT_TRUE(model.Bots && model.Results && model.Players);
  ASSERT_EQ(model.Players->size(), 1u);
  const auto& player = *(*model.Players)[0];
  EXPECT_EQ(player.Slot, 0);
  ASSERT_TRUE(player.Skills && player.Skills->size() == 1);
  EXPECT_EQ((*player.Skills)[0].Type, JQW::Domain::Models::Enums::Skills::PhysicalForm);

  auto refresh =
      Deserialize<Dtos::SeasonTeamResponseDto>(R"({"Coins":25,"LastBotPassed":2,"BoostPurchased":null})");
  ASSERT_TRUE(refresh.Ok()) << refresh.Error;
  // Set by hand so that the false expected below can only come from the merge, whose reply carries
  // null for this key.
  model.BoostPurchased = true;
  model.Parse(refresh.Value);
  EXPECT_EQ(model.Coins, 25);
  EXPECT_EQ(model.LastBotPassed, 2);
  // Num was 2 after the first reply and the refresh has no Num, so the 0 shows that a missing
  // number overwrites the old one.
  EXPECT_EQ(model.Num, 0);
  EXPECT_FALSE(model.BoostPurchased);
  ASSERT_TRUE(model.Bots);
  EXPECT_EQ(model.Bots->size(), 2u);
  ASSERT_TRUE(model.Players);
  EXPECT_EQ(model.Players->size(), 1u);

  // The null goes to the Parse that takes the results list, and that one stores what it is given.
  // A reply without Results keeps the old list, but a null passed here empties it.
  model.Parse(nullptr);
  EXPECT_FALSE(model.Results);
}

// A refresh takes each of the four lists only when the reply holds it and
// always copies the six values; the players are replaced only when present.
TEST(SeasonRecordsTest, SeasonRefreshTakesEachListOnlyWhenTheReplyHoldsIt) {
  // Every list is filled here, so the rounds below start from something that could be lost or
  // replaced.
  auto first = Deserialize<Dtos::SeasonTeamResponseDto>(
      R"({"Bots":[{"Id":1}],"Results":[{"BotId":1}],"Equipment":[{}],"Cards":[{}],)"
      R"("Players":[{"Id":"11111111-2222-3333-4444-555555555555","u":40.5}],"Coins":1,)"
      R"("TotalFootballPower":10.5,"LastBotPassed":1,"Num":3,"EntAt":"2026-12-31T20:00:00Z","BoostPurchased":true})");
  ASSERT_TRUE(first.Ok()) << first.Error;
  const Dtos::SeasonTeamDto base(first.Value);
  // 1798747200 is 2026-12-31T20:00:00Z in Unix seconds. It lies 14400 seconds, or four hours,
  // before the 1798761600 that the refreshes below send as 2027-01-01T00:00:00Z.
  EXPECT_EQ(base.EntAt, engine::DateTime::FromUnixTimeSeconds(1798747200));
  ASSERT_TRUE(base.Players && base.Players->size() == 1u);
  const auto& skills = (*base.Players)[0]->Skills;
  ASSERT_TRUE(skills && skills->size() == 1u);
  EXPECT_EQ((*skills)[0].TotalPoints, 40.5) << "the light record's physical form total";

  // One list under test: its name for failure messages, the JSON member that supplies it, and a
  // check whether a merge replaced it. The member text has no braces and no leading comma, as the
  // loop adds both. The check is a plain function pointer, so the lambdas in the table must not
  // capture anything.
  struct Row {
    const char* list;
    const char* json;
    bool (*replaced)(const Dtos::SeasonTeamDto& before, const Dtos::SeasonTeamDto& after);
  };
  // All rows but Bots send an empty list. An empty list still counts as held by the reply and must
  // replace the old one.
  const Row rows[] = {
      {"Bots", R"("Bots":[{"Id":1},{"Id":2}])", [](const auto& b, const auto& a) { return a.Bots != b.Bots; }},
      {"Results", R"("Results":[])", [](const auto& b, const auto& a) { return a.Results != b.Results; }},
      {"Equipment", R"("Equipment":[])", [](const auto& b, const auto& a) { return a.Equipment != b.Equipment; }},
      {"Cards", R"("Cards":[])", [](const auto& b, const auto& a) { return a.Cards != b.Cards; }},
      {"Players", R"("Players":[])", [](const auto& b, const auto& a) { return a.Players != b.Players; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.list);
    // Each row runs twice, without and with its list, which makes ten merges for the five rows.
    for (const bool present : {false, true}) {
      const std::string json = std::string(R"({"Coins":7,"TotalFootballPower":2.5,"LastBotPassed":4,"Num":9,)") +
                               R"("EntAt":"2027-01-01T00:00:00Z")" + (present ? std::string(",") + row.json : "") + "}";
      auto refresh = Deserialize<Dtos::SeasonTeamResponseDto>(json);
      ASSERT_TRUE(refresh.Ok()) << refresh.Error;
      // Each round merges into its own copy of base, so a list replaced in one round cannot show
      // up in the next.
      Dtos::SeasonTeamDto model = base;
      model.Parse(refresh.Value);
      EXPECT_EQ(row.replaced(base, model), present) << json;
      for (const Row& other : rows) {
        // Rows are told apart by address. Both loops must therefore walk the array by reference,
        // because a copied row would have a different address and the list under test would also
        // be checked as kept.
        if (&other != &row) {
          EXPECT_FALSE(other.replaced(base, model)) << other.list << " kept";
        }
      }
      EXPECT_EQ(model.Coins, 7);
      EXPECT_EQ(model.TotalFootballPower, 2.5);
      EXPECT_EQ(model.LastBotPassed, 4);
      EXPECT_EQ(model.Num, 9);
      EXPECT_EQ(model.EntAt, engine::DateTime::FromUnixTimeSeconds(1798761600));
      EXPECT_FALSE(model.BoostPurchased) << "copied even when absent";
    }
  }

  Dtos::SeasonTeamDto model = base;
  // Results is compared with the very pointer passed in, so the model has to hold this list itself
  // and not a copy of its two entries.
  auto results = std::make_shared<std::vector<Dtos::SeasonBotResult>>(2);
  model.Parse(results);
  EXPECT_EQ(model.Results, results) << "the results' own parse replaces them";
}

TEST(SeasonRecordsTest, CurrentMatchReadsTheMatchAndBothRatingChanges) {
  auto call = Deserialize<Dtos::CallMatch>(
      R"({"Id":"11111111-2222-3333-4444-555555555555","StartTime":5,"MaxPlayers":3,"IsBullites":true,)"
      R"("Delta":1.5,"DeltaOp":-1.5,"Rating":1010,"RatingOp":null})");
  ASSERT_TRUE(call.Ok()) << call.Error;
  EXPECT_EQ(call.Value.Id, *engine::Guid::TryParse("11111111-2222-3333-4444-555555555555"));
  EXPECT_EQ(call.Value.MaxPlayers, 3);
  EXPECT_TRUE(call.Value.IsBullites);
  EXPECT_EQ(call.Value.Delta, 1.5);
  EXPECT_EQ(call.Value.DeltaOp, -1.5);
  EXPECT_EQ(call.Value.Rating, 1010);
  EXPECT_FALSE(call.Value.RatingOp);
  const std::string written = Serialize(call.Value);
  // The searched text ends with the closing brace, so it fixes three things at once: the rating
  // keys come last, they keep this order, and an empty RatingOp is written as null instead of
  // being dropped.
  EXPECT_NE(written.find(R"("IsBullites":true,"Delta":1.5,"DeltaOp":-1.5,"Rating":1010,"RatingOp":null})"),
            std::string::npos)
      << written;
}

TEST(SeasonRecordsTest, SmallMatchRecordsKeepTheirKeysAndWidths) {
  auto history = Deserialize<Dtos::MatchHistoryDto>(
      R"({"IsBullites":true,"StartTime":"2026-12-01T18:30:00Z","Players":[)"
      R"({"UserId":"11111111-2222-3333-4444-555555555555","Goals":2,"TeamName":"A","LogoColor":0.25},)"
      R"({"UserId":"66666666-2222-3333-4444-555555555555","Goals":null,"TeamName":"B"}]})");
  ASSERT_TRUE(history.Ok()) << history.Error;
  ASSERT_EQ(history.Value.Players.size(), 2u);
  // 0.25 has an exact float form, so comparing for equality is sound here, as it is for the 0.5
  // further down.
  EXPECT_EQ(history.Value.Players[0].LogoColor, 0.25f);
  EXPECT_FALSE(history.Value.Players[1].Goals);
  // The reply has no IsUserWins key, so the flag must read as false.
  EXPECT_FALSE(history.Value.IsUserWins);

  auto tactic = Deserialize<BrelloqDraskel::Data::InfoModels::TacticVariantInfoModel>(
      R"({"Id":3,"Attackers":2,"Halfbacks":2,"Defenders":1,"Price":1500})");
  ASSERT_TRUE(tactic.Ok()) << tactic.Error;
  EXPECT_EQ(Serialize(tactic.Value), R"({"Id":3,"Attackers":2,"Halfbacks":2,"Defenders":1,"Price":1500})");
  // Attackers is an unsigned byte on the wire: a count outside it is refused.
  EXPECT_FALSE(
      (Deserialize<BrelloqDraskel::Data::InfoModels::TacticVariantInfoModel>(R"({"Attackers":-1})").Ok()));
  // 256 is the first count above an unsigned byte's 255. A reader that let it wrap would return 0
  // and report success, so the refusal has to come from a range check.
  EXPECT_FALSE(
      (Deserialize<BrelloqDraskel::Data::InfoModels::TacticVariantInfoModel>(R"({"Attackers":256})").Ok()));

  auto match = Deserialize<Dtos::SeasonMatchInfoDto>(
      R"({"IsWin":true,"Goals":4,"GoalsPassed":2,"IsBullites":false,"Coins":30,)"
      R"("SeasonRewardDto":{"Currency":null,"VouchersCount":1},"TeamPower":10.5})");
  ASSERT_TRUE(match.Ok()) << match.Error;
  // Currency is null inside the nested reward; that must neither fail the parse nor empty the
  // reward around it.
  ASSERT_TRUE(match.Value.SeasonRewardDto);
  EXPECT_EQ(match.Value.SeasonRewardDto->VouchersCount, 1);

  auto rating = Deserialize<BrelloqDraskel::Data::ResultModels::TeamRatingResultModel>(
      R"({"UserId":"11111111-2222-3333-4444-555555555555","TeamName":"T","LogoId":4,"LogoSaturation":0.5})");
  ASSERT_TRUE(rating.Ok()) << rating.Error;
  EXPECT_EQ(rating.Value.LogoSaturation, 0.5f);
}

}  // namespace

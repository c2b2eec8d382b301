/*
 * Checks how reward replies turn into packs, how team records decode, and how small records copy
 * and print themselves. The pack tests are mostly about ownership: which lists a pack shares with
 * the reward, which it builds anew and which it leaves absent. Null, missing and empty lists are
 * three separate cases throughout, since callers can tell them apart by the pointer. The team
 * tests cover nested records, filling an existing team, and conversion into rating rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/EnemyTeamDto.h"
#include "data/records/PackDto.h"
#include "data/records/SmallNetworkRecords.h"
#include "data/records/TacticDto.h"
#include "data/records/TeamDto.h"
#include "data/records/TeamParts.h"
#include "data/records/UnpauseDto.h"
#include "tests/data/records/RecordsTestSupport.h"

namespace {

using namespace Network::Data::ResultModels::Dtos;
using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::ChangeCurrencyDto;
using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::SlotDto;
using JQW::Application::Managers::DTOs::TeamDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using records_test::DecodeCanonical;
namespace E = JQW::Domain::Models::Enums;

// Trainers is null and Presidents is an empty array, so the decoded pack must keep "no list" and
// "empty list" apart.
constexpr std::string_view kPack =
    R"({"Name":"Daily","Type":2,"Players":[{"Id":"0b5e2c9a-1f3d-4e6b-8a7c-9d0e1f2a3b4c","p":5,"t":null,)"
    R"("a":0,"s":0.0,"d":10.0,"q":2,"r":16,"y":null,"f":1,"k":null,"Season":0,"g":null,"w":null,"iph":null,)"
    R"("h":null,"j":null,"z":false,"x":false,"l":null,"is":false,"ce":null,"cl":null,"cp":null,"x3f":0,)"
    R"("x3s":null,"x3p":0.0,"uce":null,"ucs":null,"ucos":null,"ucfp":null,"fo":0,"fl":0,"fh":0,"fb":0,)"
    R"("fe":0,"fn":0,"fc":0,"IsLoaded":false,"IsCaptain":false,"MediaPower":0.0,"IsStuff":false}],)"
    R"("Trainers":null,"Presidents":[],)"
    R"("Cards":[{"a":"6b1e8c5a-7d9f-4e2b-8a3c-5d6e7f8091a2","b":null,"c":null,"d":2,"e":1,"f":0,"g":[],)"
    R"("h":null,"j":null,"k":null,"IsHidden":null}],"Equipments":null,"Contracts":null,)"
    R"("Voucher":{"Id":"1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d","CityCurrency":100,"CityFans":20,)"
    R"("VouchersCount":3},"VouchersCount":3,"CityCur":null,"CityFans":50})";

// The player under "j" carries its face as separate numbers, one of them -1, unlike the light
// player records that pack the face into one integer.
constexpr std::string_view kEnemyTeam =
    R"({"Id":"2b3c4d5e-6f7a-4b8c-9d0e-1f2a3b4c5d6e","q":true,"cwTmr":false,"w":null,"e":[],"r":null,)"
    R"("t":"Rivals","y":"","u":4,"i":0.25,"o":0.5,"p":120.5,"a":3.25,"s":400.0,"d":null,)"
    R"("f":{"Experience":10,"CurrentLevel":2,"NextLevelExperience":50,"RewardBonus":null,"MediaBonus":5,)"
    R"("HideLevel":true},"g":{"q":1,"w":1,"e":0,"r":null,"t":null,"y":null,"u":null,"i":null,"o":null,)"
    R"("p":null,"a":null,"s":7,"d":null,"f":null,"g":null,"h":null,"j":null,"k":null,"l":null,"z":null,)"
    R"("x":2},"h":{"Id":"4-2-3","Price":100,"Slots":[{"Id":1,"Role":16,"Line":0}]},)"
    R"("j":[{"q":"2d7a4e1c-3f5b-4a8d-8c9e-1f2a3b4c5d6e","w":16,"e":256,"r":4,"t":310.5,"y":2,"h":6.5,)"
    R"("u":3,"z":1,"x":2,"c":-1,"v":4,"b":5,"n":6,"m":7}],"k":null,"l":null,"b3x3":false,"i3x3":true,)"
    R"("i3x3Tmr":false,"r3x3":1500,"p3x3":88.5,"c3x3":null,"prt":0,"prtC":0})";

// Holds just a few keys, so that filling a team from it shows what happens to members that are not
// mentioned.
constexpr std::string_view kTeamQueue =
    R"({"Name":"Mine","mqt":4,"Vip":{"Experience":1},"Players":[{"q":1}]})";

std::shared_ptr<CardDto> Card() { return std::make_shared<CardDto>(); }

TEST(PackRecords, FixtureDecodesAndEncodes) {
  auto pack = DecodeCanonical<PackDto>(kPack);
  EXPECT_FALSE(pack.Trainers);
  ASSERT_TRUE(pack.Presidents);
  EXPECT_TRUE(pack.Presidents->empty());
  ASSERT_TRUE(pack.Voucher);
  EXPECT_EQ(pack.Voucher->CityCurrency, 100);
  EXPECT_EQ(pack.CityFans, 50);
}

TEST(PackRecords, OlympRewardListsAreEmptyUnlessTheReplySaysNull) {
  // The lists exist from construction, so a missing key leaves an empty list, while an explicit
  // null removes it.
  auto missing = data::json::Deserialize<OlympRewardDto>(R"({"Currency":{"Money":5}})");
  ASSERT_TRUE(missing);
  ASSERT_TRUE(missing.Value.Cards);
  EXPECT_TRUE(missing.Value.Cards->empty());
  auto nulled = data::json::Deserialize<OlympRewardDto>(R"({"Cards":null})");
  EXPECT_FALSE(nulled.Value.Cards);
  EXPECT_TRUE(nulled.Value.Equipments);

  // The reward has single people where the pack has lists. An absent person gives no list; a
  // present one gives a list of one that holds the same object.
  PackDto pack = PackDto::CreateFromOlympMatchResult(missing.Value);
  EXPECT_FALSE(pack.Players) << "no player: no list, not an empty one";
  EXPECT_FALSE(pack.Trainers);
  EXPECT_FALSE(pack.Presidents);
  // Adding through the pack also changes the reward, because the card list is shared and not
  // copied.
  pack.Cards->push_back(Card());
  EXPECT_EQ(missing.Value.Cards->size(), 1u) << "the pack and the reward hold one list";

  OlympRewardDto withPeople;
  withPeople.Player = std::make_shared<PlayerDto>();
  withPeople.Trainer = std::make_shared<TrainerDto>();
  // The reward's nested pack is not merged into the result, which is why the name stays empty
  // below.
  withPeople.Pack = std::make_shared<PackDto>();
  withPeople.Pack->Name = "ignored";
  PackDto people = PackDto::CreateFromOlympMatchResult(withPeople);
  ASSERT_TRUE(people.Players);
  EXPECT_EQ((*people.Players)[0], withPeople.Player) << "the very record";
  EXPECT_EQ(people.Trainers->size(), 1u);
  EXPECT_FALSE(people.Presidents);
  EXPECT_EQ(people.Name, "");
}

TEST(PackRecords, LadderRewardsBecomePacks) {
  RushTakenRewardDto rush;
  rush.Players = std::make_shared<std::vector<std::shared_ptr<PlayerDto>>>();
  rush.Cards = std::make_shared<std::vector<std::shared_ptr<CardDto>>>();
  rush.Currency = std::make_shared<ChangeCurrencyDto>();
  PackDto fromRush = PackDto::CreateFromRushRewardResult(rush);
  // Players and cards are treated differently: the player list is copied into a new one, while the
  // card list is passed on as the same object.
  ASSERT_TRUE(fromRush.Players) << "an empty player list stays a (new) empty list";
  EXPECT_NE(fromRush.Players, rush.Players);
  EXPECT_EQ(fromRush.Cards, rush.Cards);
  EXPECT_FALSE(fromRush.Trainers);

  SeasonRewardDto season;
  season.Trainers = std::make_shared<std::vector<std::shared_ptr<TrainerDto>>>();
  // One null entry makes this list non-empty, and that is enough for the pack to get a list. The
  // conversion must copy the entries without reading through them.
  season.Presidents = std::make_shared<std::vector<std::shared_ptr<PresidentDto>>>(1);
  season.Voucher = std::make_shared<Network::Data::DataModels::VoucherDto>();
  season.VouchersCount = 2;
  PackDto fromSeason = PackDto::CreateFromSeasonRewardResult(season);
  // This differs from the rush reward's players above, where an empty list still gives an empty
  // list.
  EXPECT_FALSE(fromSeason.Trainers) << "an empty trainer list gives none";
  ASSERT_TRUE(fromSeason.Presidents);
  EXPECT_NE(fromSeason.Presidents, season.Presidents);
  EXPECT_FALSE(fromSeason.Players);
  // The season reward sets a voucher and a count of 2, but neither is carried into the pack.
  EXPECT_FALSE(fromSeason.Voucher);
  EXPECT_FALSE(fromSeason.VouchersCount);

  // The party ladder's taken reward has the rush reward's lists.
  struct PartyReward {
    SharedRecords<PlayerDto> Players;
    SharedRecords<CardDto> Cards = std::make_shared<std::vector<std::shared_ptr<CardDto>>>();
    SharedRecords<JQW::Application::Managers::DTOs::EquipmentDto> Equipments;
    SharedRecords<ContractDto> Contracts;
  } party;
  // A type local to this test can be passed only because the conversion is a template that works
  // by member name. It must also compile for a reward that has no Trainers or Presidents member.
  PackDto fromParty = PackDto::CreateFromSeasonRewardResult(party);
  EXPECT_EQ(fromParty.Cards, party.Cards);
  EXPECT_FALSE(fromParty.Players);
}

TEST(PackRecords, TextForms) {
  ChangeCurrencyDto currency;
  currency.Money = 100;
  // An absent amount prints as nothing after its letter, not as 0.
  EXPECT_EQ(currency.ToString(), "M:100; G:");
  currency.Gold = -3;
  EXPECT_EQ(currency.ToString(), "M:100; G:-3");

  // The decimal sign depends on the current culture, which is global. It is set here because this
  // test has no locale fixture, and reset at the end for the tests that follow.
  engine::CultureInfo::Current(engine::CultureInfo::EnUs());
  UpdateTeamPowerMessage power;
  power.MediaPower = 12.5;
  power.AverageCourage = 2.345;
  // Values are cut to one decimal place, 2.345 giving 2.3, and the absent football power leaves
  // empty quotes.
  EXPECT_EQ(power.ToString(), "PF:'12.5'; FP:''; AC:'2.3'");
  engine::CultureInfo::ResetCurrentToDevice();
}

TEST(TeamRecords, EnemyTeamFixtureAndNestedRecords) {
  auto enemy = DecodeCanonical<EnemyTeamDto>(kEnemyTeam);
  ASSERT_TRUE(enemy.Tactic);
  // The slot's Role of 16 in the JSON is the goalkeeper flag.
  EXPECT_EQ((*enemy.Tactic->Slots)[0].Role, E::Role::GoalKeeper);
  EXPECT_EQ(enemy.Vip->MediaBonus, 5);
  EXPECT_EQ(enemy.Statistic->Season3X3Passed, 2);
  ASSERT_EQ(enemy.Players->size(), 1u);
  PlayerDto line((*enemy.Players)[0]);
  // The hair value is taken over as it stands, because this kind of player arrives with its face
  // already split into parts.
  EXPECT_EQ(line.FaceHair, -1);
  EXPECT_EQ(line.FootballPower, 310.5);
}

TEST(TeamRecords, QueueAnswerAndSharedVip) {
  TeamDto team;
  // The JSON has no key for this token, so the 9 shows whether filling the team resets members
  // that are not mentioned.
  team.TournamentsQueueTokens = 9;
  ASSERT_EQ(data::json::Populate(kTeamQueue, team), "");
  EXPECT_EQ(team.MatchesQueueTokens, 4);
  EXPECT_EQ(team.TournamentsQueueTokens, 9) << "members without a key keep their values";
  EXPECT_FALSE(team.MatchesQueueTokensPassed);
  ASSERT_EQ(team.Players->size(), 1u);
  EXPECT_EQ((*team.Players)[0].StaticId, 1);

  // Copies of the club record share one VIP standing.
  TeamDto copy = team;
  // The copy holds the same Vip pointer, so a level set through one team is seen by the other.
  // Code that needs an independent standing has to copy the object itself.
  copy.Vip->CurrentLevel = 4;
  EXPECT_EQ(team.Vip->CurrentLevel, 4);
}

TEST(TeamRecords, LeagueMemberBecomesARatingRow) {
  struct Member {
    engine::Guid UserId = engine::Guid::Parse("3c4d5e6f-7a8b-4c9d-8e0f-2a3b4c5d6e7f");
    std::string UserName = "Captain";
    int UserLogoId = 12;
    int CallRating = 1450;
  } member;
  // Any type with these four members converts, even one local to the test, and the conversion is
  // implicit. Renaming a member here would break it at compile time.
  TeamLookUpDto row = member;
  ::UserLeagueDto league;
  league.UserName = "Real";
  league.CallRating = 3;
  TeamLookUpDto leagueRow = league;
  EXPECT_EQ(leagueRow.Name, "Real");
  EXPECT_EQ(leagueRow.TotalFootballPower, 3.0);
  EXPECT_EQ(row.Id, member.UserId);
  EXPECT_EQ(row.Name, "Captain");
  EXPECT_EQ(row.LogoId, 12);
  // A member has just one rating, so 1450 fills both power columns of the row.
  EXPECT_EQ(row.TotalMediaPower, 1450.0);
  EXPECT_EQ(row.TotalFootballPower, 1450.0);
  // Columns without a source stay absent instead of getting a default.
  EXPECT_FALSE(row.LogoSaturation || row.LogoColor || row.Quantity || row.State);
}

TEST(SmallRecords, SlotCopyAndVoucher) {
  SlotDto source{3, E::Role::LeftAttacker, 2};
  SlotDto copy = SlotDto::CopyOf(&source);
  EXPECT_EQ(copy.Id, 3);
  EXPECT_EQ(copy.Role, E::Role::LeftAttacker);
  EXPECT_EQ(copy.Line, 2);
  // A null source is allowed and gives a slot with nothing set.
  SlotDto none = SlotDto::CopyOf(nullptr);
  EXPECT_FALSE(none.Id || none.Role || none.Line);

  auto blocked = data::json::Deserialize<Network::Data::UserBlockedMessage>(
      R"({"Text":"cheating","BlockExpired":1700000000})");
  ASSERT_TRUE(blocked);
  EXPECT_EQ(blocked.Value.BlockExpired, 1700000000);
  // An empty object still creates the quest record, while null leaves the chats absent.
  auto unpause = data::json::Deserialize<Network::Data::DataModels::UnpauseDto>(
      R"({"Chats":null,"UserRegularQuestDto":{},"Energy":12,"Timestamp":1798624800})");
  ASSERT_TRUE(unpause) << unpause.Error;
  EXPECT_FALSE(unpause.Value.Chats);
  EXPECT_TRUE(unpause.Value.UserRegularQuestDto);
  EXPECT_EQ(unpause.Value.Timestamp, 1798624800);
  EXPECT_EQ(Network::Data::Enums::ErrorCodeKeys::GenericError, "");
  EXPECT_EQ(Network::Data::Enums::ErrorCodeKeys::LeaguePenalty, "penalty");
}

}  // namespace

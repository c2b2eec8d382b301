/*
 * Checks which members each construction, copy and refresh of the player, trainer and president
 * records takes over. The Changed functions compare two records and return the names of the
 * members that differ, and the tests hold that set against an exact list, so a member copied too
 * many fails as well as one forgotten. Players are measured both against a blank record and
 * against one filled with values unlike the JSON's. Further tests cover computed members, defaults
 * for missing keys, the update event with its listeners, and views over shared records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/json/Json.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/TrainerDto.h"
#include "tests/data/records/RecordsTestSupport.h"

namespace {

using namespace JQW::Application::Managers::DTOs;
using Network::Data::ResultModels::Dtos::LightEnemyPlayerDto;
using Network::Data::ResultModels::Dtos::Light::LightPlayerDto;
using Network::Data::ResultModels::Dtos::Light::LightPresidentDto;
using Network::Data::ResultModels::Dtos::Light::LightTrainerDto;
using records_test::DecodeCanonical;
using Names = std::set<std::string>;
namespace E = JQW::Domain::Models::Enums;

// The last four keys are computed by the record. MediaPower must therefore agree with the skill
// list under "l", where the entry of type 1048576 has the total 55.5.
constexpr std::string_view kFullPlayer =
    R"({"Id":"0b5e2c9a-1f3d-4e6b-8a7c-9d0e1f2a3b4c","p":101,"t":3,"a":2,"s":1.5,"d":250.5,"q":4,"r":128,)"
    R"("y":2,"f":17,"k":{"x":0.75},"Season":5,"g":2,"w":7,"iph":null,"h":4.5,"j":1200.0,"z":true,"x":false,)"
    R"("l":[{"a":16,"b":1.0,"c":2.0,"d":null},{"a":1048576,"b":10.0,"c":55.5,"d":2.5}],"is":false,)"
    R"("ce":12.5,"cl":3,"cp":[1,2,3],"x3f":4,"x3s":null,"x3p":30.5,"uce":1,"ucs":2,"ucos":null,"ucfp":null,)"
    R"("fo":1,"fl":2,"fh":3,"fb":4,"fe":5,"fn":6,"fc":7,)"
    R"("IsLoaded":false,"IsCaptain":true,"MediaPower":55.5,"IsStuff":false})";

// The face under "qq" is 2147483647, all 31 value bits set, so every packed part comes out at its
// highest value.
constexpr std::string_view kLightPlayer =
    R"({"q":202,"w":4,"e":3.5,"r":2.25,"t":null,"y":900.0,"u":null,"i":true,"o":null,"p":null,"a":[4,5],)"
    R"("s":2,"d":9,"f":1,"g":77.5,"h":8,"j":2,"k":44.0,"Id":"1c6f3d0b-2e4a-4f7c-9b8d-0e1f2a3b4c5d","l":8,)"
    R"("z":true,"x":16,"c":null,"m":1,"qq":2147483647})";

// The seven face parts come one by one and none of them is 0, so each shows up as changed against
// a blank player.
constexpr std::string_view kEnemyPlayer =
    R"({"q":"2d7a4e1c-3f5b-4a8d-8c9e-1f2a3b4c5d6e","w":16,"e":256,"r":4,"t":310.5,"y":2,"h":6.5,"u":3,)"
    R"("z":1,"x":2,"c":-1,"v":4,"b":5,"n":6,"m":7})";

// The totals inside "xt" are computed as well: 2.0 plus a platinum bonus of 1.5 gives 3.5, and an
// absent bonus adds nothing to 5.0. The keys from "IsLoaded" on are answers that staff records
// give in place of player data.
constexpr std::string_view kTrainer =
    R"({"Id":"3e8b5f2d-4a6c-4b9e-9d0f-2a3b4c5d6e7f","StaticId":12,"t":0,"xq":2,"q":8,"r":1,"y":null,)"
    R"("xe":300.0,"xr":1,"w":2,"xw":15.5,"xt":[{"z":1,"x":5.0,"PlatinumBonus":null,"TotalPoints":5.0},)"
    R"({"z":8,"x":2.0,"PlatinumBonus":1.5,"TotalPoints":3.5}],"IsCame":true,)"
    R"("fo":0,"fl":1,"fh":-1,"fb":-1,"fe":2,"fn":3,"fc":4,)"
    R"("IsLoaded":false,"IsSeason":false,"CitySlot":null,"CityEchelon":null,"Season3x3Slot":null,)"
    R"("CaptainLevel":null,"FootballPower3X3":0.0,"IsCaptain":false,"Rating":-1.0,"Number":-1,"IsStuff":true,)"
    R"("Attendance":null,"GivenAsMVP":false,"Courage":0.0,"FootballPower":-1.0})";

// IsCame is false here although a new president starts with true, so decoding has to change it.
constexpr std::string_view kPresident =
    R"({"Id":"4f9c6a3e-5b7d-4c0f-8e1a-3b4c5d6e7f80","zq":31,"t":1,"zw":2,"q":16,"r":8,"y":4,"zu":null,)"
    R"("zi":null,"w":null,"ze":21.0,"zr":3.5,"zt":0.5,"zy":null,"IsCame":false,)"
    R"("fo":2,"fl":2,"fh":2,"fb":2,"fe":2,"fn":2,"fc":2,)"
    R"("IsLoaded":false,"IsSeason":false,"CitySlot":null,"CityEchelon":null,"Season3x3Slot":null,)"
    R"("CaptainLevel":null,"FootballPower3X3":0.0,"IsCaptain":false,"Rating":-1.0,"Number":-1,"IsStuff":true,)"
    R"("Attendance":null,"GivenAsMVP":false,"Courage":0.0,"FootballPower":-1.0})";

// The members whose values differ between two player records. Shared lists
// and objects count as changed when the holder points elsewhere.
#define HOCKEY_PLAYER_MEMBERS(X)                                                                            \
  X(Id)                                                                                                     \
  X(StaticId)                                                                                               \
  X(Slot)                                                                                                   \
  X(State) X(Courage) X(FootballPower) X(Rarity) X(Role) X(PlatinumStudy) X(Number) X(Attendance) X(Season) \
      X(Tour) X(TourNumber) X(IsPlaceholder) X(Rating) X(SellPrice) X(IsCame) X(GivenAsMVP) X(Skills)       \
          X(IsSeason) X(CaptainExp) X(CaptainLevel) X(CaptainPoints) X(PlayerFormationStateS3x3)            \
              X(Season3x3Slot) X(FootballPower3X3) X(CityEchelon) X(CitySlot) X(CityOlympSlot)              \
                  X(CityOlympFootballPower) X(FaceOval) X(FaceLips) X(FaceHair) X(FaceBeard) X(FaceEyes)    \
                      X(FaceNose) X(FaceColor)

// A member missing from the macro list goes unnoticed here, so a new PlayerDto field has to be
// added there before the tests can guard it.
Names Changed(const PlayerDto& a, const PlayerDto& b) {
  Names changed;
// The member name serves both as the field to compare and, turned into text, as the entry in the
// result. Only operator== is needed of the member's type.
#define HOCKEY_COMPARE(m) \
  if (!(a.m == b.m)) changed.insert(#m);
  HOCKEY_PLAYER_MEMBERS(HOCKEY_COMPARE)
#undef HOCKEY_COMPARE
  if (a.IsLoaded() != b.IsLoaded()) changed.insert("IsLoaded");
  return changed;
}

// The list covers what trainers and presidents have in common; members of just one of them are
// added in the matching Changed function.
#define HOCKEY_STAFF_MEMBERS(X)                                                                          \
  X(Id)                                                                                                  \
  X(StaticId)                                                                                            \
  X(Slot)                                                                                                \
  X(State) X(Rarity) X(Role) X(PlatinumStudy) X(SellPrice) X(Tour) X(TourNumber) X(MediaPower) X(IsCame) \
      X(FaceOval) X(FaceLips) X(FaceHair) X(FaceBeard) X(FaceEyes) X(FaceNose) X(FaceColor)

// Bonuses exists only on trainers. It is a shared list, so a copy with equal entries still counts
// as changed.
Names Changed(const TrainerDto& a, const TrainerDto& b) {
  Names changed;
#define HOCKEY_COMPARE(m) \
  if (!(a.m == b.m)) changed.insert(#m);
  HOCKEY_STAFF_MEMBERS(HOCKEY_COMPARE)
#undef HOCKEY_COMPARE
  if (a.Bonuses != b.Bonuses) changed.insert("Bonuses");
  if (a.IsLoaded() != b.IsLoaded()) changed.insert("IsLoaded");
  return changed;
}

// The macro stays defined past the common list so that the three bonuses of a president can go
// through it too.
Names Changed(const PresidentDto& a, const PresidentDto& b) {
  Names changed;
#define HOCKEY_COMPARE(m) \
  if (!(a.m == b.m)) changed.insert(#m);
  HOCKEY_STAFF_MEMBERS(HOCKEY_COMPARE)
  HOCKEY_COMPARE(AttendanceBonus)
  HOCKEY_COMPARE(EnergyRecoveryBonus)
  HOCKEY_COMPARE(PlatinumRecoveryBonus)
#undef HOCKEY_COMPARE
      if (a.IsLoaded() != b.IsLoaded()) changed.insert("IsLoaded");
  return changed;
}

// A target whose every member differs from the fixtures' values.
PlayerDto Target() {
  PlayerDto target;
  target.Id = engine::Guid::Parse("99999999-9999-4999-9999-999999999999");
  target.StaticId = 1;
  target.Slot = 99;
  target.State = E::State::Unsuitable;
  target.Courage = 99;
  target.FootballPower = 99;
  target.Rarity = E::Rarity::Gray;
  target.Role = E::Role::GoalKeeper;
  target.PlatinumStudy = 99;
  target.Number = 99;
  // Each call creates a new object here and for the two lists below, so two results of Target()
  // differ in these three members until they are made to share them.
  target.Attendance = std::make_shared<Network::Data::ResultModels::Dtos::AttendanceDto>();
  target.Season = 99;
  target.Tour = 99;
  target.TourNumber = 99;
  target.IsPlaceholder = false;
  target.Rating = 99;
  target.SellPrice = 99;
  target.IsCame = false;
  target.GivenAsMVP = true;
  target.Skills = std::make_shared<std::vector<SkillDto>>();
  target.IsSeason = false;
  target.CaptainExp = 99;
  target.CaptainLevel = 99;
  target.CaptainPoints = std::make_shared<std::vector<int>>();
  target.PlayerFormationStateS3x3 = E::State::Reserve;
  target.Season3x3Slot = 99;
  target.FootballPower3X3 = 99;
  target.CityEchelon = 99;
  target.CitySlot = 99;
  target.CityOlympSlot = 99;
  target.CityOlympFootballPower = 99;
  target.FaceOval = target.FaceLips = target.FaceHair = target.FaceBeard = 99;
  target.FaceEyes = target.FaceNose = target.FaceColor = 99;
  return target;
}

TEST(PlayerRecords, FixturesDecodeAndEncodeUnderTheirShortKeys) {
  auto full = DecodeCanonical<PlayerDto>(kFullPlayer);
  EXPECT_EQ(full.Slot, 3);
  EXPECT_EQ(full.Rarity, E::Rarity::Blue);
  ASSERT_TRUE(full.Attendance);
  EXPECT_EQ(full.Attendance->Total, 0.75);
  // This is computed by the record, which is why it is a call and not a field.
  EXPECT_TRUE(full.IsCaptain());
  EXPECT_FALSE(full.IsLoaded());
  EXPECT_FALSE(full.IsStuff());
  // The first entry is not PhysicalForm but has a type: the second one counts.
  EXPECT_EQ(full.MediaPower(), 55.5);

  auto light = DecodeCanonical<LightPlayerDto>(kLightPlayer);
  // The highest int value has to survive decoding, since every bit of it belongs to some part of
  // the face.
  EXPECT_EQ(light.Face, 2147483647);
  EXPECT_FALSE(light.Slot.has_value());

  DecodeCanonical<LightEnemyPlayerDto>(kEnemyPlayer);
  auto trainer = DecodeCanonical<TrainerDto>(kTrainer);
  // TotalPoints is a method, so these checks show the sums made by the record, not the numbers
  // that stand in the JSON.
  EXPECT_EQ((*trainer.Bonuses)[0].TotalPoints(), 5.0);
  EXPECT_EQ((*trainer.Bonuses)[1].TotalPoints(), 3.5);
  auto president = DecodeCanonical<PresidentDto>(kPresident);
  EXPECT_FALSE(president.IsCame);
}

TEST(PlayerRecords, ComputedMembersAreWrittenFromTheRecordAndNeverRead) {
  PlayerDto loaded;
  // The mark is set by code alone; the reader cannot set it, as the second half of the test shows.
  loaded.SetAsLoaded();
  const std::string written = data::json::Serialize(loaded);
  EXPECT_NE(written.find(R"("fc":0,"IsLoaded":true,"IsCaptain":false,"MediaPower":0.0,"IsStuff":false})"),
            std::string::npos)
      << written;

  // Values the record cannot hold: the reader skips them and the writer
  // answers from the record's own state.
  PlayerDto read;
  // The empty answer means that the computed keys are passed over without an error, so a record
  // can read its own output.
  ASSERT_EQ(
      data::json::Populate(R"({"IsLoaded":true,"IsCaptain":true,"MediaPower":99.0,"IsStuff":true})", read),
      "");
  EXPECT_FALSE(read.IsLoaded());
  EXPECT_FALSE(read.IsCaptain());
  // With no skill list there is nothing to take the power from, and the result is 0, not the 99
  // that was read.
  EXPECT_EQ(read.MediaPower(), 0);
  EXPECT_NE(data::json::Serialize(read).find(
                R"("IsLoaded":false,"IsCaptain":false,"MediaPower":0.0,"IsStuff":false})"),
            std::string::npos);
}

// Defaults matter because the reader leaves a member alone when its key is missing. IsCame starts
// as false on a player but as true on trainers and presidents.
TEST(PlayerRecords, MissingKeysKeepTheConstructionValues) {
  auto player = data::json::Deserialize<PlayerDto>("{}");
  ASSERT_TRUE(player);
  EXPECT_FALSE(player.Value.IsCame);
  EXPECT_FALSE(player.Value.Skills);
  EXPECT_EQ(player.Value.MediaPower(), 0);
  EXPECT_TRUE(data::json::Deserialize<TrainerDto>("{}").Value.IsCame);
  EXPECT_TRUE(data::json::Deserialize<PresidentDto>("{}").Value.IsCame);

  // An untyped skill before the PhysicalForm entry gives its total; an absent total counts 0.
  auto untyped = data::json::Deserialize<PlayerDto>(R"({"l":[{"a":null,"c":7.0},{"a":1048576,"c":9.0}]})");
  // An entry without a type ends the search just as PhysicalForm does, so the first entry's 7.0
  // wins over the 9.0 behind it. In kFullPlayer the first entry has another type and is passed
  // over.
  EXPECT_EQ(untyped.Value.MediaPower(), 7.0);
  auto noTotal = data::json::Deserialize<PlayerDto>(R"({"l":[{"a":1048576}]})");
  EXPECT_EQ(noTotal.Value.MediaPower(), 0);
}

TEST(PlayerRecords, ConstructionsAndRefreshesCopyTheirListedMembers) {
  const auto full = data::json::Deserialize<PlayerDto>(kFullPlayer).Value;
  const auto light = data::json::Deserialize<LightPlayerDto>(kLightPlayer).Value;
  const auto enemy = data::json::Deserialize<LightEnemyPlayerDto>(kEnemyPlayer).Value;
  const PlayerDto blank;
  const Names faces{"FaceOval", "FaceLips", "FaceHair", "FaceBeard", "FaceEyes", "FaceNose", "FaceColor"};
  // Joins two name sets. The first comes in by value, so the caller's set is not changed.
  auto with = [](Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
  };

  // From a blank record, members at their defaults stay unnoticed, so these
  // fixtures set every member the operation copies to a non-default value.
  Names fromLight = Changed(blank, PlayerDto(light));
  // Slot is missing from this list because the fixture leaves it absent, which looks the same as a
  // blank player. The refresh at the end of the test starts from 99 and does show it.
  EXPECT_EQ(fromLight, with(Names{"Id",
                                  "StaticId",
                                  "State",
                                  "Courage",
                                  "Rarity",
                                  "Role",
                                  "PlatinumStudy",
                                  "Rating",
                                  "SellPrice",
                                  "IsSeason",
                                  "CaptainPoints",
                                  "CityEchelon",
                                  "CitySlot",
                                  "CityOlympSlot",
                                  "CityOlympFootballPower",
                                  "IsPlaceholder",
                                  "PlayerFormationStateS3x3",
                                  "Season3x3Slot",
                                  "FootballPower3X3",
                                  "Skills"},
                            faces));
  // This is the only one of the three constructions compared here that brings a captain level but
  // no StaticId or State.
  EXPECT_EQ(Changed(blank, PlayerDto(enemy)), with(Names{"Id", "Rarity", "Role", "Slot", "FootballPower",
                                                         "CaptainLevel", "Rating", "PlatinumStudy"},
                                                   faces));
  // A copy is not a full clone: face, captain and city members are left out, while the loaded mark
  // is set.
  EXPECT_EQ(Changed(blank, PlayerDto::CopyOf(full)),
            (Names{"Id", "StaticId", "Slot", "State", "Rarity", "Role", "PlatinumStudy", "Number", "Courage",
                   "FootballPower", "Attendance", "Season", "Tour", "Rating", "PlayerFormationStateS3x3",
                   "FootballPower3X3", "Skills", "IsLoaded"}));

  PlayerDto target = Target();
  PlayerDto before = Target();
  // Without these three lines the separately created objects would be reported as changed even if
  // the refresh had not touched them.
  before.Attendance = target.Attendance;
  before.Skills = target.Skills;
  before.CaptainPoints = target.CaptainPoints;
  target.Parse(full);
  // Id, StaticId and Role keep the target's values, so a refresh does not turn one player into
  // another. IsLoaded is missing too: unlike a trainer's refresh, this one does not mark the
  // player as loaded.
  EXPECT_EQ(Changed(before, target), (Names{"Slot", "State", "Courage", "FootballPower", "Rarity",
                                            "PlatinumStudy", "Skills", "CitySlot", "CityEchelon"}));
  EXPECT_EQ(target.Skills, full.Skills) << "a full refresh takes the very list";

  // Brings the target back to its first state, including the three shared pointers, so the light
  // refresh is measured on its own.
  target = before;
  // Starting from 99 also reveals values that are copied while absent, such as Slot. Id, StaticId,
  // Rating, SellPrice and the face keep the target's values, although the construction from the
  // same light record takes them.
  target.Parse(light);
  EXPECT_EQ(Changed(before, target),
            (Names{"Slot", "State", "Courage", "Rarity", "PlatinumStudy", "CitySlot", "CityEchelon",
                   "IsSeason", "CaptainExp", "CaptainLevel", "CaptainPoints", "CityOlympSlot",
                   "CityOlympFootballPower", "IsPlaceholder", "FootballPower", "Skills"}));
}

TEST(PlayerRecords, LightConstructionBuildsPowerSkillAndFace) {
  const auto light = data::json::Deserialize<LightPlayerDto>(kLightPlayer).Value;
  PlayerDto player(light);
  EXPECT_EQ(player.FootballPower, 0) << "an absent light power becomes 0";
  ASSERT_TRUE(player.Skills);
  // The light record's media power becomes a single PhysicalForm skill, the place where
  // MediaPower() looks for it. The entry is made even when that power is absent, and then reads as
  // 0.
  ASSERT_EQ(player.Skills->size(), 1u);
  EXPECT_EQ((*player.Skills)[0].Type, E::Skills::PhysicalForm);
  EXPECT_FALSE((*player.Skills)[0].TotalPoints.has_value());
  EXPECT_FALSE((*player.Skills)[0].Points.has_value());
  EXPECT_EQ(player.MediaPower(), 0);
  EXPECT_EQ(player.CaptainPoints, light.CaptainPoints) << "the same list";
  EXPECT_FALSE(player.IsLoaded());
  // With all bits set, a part of four bits gives 15 and one of three bits gives 7. Hair has five
  // bits and is stored one higher, so 31 becomes 30 and a stored 0 means -1, no hair.
  EXPECT_EQ(player.FaceOval, 15);
  EXPECT_EQ(player.FaceHair, 30);
  EXPECT_EQ(player.FaceColor, 7);

  const auto full = data::json::Deserialize<PlayerDto>(kFullPlayer).Value;
  PlayerDto copy = PlayerDto::CopyOf(full);
  // The copy counts as loaded although full, which was only decoded, does not.
  EXPECT_TRUE(copy.IsLoaded());
  // Skills can be changed on the copy without touching the source. The attendance object, checked
  // below, is shared, so a change to it is seen by both.
  EXPECT_NE(copy.Skills, full.Skills) << "a new list of new entries";
  EXPECT_EQ(copy.Skills->size(), 2u);
  EXPECT_EQ((*copy.Skills)[1].AcademyBonus, 2.5);
  EXPECT_EQ(copy.Attendance, full.Attendance) << "the same attendance object";
}

TEST(StaffRecords, RefreshesCopyTheirListedMembersAndRaiseTheEvent) {
  const auto fullTrainer = data::json::Deserialize<TrainerDto>(kTrainer).Value;
  LightTrainerDto lightTrainer;
  lightTrainer.Id = engine::Guid::Parse("5a0d7b4f-6c8e-4d1a-9f2b-4c5d6e7f8091");
  lightTrainer.StaticId = 77;
  lightTrainer.Slot = 2;
  lightTrainer.State = E::State::Suitable;
  lightTrainer.Rarity = E::Rarity::Platinum;
  lightTrainer.Role = E::Role::GoalkeeperTrainer;
  lightTrainer.MediaPower = 3;
  lightTrainer.PlatinumStudy = 1;
  lightTrainer.SellPrice = 5;
  // One default entry is enough, since the checks look at the list's identity and not at its
  // values.
  lightTrainer.Bonuses = std::make_shared<std::vector<TrainerBonusDto>>(1);
  // Sets only the lowest bit of the face oval, which lies in the top four of the 31 bits. Hair and
  // beard then read as -1 and differ from a blank trainer, while the other parts are 0 and stay
  // unnoticed.
  lightTrainer.Face = 1 << 27;

  const TrainerDto blank;
  const Names lightMembers{"Id",   "StaticId",   "Slot",          "State",     "Rarity",
                           "Role", "MediaPower", "PlatinumStudy", "SellPrice", "Bonuses"};
  Names built = lightMembers;
  built.insert("FaceOval");
  built.insert("FaceHair");
  built.insert("FaceBeard");
  EXPECT_EQ(Changed(blank, TrainerDto(lightTrainer)), built) << "face 1<<27: oval 1, no hair, no beard";

  int raised = 0;
  TrainerDto target;
  target.EventUpdateData.Add([&] { ++raised; });
  // The light record's oval is 1, so a 9 that survives shows that the refresh skips the face.
  target.FaceOval = 9;
  // The snapshot does not take the listener along, so raised counts events of the target only.
  TrainerDto before = target;
  target.Parse(lightTrainer);
  EXPECT_EQ(Changed(before, target), lightMembers) << "the face stays on a light refresh";
  // The event comes once for the whole refresh, not once for each member.
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(target.IsLoaded());
  EXPECT_NE(target.Bonuses, lightTrainer.Bonuses) << "a new list of new entries";

  before = target;
  target.Parse(fullTrainer);
  // SellPrice keeps the 5 from the light refresh, because a full trainer refresh does not take the
  // price over.
  EXPECT_EQ(Changed(before, target), (Names{"Id", "StaticId", "Slot", "State", "Rarity", "Role", "MediaPower",
                                            "PlatinumStudy", "Bonuses", "IsLoaded"}));
  EXPECT_EQ(raised, 2);
  // A full refresh sets the loaded mark, which the light one before it left unset.
  EXPECT_TRUE(target.IsLoaded());

  TrainerDto copy = TrainerDto::CopyOf(fullTrainer);
  EXPECT_TRUE(copy.IsLoaded());
  // The JSON has a face colour of 4, so the 0 shows that the copy leaves the face out.
  EXPECT_EQ(copy.FaceColor, 0) << "a copy takes the refresh's members only";

  const auto fullPresident = data::json::Deserialize<PresidentDto>(kPresident).Value;
  PresidentDto president;
  // This listener shares the counter with the trainer's, so the expected numbers go on from 2.
  president.EventUpdateData.Add([&] { ++raised; });
  PresidentDto presidentBefore = president;
  president.Parse(fullPresident);
  // IsCame is false in the JSON and true on a new president, so its absence from this list shows
  // that the refresh leaves it alone.
  EXPECT_EQ(Changed(presidentBefore, president),
            (Names{"Id", "StaticId", "Slot", "State", "Rarity", "Role", "MediaPower", "AttendanceBonus",
                   "EnergyRecoveryBonus", "PlatinumStudy", "IsLoaded"}));
  EXPECT_EQ(raised, 3);

  LightPresidentDto lightPresident;
  lightPresident.SellPrice = 8;
  lightPresident.Face = 0;
  presidentBefore = president;
  president.Parse(lightPresident);
  Names lightChanged = Changed(presidentBefore, president);
  // The full refresh had marked the president as loaded, so a change of IsLoaded means that the
  // light refresh takes the mark away again.
  EXPECT_TRUE(lightChanged.count("SellPrice") && lightChanged.count("IsLoaded"));
  EXPECT_FALSE(lightChanged.count("FaceHair")) << "the face stays on a light refresh";
  EXPECT_EQ(raised, 4);
  // Building a president from the same light record does unpack the face, and a face of 0 gives
  // hair -1.
  EXPECT_EQ(PresidentDto(lightPresident).FaceHair, -1);
}

// Listeners belong to one object. If copies took them along, an update to a temporary or a
// snapshot would call code that is watching the original.
TEST(StaffRecords, CopiesNeverCarryListeners) {
  int raised = 0;
  PlayerDto player;
  player.EventUpdateData.Add([&] { ++raised; });
  PlayerDto copy = player;
  copy.EventUpdateData.Invoke();
  // Declared first and assigned on its own line so that the assignment operator runs; an
  // initialiser would use the copy constructor again.
  PlayerDto assigned;
  assigned = player;
  assigned.EventUpdateData.Invoke();
  EXPECT_EQ(raised, 0);
  // Shows that the listener is still on the original, so the 0 above does not come from a listener
  // that was never added.
  player.EventUpdateData.Invoke();
  EXPECT_EQ(raised, 1);
}

TEST(SlotPlayerViews, AnswerFromTheRecordAndTheStaffConstants) {
  auto trainer = std::make_shared<TrainerDto>(data::json::Deserialize<TrainerDto>(kTrainer).Value);
  // Staff records have no number, rating or courage, so the view answers with fixed values, and
  // code that handles slots can treat staff and players alike.
  Network::Data::SlotPlayerView<TrainerDto> staff(trainer);
  EXPECT_EQ(staff.Number(), -1);
  EXPECT_EQ(staff.FootballPower(), -1);
  EXPECT_EQ(staff.Rating(), -1.0);
  EXPECT_EQ(staff.Courage(), 0);
  EXPECT_TRUE(staff.IsStuff());
  EXPECT_FALSE(staff.IsCaptain());
  EXPECT_FALSE(staff.CitySlot().has_value());
  EXPECT_FALSE(staff.Attendance());
  // This value does come from the trainer itself, while a player's view gets it from the skill
  // list.
  EXPECT_EQ(staff.MediaPower(), 15.5);
  staff.FaceNose(12);
  EXPECT_EQ(trainer->FaceNose, 12) << "the view writes into the shared record";

  auto player = std::make_shared<PlayerDto>(data::json::Deserialize<PlayerDto>(kFullPlayer).Value);
  Network::Data::SlotPlayerView<PlayerDto> view(player);
  EXPECT_EQ(view.Number(), 17);
  EXPECT_EQ(view.MediaPower(), 55.5);
  EXPECT_EQ(view.CaptainLevel(), 3);
  int raised = 0;
  // The view hands out the record's own event, so a listener added here is called when the player
  // raises it directly.
  view.EventUpdateData().Add([&] { ++raised; });
  player->EventUpdateData.Invoke();
  EXPECT_EQ(raised, 1);
}

}  // namespace

/*
 * Checks the squad player model as a view over a shared PlayerDto. Its getters read that record
 * and its setters write into it, so two models built on one record see each other's changes.
 * Setters stay silent, while a Parse of a full record, a light record or a card result raises
 * EventUpdateData once. The records are built by hand, so no server or frame stepping is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "game/team/PlayerTeamModel.h"

namespace team_test {
namespace {

namespace Enums = JQW::Domain::Models::Enums;
using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Application::Managers::DTOs::SkillDto;
using Tamvire::Game::Models::EPS::PlayerTeamModel;

// Both arguments are optional, so a row can describe a skill that has no type or no total.
SkillDto Skill(std::optional<Enums::Skills> type, std::optional<double> total) {
  SkillDto skill;
  skill.Type = type;
  skill.TotalPoints = total;
  return skill;
}

TEST(PlayerTeamModelTest, SlotViewAnswersFromTheRecord) {
  struct Case {
    const char* name;
    std::optional<int> slot;
    std::optional<int> captainLevel;
    std::optional<std::vector<SkillDto>> skills;
    int wantSlot;
    bool wantCaptain;
    double wantMediaPower;
  };
  // A captain is recognised by the level being present, so level 0 counts. Media power comes from
  // the first skill whose type is missing or includes the physical-form flag: in the slot 7 row
  // the typeless 31 wins over the later 80, and PhysicalForm combined with 8 still gives 55. A
  // match without a total gives 0.
  const Case cases[] = {
      {"no slot, no captain level, no skill list", std::nullopt, std::nullopt, std::nullopt, -1, false, 0},
      {"slot 0, captain level 0, empty skill list", 0, 0, std::vector<SkillDto>{}, 0, true, 0},
      {"slot 7, a skill without a type comes first", 7, 12,
       std::vector{Skill(Enums::Skills::Speed, 9), Skill(std::nullopt, 31), Skill(Enums::Skills::PhysicalForm, 80)},
       7, true, 31},
      {"physical form among other flags", 7, std::nullopt,
       std::vector{Skill(Enums::Skills::Speed, 9),
                   Skill(static_cast<Enums::Skills>(static_cast<int>(Enums::Skills::PhysicalForm) | 8), 55)},
       7, false, 55},
      {"physical form without a total", std::nullopt, std::nullopt,
       std::vector{Skill(Enums::Skills::PhysicalForm, std::nullopt)}, -1, false, 0},
      {"no physical-form skill", std::nullopt, std::nullopt, std::vector{Skill(Enums::Skills::Speed, 9)}, -1, false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<PlayerDto>();
    record->Slot = c.slot;
    record->CaptainLevel = c.captainLevel;
    // A row without a list leaves the pointer null, which differs from an empty list. The model
    // must report zero skills for both.
    if (c.skills) record->Skills = std::make_shared<std::vector<SkillDto>>(*c.skills);
    const PlayerTeamModel model(record);
    // An absent slot reads as a present -1, not as an empty optional.
    EXPECT_EQ(model.Slot(), std::optional<int>(c.wantSlot));
    EXPECT_EQ(model.IsCaptain(), c.wantCaptain);
    EXPECT_EQ(model.MediaPower(), c.wantMediaPower);
    EXPECT_EQ(model.Skills().size(), c.skills ? c.skills->size() : 0u);
    EXPECT_FALSE(model.IsStuff());
    EXPECT_FALSE(model.IsPlaceholder());
  }
}

TEST(PlayerTeamModelTest, SettersWriteTheSharedRecordAndRaiseNothing) {
  auto record = std::make_shared<PlayerDto>();
  PlayerTeamModel first(record);
  PlayerTeamModel second(record);
  int updates = 0;
  first.EventUpdateData().Add(engine::Event<>::Handler([&updates] { ++updates; }));

  first.FaceHair(4);
  first.CitySlot(3);
  first.CaptainLevel(60);
  first.Season3x3Slot(2);
  first.IsCame(true);
  EXPECT_EQ(second.FaceHair(), 4);
  EXPECT_EQ(second.CitySlot(), 3);
  EXPECT_EQ(second.CaptainLevel(), 60);
  EXPECT_TRUE(second.IsCaptain());
  EXPECT_EQ(record->Season3x3Slot, 2);
  EXPECT_TRUE(second.IsCame());
  EXPECT_EQ(updates, 0) << "views redraw only on a refresh";

  record->CaptainPoints = std::make_shared<std::vector<int>>(std::vector{1, 2});
  // The getter hands out the shared vector itself, so an element added through one model appears
  // in the other.
  first.CaptainPoints()->push_back(3);
  EXPECT_EQ(*second.CaptainPoints(), (std::vector{1, 2, 3}));
}

TEST(PlayerTeamModelTest, EachRefreshRaisesOneUpdate) {
  // These values must not survive the later Parse calls, as neither the full nor the light record
  // below carries them.
  auto old = std::make_shared<PlayerDto>();
  old->Number = 17;
  old->Tour = 2;
  old->TourNumber = 5;
  old->Attendance = std::make_shared<Network::Data::ResultModels::Dtos::AttendanceDto>();
  old->IsCame = true;
  old->GivenAsMVP = true;
  PlayerTeamModel model(old);
  int updates = 0;
  model.EventUpdateData().Add(engine::Event<>::Handler([&updates] { ++updates; }));

  auto full = std::make_shared<PlayerDto>();
  full->Number = 9;
  model.Parse(full);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(model.Data(), full) << "the record itself, not a copy";
  EXPECT_TRUE(model.IsLoaded());

  // Oval 1, lips 2, hair 3, beard 1, eyes 4, nose 5, colour 2.
  const std::int32_t face = 2 | 5 << 3 | 4 << 8 | (1 + 1) << 13 | (3 + 1) << 17 | 2 << 22 | 1 << 27;
  // The packed face is 143148074. Beard and hair are stored one higher than they read back: beard
  // 1 sits as 2 at bit 13 and hair 3 as 4 at bit 17.
  const auto light = data::json::Deserialize<PlayerTeamModel::LightPlayerDto>(
      R"({"Id":"0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e001","u":66.5,"c":8,"qq":)" + std::to_string(face) + "}");
  ASSERT_TRUE(light) << light.Error;
  model.Parse(light.Value);
  EXPECT_EQ(updates, 2);
  // Only a full record leaves the model loaded, so the light one takes that state back.
  EXPECT_FALSE(model.IsLoaded());
  EXPECT_EQ(model.Number(), 0);
  EXPECT_EQ(model.Tour(), std::nullopt);
  EXPECT_EQ(model.TourNumber(), std::nullopt);
  EXPECT_EQ(model.Attendance(), nullptr);
  EXPECT_FALSE(model.IsCame());
  EXPECT_FALSE(model.GivenAsMVP());
  EXPECT_EQ(model.Slot(), std::optional<int>(8));
  EXPECT_EQ(model.MediaPower(), 66.5) << "the light record's physical form";
  EXPECT_EQ((std::vector{model.FaceOval(), model.FaceLips(), model.FaceHair(), model.FaceBeard(), model.FaceEyes(),
                         model.FaceNose(), model.FaceColor()}),
            (std::vector{1, 2, 3, 1, 4, 5, 2}));

  // A card result is merged into the current data: power goes from 66.5 to 70 while slot 8 from
  // the light record stays.
  BrelloqDraskel::Data::ResultModels::SetCardResultModel cards;
  cards.Skills = std::make_shared<std::vector<SkillDto>>(std::vector{Skill(Enums::Skills::PhysicalForm, 70)});
  model.Parse(cards);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(model.MediaPower(), 70);
  EXPECT_EQ(model.Slot(), std::optional<int>(8)) << "only the skills change";
}

TEST(PlayerTeamModelTest, MissingRecordsLeaveAModelThatAnswersDefaults) {
  const PlayerTeamModel older{BrelloqDraskel::Data::DataModels::UserTeamPlayerDataModel{}};
  EXPECT_EQ(older.Slot(), std::optional<int>(-1));
  EXPECT_EQ(older.MediaPower(), 0);
  EXPECT_FALSE(older.IsLoaded());

  // A model may start without a record and receive its first one through Parse.
  PlayerTeamModel model(nullptr);
  auto record = std::make_shared<PlayerDto>();
  record->Number = 4;
  model.Parse(record);
  // The typed empty pointer selects the full-record overload.
  model.Parse(std::shared_ptr<PlayerDto>());
  EXPECT_EQ(model.Number(), 4) << "a missing record is ignored";
}

}  // namespace
}  // namespace team_test

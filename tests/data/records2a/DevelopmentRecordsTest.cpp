/*
 * Covers the player development records: excellence branches, study levels, upgrade tables and
 * club trainings. The first two tests need just the JSON reader and writer, with the replies given
 * inline. The fixture class serves the label and training tests, whose texts come from the
 * process-wide LocaleManager, so it installs a manager over a small table and takes it down
 * afterwards. The training test also moves the shared GameTimer clock and has to put it back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/json/Json.h"
#include "data/records/development/ClubEventsListDto.h"
#include "data/records/development/ExcellenceRecords.h"
#include "data/records/development/PlatinumStudyMetaModel.h"
#include "data/records/development/SkillInfoModel.h"
#include "data/records/development/UpgradeLevelTables.h"
#include "engine/platform/SettingsStore.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/locale/LocaleManager.h"

namespace {

using data::json::Deserialize;
using data::json::Serialize;
namespace Career = Network::Data::DataModels::Career;
namespace EPS = Tamvire::Game::Models::EPS;
namespace DataModels = BrelloqDraskel::Data::DataModels;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using JQW::Domain::Models::Enums::Skills;
using ZRTools::Localization::LocaleManager;

TEST(DevelopmentRecordsTest, ExcellenceAnswerReadsTreeBranchesAndRestoredItems) {
  // Flags and enums arrive in two forms here: Skills as a comma-separated list of names,
  // Group3Skills as a plain number. Roles are numbers and may be negative, such as -2 for
  // StudyAsPlayer and -4 for StudyPlayer.
  const char* json =
      R"({"CurrentState":{"Stage1Level":21,"Stage1LevelUsed":20,"Stage1PercSum":10.5,)"
      R"("BranchPerc":[2,0,0,0,0],"GroupSkillPerc":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0]},)"
      R"("PlayerDto":{"Id":"11111111-2222-3333-4444-555555555555"},"CareerDto":null,)"
      R"("Stage1Price":50,"Stage1SkillPerc":0.5,"ResetPrice":300,)"
      R"("Branches":[{"BranchId":1,"Skills":"Speed, Dribbling","SrcBranchRole":-2,)"
      R"("SrcGroupRoles":[-4,-3,16],"GroupUnlockPrice1":5,"GroupUnlockPrice2":6,"GroupUnlockPrice3":7,)"
      R"("GroupSkillPerc1":1.5,"GroupSkillPerc2":2.5,"GroupSkillPerc3":3.5,"Group3Skills":64}],)"
      R"("RestoredContracts":[],"RestoredPlayers":[{"Id":"66666666-2222-3333-4444-555555555555"}]})";
  auto result = Deserialize<Career::ExcellencePlayerUpgradeData>(json);
  ASSERT_TRUE(result.Ok()) << result.Error;
  const auto& data = result.Value;
  ASSERT_TRUE(data.CurrentState);
  EXPECT_EQ(data.CurrentState->GroupSkillPerc.size(), 15u);
  ASSERT_TRUE(data.PlayerDto);
  EXPECT_FALSE(data.CareerDto);
  ASSERT_EQ(data.Branches.size(), 1u);
  const auto& branch = data.Branches[0];
  // The two names are joined into one flag value, so the order in the text does not matter.
  EXPECT_EQ(branch.Skills, Skills::Speed | Skills::Dribbling);
  EXPECT_EQ(branch.SrcBranchRole, Role::StudyAsPlayer);
  ASSERT_EQ(branch.SrcGroupRoles.size(), 3u);
  EXPECT_EQ(branch.SrcGroupRoles[0], Role::StudyPlayer);
  ASSERT_EQ(data.RestoredPlayers.size(), 1u);

  // The getters count from 0 while the JSON keys count from 1: index 0 gives GroupUnlockPrice1
  // (5), index 2 gives GroupUnlockPrice3 (7), and index 1 gives GroupSkillPerc2 (2.5). The indexes
  // 3 and -1, just outside that range, must throw instead of returning a default.
  EXPECT_EQ(branch.GetGroupUnlockPrice(0), 5);
  EXPECT_EQ(branch.GetGroupUnlockPrice(2), 7);
  EXPECT_EQ(branch.GetGroupSkillPerc(1), 2.5);
  EXPECT_THROW(branch.GetGroupUnlockPrice(3), std::out_of_range);
  EXPECT_THROW(branch.GetGroupSkillPerc(-1), std::out_of_range);

  // GroupId, UseUniTokens and ListIds are left unset to pin their defaults: 0, false and an empty
  // list, not null.
  Network::Data::ResultModels::Dtos::ExcellenceOpenBranchRequest open;
  open.PlayerId = *engine::Guid::TryParse("11111111-2222-3333-4444-555555555555");
  open.BranchId = 2;
  EXPECT_EQ(Serialize(open), R"({"PlayerId":"11111111-2222-3333-4444-555555555555","BranchId":2,"GroupId":0,)"
                             R"("UseUniTokens":false,"ListIds":[]})");
}

TEST(DevelopmentRecordsTest, SignInTablesReadTheirRows) {
  auto study = Deserialize<std::vector<EPS::PlatinumStudyMetaModel>>(
      R"([{"Role":3,"Level":2,"Price":100,"Effect":5,"IsExcellence":true,)"
      R"("Slots":[{"Rarity":32,"Count":2,"Role":-1,"Study":null},{"Rarity":16,"Count":1,"Role":-2,"Study":1}]}])");
  ASSERT_TRUE(study.Ok()) << study.Error;
  ASSERT_EQ(study.Value.size(), 1u);
  const auto& level = study.Value[0];
  EXPECT_TRUE(level.IsExcellence);
  ASSERT_EQ(level.Slots.size(), 2u);
  EXPECT_EQ(level.Slots[0].Rarity, Rarity::Platinum);
  // A null Study stays unset, which is different from a study numbered 0.
  EXPECT_FALSE(level.Slots[0].Study);
  EXPECT_EQ(level.Slots[1].Study, 1);

  auto cards = Deserialize<std::vector<EPS::CardUpgradeLevel>>(
      R"([{"Level":11,"BonusAdd":3,"BonusAddPhysForm":4,"BonusAddEquipment":5,"PriceGold":60,"PriceConsumables":2}])");
  ASSERT_TRUE(cards.Ok()) << cards.Error;
  EXPECT_EQ(cards.Value[0].BonusAddEquipment, 5);
  auto talents = Deserialize<EPS::TalentCardUpgradeLevel>(R"({"Level":1,"BonusAdd":10,"PriceGold":5})");
  ASSERT_TRUE(talents.Ok()) << talents.Error;
  EXPECT_EQ(talents.Value.BonusAdd, 10);
  // A row with just three keys still decodes; absent skills are not an error.
  auto skills = Deserialize<BrelloqDraskel::Data::InfoModels::SkillInfoModel>(
      R"({"Id":1,"Faceoff":90,"Discipline":70})");
  ASSERT_TRUE(skills.Ok()) << skills.Error;
  EXPECT_EQ(skills.Value.Discipline, 70);
}

// The process's locale manager over a small table and a settings file of its own.
class StudySlotLabelTest : public ::testing::Test {
 protected:
  // The settings store is built before the manager is installed, because the settings service
  // dereferences settings_ whenever it is called.
  void SetUp() override {
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(ZRTools::Localization::LocaleType::EN);
    // The process id keeps test processes running side by side off the same file. A file left by
    // an earlier process with the same id is removed before the store opens it.
    file_ = std::filesystem::temp_directory_path() /
            ("records2a-locale-" + std::to_string(::getpid()) + ".settings");
    std::filesystem::remove(file_);
    settings_ = std::make_unique<engine::SettingsStore>(file_);
    LocaleManager::Services services;
    services.loadText = [](std::string_view name) -> std::optional<std::string> {
      // Answers for the table named locales alone; other names get no text.
      if (name != "locales") return std::nullopt;
      return std::string(
          "Key,EN\n"
          "-\n"
          "game.eps.study.role.player,any player\n"
          "game.eps.study.role.staff,any staff\n"
          "game.eps.study.role.any,anyone\n"
          "jqw.players.ampluaOnly,only:\n"
          "jqw.players.state.Doctor,doctor\n"
          "jqw.players.state.LeftAttacker,left attacker\n"
          "jqw.trainings.title.training4,Sprint\n");
    };
    services.systemLanguage = [] { return engine::SystemLanguage::English; };
    // Captures this, so the manager must not outlive the fixture; TearDown removes it for that
    // reason.
    services.settings = [this]() -> engine::SettingsStore& { return *settings_; };
    LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  }
  void TearDown() override {
    // The order matters: the manager goes first because its service refers to settings_, then the
    // store, and the file last, once no store is left to use it.
    LocaleManager::Instance(nullptr);
    LocaleManager::ResetLocaleConfiguration();
    settings_.reset();
    std::filesystem::remove(file_);
  }

  std::filesystem::path file_;
  std::unique_ptr<engine::SettingsStore> settings_;
};

TEST_F(StudySlotLabelTest, RoleLabelFollowsThePseudoRole) {
  struct Case {
    Role slotRole;
    const char* expected;
  };
  // StudyAsPlayer takes the role passed to GetRoleLocale, so LeftAttacker gives "only:" plus "left
  // attacker". Doctor is a real role and names itself, whatever role is passed. The other three
  // have fixed labels that ignore the argument.
  const Case cases[] = {
      {Role::StudyPlayer, "any player"}, {Role::StudyStaff, "any staff"},
      {Role::StudyAny, "anyone"},        {Role::StudyAsPlayer, "only:left attacker"},
      {Role::Doctor, "only:doctor"},
  };
  for (const auto& c : cases) {
    EPS::PlatinumStudyMetaModel::Slot slot;
    slot.Role = c.slotRole;
    EXPECT_EQ(slot.GetRoleLocale(Role::LeftAttacker), c.expected) << static_cast<int>(c.slotRole);
  }
}

TEST_F(StudySlotLabelTest, TrainingListReadsEventsAndTellsARunningTraining) {
  // The second event has no Id or Effects and a null end time, and must still be read.
  auto list = Deserialize<DataModels::ClubEventsListDto>(
      R"({"Events":[{"Id":"11111111-2222-3333-4444-555555555555","StaticId":4,"EventTime":30,)"
      R"("EndEventTime":"2026-12-30T10:00:00Z","Effects":[{"Skill":8,"Duration":60,"Value":-5}]},)"
      R"({"StaticId":5,"EventTime":1,"EndEventTime":null}],)"
      R"("ClubEventRefreshCount":2,"ClubEventNextGenerating":"2026-12-31T00:00:00Z"})");
  ASSERT_TRUE(list.Ok()) << list.Error;
  ASSERT_EQ(list.Value.Events.size(), 2u);
  const auto& running = list.Value.Events[0];
  // EventTime is in minutes: 30 * 60 = 1800 seconds.
  EXPECT_EQ(running.EventTimeSeconds(), 1800);
  ASSERT_EQ(running.Effects.size(), 1u);
  EXPECT_EQ(running.Effects[0].Value, -5);
  // The name is looked up by StaticId: 4 leads to the table row ending in training4.
  EXPECT_EQ(running.GetName(), "Sprint");

  // The clock is shared by the whole process, so its value is kept and restored at the end. The
  // checks in between are EXPECTs, because a failed ASSERT would leave the test early with the
  // clock still moved.
  const std::int64_t before = GameTimer::TimeStamp();
  const std::int64_t end = GameTimer::ToUnixTimeStamp(*running.EndEventTime);
  // One second before the end the training still runs; at the end second itself it no longer does.
  GameTimer::TimeStamp(end - 1);
  EXPECT_TRUE(running.IsUpgrading());
  // The derived values are written too, as the last keys of the event. IsUpgrading depends on the
  // clock, so this has to run before the clock moves to the end.
  EXPECT_NE(Serialize(running).find(R"("EventTimeSeconds":1800,"IsUpgrading":true})"), std::string::npos);
  GameTimer::TimeStamp(end);
  EXPECT_FALSE(running.IsUpgrading());
  // Without an end time an event does not count as running.
  EXPECT_FALSE(list.Value.Events[1].IsUpgrading());
  GameTimer::TimeStamp(before);
}

}  // namespace

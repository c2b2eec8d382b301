/*
 * Checks the look-ups that turn game and server values into pictures, frames and text keys, and
 * the handling of values outside the lists. The fixture creates a new settings component and a
 * one-row locale table for each test. The failed look-ups tried here return null or empty text,
 * except that a rarity without a frame throws. Expected picture names come from GameSettingsStyle,
 * so the tests follow its lists when they change.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/GameSettingsStyle.h"
#include "engine/text/TextCase.h"
#include "toolkit/locale/LocaleManager.h"

namespace {

using namespace Tamvire::Game::Settings;
using JQW::Domain::Models::Enums::Rarity;
using Tamvire::Game::Models::Area::TypeAreaAction;
using BrelloqDraskel::Data::Enums::RankTypeEnum;

// Creating the component in SetUp is enough to make it the shared instance. The engine's game
// object holds it, so the fixture keeps a plain pointer and deletes nothing. The driver is a
// member and so exists before SetUp creates objects.
class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    ZRTools::Localization::LocaleManager::Instance().SetLocalesData(
        "Key,EN,RU\n-\ngame.main.competitions.moregoals,more goals,\u0431\u043e\u043b\u044c\u0448\u0435\n");
  }
  // The table above replaced the process's locales; the next test loads the built-in one again.
  void TearDown() override { ZRTools::Localization::LocaleManager::Instance(nullptr); }
  // Turns a missing picture into the text "null", so a failed look-up shows up as a mismatch
  // instead of a null dereference.
  static std::string Name(const IGameSettings::Image& image) { return image ? image->name : "null"; }

  engine::TestDriver driver;
  GameSettings* settings = nullptr;
};

TEST_F(GameSettingsTest, OneInstanceSurvivesAndALaterCopyGoes) {
  EXPECT_EQ(GameSettings::Instance(), settings);
  auto* second = engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
  // The frame gives the duplicate time to be removed. Afterwards second is only compared as an
  // address, never dereferenced, because its component may be gone.
  driver.Step();
  EXPECT_EQ(GameSettings::Instance(), settings);
  EXPECT_NE(second, GameSettings::Instance());
}

TEST_F(GameSettingsTest, LookUpsByGameValue) {
  EXPECT_EQ(Name(settings->GetIcon(1)), GameSettingsStyle::GoldIcon);
  EXPECT_EQ(Name(settings->GetIcon(2)), GameSettingsStyle::MoneyIcon);
  EXPECT_EQ(settings->GetIcon(3), nullptr);

  const std::pair<Rarity, int> frames[] = {{Rarity::Green, 0},      {Rarity::Blue, 1},  {Rarity::Yellow, 2},
                                           {Rarity::Violet, 3},     {Rarity::Platinum, 4}, {Rarity::Excellence, 5},
                                           {Rarity::Lvl15, 6},      {Rarity::Empty, 7}, {Rarity::EmptyEchelone, 8}};
  for (const auto& [rarity, index] : frames) {
    EXPECT_EQ(Name(settings->GetConsumablesFrame(rarity)), GameSettingsStyle::ConsumableFrames[index]) << index;
  }
  try {
    // Caught by hand because the message is checked too; ADD_FAILURE is reached only when nothing
    // is thrown.
    settings->GetConsumablesFrame(Rarity::Gray);
    ADD_FAILURE() << "Gray has no frame";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "rarity");
  }

  const int logos = static_cast<int>(GameSettingsStyle::Logos.size());
  // Logo indexes start at zero, so with 40 logos 39 would be the last valid one, while 40 and -1
  // give null.
  EXPECT_EQ(Name(settings->GetLogo256(logos - 1, true)), GameSettingsStyle::Logos.back());
  EXPECT_EQ(settings->GetLogo256(logos, false), nullptr);
  EXPECT_EQ(settings->GetLogo128(-1), nullptr);

  const char* rankKeys[] = {"game.main.rank.beginner", "game.main.rank.amateur", "game.main.rank.professional",
                            "game.main.rank.master",   "game.main.rank.topstar", "game.main.rank.legend", ""};
  for (int rank = 0; rank <= 6; ++rank) {
    EXPECT_EQ(settings->GetRankLocaleKey(static_cast<RankTypeEnum>(rank)), rankKeys[rank]) << rank;
  }
  EXPECT_EQ(settings->GetRankLocaleKey(RankTypeEnum::All), "");

  settings->mainPoints = {{TypeAreaAction::AreaGoal, settings->GetIcon(1)},
                          {TypeAreaAction::AreaThrow, settings->GetIcon(2)}};
  EXPECT_EQ(settings->GetAreaMyPointIcon(static_cast<TypeAreaAction>(5)), settings->GetIcon(2));
  EXPECT_EQ(settings->GetAreaEnemyPointIcon(TypeAreaAction::AreaGoal), nullptr);
}

TEST_F(GameSettingsTest, CompetitionKinds) {
  struct Case {
    const char* type;
    std::string_view standard, competition;
  };
  const Case cases[] = {
      {"exp", GameSettingsStyle::ExpIcon, GameSettingsStyle::CompetitionExpIcon},
      {"exp_league", GameSettingsStyle::ExpIcon, GameSettingsStyle::CompetitionExpIcon},
      {"goals", GameSettingsStyle::GoalsIcon, GameSettingsStyle::CompetitionGoalsIcon},
      {"goals_league", GameSettingsStyle::GoalsIcon, GameSettingsStyle::CompetitionGoalsIcon},
      {"statistic", GameSettingsStyle::EffectiveIcon, GameSettingsStyle::CompetitionEffectiveIcon},
      {"statistic_league", GameSettingsStyle::EffectiveIcon, GameSettingsStyle::CompetitionEffectiveIcon},
      {"coins", GameSettingsStyle::MoneyIcon, GameSettingsStyle::CompetitionMoneyIcon},
  };
  for (const Case& c : cases) {
    std::string label;
    // The last argument picks the picture set: true for the standard icon, false for the
    // competition one. A _league suffix changes neither.
    EXPECT_EQ(Name(settings->GetIconTextCompetitionType(c.type, label, true)), c.standard) << c.type;
    EXPECT_EQ(Name(settings->GetIconTextCompetitionType(c.type, label, false)), c.competition) << c.type;
    EXPECT_FALSE(label.empty()) << c.type;
  }
  // Filled beforehand to prove that the call replaces the text rather than appending to it or
  // leaving it.
  std::string label = "stale";
  settings->GetIconTextCompetitionType("goals", label, false);
  EXPECT_EQ(label, engine::TextCase::ToUpper(
                       ZRTools::Localization::LocaleManager::Instance().GetText("game.main.competitions.moregoals")));
  EXPECT_NE(label, "game.main.competitions.moregoals");
  label = "stale";
  // An unknown kind gives null and also clears the label, so no earlier caption is left behind.
  // The _league ending alone does not make a kind known.
  EXPECT_EQ(settings->GetIconTextCompetitionType("stones_league", label, true), nullptr);
  EXPECT_EQ(label, "");
}

TEST_F(GameSettingsTest, IndexLookUpsFromServerDataStayInTheList) {
  struct Case {
    const char* what;
    IGameSettings::Image image;
    bool found;
  };
  const int ranks = static_cast<int>(GameSettingsStyle::EquipmentRanks.size());
  const int rooms = static_cast<int>(GameSettingsStyle::RoomIcons.size());
  const int events = static_cast<int>(GameSettingsStyle::ClubEventIcons.size());
  // Ranks and club events count from one and rooms from zero, so a list of 5 accepts ranks 1 to 5
  // but rooms 0 to 4. The look-ups run while this array is built, which is why the warning for
  // room -1 is already logged when the log is searched.
  const Case cases[] = {
      {"rank 1", settings->GetEquipmentRankIcon(1), true},
      {"last rank", settings->GetEquipmentRankIcon(ranks), true},
      {"rank 0", settings->GetEquipmentRankIcon(0), false},
      {"rank past the end", settings->GetEquipmentRankIcon(ranks + 1), false},
      {"room 0", settings->GetRoomIcon(0), true},
      {"room -1", settings->GetRoomIcon(-1), false},
      {"room past the end", settings->GetRoomIcon(rooms), false},
      {"event 1", settings->GetClubEventIcon(1), true},
      {"event 0", settings->GetClubEventIcon(0), false},
      {"event past the end", settings->GetClubEventIcon(events + 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.image != nullptr, c.found) << c.what;
  EXPECT_TRUE(driver.LogContains("no room picture at index -1", engine::LogType::Warning));
  EXPECT_EQ(Name(settings->GetEquipmentRankIcon(1)), GameSettingsStyle::EquipmentRanks[0]);
  EXPECT_EQ(Name(settings->GetClubEventIcon(1)), GameSettingsStyle::ClubEventIcons[0]);
  EXPECT_NE(settings->GetBackground(Rarity::Violet, true), settings->GetBackground(Rarity::Violet, false));
  EXPECT_EQ(settings->GetEquipmentData(BrelloqDraskel::Data::Enums::EquipmentTypeEnum{}), nullptr);
}

}  // namespace

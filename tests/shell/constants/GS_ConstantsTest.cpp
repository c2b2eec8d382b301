/*
 * Tests how the game constants take in a sign-in answer. Its configuration list is read key by key
 * into typed values, while rank, card and study tables are built from the other parts. The helpers
 * make answers holding only a configuration or all the parts, and the tests pass them to
 * ReadConfiguration or Initialize, often repeatedly on one object, to see what is kept, replaced
 * or reset. The last test reads the constants that a signed-in client filled itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/constants/GS_Constants.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using Tamvire::Game::GS_Constants;
using Tamvire::Game::UISettings;
using BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel;
using Result = GS_Constants::Result;

// Fills just the token and the configuration. An empty argument still gives a list, with no
// entries in it, so it stands for absent keys and not for an absent list.
Result WithConfiguration(std::vector<ConfigurationInfoModel> entries) {
  Result result;
  result.Token = "secret-token-1";
  result.ConfigurationInfo = std::make_shared<std::vector<ConfigurationInfoModel>>(std::move(entries));
  return result;
}

// One reader of each kind, read present, absent and unreadable after an
// earlier read that set a known value.
TEST(GS_Constants, EachReaderKindPresentAbsentAndUnreadable) {
  // One key with the texts sent for it and the values expected after each read. Results are
  // compared as text, so readers of different types fit in one table.
  struct Case {
    const char* key;
    const char* earlier;
    const char* present;
    // Null for the kinds where the table has no unreadable text, such as the flag that takes "yes"
    // as false; the unreadable step is then skipped.
    const char* unreadable;
    std::function<std::string(const GS_Constants&)> read;
    std::string afterEarlier, afterPresent, afterAbsent;
  };
  // A bool comes out as "1" or "0", and a floating-point value with six decimals, so 1.5 becomes
  // "1.500000".
  auto text = [](auto v) { return std::to_string(v); };
  // The rows pin the conversions: SeasonCoef is divided by 100, so "150" gives 1.5;
  // percFansExludeMatch drops the fraction towards zero, so "-2.7" gives -2; promoCodesIsOn is on
  // for "1" but not for "2"; the unlock time holds 9000000000, more than 32 bits can. An absent
  // key normally keeps the last value, but the two gold prices go back to 2000 and 0.
  const std::vector<Case> cases = {
      {"MaxTeams", "7", "9", "9x", [&](const GS_Constants& c) { return text(c.LeagueMaxTeams()); }, "7", "9", "9"},
      {"leagueOfficeUnlockTime", "1", "9000000000", "1.5",
       [&](const GS_Constants& c) { return text(c.LeagueOfficeUnlockTime()); }, "1", "9000000000", "9000000000"},
      {"sBP", "1.5", "2.25", "2,25", [&](const GS_Constants& c) { return text(c.SeasonBoostPerc()); }, "1.500000",
       "2.250000", "2.250000"},
      {"SeasonCoef", "100", "150", "1.5", [&](const GS_Constants& c) { return text(c.SeasonCoef()); }, "1.000000",
       "1.500000", "1.500000"},
      {"percFansExludeMatch", "3.9", "-2.7", "x", [&](const GS_Constants& c) { return text(c.PercFansExludeMatch()); },
       "3", "-2", "-2"},
      {"promoCodesIsOn", "1", "2", "on", [&](const GS_Constants& c) { return text(c.PromoCodesIsEnabled()); }, "1", "0",
       "0"},
      {"UseGZip", "True", "yes", nullptr, [&](const GS_Constants& c) { return text(c.UseGZip()); }, "1", "0", "0"},
      {"marketUrl", "https://a.example/", "https://b.example/", nullptr,
       [&](const GS_Constants& c) { return c.StoreUrl().value_or("none"); }, "https://a.example/",
       "https://b.example/", "https://b.example/"},
      {"MeltFactors", "1,2", "10, 20,30", "1,,2",
       [&](const GS_Constants& c) {
         std::string out;
         // Joins the numbers with semicolons, so "10, 20,30" reads back as "10;20;30;"; a missing
         // list gives an empty string.
         for (int v : c.MeltingFactors().value_or(std::vector<int>{})) out += std::to_string(v) + ";";
         return out;
       },
       "1;2;", "10;20;30;", "10;20;30;"},
      {"teamNameChangeGoldPrice", "500", "700", "7o0",
       [&](const GS_Constants& c) { return text(c.TeamNameChangeGoldPrice()); }, "500", "700", "2000"},
      {"trainingsRefreshGoldPrice", "40", "50", "5O",
       [&](const GS_Constants& c) { return text(c.TrainingsRefreshGoldPrice()); }, "40", "50", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::TestDriver driver;
    // A new object for each key, so the value to be kept comes from this case's own earlier read.
    GS_Constants constants;
    constants.ReadConfiguration(WithConfiguration({{c.key, c.earlier}}));
    EXPECT_EQ(c.read(constants), c.afterEarlier);
    if (c.unreadable != nullptr) {
      // Unreadable keeps the value and the warning names the key.
      constants.ReadConfiguration(WithConfiguration({{c.key, c.unreadable}, {"sizeRewardTeamAgent", "33"}}));
      // This holds for the two gold prices as well: text that can't be read keeps 500, although an
      // absent key would give 2000.
      EXPECT_EQ(c.read(constants), c.afterEarlier);
      EXPECT_EQ(constants.SizeRewardTeamAgent(), 33) << "later keys are still read";
      EXPECT_TRUE(driver.LogContains(std::string("\"") + c.key + "\"", engine::LogType::Warning));
      // The rejected text itself must stay out of the log; only the key is named.
      EXPECT_FALSE(driver.LogContains(std::string("\"") + c.unreadable + "\""));
    }
    constants.ReadConfiguration(WithConfiguration({{c.key, c.present}}));
    EXPECT_EQ(c.read(constants), c.afterPresent);
    // The key is now absent, after a good value has been read, which separates keeping that value
    // from falling back.
    constants.ReadConfiguration(WithConfiguration({}));
    EXPECT_EQ(c.read(constants), c.afterAbsent);
  }
}

TEST(GS_Constants, FallbacksAndDuplicateKeys) {
  engine::TestDriver driver;
  GS_Constants constants;
  EXPECT_EQ(constants.AllTrainsPricePerEvent(), 275);
  // CapP is a percentage, so "5" becomes 0.05. Of the two MaxTeams entries the first wins, giving
  // 10.
  constants.ReadConfiguration(WithConfiguration({{"CapP", "5"}, {"MaxTeams", "10"}, {"MaxTeams", "20"}}));
  EXPECT_FLOAT_EQ(constants.CaptainLevelPerc(), 0.05f);
  EXPECT_EQ(constants.LeagueMaxTeams(), 10);
  EXPECT_EQ(constants.TeamNameChangeGoldPrice(), 2000);
  EXPECT_EQ(constants.AllTrainsPricePerEvent(), 275);
  EXPECT_EQ(constants.PercentSetBonus(), std::vector<int>{15});
  constants.SetToZeroRewards();
  EXPECT_EQ(constants.MaxCountRewards(), 0);
}

// An answer with all the parts the tables are built from. Each call makes new lists, so a test can
// change one result without touching another.
Result FullResult(const std::string& token) {
  Result result = WithConfiguration({{"MaxTeams", "12"}});
  result.Token = token;
  result.SkillInfo = std::make_shared<BrelloqDraskel::Data::InfoModels::SkillInfoModel>();
  result.SkillInfo->Speed = 90;
  result.SkillInfo->Dribbling = 70;
  result.RankInfo = std::make_shared<std::vector<BrelloqDraskel::Data::InfoModels::RankInfoModel>>(
      std::vector<BrelloqDraskel::Data::InfoModels::RankInfoModel>{{1, 1, 10}, {2, 11, 20}});
  using Cost = BrelloqDraskel::Data::InfoModels::CostRareCardInfoModel;
  using Card = BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
  // Deliberately out of rarity order (3, 1, 2), so that the expected 100, 200, 300 needs a sort.
  result.CostRareCardInfo = std::make_shared<std::vector<Cost>>(
      std::vector<Cost>{{300, static_cast<Card>(3)}, {100, static_cast<Card>(1)}, {200, static_cast<Card>(2)}});
  using Study = GS_Constants::PlatinumStudyMetaModel;
  auto study = [](int level, bool excellence, int price) {
    auto item = std::make_shared<Study>();
    item->Level = level;
    item->IsExcellence = excellence;
    item->Price = price;
    return item;
  };
  // All three items have level 1. The plain ones, priced 10 and 30, collide, while the excellence
  // one at 20 goes to its own table and does not.
  result.PlatinumStudyItems = std::make_shared<std::vector<std::shared_ptr<Study>>>(
      std::vector<std::shared_ptr<Study>>{study(1, false, 10), study(1, true, 20), study(1, false, 30)});
  return result;
}

TEST(GS_Constants, RepeatedInitializeRefreshesKeysButBuildsTablesOnce) {
  engine::TestDriver driver;
  UISettings::ResetForTests();
  GS_Constants constants;
  int completed = 0;
  // A local class can't use the function's local variables, so the count is reached through a
  // pointer, which must be set before Initialize can call Done.
  struct Counter : engine::LifetimeToken {
    int* count;
    void Done() { ++*count; }
  } counter;
  counter.count = &completed;
  constants.initializeComplete.Add(engine::MakeDelegate(&counter, &Counter::Done));

  constants.Initialize(FullResult("secret-token-1"));
  EXPECT_EQ(completed, 1);
  ASSERT_TRUE(constants.RankInfo());
  EXPECT_EQ(constants.RankInfo()->size(), 2u);
  EXPECT_EQ(constants.SaleSizeCards(), (std::vector<int>{100, 200, 300})) << "ordered by rarity";
  EXPECT_EQ(constants.GetMaxSkill(BrelloqDraskel::Data::Enums::TypeSkillEnum::Speed), 90);
  // FullResult sets no catcher value; the 70 expected here is the one it gives for Dribbling.
  EXPECT_EQ(constants.GetMaxSkill(BrelloqDraskel::Data::Enums::TypeSkillEnum::Catcher), 70);
  ASSERT_TRUE(constants.PlatinumStudyItems());
  EXPECT_EQ(constants.PlatinumStudyItems()->at(1).Price, 10) << "a repeated level keeps the first";
  EXPECT_EQ(constants.PlatinumStudyItemsExcellence()->at(1).Price, 20);
  EXPECT_TRUE(driver.LogContains("level 1 repeats", engine::LogType::Warning));
  EXPECT_EQ(constants.AccessToken(), "secret-token-1");
  // Initialize also hands a token to the chat, which keeps it outside `constants`; hence the
  // ResetForTests at the end.
  EXPECT_TRUE(WSChat::HasToken());

  Result again = FullResult("secret-token-2");
  again.ConfigurationInfo->front().Value = "14";
  // Leaves one rank in the second answer, so a size of 2 afterwards can only be the table built
  // the first time.
  again.RankInfo->pop_back();
  constants.Initialize(again);
  EXPECT_EQ(completed, 1) << "raised on the first complete sign-in only";
  EXPECT_EQ(constants.RankInfo()->size(), 2u) << "not rebuilt";
  EXPECT_EQ(constants.LeagueMaxTeams(), 14) << "keys refreshed";
  EXPECT_EQ(constants.AccessToken(), "secret-token-2");
  // The common beginning of both tokens is searched for, so one check covers both sign-ins.
  EXPECT_FALSE(driver.LogContains("secret-token"));
  WSChat::ResetForTests();
}

TEST(GS_Constants, SignInWithoutSkillsBuildsNoTables) {
  engine::TestDriver driver;
  GS_Constants constants;
  int completed = 0;
  struct Counter : engine::LifetimeToken {
    int* count;
    void Done() { ++*count; }
  } counter;
  counter.count = &completed;
  constants.initializeComplete.Add(engine::MakeDelegate(&counter, &Counter::Done));
  Result partial = FullResult("t");
  // Without skills the configuration is still read, but no tables are built and completion isn't
  // raised. A later full answer on the same object must still be able to do both.
  partial.SkillInfo.reset();
  constants.Initialize(partial);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(constants.RankInfo());
  EXPECT_EQ(constants.LeagueMaxTeams(), 12);
  constants.Initialize(FullResult("t"));
  EXPECT_EQ(completed, 1);
  WSChat::ResetForTests();
}

TEST(GS_Constants, SignedInAgainstTheStandInServer) {
  shell_test::RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  const GS_Constants& constants = Tamvire::Game::GameData::GSConstData();
  EXPECT_EQ(constants.RegularCupMatchDurationSec(), 180);
  EXPECT_TRUE(constants.UseGZip());
  EXPECT_EQ(constants.TeamNameChangeGoldPrice(), 2000);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_TRUE(client.harness.Driver().LogContains("Target frame rate set to 60"));
  EXPECT_EQ(UISettings::GetEquipmentState(12, 15), 2);
  // The token in use is looked up at run time, so the check follows whatever the sign-in returned.
  EXPECT_FALSE(client.harness.Driver().LogContains(constants.AccessToken()));
  EXPECT_NE(Tamvire::Game::Settings::GameSettings::Instance(), nullptr) << "kept from the preload scene";
}

}  // namespace

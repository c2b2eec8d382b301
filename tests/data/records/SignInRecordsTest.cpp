/*
 * Checks the sign-in reply against a fixture on disk: a good reply must decode in full, a reply
 * lacking a required key must fail as a whole, and one sign-in request body must serialize to an
 * exact text. The decoding tests load the fixture text, edit it where a key has to go, and pass it
 * to Decode, whose result carries either a Value or an Error. A TestDriver is set up before those
 * Decode calls, and the failure test then reads the log through it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/json/Json.h"
#include "data/records/ConfigurationLoadingExtensions.h"
#include "data/records/EquipmentViewStages.h"
#include "data/records/SignInResultModel.h"
#include "engine/core/TestDriver.h"

namespace {

using namespace BrelloqDraskel::Data::ResultModels;
using BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions;
using BrelloqDraskel::Data::InfoModels::EquipmentViewStages;

// The path is a build-time macro. A file that cannot be opened gives an empty string, which Decode
// turns down, so a wrong path shows up as a failed decode.
std::string Fixture() {
  std::ifstream in(HOCKEY_SIGNIN_FIXTURE);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Renames the key instead of cutting it out, so its value stays and the text is still well-formed
// JSON. The quotes are part of the search, so SkillInfo matches only as a whole name: its 9
// letters plus 2 quotes, 11 characters, become "RemovedSkillInfo" in quotes. The first match is
// the one changed.
std::string Without(std::string text, const std::string& key) {
  std::size_t at = text.find("\"" + key + "\"");
  EXPECT_NE(at, std::string::npos) << key;
  if (at != std::string::npos) text.replace(at, key.size() + 2, "\"Removed" + key + "\"");
  return text;
}

TEST(SignInReply, RealisticFixtureDecodesWhole) {
  engine::TestDriver driver;
  auto reply = SignInResultModel::Decode(Fixture());
  ASSERT_TRUE(reply) << reply.Error;
  const SignInResultModel& model = *reply.Value;
  EXPECT_EQ(model.Id.ToString(), "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  EXPECT_FALSE(model.Token.empty());
  EXPECT_EQ(model.CurrentTime, 1798624800);
  EXPECT_EQ(model.NextLevelExp, 1500);
  ASSERT_TRUE(model.EnergyLots);
  EXPECT_EQ((*model.EnergyLots)[1].Amount, 100);
  ASSERT_TRUE(model.UserLeague);
  EXPECT_EQ(model.UserLeague->CallRating, 1450);
  ASSERT_TRUE(model.Player);
  EXPECT_EQ(model.Player->CoinCount, 48250);

  // The short keys.
  EXPECT_EQ(model.RewardsCount, 3);
  EXPECT_EQ(model.TutorialCount, 4);
  EXPECT_TRUE(model.FreePack);
  EXPECT_FALSE(model.QuestInfo);
  EXPECT_TRUE(model.UserQuestInfo);
  EXPECT_EQ(model.VipLevels->size(), 2u);
  EXPECT_EQ(model.CaptainPartyCupsRewards->size(), 150u);
  EXPECT_TRUE(model.AllChatsHistories);
  EXPECT_TRUE(model.UserDailyQuestsDto);
  EXPECT_EQ((*model.InGamePrices)[0].Product, "RegularPackPriceInMoney");
  EXPECT_FALSE(model.CaptainParty);
  EXPECT_TRUE(model.Party);

  // The configuration entries with their value rules.
  const auto& config = *model.ConfigurationInfo;
  EXPECT_EQ(ConfigurationLoadingExtensions::GetInt(config, "targetFrameRate").Value, 60);
  EXPECT_TRUE(ConfigurationLoadingExtensions::GetBoolean(config, "UseGZip"));
  EXPECT_FALSE(ConfigurationLoadingExtensions::GetBoolean(config, "isAdmin"));
  EXPECT_EQ(ConfigurationLoadingExtensions::GetInts(config, "PackPrices").Value, (std::vector<int>{100, 250, 900}));
  EquipmentViewStages stages(*model.EquipmentViewInfo);
  EXPECT_EQ(stages.Stage(12, 15), 2);

  // Writing the decoded reply gives the same document back.
  auto again = data::json::Deserialize<SignInResultModel>(data::json::Serialize(model));
  // The two written texts are compared, not the records. A field lost in both writings would still
  // compare equal, so the cprw check below pins one short key to its content.
  ASSERT_TRUE(again);
  EXPECT_EQ(data::json::Serialize(again.Value), data::json::Serialize(model));
  EXPECT_NE(data::json::Serialize(model).find("\"cprw\":[100,"), std::string::npos);
}

TEST(SignInReply, MissingRequiredKeyIsAFailedSignIn) {
  const std::string fixture = Fixture();
  for (const char* key : {"ConfigurationInfo", "PlatinumStudyItems", "CostRareCardInfo"}) {
    // Made anew for each key, so the log checks below belong to this round's decode.
    engine::TestDriver driver;
    auto reply = SignInResultModel::Decode(Without(fixture, key));
    EXPECT_FALSE(reply) << key;
    EXPECT_FALSE(reply.Value);
    EXPECT_NE(reply.Error.find(key), std::string::npos) << reply.Error;
    EXPECT_TRUE(driver.LogContains("Sign-in failed", engine::LogType::Error));
    // The failure is logged, but the text fixture-token must stay out of the log.
    EXPECT_FALSE(driver.LogContains("fixture-token"));
  }
  // Card prices are needed only with the skill tables.
  engine::TestDriver driver;
  // The loop above shows that losing CostRareCardInfo alone fails the sign-in; with SkillInfo gone
  // as well, the same reply decodes.
  std::string noSkills = Without(Without(fixture, "CostRareCardInfo"), "SkillInfo");
  EXPECT_TRUE(SignInResultModel::Decode(noSkills));
  // Bad text has to come back as a failed result; an exception would fail the test.
  EXPECT_FALSE(SignInResultModel::Decode("not json"));
  EXPECT_FALSE(SignInResultModel::Decode(""));
}

TEST(SignInReply, ExternalSignInBodyPutsItsOwnKeysFirst) {
  BrelloqDraskel::Data::QueryModels::ExternalSignInQueryModel body;
  body.Provider = "admin";
  body.Token = "t";
  body.Ip = "127.0.0.1";
  // Unset texts are written as null instead of being left out, and an unset LoginType as 0.
  EXPECT_EQ(data::json::Serialize(body),
            R"({"Provider":"admin","UserId":null,"Token":"t","DeviceOS":null,"DeviceName":null,)"
            R"("Version":null,"LoginType":0,"DeviceId":null,"Ip":"127.0.0.1"})");
}

}  // namespace

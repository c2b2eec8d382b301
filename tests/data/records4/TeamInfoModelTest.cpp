/*
 * Builds a team view model from a bare id, a shared user record, a tournament player and a chat
 * companion, and checks that the same getters report the expected values for each. One table with
 * one loop covers construction; the later tests cover writing through to the held record,
 * replacing that record, merging team details, recognising the signed-in user and taking a user
 * out of a reward record. The signed-in id is static state, so the test that sets it also puts an
 * empty id back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/json/Json.h"
#include "data/models/SignedInUser.h"
#include "data/models/TeamInfoModel.h"
#include "data/records/older/UserRewardInfoModel.h"

namespace {

using BrelloqDraskel::Data::DataModels::PrivateChatCompanionDataModel;
using BrelloqDraskel::Data::DataModels::TournamentPlayerDataModel;
using BrelloqDraskel::Data::DataModels::UserDataModel;
using BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel;
using Tamvire::Game::Models::SignedInUser;
using Tamvire::Game::Models::TeamInfoModel;

const engine::Guid kUser = engine::Guid::Parse("0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e001");

// Filled by position in the table below, so the member order is part of the rows: hue comes before
// saturation, and swapping them would still compile.
struct Expected {
  engine::Guid id;
  std::string name;
  std::string userName;
  int logo;
  float hue;
  float saturation;
  bool online;
};

// The model is made by a callable so that it is built inside the loop, next to the checks that
// name its source when they fail.
struct ConstructionCase {
  const char* source;
  std::function<TeamInfoModel()> make;
  Expected expected;
};

TEST(TeamInfoModelTest, Constructions) {
  const ConstructionCase cases[] = {
      {"user id", [] { return TeamInfoModel(kUser); }, {kUser, "", "", 0, 0, 0, true}},
      {"user record",
       [] {
         auto user = std::make_shared<UserDataModel>();
         user->Id = kUser;
         user->TeamName = "Wolves";
         user->UserName = "alice";
         user->LogoId = 7;
         user->LogoColor = 0.25F;
         user->LogoSaturation = 0.5F;
         return TeamInfoModel(user);
       },
       {kUser, "Wolves", "alice", 7, 0.25F, 0.5F, true}},
      {"null user record",
       [] { return TeamInfoModel(std::shared_ptr<UserDataModel>()); },
       {engine::Guid(), "", "", 0, 0, 0, true}},
      {"tournament participant",
       [] {
         TournamentPlayerDataModel player;
         player.PlayerId = kUser;
         player.Name = "Bears";
         player.LogoId = 3;
         player.LogoColor = 0.75F;
         player.LogoSaturation = 0.125F;
         return TeamInfoModel(player);
       },
       {kUser, "Bears", "", 3, 0.75F, 0.125F, true}},
      {"tournament participant without PlayerId",
       [] {
         // PlayerId stays unset here; the model must then report a default Guid, with the name and
         // logo still taken over.
         TournamentPlayerDataModel player;
         player.Name = "Bots";
         player.LogoId = 2;
         return TeamInfoModel(player);
       },
       {engine::Guid(), "Bots", "", 2, 0, 0, true}},
      {"chat companion",
       [] {
         PrivateChatCompanionDataModel companion;
         companion.Id = kUser;
         companion.Name = "Lynx";
         companion.CommonName = "bob";
         companion.LogoId = 9;
         companion.LogoColor = 0.5F;
         companion.LogoSaturation = 1;
         // The other rows expect true, so a false here shows that the flag is read from the
         // companion and is not just a default.
         companion.IsOnline = false;
         return TeamInfoModel(companion);
       },
       {kUser, "Lynx", "bob", 9, 0.5F, 1, false}},
  };
  for (const auto& c : cases) {
    const TeamInfoModel model = c.make();
    // Holds for the null record too: the model must still have a record, which the getters below
    // then report as empty values.
    ASSERT_TRUE(model.UserInfo()) << c.source;
    EXPECT_EQ(model.UserId(), c.expected.id) << c.source;
    EXPECT_EQ(model.Name(), c.expected.name) << c.source;
    EXPECT_EQ(model.UserName(), c.expected.userName) << c.source;
    EXPECT_EQ(model.Logo(), c.expected.logo) << c.source;
    EXPECT_FLOAT_EQ(model.LogoColor(), c.expected.hue) << c.source;
    EXPECT_FLOAT_EQ(model.LogoSaturation(), c.expected.saturation) << c.source;
    EXPECT_EQ(model.IsOnline(), c.expected.online) << c.source;
    EXPECT_EQ(model.ActivePreset(), 0) << c.source;
  }
}

TEST(TeamInfoModelTest, WritesThroughToTheSharedRecordUntilItIsReplaced) {
  auto user = std::make_shared<UserDataModel>();
  TeamInfoModel model(user);
  model.Name("Wolves");
  model.UserName("alice");
  model.Logo(4);
  model.LogoColor(0.5F);
  model.LogoSaturation(0.25F);
  EXPECT_EQ(user->TeamName, "Wolves");
  EXPECT_EQ(user->UserName, "alice");
  EXPECT_EQ(user->LogoId, 4);
  EXPECT_FLOAT_EQ(user->LogoColor, 0.5F);
  EXPECT_FLOAT_EQ(user->LogoSaturation, 0.25F);

  auto other = std::make_shared<UserDataModel>();
  other->TeamName = "Bears";
  // From here on writes go to the new record only. The old one keeps "Wolves" while the new one
  // changes from "Bears" to "Lynx".
  model.Parse(other);
  model.Name("Lynx");
  EXPECT_EQ(user->TeamName, "Wolves");
  EXPECT_EQ(other->TeamName, "Lynx");

  // A null record is ignored, so the model goes on holding the previous one.
  model.Parse(std::shared_ptr<UserDataModel>());
  EXPECT_EQ(model.UserInfo(), other);
}

TEST(TeamInfoModelTest, DetailsKeepTheIdAndSignedInTeamIsMe) {
  TeamInfoModel model(kUser);
  UserTeamDetailsDataModel details;
  details.Name = "Wolves";
  details.CommonName = "alice";
  details.LogoId = 5;
  details.LogoColor = 0.5F;
  details.LogoSaturation = 0.5F;
  // Team details are copied over the model built from the id, and that id must survive the merge.
  model.Parse(details);
  EXPECT_EQ(model.UserId(), kUser);
  EXPECT_EQ(model.Name(), "Wolves");
  EXPECT_EQ(model.UserName(), "alice");
  EXPECT_EQ(model.Logo(), 5);
  EXPECT_EQ(model.ToString(), "Name: Wolves logoId:5 logoColor: 0.5 logoSaturation: 0.5");

  SignedInUser::Id(kUser);
  EXPECT_TRUE(model.IsMe());
  // This id differs from the signed-in one in its last digit only.
  EXPECT_FALSE(TeamInfoModel(engine::Guid::Parse("0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e009")).IsMe());
  // The id would otherwise stay set for tests that run later in the same process.
  SignedInUser::Id(engine::Guid());

  model.UpdateOnline(false);
  EXPECT_FALSE(model.IsOnline());
}

TEST(TeamInfoModelTest, RewardRecordCarriesTheUserAndItsAmounts) {
  auto reward = data::json::Deserialize<BrelloqDraskel::Data::InfoModels::UserRewardInfoModel>(
      R"({"User":{"Id":"0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e001","TeamName":"Wolves"},"Type":1,"Money":10,"Relics":"r"})");
  ASSERT_TRUE(reward.Ok()) << reward.Error;
  // Checked before the model is built, because a null user would give an empty model and hide the
  // real cause behind the id and name checks.
  ASSERT_TRUE(reward.Value.User);
  const TeamInfoModel team(reward.Value.User);
  EXPECT_EQ(team.UserId(), kUser);
  EXPECT_EQ(team.Name(), "Wolves");
  EXPECT_EQ(reward.Value.Money(), 10);
  EXPECT_EQ(reward.Value.Relics(), "r");
}

}  // namespace

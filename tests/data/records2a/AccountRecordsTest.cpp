/*
 * Pins the JSON of small account records in both directions. Request bodies are filled field by
 * field and compared with a complete expected text, so key order and the form of unset fields
 * count as much as the values. Replies go through Deserialize, and Ok() is asserted before Value
 * is read, so a reader error is printed instead of checking a half-read record.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/records/account/CapchaResetResultModel.h"
#include "data/records/account/RegisterNotificationQueryModel.h"
#include "data/records/account/SignInQueryModel.h"
#include "data/json/Json.h"
#include "data/records/net/UpdateVipStatusMessage.h"
#include "data/records/shell/SetTeamDataQueryModel.h"

namespace {

using data::json::Deserialize;
using data::json::Serialize;
namespace Query = BrelloqDraskel::Data::QueryModels;
using BrelloqDraskel::Data::Enums::SocialAccountTypeEnum;

TEST(AccountRecordsTest, SignInBodiesWriteOwnKeysFirstAndUnsetTextsAsNull) {
  Query::DeviceSignInQueryModel device;
  device.DeviceOS = "Linux";
  device.DeviceName = "box (pc)";
  device.Version = "1.2";
  // None is not the zero value: it is written as 4, while the confirm body below, which leaves
  // LoginType unset, gets 0.
  device.LoginType = SocialAccountTypeEnum::None;
  device.DeviceId = "dev";
  device.Ip = "127.0.0.1";
  EXPECT_EQ(Serialize(device),
            R"j({"DeviceOS":"Linux","DeviceName":"box (pc)","Version":"1.2","LoginType":4,"DeviceId":"dev",)j"
            R"("Ip":"127.0.0.1"})");

  // Version follows Password here, ahead of DeviceOS, whereas the confirm body writes it after
  // DeviceName. The order differs per record, so the expected texts can't share a common tail.
  Query::PasswordSignInQueryModel password;
  password.Email = "a@b.c";
  password.Password = "pw";
  password.Version = "1.2";
  password.LoginType = SocialAccountTypeEnum::LoginPass;
  EXPECT_EQ(Serialize(password),
            R"({"Email":"a@b.c","Password":"pw","Version":"1.2","DeviceOS":null,"DeviceName":null,)"
            R"("LoginType":5,"DeviceId":null,"Ip":null})");

  Query::ConfirmAccountQueryModel confirm;
  confirm.Email = "a@b.c";
  confirm.Code = "1234";
  confirm.Version = "1.2";
  EXPECT_EQ(Serialize(confirm),
            R"({"Email":"a@b.c","Code":"1234","DeviceOS":null,"DeviceName":null,"Version":"1.2",)"
            R"("LoginType":0,"DeviceId":null,"Ip":null})");
}

TEST(AccountRecordsTest, SmallAccountRecordsTravelUnderTheirNames) {
  Query::SetTeamDataQueryModel team;
  team.Name = "Ice";
  team.LogoId = 3;
  // 0.25 and 0.5 are exact in binary, so the float fields are written without rounding digits.
  team.LogoColor = 0.25f;
  team.LogoSaturation = 0.5f;
  team.Locale = 1;
  team.AgentCode = -1;
  EXPECT_EQ(Serialize(team),
            R"({"Name":"Ice","LogoId":3,"LogoColor":0.25,"LogoSaturation":0.5,"Locale":1,"AgentCode":-1})");

  // Filled by position: the token first, then the flag written as IsRus.
  Query::RegisterNotificationQueryModel push{"tok", true};
  EXPECT_EQ(Serialize(push), R"({"Token":"tok","IsRus":true})");

  auto reward = Deserialize<BrelloqDraskel::Data::ResultModels::CapchaResetResultModel>(
      R"({"Currency":2,"Amount":15})");
  ASSERT_TRUE(reward.Ok()) << reward.Error;
  // The reply carries the currency as a number, and 2 has to map to CurrencyGold.
  EXPECT_EQ(reward.Value.Currency, BrelloqDraskel::Data::Enums::CurrencyTypeEnum::CurrencyGold);
  EXPECT_EQ(reward.Value.Amount, 15);

  auto vip = Deserialize<Network::Data::UpdateVipStatusMessage>(R"({"CurrentLevel":3,"NextLevelExp":null})");
  ASSERT_TRUE(vip.Ok()) << vip.Error;
  EXPECT_EQ(vip.Value.CurrentLevel, 3);
  // Experience is missing from the reply and NextLevelExp is null; both end up unset, and neither
  // is a reader error.
  EXPECT_FALSE(vip.Value.Experience);
  EXPECT_FALSE(vip.Value.NextLevelExp);
}

}  // namespace

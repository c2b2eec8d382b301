#include <gtest/gtest.h>

#include "net/rest/RequestLogBlock.h"

namespace {

using Network::RequestLogBlock;

RequestLogBlock Block(std::optional<std::string> reply, std::optional<std::string> request = std::nullopt) {
  RequestLogBlock block;
  block.TimeOfDay = "09:05:01";
  block.Address = "https://game.example/Team/Get";
  block.RequestContent = std::move(request);
  block.StatusCode = 200;
  block.ResponseContent = std::move(reply);
  return block;
}

constexpr const char* kHead = "[09:05:01] RequestUri = https://game.example/Team/Get\r\n";
constexpr const char* kStack = "================STACK TRACE================\r\nat frame";

TEST(RequestLogBlockTest, ShortRepliesAndMissingBodiesAreOneEntryWithTheStack) {
  EXPECT_EQ(Block(std::nullopt).Compose(false, "at frame"),
            std::vector<std::string>{std::string(kHead) + "ResultCode = OK\r\n" + kStack});
  EXPECT_EQ(
      Block("{}", "{\"id\":1}").Compose(false, "at frame"),
      std::vector<std::string>{std::string(kHead) + "RequestContent = {\"id\":1}\r\nResultCode = OK\r\n" +
                               "ResponseContent = {}\r\n" + kStack});
  auto odd = Block(std::nullopt);
  odd.StatusCode = 429;
  EXPECT_NE(odd.Compose(false, "")[0].find("ResultCode = 429\r\n"), std::string::npos);
}

TEST(RequestLogBlockTest, LongRepliesAreCutOnADeviceAndWrittenInPiecesInADevelopmentRun) {
  const std::string justShort(9999, 'a');
  const auto whole = Block(justShort).Compose(false, "at frame");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_NE(whole[0].find("ResponseContent = " + justShort + "\r\n" + kStack), std::string::npos);

  const std::string longReply = std::string(10000, 'b') + std::string(500, 'c');
  const auto device = Block(longReply).Compose(false, "at frame");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(device[0], std::string(kHead) + "ResultCode = OK\r\nResponseContent = " + std::string(5000, 'b'));

  const auto development = Block(longReply).Compose(true, "at frame");
  ASSERT_EQ(development.size(), 4u);
  EXPECT_EQ(development[0], std::string(kHead) + "ResultCode = OK\r\nResponseContent = ");
  EXPECT_EQ(development[1], std::string(10000, 'b'));
  EXPECT_EQ(development[2], std::string(500, 'c'));
  EXPECT_EQ(development[3], kStack);
}

TEST(RequestLogBlockTest, CharactersAreCountedAndCutAsWholeCodePoints) {
  // Two-byte letters: 10000 of them are a long reply, and the cut keeps 5000 whole letters.
  std::string cyrillic;
  for (int i = 0; i < 10000; ++i) cyrillic += "\xd0\x96";
  const auto device = Block(cyrillic).Compose(false, "");
  const std::string kept = device[0].substr(device[0].find("ResponseContent = ") + 18);
  EXPECT_EQ(kept.size(), 10000u);
  EXPECT_EQ(RequestLogBlock::CodePointCount(kept), 5000u);

  std::string mixed = std::string(9998, 'x') + "\xf0\x9f\x8f\x92";  // 9999 characters, 10002 bytes
  EXPECT_EQ(Block(mixed).Compose(true, "").size(), 1u);
  EXPECT_EQ(RequestLogBlock::CodePointPrefix("a\xd0\x96z", 2), 3u);
}

TEST(RequestLogBlockTest, CredentialCallsShowRedactedForBothBodies) {
  for (const char* name :
       {"PasswordSignIn", "ExternalSignIn", "DeviceSignIn", "ConfirmAccount", "RestoreAccount"}) {
    EXPECT_TRUE(RequestLogBlock::IsCredentialAddress(std::string("https://h/Account/") + name)) << name;
  }
  EXPECT_FALSE(RequestLogBlock::IsCredentialAddress("https://h/Account/current-time"));
  auto block = Block(std::string(20000, 's'));
  block.IsCredentialCall = true;
  EXPECT_EQ(block.Compose(false, "at frame"),
            std::vector<std::string>{std::string(kHead) + "RequestContent = redacted\r\nResultCode = OK\r\n" +
                                     "ResponseContent = redacted\r\n" + kStack});
}

}  // namespace

/*
 * Checks the log text composed for one request: the entries it is split into, their exact bytes,
 * and what is withheld. Each test fills a block through a helper, changes the fields it is about,
 * and calls Compose with a flag for a development run and the stack text to append. Expected
 * strings are built from the same head and stack constants, so a change of layout shows up in
 * several tests at once. The raw stack writer is checked separately, against glibc's own list of
 * frames.
 */
#include <execinfo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "net/rest/RequestLogBlock.h"

namespace {

using Network::RequestLogBlock;

// The block points at the texts given, which outlive it in each test.
RequestLogBlock Block(std::optional<std::string_view> reply,
                      std::optional<std::string_view> request = std::nullopt) {
  RequestLogBlock block;
  block.TimeOfDay = "09:05:01";
  block.Address = "https://game.example/Team/Get";
  block.RequestContent = request;
  block.StatusCode = 200;
  block.ResponseContent = reply;
  return block;
}

// Repeats the time and address that Block fills in, so the two must change together.
constexpr const char* kHead = "[09:05:01] RequestUri = https://game.example/Team/Get\r\n";
// Unlike the other lines it has no closing line break, as the stack ends the entry. "at frame" is
// the stack text the tests hand to Compose.
constexpr const char* kStack = "================STACK TRACE================\r\nat frame";

TEST(RequestLogBlockTest, ShortRepliesAndMissingBodiesAreOneEntryWithTheStack) {
  EXPECT_EQ(Block(std::nullopt).Compose(false, "at frame"),
            std::vector<std::string>{std::string(kHead) + "ResultCode = OK\r\n" + kStack});
  EXPECT_EQ(
      Block("{}", "{\"id\":1}").Compose(false, "at frame"),
      std::vector<std::string>{std::string(kHead) + "RequestContent = {\"id\":1}\r\nResultCode = OK\r\n" +
                               "ResponseContent = {}\r\n" + kStack});
  auto odd = Block(std::nullopt);
  // This code is written as a number, where 200 and 500 come out as names.
  odd.StatusCode = 429;
  EXPECT_NE(odd.Compose(false, "")[0].find("ResultCode = 429\r\n"), std::string::npos);
  // A status made up for a connection that failed says why no answer came.
  auto refused = Block(std::nullopt);
  refused.StatusCode = 500;
  refused.NoAnswer = "Couldn't connect to server";
  EXPECT_EQ(refused.Compose(false, "at frame"),
            std::vector<std::string>{std::string(kHead) + "ResultCode = InternalServerError\r\n" +
                                     "NoAnswer = Couldn't connect to server\r\n" + kStack});
}

// The raw stack and glibc's frames, taken in one function: they differ only in
// the first frame (the two call sites in here).
[[gnu::noinline]] std::pair<std::string, std::vector<void*>> RawStackAndGlibcFrames() {
  // Text already in the string must survive, as the stack is appended to it.
  std::string stack = "kept\n";
  RequestLogBlock::AppendRawStack(stack);
  std::vector<void*> frames(64);
  frames.resize(backtrace(frames.data(), 64));
  return {stack, frames};
}

TEST(RequestLogBlockTest, TheRawStackIsOneReturnAddressALineInLowercaseHexadecimal) {
  const auto [stack, glibc] = RawStackAndGlibcFrames();
  std::istringstream lines(stack);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "kept");
  std::vector<std::string> addresses;
  while (std::getline(lines, line)) {
    EXPECT_TRUE(std::regex_match(line, std::regex("  at 0x[1-9a-f][0-9a-f]*"))) << line;
    // The prefix "  at 0x" is 7 characters long, which leaves the bare digits to compare.
    addresses.push_back(line.substr(7));
  }
  EXPECT_EQ(stack.back(), '\n');
  // Below the function that asked, the frames are the last ones glibc found,
  // in order (glibc's list may start with a sanitizer's interceptor).
  ASSERT_GT(addresses.size(), 1u);
  ASSERT_GE(glibc.size(), addresses.size());
  ASSERT_LE(glibc.size(), addresses.size() + 1);
  // Either 0 or 1 by the checks above. With 12 glibc frames and 11 addresses it is 1, and
  // addresses[1] is compared with glibc[2]. The loop starts at 1 because frame 0 holds the two
  // differing call sites.
  const std::size_t shift = glibc.size() - addresses.size();
  for (std::size_t i = 1; i < addresses.size(); ++i) {
    EXPECT_EQ(addresses[i], fmt::format("{:x}", reinterpret_cast<std::uintptr_t>(glibc[i + shift]))) << "frame " << i;
  }
}

TEST(RequestLogBlockTest, LongRepliesAreCutOnADeviceAndWrittenInPiecesInADevelopmentRun) {
  // 9999 characters is the longest reply still written whole; at 10000 the long form begins.
  const std::string justShort(9999, 'a');
  const auto whole = Block(justShort).Compose(false, "at frame");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_NE(whole[0].find("ResponseContent = " + justShort + "\r\n" + kStack), std::string::npos);

  const std::string longReply = std::string(10000, 'b') + std::string(500, 'c');
  const auto device = Block(longReply).Compose(false, "at frame");
  ASSERT_EQ(device.size(), 1u);
  // The device entry ends at the cut: 5000 of the 10500 characters, then neither a line break nor
  // the stack.
  EXPECT_EQ(device[0], std::string(kHead) + "ResultCode = OK\r\nResponseContent = " + std::string(5000, 'b'));

  const auto development = Block(longReply).Compose(true, "at frame");
  // The head, a full piece of 10000, the remaining 500 and the stack each become an entry. Joined,
  // the two pieces give back the whole reply.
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
  // "ResponseContent = " is 18 characters long. What follows is 5000 letters of two bytes each; a
  // cut counted in bytes would have kept only 2500.
  const std::string kept = device[0].substr(device[0].find("ResponseContent = ") + 18);
  EXPECT_EQ(kept.size(), 10000u);
  EXPECT_EQ(RequestLogBlock::CodePointCount(kept), 5000u);

  // Counted in bytes this would pass the 10000 limit and be split into pieces; counted in
  // characters it stays one entry.
  std::string mixed = std::string(9998, 'x') + "\xf0\x9f\x8f\x92";  // 9999 characters, 10002 bytes
  EXPECT_EQ(Block(mixed).Compose(true, "").size(), 1u);
  // The result is a length in bytes: one for "a" and two for the Cyrillic letter.
  EXPECT_EQ(RequestLogBlock::CodePointPrefix("a\xd0\x96z", 2), 3u);
}

// The cast to unsigned char is needed because the C case functions are undefined for negative
// values other than EOF, which a plain char can hold.
std::string Cased(std::string_view text, int (*change)(int)) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(change(static_cast<unsigned char>(c)));
  return out;
}

TEST(RequestLogBlockTest, CredentialCallsShowRedactedForBothBodies) {
  // Every name of the table, in any letter case, wherever it stands in the address.
  for (const std::string_view name : RequestLogBlock::CredentialNames()) {
    for (const std::string& address :
         {"https://h/Account/" + std::string(name), "https://h/" + Cased(name, ::tolower) + "?x=1",
          "HTTPS://H/AREA/" + Cased(name, ::toupper)}) {
      EXPECT_TRUE(RequestLogBlock::IsCredentialAddress(address)) << address;
    }
  }
  // Some of these share the Account folder with the addresses above, so the folder alone must not
  // mark a call.
  for (const char* address : {"https://h/Account/current-time", "https://h/Club/GetTeamDetails",
                              "https://h/Account/SetTeamData", "https://h/Packs/OpenDailyPack"}) {
    EXPECT_FALSE(RequestLogBlock::IsCredentialAddress(address)) << address;
  }
  const std::string longReply(20000, 's');
  auto block = Block(longReply);
  // Compose goes by this flag, set here by hand on an ordinary address. The request line appears
  // although the block has no request body, and the 20000-character reply is replaced before its
  // length matters, so the stack stays in the single entry.
  block.IsCredentialCall = true;
  EXPECT_EQ(block.Compose(false, "at frame"),
            std::vector<std::string>{std::string(kHead) + "RequestContent = redacted\r\nResultCode = OK\r\n" +
                                     "ResponseContent = redacted\r\n" + kStack});
}

}  // namespace

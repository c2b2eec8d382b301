/*
 * Feeds hand-built WebSocket frames to HubFrameReader and checks what it reports, whichever way
 * the bytes are divided into reads. Frame and its short forms build the server's side of the wire,
 * Read passes the bytes to one reader in pieces, and Account receives the reader's calls and turns
 * them into a list of strings. A stream must give the same list and the same error whole or cut,
 * both for valid frames and for faulty ones. The last test takes apart the masked frames that
 * ClientFrame builds for the other direction.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/hubclient/HubFrameReader.h"

namespace {

using Network::Hub::ClientFrame;
using Network::Hub::ClosePayload;
using Network::Hub::HubFrameError;
using Network::Hub::HubFrameReader;

// A frame as a server writes it; `lengthBytes` forces the 16- or 64-bit
// length form (2 or 8) whatever the size.
std::string Frame(std::uint8_t opcode, std::string_view payload, bool fin = true, int lengthBytes = -1,
                  std::uint8_t extra = 0) {
  std::string frame;
  // The first byte holds the final flag in its top bit, the reserved bits, which `extra` can set,
  // and the opcode. Frame(0x1, "x") gives 81 01 78.
  frame.push_back(static_cast<char>((fin ? 0x80 : 0) | extra | opcode));
  const std::uint64_t size = payload.size();
  // Picks the shortest form that fits, as the protocol demands: 125 goes into the second byte
  // itself, 126 to 65535 take two more bytes and anything larger takes eight.
  if (lengthBytes < 0) lengthBytes = size < 126 ? 0 : size <= 0xFFFF ? 2 : 8;
  if (lengthBytes == 0) {
    frame.push_back(static_cast<char>(size));
  } else {
    // 126 and 127 are not lengths here but marks for the 16- and 64-bit forms. The length follows
    // with its highest byte first, so 126 is written as 7E 00 7E.
    frame.push_back(static_cast<char>(lengthBytes == 2 ? 126 : 127));
    for (int i = lengthBytes - 1; i >= 0; --i) frame.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
  }
  frame.append(payload);
  return frame;
}

// Opcode 1 starts a text message and opcode 0 continues one; with `fin` false the message stays
// open for a later More.
std::string Text(std::string_view payload, bool fin = true) { return Frame(0x1, payload, fin); }
std::string More(std::string_view payload, bool fin = true) { return Frame(0x0, payload, fin); }
std::string Close(std::optional<std::uint16_t> code, std::string_view reason = {}) {
  return Frame(0x8, ClosePayload(code, reason));
}

// Writes down what the reader found, with each message joined whole, so
// that the same frames cut anywhere give the same account.
struct Account {
  std::vector<std::string> events;
  std::string message;
  // Every piece handed on lay inside the bytes of its read.
  bool viewsIntoRead = true;
  // Has to be set to the bytes of the coming Feed before each call, or Data compares the pieces
  // with an earlier read.
  std::string_view read;

  bool Data(std::string_view piece, bool messageDone) {
    // An empty piece is exempt, as its pointer need not lie inside the read.
    if (!piece.empty() && (piece.data() < read.data() || piece.data() + piece.size() > read.data() + read.size())) {
      viewsIntoRead = false;
    }
    // Pieces differ with the cuts, so they are joined and written down only at the message's end.
    // A message broken off by a fault leaves no event.
    message.append(piece);
    if (messageDone) {
      events.push_back("message " + message);
      message.clear();
    }
    return true;
  }
  bool Ping(std::string_view payload) {
    events.push_back("ping " + std::string(payload));
    return true;
  }
  bool Pong(std::string_view payload) {
    events.push_back("pong " + std::string(payload));
    return true;
  }
  bool Close(std::optional<std::uint16_t> code, std::string_view reason) {
    // A code without a reason leaves a space at the end, as in "close 4000 ", while a close
    // without a code is just "close".
    events.push_back(code ? "close " + std::to_string(*code) + " " + std::string(reason) : "close");
    return true;
  }
};

struct Outcome {
  std::vector<std::string> events;
  HubFrameError error = HubFrameError::None;
  bool inMessage = false;
  bool viewsIntoRead = true;
};

// Feeds `wire` in reads that end at each of `cuts`.
Outcome Read(std::string_view wire, const std::vector<std::size_t>& cuts) {
  // One reader serves all the pieces, since what it remembers between reads is the thing under
  // test.
  HubFrameReader reader;
  Account account;
  Outcome outcome;
  std::size_t start = 0;
  std::vector<std::size_t> ends = cuts;
  // The last read runs to the end of the stream. For five bytes and a cut at 2 the reads are bytes
  // 0 to 1 and 2 to 4. The cuts have to be in ascending order.
  ends.push_back(wire.size());
  for (const std::size_t end : ends) {
    account.read = wire.substr(start, end - start);
    outcome.error = reader.Feed(account.read, account);
    // Stopping here keeps the first fault in the outcome.
    if (outcome.error != HubFrameError::None) break;
    start = end;
  }
  outcome.events = account.events;
  outcome.inMessage = reader.InMessage();
  outcome.viewsIntoRead = account.viewsIntoRead;
  return outcome;
}

// The cuts to try: every byte boundary for small streams, the headers'
// boundaries and the ends for large ones.
std::vector<std::size_t> CutPoints(std::size_t size) {
  std::vector<std::size_t> points;
  // Cuts at 0 and at the end are left out, as they would make an empty read. A stream of 600 bytes
  // gets 599 cuts; one of 65546 gets 46, which are 23 at each end.
  for (std::size_t i = 1; i < size; ++i) {
    if (size <= 600 || i < 24 || size - i < 24) points.push_back(i);
  }
  return points;
}

struct ValidCase {
  const char* name;
  std::string wire;
  std::vector<std::string> events;
};

std::vector<ValidCase> ValidCases() {
  // The four sizes lie on both sides of the points where the length form changes, 125 to 126 and
  // 65535 to 65536.
  const std::string a125(125, 'a');
  const std::string a126(126, 'b');
  const std::string a65535(65535, 'c');
  const std::string a65536(65536, 'd');
  return {
      {"length 125 in the short form", Text(a125), {"message " + a125}},
      {"length 126 in the 16-bit form", Text(a126), {"message " + a126}},
      {"length 65535 in the 16-bit form", Text(a65535), {"message " + a65535}},
      {"length 65536 in the 64-bit form", Text(a65536), {"message " + a65536}},
      {"an empty message", Text(""), {"message "}},
      {"many messages in one read", Text("one") + Text("two") + Frame(0x2, "three"),
       {"message one", "message two", "message three"}},
      {"a fragmented message", Text("he", false) + More("l", false) + More("lo"), {"message hello"}},
      {"a ping between fragments", Text("he", false) + Frame(0x9, "p") + More("llo"), {"ping p", "message hello"}},
      {"an empty last fragment", Text("abc", false) + More(""), {"message abc"}},
      {"a pong", Frame(0xA, "q"), {"pong q"}},
      {"a character cut between fragments", Text("\xC3", false) + More("\xA9!"), {"message \xC3\xA9!"}},
      {"four-byte characters", Text("\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"),
       {"message \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"}},
      {"binary is not checked as text", Frame(0x2, "\xFF"), {"message \xFF"}},
      {"a close with a code and reason", Text("x") + Close(1000, "bye"), {"message x", "close 1000 bye"}},
      {"a close with an application's code", Close(4000), {"close 4000 "}},
      {"a close without a code", Close(std::nullopt), {"close"}},
  };
}

TEST(HubFrameReaderTest, ReadsTheSameFramesCutAtEveryByte) {
  for (const ValidCase& test : ValidCases()) {
    SCOPED_TRACE(test.name);
    // The uncut stream goes first, so a wrong expectation shows up before the many cuts are tried.
    const Outcome whole = Read(test.wire, {});
    EXPECT_EQ(whole.error, HubFrameError::None);
    EXPECT_EQ(whole.events, test.events);
    EXPECT_FALSE(whole.inMessage);
    EXPECT_TRUE(whole.viewsIntoRead);
    for (const std::size_t cut : CutPoints(test.wire.size())) {
      const Outcome split = Read(test.wire, {cut});
      ASSERT_EQ(split.error, HubFrameError::None) << "cut at " << cut;
      ASSERT_EQ(split.events, test.events) << "cut at " << cut;
      ASSERT_TRUE(split.viewsIntoRead) << "cut at " << cut;
    }
    // One byte per read makes every header, length and multi-byte character arrive in pieces. The
    // limit is the same as in CutPoints and leaves out the large streams.
    if (test.wire.size() <= 600) {
      std::vector<std::size_t> everyByte;
      for (std::size_t i = 1; i < test.wire.size(); ++i) everyByte.push_back(i);
      EXPECT_EQ(Read(test.wire, everyByte).events, test.events);
    }
  }
}

TEST(HubFrameReaderTest, KnowsAMessageIsUnfinishedBetweenReads) {
  HubFrameReader reader;
  Account account;
  const std::string first = Text("he", false);
  account.read = first;
  ASSERT_EQ(reader.Feed(first, account), HubFrameError::None);
  // The first frame is complete, but its final flag is not set, so the message is still open.
  EXPECT_TRUE(reader.InMessage());
  const std::string rest = More("llo");
  account.read = rest;
  ASSERT_EQ(reader.Feed(rest, account), HubFrameError::None);
  EXPECT_FALSE(reader.InMessage());
  EXPECT_EQ(account.events, std::vector<std::string>{"message hello"});
}

struct FaultCase {
  const char* name;
  std::string wire;
  HubFrameError error;
  // The events before the fault.
  std::vector<std::string> events;
};

TEST(HubFrameReaderTest, RefusesFaultyFramesWhereverTheyAreCut) {
  std::string masked = Text("hi");
  // Sets the mask flag, the top bit of the second byte: the length 2 becomes 0x82.
  masked[1] = static_cast<char>(masked[1] | 0x80);
  // Each row breaks one rule and names the error for exactly that rule. The wire with a length
  // past 63 bits gives its size, 10, because a string built from the literal alone would end at
  // the first zero byte.
  const std::vector<FaultCase> cases = {
      {"a masked server frame", Text("ok") + masked + "\x01\x02\x03\x04", HubFrameError::MaskedFrame, {"message ok"}},
      {"an unknown data opcode", Frame(0x3, "x"), HubFrameError::BadOpcode, {}},
      {"an unknown control opcode", Frame(0xB, "x"), HubFrameError::BadOpcode, {}},
      {"a reserved bit", Frame(0x1, "x", true, -1, 0x40), HubFrameError::BadReservedBits, {}},
      {"a control frame over 125 bytes", Frame(0x9, std::string(126, 'p')), HubFrameError::BadControlSize, {}},
      {"a fragmented control frame", Frame(0x9, "p", false), HubFrameError::FragmentedControl, {}},
      {"a continuation without a message", More("x"), HubFrameError::BadContinuation, {}},
      {"a new message inside a fragmented one", Text("a", false) + Text("b"), HubFrameError::BadDataFrame, {}},
      {"a short length in the 16-bit form", Frame(0x1, "x", true, 2), HubFrameError::BadSize, {}},
      {"a 16-bit length in the 64-bit form", Frame(0x1, "x", true, 8), HubFrameError::BadSize, {}},
      {"a length past 63 bits", std::string("\x81\x7F\x80\0\0\0\0\0\0\0", 10), HubFrameError::BadSize, {}},
      {"text that is not UTF-8", Text("ok") + Text("\xC3("), HubFrameError::BadUtf8, {"message ok"}},
      {"an overlong form", Text("\xC0\x80"), HubFrameError::BadUtf8, {}},
      {"a surrogate", Text("\xED\xA0\x80"), HubFrameError::BadUtf8, {}},
      {"past U+10FFFF", Text("\xF4\x90\x80\x80"), HubFrameError::BadUtf8, {}},
      {"a character cut at the message's end", Text("a\xE2\x82"), HubFrameError::BadUtf8, {}},
      {"a close of one byte", Frame(0x8, "\x03"), HubFrameError::BadCloseSize, {}},
      {"a close with the code for no code", Close(1005), HubFrameError::BadCloseCode, {}},
      {"a close with an unassigned code", Close(2000), HubFrameError::BadCloseCode, {}},
      {"a close whose reason is not UTF-8", Close(1000, "\xFF"), HubFrameError::BadClosePayload, {}},
  };
  for (const FaultCase& test : cases) {
    SCOPED_TRACE(test.name);
    for (const std::size_t cut : CutPoints(test.wire.size())) {
      const Outcome split = Read(test.wire, {cut});
      // The fault may lie in the first read or the second, and neither may change which error is
      // reported.
      ASSERT_EQ(split.error, test.error) << "cut at " << cut;
      // Only whole messages are written down: those before the fault.
      ASSERT_EQ(split.events, test.events)
          << "cut at " << cut;
    }
    // Without a cut the fault shares its read with the valid frames before it, whose events must
    // still have been handed on.
    const Outcome whole = Read(test.wire, {});
    EXPECT_EQ(whole.error, test.error);
    EXPECT_EQ(whole.events, test.events);
  }
}

TEST(HubFrameReaderTest, RefusesEverythingAfterAFault) {
  HubFrameReader reader;
  Account account;
  ASSERT_EQ(reader.Feed(Frame(0x3, ""), account), HubFrameError::BadOpcode);
  // The second frame is valid by itself. The reader repeats its first error, as after a fault it
  // can no longer tell where a frame begins.
  EXPECT_EQ(reader.Feed(Text("later"), account), HubFrameError::BadOpcode);
  EXPECT_TRUE(account.events.empty());
}

TEST(HubFrameReaderTest, ClientFramesAreMaskedInEachLengthForm) {
  // The caller passes the mask in, so a fixed one makes the expected bytes known.
  const std::array<std::uint8_t, 4> mask = {0x12, 0x34, 0x56, 0x78};
  for (const std::size_t size : {std::size_t{0}, std::size_t{125}, std::size_t{126}, std::size_t{65535},
                                 std::size_t{65536}}) {
    SCOPED_TRACE(size);
    std::string payload(size, 'x');
    // The letters repeat after 26 bytes and the mask after 4, so bytes that are dropped, swapped
    // or masked out of step change the result.
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>('a' + i % 26);
    const std::string frame = ClientFrame(0x1, payload, mask);
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(frame[i]); };
    // The final flag and the text opcode: the whole payload goes out as one frame.
    EXPECT_EQ(byte(0), 0x81);
    ASSERT_TRUE(byte(1) & 0x80);
    const std::size_t lengthBytes = size < 126 ? 0 : size <= 0xFFFF ? 2 : 8;
    EXPECT_EQ(byte(1) & 0x7F, lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127);
    std::uint64_t length = lengthBytes == 0 ? (byte(1) & 0x7F) : 0;
    // Puts the length together from its highest byte down: 00 7E gives 0 and then 126. In the
    // short form the loop does not run and the seven bits read above stand.
    for (std::size_t i = 0; i < lengthBytes; ++i) length = (length << 8) | byte(2 + i);
    EXPECT_EQ(length, size);
    const std::size_t start = 2 + lengthBytes;
    // Header, four mask bytes and payload, with nothing after them: for 126 bytes that is 4 + 4 +
    // 126 = 134.
    ASSERT_EQ(frame.size(), start + 4 + size);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(byte(start + i), mask[i]);
    std::string unmasked = frame.substr(start + 4);
    // Applying the same XOR again undoes it: 'a' is 0x61, sent as 0x73 under 0x12, and 0x73 ^ 0x12
    // is 0x61. The mask index counts from the start of the payload, not of the frame.
    for (std::size_t i = 0; i < unmasked.size(); ++i) unmasked[i] = static_cast<char>(unmasked[i] ^ mask[i % 4]);
    EXPECT_EQ(unmasked, payload);
  }
}

}  // namespace

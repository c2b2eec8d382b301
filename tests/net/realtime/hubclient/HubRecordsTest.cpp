/*
 * Follows hub data from raw bytes to typed handlers. A reader cuts incoming messages into records,
 * the protocol class builds outgoing records and parses incoming ones, and a handler table picks
 * callables by the target named in a parsed message. The table tests build their input with the
 * real parser, so they depend on the parsing tested before them. Warnings travel through the
 * shared log, which queues its lines, so the fixture has to flush it before it joins, reads or
 * leaves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "net/realtime/hubclient/HubHandlerTable.h"
#include "net/realtime/hubclient/HubProtocol.h"
#include "net/realtime/hubclient/HubRecordReader.h"

namespace {

using Network::Hub::HubHandlerTable;
using Network::Hub::HubMessage;
using Network::Hub::HubProtocol;
using Network::Hub::HubRecordReader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ends a record on the wire. The reader leaves it out of the records it hands over, while the
// records the client writes must carry it.
constexpr char RS = '\x1e';

// Object argument for a typed handler. The dispatch test fills it from
// {"gold":9,"TransactionId":null}: the field name matches despite its case, and null leaves the
// optional empty.
struct Money {
  int Gold = 0;
  std::optional<std::string> TransactionId;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Money::Gold>("Gold"), Field<&Money::TransactionId>("TransactionId"));
  }
};

TEST(HubRecordReader, SplitsRecordsAcrossAndWithinMessages) {
  struct Case {
    std::vector<std::string> messages;
    std::vector<std::string> records;
    std::size_t leftOver;
  };
  // A record may span messages and a message may hold several records. In the second case two
  // records are complete and the four bytes {"c" stay behind. Two separators in a row give two
  // empty records, and an empty message adds nothing.
  const std::vector<Case> cases = {
      {{std::string("{}") + RS}, {"{}"}, 0},
      {{std::string("{\"a\":1}") + RS + "{\"b\":2}" + RS + "{\"c\""}, {"{\"a\":1}", "{\"b\":2}"}, 4},
      {{"{\"ty", "pe\":6", std::string("}") + RS}, {"{\"type\":6}"}, 0},
      {{"{\"type\":1}", std::string(1, RS)}, {"{\"type\":1}"}, 0},
      {{std::string(1, RS) + RS}, {"", ""}, 0},
      {{"", "x"}, {}, 1},
  };
  for (const Case& c : cases) {
    HubRecordReader reader(64);
    std::vector<std::string> records;
    for (const std::string& message : c.messages) EXPECT_TRUE(reader.Feed(message, records));
    EXPECT_EQ(records, c.records) << c.messages.front();
    EXPECT_EQ(reader.Buffered(), c.leftOver) << c.messages.front();
  }
}

TEST(HubRecordReader, ARecordPastTheBoundBreaksTheReaderWithoutBufferingIt) {
  // The bound is inclusive and does not count the separator, so eight bytes pass. The four bytes
  // left over and the five of the next feed make nine, which is too long.
  HubRecordReader reader(8);
  std::vector<std::string> records;
  EXPECT_TRUE(reader.Feed(std::string("12345678") + RS + "1234", records));
  EXPECT_THAT(records, ElementsAre("12345678"));
  EXPECT_FALSE(reader.Feed("56789", records));
  EXPECT_TRUE(reader.Broken());
  EXPECT_EQ(reader.Buffered(), 0u);
  // The break is final: even a short, complete record is refused afterwards and adds nothing to
  // the output.
  EXPECT_FALSE(reader.Feed(std::string("1") + RS, records));
  EXPECT_EQ(records.size(), 1u);
}

TEST(HubRecordReader, WholeRecordsAreViewsOfTheBytesAndOnlyACutOneIsJoined) {
  HubRecordReader reader(64);
  const std::string first = std::string("{\"a\":1}") + RS + "{\"b\":2}" + RS + "{\"c\"";
  std::vector<std::string_view> views;
  // The views point into `first`, which stays alive and unchanged until the test ends, so they may
  // be kept after the callback returns.
  ASSERT_TRUE(reader.Feed(first, [&](std::string_view record) {
    views.push_back(record);
    return true;
  }));
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[1], "{\"b\":2}");
  // The first record takes seven bytes and its separator one, so the second starts at offset 8.
  EXPECT_EQ(views[1].data(), first.data() + 8) << "a whole record is not copied";

  // Starts with the tail of the record cut above: the held {"c" and the new :3} have to come out
  // as one record.
  const std::string second = std::string(":3}") + RS + "{\"d\":4}" + RS + "{\"e\":5}" + RS;
  std::vector<std::string> records;
  // The callback stops the reading: what follows in these bytes is dropped.
  ASSERT_TRUE(reader.Feed(second, [&](std::string_view record) {
    // The joined record does not lie within `second`, so its text is copied instead of keeping the
    // view.
    records.emplace_back(record);
    return records.size() < 2;
  }));
  EXPECT_THAT(records, ElementsAre("{\"c\":3}", "{\"d\":4}"));
  EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(HubProtocol, RecordsTheClientWrites) {
  EXPECT_EQ(HubProtocol::HandshakeRequest(), std::string(R"({"protocol":"json","version":1})") + RS);
  EXPECT_EQ(HubProtocol::PingRecord(), std::string(R"({"type":6})") + RS);
  EXPECT_EQ(HubProtocol::CloseRecord(), std::string(R"({"type":7})") + RS);
  // Arguments are finished JSON texts and go in as they stand, so "3" becomes the number 3. The
  // target is a plain name, and its quote gets escaped.
  EXPECT_EQ(HubProtocol::InvocationRecord("Send\"Public", {R"({"Message":"hi"})", "3"}),
            std::string(R"({"type":1,"target":"Send\"Public","arguments":[{"Message":"hi"},3]})") + RS);
  EXPECT_EQ(HubProtocol::InvocationRecord("Ping", {}), std::string(R"({"type":1,"target":"Ping","arguments":[]})") + RS);
}

// An object without an error is an acceptance, even when it has a type field. An array or a
// cut-off object counts as a refusal.
TEST(HubProtocol, HandshakeReplies) {
  EXPECT_TRUE(HubProtocol::ParseHandshake("{}").Accepted);
  EXPECT_TRUE(HubProtocol::ParseHandshake(R"({"type":0})").Accepted);
  const auto refused = HubProtocol::ParseHandshake(R"({"error":"Requested protocol 'json' is not available."})");
  EXPECT_FALSE(refused.Accepted);
  EXPECT_THAT(refused.Error, ::testing::HasSubstr("Requested protocol 'json' is not available."));
  EXPECT_FALSE(HubProtocol::ParseHandshake("[]").Accepted);
  EXPECT_FALSE(HubProtocol::ParseHandshake("{").Accepted);
}

TEST(HubProtocol, MessagesByTypeAndProtocolErrors) {
  const auto invocation =
      HubProtocol::ParseMessage(R"({"type":1,"target":"UpdateEnergy","arguments":[5,{"Gold":2}]})");
  ASSERT_TRUE(invocation.Message);
  EXPECT_EQ(invocation.Message->Type, 1);
  EXPECT_EQ(invocation.Message->Target, "UpdateEnergy");
  EXPECT_EQ(invocation.Message->Arguments.size(), 2u);

  const auto close = HubProtocol::ParseMessage(R"({"type":7,"error":"bye","allowReconnect":true})");
  ASSERT_TRUE(close.Message);
  EXPECT_EQ(close.Message->Error, "bye");
  EXPECT_TRUE(close.Message->AllowReconnect);
  // A close without an error leaves the field unset, which a caller can tell from a reason given
  // by the server.
  EXPECT_FALSE(HubProtocol::ParseMessage(R"({"type":7})").Message->Error);

  // An unknown type such as 42 still parses to a message, and 6.0 is taken as a whole number,
  // whereas 1.5 below is an error.
  for (const char* ignored : {R"({"type":3,"invocationId":"1"})", R"({"type":2})", R"({"type":42})", R"({"type":6.0})"}) {
    EXPECT_TRUE(HubProtocol::ParseMessage(ignored).Message) << ignored;
  }
  // A type that is text, missing or fractional, a record that is not an object, and bytes that are
  // not JSON yield no message but a filled error.
  for (const char* broken : {R"({"type":"1"})", R"({"target":"X"})", R"({"type":1.5})", "[1]", "", "{\"type\":1", "\xff"}) {
    const auto parsed = HubProtocol::ParseMessage(broken);
    EXPECT_FALSE(parsed.Message) << broken;
    EXPECT_FALSE(parsed.Error.empty()) << broken;
  }
}

class HubHandlerTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lines still waiting from earlier tests go out before the listener joins.
    engine::Log::DeliverPending();
    // The callback captures `this`, so it must be removed before the fixture is destroyed. It
    // keeps warnings and drops the other levels.
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Warning) warnings_.push_back(m.text);
    });
  }
  // Flushing before the removal lets the lines this test queued go out while its own listener is
  // still registered.
  void TearDown() override {
    engine::Log::DeliverPending();
    engine::Log::RemoveListener(listener_);
  }

  // Dereferences the parse result unchecked, so `json` must be a message that parses.
  static HubMessage Invocation(const std::string& json) { return *HubProtocol::ParseMessage(json).Message; }
  // Log lines wait in a queue, so without the flush a warning just raised could be absent from the
  // returned copy.
  std::vector<std::string> Warnings() {
    engine::Log::DeliverPending();
    return warnings_;
  }

  HubHandlerTable table_;
  std::vector<std::string> warnings_;
  engine::Log::ListenerId listener_ = 0;
};

TEST_F(HubHandlerTableTest, HandlersByTargetInAnyCaseWithTheirExactArguments) {
  std::vector<std::string> ran;
  table_.On<int>("UpdateEnergy", [&](int energy) { ran.push_back("energy " + std::to_string(energy)); });
  table_.On<int, bool>("PartyNewInvite",
                       [&](int id, bool cap) { ran.push_back("invite " + std::to_string(id) + (cap ? " cap" : "")); });
  table_.On<>("RushStarted", [&] { ran.push_back("rush"); });
  table_.On<std::shared_ptr<Money>>("UpdateCurrencies", [&](const std::shared_ptr<Money>& money) {
    ran.push_back("gold " + std::to_string(money->Gold) + " " + money->TransactionId.value_or("none"));
  });
  // Same target in another case and with another argument type. Both handlers stay registered and
  // run in the order they were added, so one message gives "energy 7" and then "second 7".
  table_.On<std::int64_t>("updateenergy", [&](std::int64_t energy) { ran.push_back("second " + std::to_string(energy)); });

  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"UPDATEENERGY","arguments":[7]})")));
  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"PartyNewInvite","arguments":[3,true]})")));
  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"RushStarted","arguments":[]})")));
  // A message without an arguments field is treated like one with an empty list.
  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"RushStarted"})")));
  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"UpdateCurrencies","arguments":[{"gold":9,"TransactionId":null}]})")));
  EXPECT_THAT(ran, ElementsAre("energy 7", "second 7", "invite 3 cap", "rush", "rush", "gold 9 none"));
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(HubHandlerTableTest, UnknownTargetsWrongCountsAndUnreadableArgumentsAreSkippedWithAWarning) {
  int energy = 0;
  table_.On<int>("UpdateEnergy", [&](int value) { energy = value; });
  // Warnings are matched to these by index below, so the order matters: an unregistered target,
  // two arguments for a handler of one, an object where an int is due, and a fraction.
  const std::vector<std::string> skipped = {
      R"({"type":1,"target":"NoSuchTarget","arguments":[1]})",
      R"({"type":1,"target":"UpdateEnergy","arguments":[1,2]})",
      R"({"type":1,"target":"UpdateEnergy","arguments":[{"Text":"secret-payload"}]})",
      R"({"type":1,"target":"UpdateEnergy","arguments":[2.5]})",
  };
  for (const std::string& json : skipped) EXPECT_FALSE(table_.Dispatch(Invocation(json))) << json;
  EXPECT_EQ(energy, 0);
  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"UpdateEnergy","arguments":[4]})")));
  EXPECT_EQ(energy, 4);

  const auto warnings = Warnings();
  // One warning per skipped message; the dispatch that succeeded adds none.
  ASSERT_EQ(warnings.size(), skipped.size());
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("\"NoSuchTarget\""));
  EXPECT_THAT(warnings[1], ::testing::HasSubstr("2 arguments"));
  // A warning may name the target and the count but must not quote what the arguments held.
  for (const std::string& warning : warnings) EXPECT_THAT(warning, ::testing::Not(::testing::HasSubstr("secret-payload")));
}

TEST_F(HubHandlerTableTest, AHandlerMayRemoveItsOwnTargetDuringTheCall) {
  int calls = 0;
  // Erases the entry it is being called from, so the dispatch has to cope with the table changing
  // while the callable runs. That call still reports success; the next one finds no target.
  table_.On<>("Once", [&] {
    ++calls;
    table_.Remove("Once");
  });
  EXPECT_TRUE(table_.Dispatch(Invocation(R"({"type":1,"target":"Once","arguments":[]})")));
  EXPECT_FALSE(table_.Dispatch(Invocation(R"({"type":1,"target":"Once","arguments":[]})")));
  EXPECT_EQ(calls, 1);
}

}  // namespace

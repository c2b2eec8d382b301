/*
 * Pins the packet format byte by byte, first from the writer's side, then from the reader's, then
 * for JSON texts carried in it. A packet is a seven-byte header followed by the payload: total
 * length, id and one check byte, with numbers in little-endian order. Writer and reader are tested
 * against hand-built bytes as well as against each other, so a mistake shared by both would still
 * show. Values carry no type marks, so reads have to follow the order of the writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Fields.h"
#include "net/realtime/socket/BufferExtensions.h"
#include "net/realtime/socket/ConnectionLostException.h"
#include "net/realtime/socket/InputPacketBuffer.h"
#include "net/realtime/socket/InvalidPacketHashException.h"
#include "net/realtime/socket/OutputPacketBuffer.h"
#include "net/realtime/socket/PacketProtocolException.h"

namespace {

using Network::Socket::ConnectionLostException;
using Network::Socket::InputPacketBuffer;
using Network::Socket::InvalidPacketHashException;
using Network::Socket::IPEndPoint;
using Network::Socket::OutputPacketBuffer;
using Network::Socket::PacketProtocolException;
using Bytes = std::vector<std::uint8_t>;
using ::testing::ElementsAreArray;

// Takes `a` by value, so the caller's bytes stay as they were.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Skips the seven header bytes and cuts at `lenght`, which leaves out the zero padding behind a
// short payload.
Bytes Payload(const Bytes& compiled, std::int32_t lenght) {
  return Bytes(compiled.begin() + 7, compiled.begin() + 7 + lenght);
}

struct WriteCase {
  const char* name;
  std::function<void(OutputPacketBuffer&)> write;
  Bytes payload;
};

TEST(OutputPacketBuffer, EncodesEveryValueByteExactly) {
  const Bytes three = {0x0A, 0x0B, 0x0C};
  // Texts start with a two-byte count of UTF-8 bytes, so two Cyrillic letters count as 4.
  // Collections start with a four-byte count of items. A missing text is written like an empty
  // one.
  const std::vector<WriteCase> cases = {
      {"abc", [](auto& b) { b.WriteString16("abc"); }, {0x03, 0x00, 0x61, 0x62, 0x63}},
      {"empty text", [](auto& b) { b.WriteString16(""); }, {0x00, 0x00}},
      {"no text", [](auto& b) { b.WriteString16(std::nullopt); }, {0x00, 0x00}},
      {"two Cyrillic letters count their UTF-8 bytes",
       [](auto& b) { b.WriteString16("жы"); },
       {0x04, 0x00, 0xD0, 0xB6, 0xD1, 0x8B}},
      {"int32 -1", [](auto& b) { b.WriteInt32(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"int64 1", [](auto& b) { b.WriteInt64(1); }, {0x01, 0, 0, 0, 0, 0, 0, 0}},
      {"uint16 little-endian", [](auto& b) { b.WriteUInt16(0x1234); }, {0x34, 0x12}},
      {"int32 little-endian", [](auto& b) { b.WriteInt32(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
      {"int64 minimum", [](auto& b) { b.WriteInt64(INT64_MIN); }, {0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"byte", [](auto& b) { b.WriteByte(0xFE); }, {0xFE}},
      {"raw bytes from an offset", [&](auto& b) { b.Write(three, 1, 2); }, {0x0B, 0x0C}},
      {"collection of three",
       [](auto& b) {
         const std::vector<std::uint8_t> items = {7, 8, 9};
         b.WriteCollection(items, [](OutputPacketBuffer& out, std::uint8_t item) { out.WriteByte(item); });
       },
       {0x03, 0x00, 0x00, 0x00, 7, 8, 9}},
      {"empty collection",
       [](auto& b) {
         // Fails if the item writer is called at all; an empty collection consists of its zero
         // count.
         b.WriteCollection(std::vector<int>{}, [](OutputPacketBuffer&, int) { FAIL(); });
       },
       {0x00, 0x00, 0x00, 0x00}},
      {"overwrite keeps Lenght",
       [](auto& b) {
         for (std::uint8_t i = 0; i < 10; ++i) b.WriteByte(i);
         // Positions count from the start of the payload, so this goes back to the third byte. The
         // three writes replace 2, 3 and 4, and the length stays 10, not 5.
         b.offset(2);
         b.WriteByte(0xA0);
         b.WriteByte(0xA1);
         b.WriteByte(0xA2);
       },
       {0, 1, 0xA0, 0xA1, 0xA2, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OutputPacketBuffer buffer(32);
    buffer.PacketId(9);
    c.write(buffer);
    // Lenght() covers the payload alone; PacketLenght() adds the header.
    ASSERT_EQ(buffer.Lenght(), static_cast<std::int32_t>(c.payload.size()));
    const auto compiled = buffer.CompilePacket();
    EXPECT_THAT(Payload(compiled, buffer.Lenght()), ElementsAreArray(c.payload));
  }
}

TEST(OutputPacketBuffer, CompilesTheHeaderAndPadsToThePreallocatedSize) {
  struct Case {
    std::size_t payload;
    std::size_t arraySize;
  };
  // The array holds 7 bytes plus the larger of 32 and the payload. Payloads of 0, 5 and 32 bytes
  // give 39, while 40 grows the array to 47.
  for (const Case c : {Case{0, 39}, Case{5, 39}, Case{32, 39}, Case{40, 47}}) {
    SCOPED_TRACE(c.payload);
    OutputPacketBuffer buffer(32);
    buffer.PacketId(2);
    for (std::size_t i = 0; i < c.payload; ++i) buffer.WriteByte(0x55);
    EXPECT_EQ(buffer.PacketLenght(), static_cast<std::int32_t>(c.payload + 7));
    const auto compiled = buffer.CompilePacket();
    ASSERT_EQ(compiled.size(), c.arraySize);
    // One byte is enough for the total, as the largest case is 47; the three higher length bytes
    // are therefore expected to be zero.
    const auto total = static_cast<std::uint8_t>(c.payload + 7);
    EXPECT_THAT(Bytes(compiled.begin(), compiled.begin() + 7), ElementsAreArray(Bytes{total, 0, 0, 0, 2, 0, 0}));
    // The header declares the real length, and the bytes past it have to be zero.
    EXPECT_TRUE(std::all_of(compiled.begin() + 7 + static_cast<std::ptrdiff_t>(c.payload), compiled.end(),
                            [](std::uint8_t b) { return b == 0; }));
  }
}

TEST(OutputPacketBuffer, RefusesTooLongTextsAndUseAfterCompile) {
  OutputPacketBuffer buffer(32);
  buffer.WriteByte(1);
  // The count is a uint16, so 65535 bytes is the longest text. The byte written before lets the
  // next check tell an untouched buffer from a reset one.
  EXPECT_THROW(buffer.WriteString16(std::string(65536, 'x')), std::length_error);
  EXPECT_EQ(buffer.Lenght(), 1) << "a refused text writes nothing, not even its count";
  buffer.WriteString16(std::string(65535, 'x'));
  EXPECT_EQ(buffer.Lenght(), 1 + 2 + 65535);

  (void)buffer.CompilePacket();
  // Compiling ends the writer's use: a later write throws instead of changing a finished packet.
  EXPECT_THROW(buffer.WriteByte(1), std::logic_error);
  // A new writer stands at 0, the start of its payload, whereas a reader over a packet starts at
  // 7.
  EXPECT_EQ(OutputPacketBuffer(32).offset(), 0);
}

// Builds a packet without the writer, so reader tests do not depend on it. Packet(5, {1, 2, 3})
// gives 0A 00 00 00 05 00 00 01 02 03. The check byte is taken as given, which lets a test pass a
// wrong one.
Bytes Packet(std::uint16_t id, const Bytes& payload, std::uint8_t check = 0) {
  const auto total = static_cast<std::uint32_t>(payload.size() + 7);
  Bytes bytes = {static_cast<std::uint8_t>(total), static_cast<std::uint8_t>(total >> 8),
                 static_cast<std::uint8_t>(total >> 16), static_cast<std::uint8_t>(total >> 24),
                 static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), check};
  return Concat(bytes, payload);
}

TEST(InputPacketBuffer, ReadsWhatTheWriterWrote) {
  OutputPacketBuffer out(32);
  out.PacketId(65533);
  out.WriteByte(0x7F);
  out.WriteUInt16(65535);
  out.WriteInt32(-123456);
  out.WriteInt64(-9'000'000'000'000LL);
  out.WriteString16("сессия");
  out.WriteString16("");
  // These two are read back as dates below: 0 is the start of 1970 and 10,000,000 one second
  // later, so a unit is 100 nanoseconds.
  out.WriteInt64(0);
  out.WriteInt64(10'000'000);
  const Bytes raw = {1, 2, 3};
  out.Write(raw, 0, 3);
  const auto compiled = out.CompilePacket();

  InputPacketBuffer in(compiled, false);
  EXPECT_EQ(in.PacketId(), 65533);
  EXPECT_EQ(in.lenght(), out.PacketLenght());
  EXPECT_EQ(in.offset(), 7) << "the reader's offset counts the header";
  EXPECT_EQ(in.ReadByte(), 0x7F);
  EXPECT_EQ(in.ReadUInt16(), 65535);
  EXPECT_EQ(in.ReadInt32(), -123456);
  EXPECT_EQ(in.ReadInt64(), -9'000'000'000'000LL);
  EXPECT_EQ(in.ReadString16(), "сессия");
  EXPECT_EQ(in.ReadString16(), "") << "the count 0 reads as the empty text";
  EXPECT_EQ(in.ReadDateTime(), engine::DateTime(1970, 1, 1, 0, 0, 0));
  EXPECT_EQ(in.ReadDateTime(), engine::DateTime(1970, 1, 1, 0, 0, 1));
  EXPECT_THAT(in.Read(3), ElementsAreArray(raw));
  EXPECT_TRUE(in.Remaining().empty());
}

TEST(InputPacketBuffer, ReadsStopAtTheDeclaredLengthWhateverFollowsInTheArray) {
  // A 3-byte payload in an array that still holds a longer earlier packet.
  Bytes stale = Packet(5, {1, 2, 3});
  // Filler that must stay unread: the header declares 10 bytes, but the array now holds 50, so a
  // check against the array's size would let the reads through.
  stale.insert(stale.end(), 40, 0xEE);
  const std::vector<std::pair<const char*, std::function<void(InputPacketBuffer&)>>> reads = {
      {"byte", [](auto& in) { in.ReadByte(); }},
      {"uint16", [](auto& in) { in.ReadUInt16(); }},
      {"int32", [](auto& in) { in.ReadInt32(); }},
      {"int64", [](auto& in) { in.ReadInt64(); }},
      {"raw", [](auto& in) { in.Read(2); }},
      {"text", [](auto& in) { in.ReadString16(1); }},
      {"date", [](auto& in) { in.ReadDateTime(); }},
  };
  for (const auto& [name, read] : reads) {
    SCOPED_TRACE(name);
    InputPacketBuffer in(stale, false);
    // Uses up the payload: two bytes here and one below bring the offset to 7 + 3 = 10, exactly
    // the declared end.
    in.ReadUInt16();
    EXPECT_EQ(in.ReadByte(), 3);
    EXPECT_THROW(read(in), PacketProtocolException);
    EXPECT_EQ(in.offset(), 10) << "a refused read does not move the position";
  }

  // The text claims nine bytes but the packet holds one.
  const Bytes shortText = Packet(5, {0x09, 0x00, 'a'});
  InputPacketBuffer text(shortText, false);
  EXPECT_THROW(text.ReadString16(), PacketProtocolException) << "a count beyond the packet";
  // A negative size is the caller's mistake and not a fault in the packet, hence the different
  // exception type.
  EXPECT_THROW(text.Read(-1), std::out_of_range);
}

TEST(InputPacketBuffer, RefusesBrokenHeadersAndDates) {
  // Three bytes are too few for a header, a declared length of 6 is less than the header itself,
  // and 0x80000000 is negative as an int32.
  for (const Bytes& header : {Bytes{7, 0, 0}, Bytes{6, 0, 0, 0, 1, 0, 0}, Bytes{0, 0, 0, 0x80, 1, 0, 0}}) {
    EXPECT_THROW(InputPacketBuffer(header, false), PacketProtocolException);
  }

  // The largest int64 lies past the range of dates. The eight bytes themselves read well, so the
  // error is out_of_range and no protocol fault.
  const Bytes farTicks = Packet(1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
  InputPacketBuffer far(farTicks, false);
  EXPECT_THROW(far.ReadDateTime(), std::out_of_range);

  const Bytes malformed = Packet(1, {0x04, 0x00, 'a', 0xFF, 0xC3, 'b'});
  InputPacketBuffer invalid(malformed, false);
  // 0xFF cannot occur in UTF-8 and 0xC3 lacks its continuation byte, so the two are replaced
  // separately. The expected literal is split before "b" because a hex escape would otherwise take
  // that letter as a further digit.
  EXPECT_EQ(invalid.ReadString16(), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b") << "malformed UTF-8 becomes U+FFFD";
}

TEST(InputPacketBuffer, ChecksTheHashOnlyWhenAsked) {
  // Payload 20 under id 65535: (20 + 65535) mod 14 = 7.
  const Bytes payload(20, 0);
  const Bytes right = Packet(65535, payload, 7);
  const Bytes unchecked = Packet(65535, payload, 0);
  // One less than the right value, so the smallest deviation has to be noticed.
  const Bytes wrong = Packet(65535, payload, 6);
  EXPECT_TRUE(InputPacketBuffer(right, true).CheckHash());
  // With checking off the constructor accepts the mismatch, but CheckHash() still reports it when
  // asked.
  EXPECT_FALSE(InputPacketBuffer(unchecked, false).CheckHash());
  try {
    // The check runs in the constructor, so no reader exists after a mismatch.
    InputPacketBuffer reader(wrong, true);
    FAIL() << "a wrong check byte must be refused";
  } catch (const InvalidPacketHashException& error) {
    EXPECT_STREQ(error.what(), "Ошибка проверки хеша");
  }
}

TEST(InputPacketBuffer, ACopyOfARemainderReadsOnItsOwn) {
  OutputPacketBuffer out(32);
  out.WriteInt32(1);
  out.WriteString16("rest");
  const auto compiled = out.CompilePacket();
  InputPacketBuffer in(compiled, false);
  in.ReadInt32();

  InputPacketBuffer copy;
  // The remainder is six bytes: a count of two and "rest". The 22 zeros of padding behind the
  // payload are not part of it, which is why the extra read below throws.
  copy.Write(in.Remaining());
  // This buffer has no header, so its text starts at position 0 and not at 7.
  copy.offset(0);
  EXPECT_EQ(copy.ReadString16(), "rest");
  EXPECT_THROW(copy.ReadByte(), PacketProtocolException);
  // A reader opened over a packet refuses writes; the default-constructed one above accepts them.
  EXPECT_THROW(in.Write(Bytes{1}), std::logic_error);
}

// Covers a number, a text and an optional; an empty optional is written as null and reads back
// empty.
struct JsonSample {
  int A = 0;
  std::string B;
  std::optional<double> C;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&JsonSample::A>("A"), Field<&JsonSample::B>("B"), Field<&JsonSample::C>("C"));
  }
};

TEST(BufferExtensions, Json16IsTheJsonTextInAString16) {
  namespace ext = Network::Socket::BufferExtensions;
  OutputPacketBuffer out(32);
  ext::WriteJson16(out, JsonSample{3, "x", std::nullopt});
  ext::WriteJson16(out, 3);
  ext::WriteJson16(out, std::string("a"));
  // A cut-off JSON text written as a plain string, for the failing read at the end of the test.
  out.WriteString16("{\"A\":");
  const auto compiled = out.CompilePacket();
  const std::string first = R"({"A":3,"B":"x","C":null})";
  // The JSON text has 24 bytes, so its count fits the low byte and the high byte is 0.
  EXPECT_THAT(Payload(compiled, static_cast<std::int32_t>(2 + first.size())),
              ElementsAreArray(Concat({static_cast<std::uint8_t>(first.size()), 0}, Bytes(first.begin(), first.end()))));

  InputPacketBuffer in(compiled, false);
  const auto sample = ext::ReadJson16<JsonSample>(in);
  EXPECT_EQ(sample.A, 3);
  EXPECT_EQ(sample.B, "x");
  EXPECT_FALSE(sample.C.has_value());
  EXPECT_EQ(ext::ReadJson16<int>(in), 3);
  EXPECT_EQ(ext::ReadJson16<std::string>(in), "a");
  // Broken JSON surfaces as the same exception as a broken packet, so a caller can handle both in
  // one place.
  EXPECT_THROW(ext::ReadJson16<JsonSample>(in), PacketProtocolException);
}

TEST(ConnectionLostException, NamesTheDirectionAndTheEndpoint) {
  // The flag picks the direction, true for receiving. An IPv6 address goes in brackets to keep its
  // colons apart from the port, and a missing endpoint leaves the parentheses empty.
  EXPECT_STREQ(ConnectionLostException(IPEndPoint{"127.0.0.1", 4625}, true).what(),
               "Cannot receive packet data. Connection lost (127.0.0.1:4625)");
  EXPECT_STREQ(ConnectionLostException(IPEndPoint{"::1", 80}, false).what(),
               "Cannot send packet data. Connection lost ([::1]:80)");
  EXPECT_STREQ(ConnectionLostException(std::nullopt, false).what(), "Cannot send packet data. Connection lost ()");
}

}  // namespace

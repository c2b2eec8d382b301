#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/realtime/socket/PacketFramer.h"
#include "net/realtime/socket/PacketProtocolException.h"

namespace {

using Network::Socket::PacketFramer;
using Network::Socket::PacketProtocolException;

std::vector<std::uint8_t> Header(std::int32_t total, std::uint16_t id) {
  const auto t = static_cast<std::uint32_t>(total);
  return {static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t >> 8), static_cast<std::uint8_t>(t >> 16),
          static_cast<std::uint8_t>(t >> 24), static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0};
}

// Feeds the header and accepts it the way the transport does.
void FeedHeader(PacketFramer& framer, std::int32_t total) {
  const auto header = Header(total, 3);
  auto window = framer.ReceiveWindow();
  ASSERT_EQ(window.size(), 7u) << "a header read never asks for more than 7 bytes";
  std::copy(header.begin(), header.end(), window.begin());
  ASSERT_TRUE(framer.Received(7));
  framer.AcceptHeader(framer.Buffer());
}

TEST(PacketFramer, GrowsByDoublingUpToTheCapAndRefusesLengthsOutsideIt) {
  struct Case {
    std::int32_t total;
    std::size_t capacity;  // 0: refused
  };
  for (const Case c : {Case{7, 1024}, Case{1024, 1024}, Case{3000, 4096}, Case{5000, 5000}, Case{5001, 0},
                       Case{6, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.total);
    PacketFramer framer(1024, 5000);
    if (c.capacity == 0) {
      EXPECT_THROW(FeedHeader(framer, c.total), PacketProtocolException);
      EXPECT_EQ(framer.Capacity(), 1024u) << "a refused header grows nothing";
      continue;
    }
    FeedHeader(framer, c.total);
    EXPECT_EQ(framer.Capacity(), c.capacity);
    EXPECT_EQ(framer.PacketComplete(), c.total == 7) << "an empty payload is complete with its header";
    EXPECT_EQ(framer.ReceiveWindow().size(), static_cast<std::size_t>(c.total - 7));
  }
}

TEST(PacketFramer, AWindowNeverSpansTwoPackets) {
  PacketFramer framer(8, 64);
  FeedHeader(framer, 12);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(framer.ReceiveWindow().size(), static_cast<std::size_t>(5 - i));
    EXPECT_FALSE(framer.Received(1));
  }
  EXPECT_TRUE(framer.Received(1));
  EXPECT_TRUE(framer.PacketComplete());
  EXPECT_EQ(framer.Capacity(), 16u);
  framer.Reset();
  EXPECT_TRUE(framer.ReadingHeader());
  EXPECT_EQ(framer.ReceiveWindow().size(), 7u);
  EXPECT_THROW(framer.Received(8), std::logic_error);
}

}  // namespace

#pragma once

#include <cstdint>
#include <vector>

namespace Network::Socket {

// The packet bytes of one asynchronous send, carried to its completion so a
// failed send can hand them to AddWaitPacket.
struct SendAsyncState {
  std::vector<std::uint8_t> buf;
  std::int32_t offset = 0;
  std::int32_t len = 0;
};

}  // namespace Network::Socket

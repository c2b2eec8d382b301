#pragma once

#include <cstdint>

namespace Network::Socket {

// The outcome of a session recovery. A server answer may carry any byte.
enum class RecoverySessionResultEnum : std::uint8_t { Ok = 0, NotFound = 1, NoData = 2 };

}  // namespace Network::Socket

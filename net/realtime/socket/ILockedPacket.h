#pragma once

namespace Network::Socket {

// A packet handler that holds something until the connection ends: the
// options unlock every such handler when the connection is lost.
class ILockedPacket {
 public:
  virtual ~ILockedPacket() = default;

  virtual void UnlockPacket() = 0;
};

}  // namespace Network::Socket

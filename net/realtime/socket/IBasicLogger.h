#pragma once

namespace Network::Socket {

// The logger type the options carry. It has no operations and nothing logs
// through it: the stack reports through the options' events.
class IBasicLogger {
 public:
  virtual ~IBasicLogger() = default;
};

}  // namespace Network::Socket

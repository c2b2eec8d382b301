#pragma once

#include "net/realtime/socket/CoreOptions.h"

namespace Network::Sulvane {

// Installs the packet cipher prototypes of a hub connection's socket options.
class SulvaneCipherProvider {
 public:
  virtual ~SulvaneCipherProvider() = default;

  virtual void SetProvider(Socket::CoreOptions<>& options) = 0;
};

}  // namespace Network::Sulvane

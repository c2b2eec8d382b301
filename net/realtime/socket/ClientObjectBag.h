#pragma once

#include <memory>
#include <string>

#include "engine/threading/ConcurrentMap.h"

namespace Network::Socket {

// A per-connection store of named objects; any thread may use it.
class ClientObjectBag {
 public:
  engine::ConcurrentMap<std::string, std::shared_ptr<void>> store;

  void Dispose() { store.Clear(); }
};

}  // namespace Network::Socket

#pragma once

#include <memory>
#include <mutex>

#include "net/realtime/socket/BaseSocketNetworkClient.h"

namespace Network::Sulvane {

class SulvaneHubConnection;

// The client data of a hub connection's socket connection.
class SulvaneSocketNetworkClient : public Socket::BaseSocketNetworkClient {
 public:
  // The owning hub connection, set when the socket connects; empty before
  // that and once the hub connection is gone.
  std::shared_ptr<SulvaneHubConnection> connection() const {
    std::lock_guard lock(mutex_);
    return connection_.lock();
  }
  void connection(std::weak_ptr<SulvaneHubConnection> value) {
    std::lock_guard lock(mutex_);
    connection_ = std::move(value);
  }

 private:
  mutable std::mutex mutex_;
  std::weak_ptr<SulvaneHubConnection> connection_;
};

}  // namespace Network::Sulvane

#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "net/realtime/sulvane/IRetryPolicy.h"
#include "net/realtime/sulvane/NoneSulvaneCipherProvider.h"
#include "net/realtime/sulvane/SulvaneCipherProvider.h"

namespace Network::Sulvane {

// A value asked for when it is needed; the connection waits for it on a worker.
template <class T>
using AsyncProvider = std::function<std::future<T>()>;

// The settings shared by a builder and every connection built from it. Set
// them before the first start.
struct SulvaneConnectionOptions {
  // The address of the hub handshake endpoint: https, or http to a loopback
  // host only.
  AsyncProvider<std::string> Url;
  // The access token, or none.
  AsyncProvider<std::string> AccessTokenProvider;
  // Kept for the caller; the stack does not consult it.
  std::chrono::milliseconds CloseTimeout{5000};
  std::shared_ptr<SulvaneCipherProvider> CipherProvider = std::make_shared<NoneSulvaneCipherProvider>();
  // None: a lost connection is not re-established.
  AsyncProvider<std::shared_ptr<IRetryPolicy>> RetryPolicy;
  // Hosts besides the handshake's own that a handshake reply may send the
  // socket connection to (the channel carries the session in clear).
  std::vector<std::string> AllowedSocketHosts;
};

// A provider that hands out a value it already has.
template <class T>
AsyncProvider<T> ReadyProvider(T value) {
  return [value = std::move(value)] {
    std::promise<T> promise;
    promise.set_value(value);
    return promise.get_future();
  };
}

}  // namespace Network::Sulvane

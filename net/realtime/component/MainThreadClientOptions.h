#pragma once

#include <memory>
#include <stdexcept>

#include "net/realtime/ThreadHelper.h"
#include "net/realtime/socket/ClientOptions.h"

// The engine-side forms of the socket client's classes: each moves the
// notifications of its base to the main thread through the main-thread
// queue, in the order they happened. They carry their bases' names, so they
// live in a namespace of their own.
namespace Network::Socket::MainThread {

// Client options whose exception, connect and disconnect events run on the
// main thread, with the client data of the moment they happened.
template <class T>
class ClientOptions : public Socket::ClientOptions<T> {
 public:
  void RunException(const std::exception& ex) override {
    Post([error = std::runtime_error(ex.what()), client = this->ClientData()](Socket::ClientOptions<T>& options) {
      options.CoreOptions<T>::RunException(error, client);
    });
  }
  void RunClientConnect() override {
    Post([client = this->ClientData()](Socket::ClientOptions<T>& options) { options.CoreOptions<T>::RunClientConnect(client); });
  }
  void OnRunClientDisconnect() override {
    Post([client = this->ClientData()](Socket::ClientOptions<T>& options) {
      options.CoreOptions<T>::RunClientDisconnect(client);
    });
  }

 private:
  template <class F>
  void Post(F action) {
    auto self = std::static_pointer_cast<Socket::ClientOptions<T>>(this->shared_from_this());
    ThreadHelper::InvokeOnMain([self = std::move(self), action = std::move(action)] { action(*self); });
  }
};

}  // namespace Network::Socket::MainThread

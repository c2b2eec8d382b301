#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "net/realtime/socket/TCPClient.h"

namespace Network::Socket {

// The transport that connects. Create it with std::make_shared; each
// connection attempt runs on a worker thread of its own.
template <class T, class TOptions = ClientOptions<T>>
class TCPNetworkClient : public TCPClient<T> {
 public:
  // The time limit of a connection attempt made by Connect, in milliseconds.
  static constexpr std::int32_t DefaultConnectionTimeout = 8000;

  explicit TCPNetworkClient(std::shared_ptr<TOptions> options) : TCPClient<T>(options), typedOptions_(options) {}

  const std::shared_ptr<TOptions>& Options() const { return typedOptions_; }

  // Connects within DefaultConnectionTimeout and waits up to
  // `connectionTimeOut` ms for the outcome: true when connected. It returns
  // false as soon as the attempt fails, and releases an attempt still
  // running when the wait runs out.
  bool Connect(std::int32_t connectionTimeOut) {
    auto result = ConnectAsync(DefaultConnectionTimeout);
    if (result.wait_for(std::chrono::milliseconds(std::max(0, connectionTimeOut))) != std::future_status::ready) {
      Release();
    }
    // After a release the attempt ends at once; an attempt that had already
    // connected finishes its set-up and answers true.
    try {
      return result.get();
    } catch (const std::exception&) {
      return false;
    }
  }

  std::future<bool> ConnectAsync(std::string ip, std::int32_t port, std::int32_t connectionTimeOut) {
    typedOptions_->IpAddress(std::move(ip));
    typedOptions_->Port(port);
    return ConnectAsync(connectionTimeOut);
  }

  // Fails with std::logic_error while a connection runs; the running
  // connection is untouched.
  std::future<bool> ConnectAsync(std::int32_t connectionTimeOut) {
    std::promise<bool> promise;
    auto result = promise.get_future();
    if (!this->IsDisconnected()) {
      promise.set_exception(std::make_exception_ptr(std::logic_error("Client must be disconnected before reconnecting")));
      return result;
    }
    auto self = std::static_pointer_cast<TCPNetworkClient>(this->shared_from_this());
    std::thread([self, attempt = this->ReserveAttempt(), connectionTimeOut, promise = std::move(promise)]() mutable {
      promise.set_value(self->RunConnect(attempt, connectionTimeOut));
    }).detach();
    return result;
  }

  // Closes and forgets the socket of a connection attempt.
  void Release() { this->ReleaseAttempt(); }

 private:
  // The connect procedure: every failure reports through the options and
  // ends with the disconnect event.
  bool RunConnect(const std::shared_ptr<TcpClientCore::Attempt>& attempt, std::int32_t connectionTimeOut) {
    auto& options = *typedOptions_;
    bool connected = false;
    try {
      const std::string ip = options.IpAddress();
      const SocketAddressFamily family = TcpClientCore::AddressFamilyOf(ip);
      if (options.AddressFamily() == SocketAddressFamily::Unspecified) options.AddressFamily(family);
      if (options.ProtocolType() == SocketProtocolType::Unspecified) options.ProtocolType(SocketProtocolType::Tcp);
      connected = this->ConnectAttempt(attempt, ip, options.Port(), options.AddressFamily(), options.ProtocolType(),
                                       std::chrono::milliseconds(std::max(0, connectionTimeOut)));
    } catch (const std::exception& error) {
      Release();
      this->ReportError(error);
      RunDisconnectEvent();
      return false;
    }
    if (!connected) {
      RunDisconnectEvent();
      return false;
    }
    try {
      this->Reconnect(attempt);
      return true;
    } catch (const std::exception& error) {
      Release();
      this->ReportError(error);
      if (this->IsDisconnected()) {
        RunDisconnectEvent();
      } else {
        this->DisconnectQuietly();
      }
      return false;
    }
  }

  void RunDisconnectEvent() noexcept {
    try {
      typedOptions_->RunClientDisconnect();
    } catch (const std::exception& error) {
      this->ReportError(error);
    }
  }

  std::shared_ptr<TOptions> typedOptions_;
};

}  // namespace Network::Socket

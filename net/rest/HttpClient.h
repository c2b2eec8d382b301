#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/rest/HttpMessageHandler.h"

namespace Network {

// One HTTP client as the pool hands it out: a base address, a time-out, its
// default headers and the transport handler under it. A client serves one
// request (its attempts included) and is then dropped; destroying it returns
// the pool permit it holds.
class HttpClient {
 public:
  using Permit = std::shared_ptr<void>;

  HttpClient(std::shared_ptr<HttpMessageHandler> handler, std::string baseAddress,
             std::chrono::milliseconds timeout, Permit permit = nullptr);

  const std::string& BaseAddress() const { return baseAddress_; }
  std::chrono::milliseconds Timeout() const { return timeout_; }
  void Timeout(std::chrono::milliseconds value) { timeout_ = value; }
  std::vector<std::pair<std::string, std::string>>& DefaultRequestHeaders() { return defaultHeaders_; }
  const std::vector<std::pair<std::string, std::string>>& DefaultRequestHeaders() const {
    return defaultHeaders_;
  }
  const std::shared_ptr<HttpMessageHandler>& Handler() const { return handler_; }
  // A signal that gives up a transfer under way; it must outlive the client.
  void Stop(const StopSignal* stop) { stop_ = stop; }

  // Sends the message to its address resolved against the base address and
  // waits for the whole reply within the time-out.
  HttpSendResult Send(const HttpRequestMessage& message) const;

  // The absolute address of a reference against a base; none when the base
  // is not an absolute address or the reference does not resolve.
  static std::optional<std::string> ResolveAddress(const std::string& baseAddress,
                                                   const std::string& reference);
  // ResolveAddress against this client's base. The last answer is kept: a
  // request resolves the same reference for each attempt and for its log;
  // the calling thread also keeps its recent answers for its next clients.
  const std::optional<std::string>& Address(const std::string& reference) const;

 private:
  std::shared_ptr<HttpMessageHandler> handler_;
  std::string baseAddress_;
  std::chrono::milliseconds timeout_;
  std::vector<std::pair<std::string, std::string>> defaultHeaders_;
  Permit permit_;
  const StopSignal* stop_ = nullptr;
  mutable std::string resolvedReference_;
  mutable std::optional<std::string> resolved_;
  mutable bool hasResolved_ = false;
};

}  // namespace Network

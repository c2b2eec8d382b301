#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/rest/HttpRequestMessage.h"
#include "net/rest/HttpResponse.h"
#include "net/rest/StopSignal.h"

namespace Network {

// How one send ended when no response arrived.
enum class HttpSendError {
  None,
  // No network, host unknown or unreachable, connection refused or dropped, TLS refused.
  Transport,
  // The attempt's time-out ran out.
  Timeout,
  // Anything else: an invalid address or header, a reply over the size limit.
  Failure,
};

struct HttpSendResult {
  std::optional<HttpResponse> Response;
  HttpSendError Error = HttpSendError::None;
  std::string ErrorText;

  static HttpSendResult Fail(HttpSendError error, std::string text) {
    return {std::nullopt, error, std::move(text)};
  }
};

// What a client hands its handler with each message: the absolute address,
// every header to send (the client's defaults, then the message's own) and
// the time-out of this attempt.
struct HttpSendContext {
  std::string Address;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::chrono::milliseconds Timeout{60000};
  // When raised, a transfer under way is given up (a Failure).
  const StopSignal* Stop = nullptr;
};

// The transport stage under a client. Handlers are stateless between sends
// apart from their settings, so one handler may serve several threads.
class HttpMessageHandler {
 public:
  virtual ~HttpMessageHandler() = default;
  virtual HttpSendResult Send(const HttpRequestMessage& message, const HttpSendContext& context) = 0;
};

}  // namespace Network

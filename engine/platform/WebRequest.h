#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/threading/WorkerPool.h"

namespace engine {

struct WebResponse {
  // The final HTTP status; 0 when no answer arrived.
  long status = 0;
  std::vector<std::uint8_t> body;
  // Empty on success; otherwise why it failed ("HTTP 404", a network error).
  std::string error;

  bool Succeeded() const { return error.empty(); }
  std::string BodyText() const { return {body.begin(), body.end()}; }
};

struct WebRequestOptions {
  std::chrono::milliseconds timeout{30000};
  std::chrono::milliseconds connectTimeout{10000};
  // An answer larger than this fails instead of filling memory.
  std::size_t maxBodyBytes = 64u << 20;
  // False runs the callback on the worker (probes that keep no model state).
  bool deliverOnMainThread = true;
};

// HTTP GET on the shared worker pool through libcurl. Only https addresses
// are fetched, with certificate and host verification on; plain http is
// allowed to a loopback host only (127.0.0.1, ::1, localhost), for local test
// servers (engine::WebAddress::IsAllowed). A redirect is followed only to
// https on the same host (at most five); any other is a failure. A status of
// 400 or more is a failure. The callback runs once, on
// the main thread through the main-thread queue, unless the task was
// cancelled first. A callback that may outlive its receiver must check the
// receiver's liveness itself.
class WebRequest {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  static TaskHandle Get(std::string url, Callback onDone, WebRequestOptions options = {});
  // Runs the request on the calling thread.
  static WebResponse GetNow(const std::string& url, const WebRequestOptions& options = {},
                            const CancellationToken& cancel = {});
};

}  // namespace engine

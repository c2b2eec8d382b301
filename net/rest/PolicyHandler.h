#pragma once

#include <functional>
#include <memory>

#include "net/rest/HttpMessageHandler.h"
#include "net/rest/RetryPolicy.h"

namespace Network {

// A handler that runs every message through a retry policy around an inner
// handler: one policy for all, or one chosen per message. The pipeline applies
// its policy itself; this serves callers that pass their own handler to the pool.
class PolicyHandler : public HttpMessageHandler {
 public:
  using PolicySelector = std::function<std::shared_ptr<const RetryPolicy>(const HttpRequestMessage&)>;

  PolicyHandler(std::shared_ptr<const RetryPolicy> policy, std::shared_ptr<HttpMessageHandler> inner);
  PolicyHandler(PolicySelector selector, std::shared_ptr<HttpMessageHandler> inner);

  HttpSendResult Send(const HttpRequestMessage& message, const HttpSendContext& context) override;

 private:
  PolicySelector selector_;
  std::shared_ptr<HttpMessageHandler> inner_;
};

}  // namespace Network

#include "net/rest/PolicyHandler.h"

namespace Network {

PolicyHandler::PolicyHandler(std::shared_ptr<const RetryPolicy> policy,
                             std::shared_ptr<HttpMessageHandler> inner)
    : selector_([policy = std::move(policy)](const HttpRequestMessage&) { return policy; }),
      inner_(std::move(inner)) {}

PolicyHandler::PolicyHandler(PolicySelector selector, std::shared_ptr<HttpMessageHandler> inner)
    : selector_(std::move(selector)), inner_(std::move(inner)) {}

HttpSendResult PolicyHandler::Send(const HttpRequestMessage& message, const HttpSendContext& context) {
  if (!inner_) return HttpSendResult::Fail(HttpSendError::Failure, "policy handler without an inner handler");
  const auto policy = selector_ ? selector_(message) : nullptr;
  if (!policy) return inner_->Send(message, context);
  return policy->Execute([&](int) { return inner_->Send(message, context); });
}

}  // namespace Network

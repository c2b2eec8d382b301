#include "net/rest/HttpClient.h"

#include <curl/curl.h>

namespace Network {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

}  // namespace

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler, std::string baseAddress,
                       std::chrono::milliseconds timeout, Permit permit)
    : handler_(std::move(handler)),
      baseAddress_(std::move(baseAddress)),
      timeout_(timeout),
      permit_(std::move(permit)) {}

std::optional<std::string> HttpClient::ResolveAddress(const std::string& baseAddress,
                                                      const std::string& reference) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return std::nullopt;
  if (curl_url_set(url.get(), CURLUPART_URL, baseAddress.c_str(), 0) != CURLUE_OK) return std::nullopt;
  // With a base in place, curl resolves a relative reference the way RFC 3986 says.
  if (!reference.empty() && curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  char* text = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string out(text);
  curl_free(text);
  return out;
}

const std::optional<std::string>& HttpClient::Address(const std::string& reference) const {
  if (!hasResolved_ || resolvedReference_ != reference) {
    resolved_ = ResolveAddress(baseAddress_, reference);
    resolvedReference_ = reference;
    hasResolved_ = true;
  }
  return resolved_;
}

HttpSendResult HttpClient::Send(const HttpRequestMessage& message) const {
  if (!handler_) return HttpSendResult::Fail(HttpSendError::Failure, "client without a handler");
  const auto& address = Address(message.RequestUri);
  if (!address) return HttpSendResult::Fail(HttpSendError::Failure, "invalid base address or path");
  HttpSendContext context;
  context.Address = *address;
  context.Timeout = timeout_;
  context.Stop = stop_;
  context.Headers = defaultHeaders_;
  context.Headers.insert(context.Headers.end(), message.Headers.begin(), message.Headers.end());
  return handler_->Send(message, context);
}

}  // namespace Network

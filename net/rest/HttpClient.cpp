#include "net/rest/HttpClient.h"

#include <curl/curl.h>

#include <string>
#include <unordered_map>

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

namespace {

// The addresses this thread resolved lately, by base and reference. A client
// serves one request, but the next requests of a thread mostly go to the same
// few calls of the same base: parsing both again costs more than the rest of
// the client's work on a request. Bounded: emptied when it grows past the
// limit, which a client that calls ever new addresses would reach.
const std::optional<std::string>& ResolveCached(const std::string& base, const std::string& reference) {
  constexpr std::size_t kMaxEntries = 256;
  thread_local std::unordered_map<std::string, std::optional<std::string>> resolved;
  thread_local std::string key;
  // The base's length first, so that no two pairs of texts give the same key.
  key.assign(std::to_string(base.size())).push_back(':');
  key.append(base).append(reference);
  if (const auto found = resolved.find(key); found != resolved.end()) return found->second;
  if (resolved.size() >= kMaxEntries) resolved.clear();
  return resolved.emplace(key, HttpClient::ResolveAddress(base, reference)).first->second;
}

}  // namespace

const std::optional<std::string>& HttpClient::Address(const std::string& reference) const {
  if (!hasResolved_ || resolvedReference_ != reference) {
    resolved_ = ResolveCached(baseAddress_, reference);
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

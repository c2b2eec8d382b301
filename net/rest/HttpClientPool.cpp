/*
 * Lends out HTTP clients against a counted set of permits. GetClient first takes a permit, then
 * copies the pool's settings under mutex_ and builds the client once the lock is let go; the
 * permit travels inside the client and comes back when that is destroyed, through FreeClient or
 * otherwise. The setters change what later clients get, while clients already handed out keep
 * their copies. The permit count and the gzip switch are atomics outside the mutex.
 */
#include "net/rest/HttpClientPool.h"

#include <strings.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Network {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// A time-out of 0 or less would mean no limit to the HTTP library: it takes the fallback instead.
std::chrono::milliseconds PositiveOr(std::optional<std::chrono::milliseconds> timeout,
                                     std::chrono::milliseconds fallback) {
  return timeout && timeout->count() > 0 ? *timeout : fallback;
}

}  // namespace

HttpClientPool::HttpClientPool(std::string baseUrl, std::optional<std::chrono::milliseconds> requestTimeout,
                               Network::RetryPolicy retryPolicy)
    : locker_(std::make_shared<Locker>()),
      baseUrl_(std::move(baseUrl)),
      requestTimeout_(PositiveOr(requestTimeout, defaultTimeout)),
      retryPolicy_(std::move(retryPolicy)) {}

std::unique_ptr<HttpClient> HttpClientPool::GetClient(std::chrono::milliseconds timeout,
                                                      std::optional<std::string> baseUrl,
                                                      std::optional<std::chrono::milliseconds> requestTimeout,
                                                      std::shared_ptr<HttpMessageHandler> customHandler) {
  // The wait comes before mutex_ is taken, so callers queued for a permit do not hold up the
  // setters.
  if (!locker_->semaphore.try_acquire_for(timeout)) return nullptr;
  --locker_->available;
  // The permit goes back when the client is destroyed, however the request ended.
  HttpClient::Permit permit(static_cast<void*>(nullptr), [locker = locker_](void*) {
    // The deleter runs although the pointer is null, once the last copy of the permit goes.
    // Counting up before the release keeps available within 0 to 255: the other way round, a
    // waiting thread could take the permit and count down first, reaching -1.
    ++locker->available;
    locker->semaphore.release();
  });
  // Read once, so that the handler's decoding and the Accept-Encoding header below agree even if
  // the switch flips meanwhile.
  const bool gzip = useGZip_.load();
  std::shared_ptr<HttpMessageHandler> handler = std::move(customHandler);
  std::vector<std::pair<std::string, std::string>> headers;
  std::string address;
  std::chrono::milliseconds clientTimeout;
  {
    std::lock_guard lock(mutex_);
    if (!handler) {
      auto own = std::make_shared<HttpClientHandler>();
      own->AllowAutoRedirect(false);
      own->AutomaticDecompression(gzip ? DecompressionMethods::GZip : DecompressionMethods::None);
      own->CertificateAuthorityFile(caFile_);
      handler = std::move(own);
    }
    headers = headerMap_;
    address = baseUrl ? std::move(*baseUrl) : baseUrl_;
    // In a pool built with -1, a request time-out of 0 falls back twice and the client gets 60000
    // ms.
    clientTimeout = PositiveOr(requestTimeout, requestTimeout_);
  }
  auto client =
      std::make_unique<HttpClient>(std::move(handler), std::move(address), clientTimeout, std::move(permit));
  for (auto& [name, value] : headers) {
    if (!HttpClientHandler::IsValidHeader(name, value)) {
      engine::Log::Error("HttpClientPool: the default header \"{}\" is not valid", name);
      // Dropping the client here also gives its permit back.
      return nullptr;
    }
    client->DefaultRequestHeaders().emplace_back(std::move(name), std::move(value));
  }
  if (gzip) client->DefaultRequestHeaders().emplace_back("Accept-Encoding", "gzip");
  return client;
}

void HttpClientPool::FreeClient(std::unique_ptr<HttpClient> client, HttpResponse* response) {
  // The swap gives up the body's buffer, which clear() would normally keep allocated.
  if (response != nullptr) std::string().swap(response->Body);
  client.reset();
}

bool HttpClientPool::SetDefaultHeader(const std::string& key, std::optional<std::string> value) {
  if (value && !HttpClientHandler::IsValidHeader(key, *value)) {
    engine::Log::Warning("HttpClientPool: refused a value for the header \"{}\" (line breaks or NUL)", key);
    return false;
  }
  std::lock_guard lock(mutex_);
  // Names match without regard to case, so the list holds one entry per name.
  auto found = std::find_if(headerMap_.begin(), headerMap_.end(),
                            [&](const auto& entry) { return SameName(entry.first, key); });
  if (!value) {
    if (found != headerMap_.end()) headerMap_.erase(found);
  } else if (found != headerMap_.end()) {
    // The entry keeps its place and first spelling: after "X-Id", setting "x-id" changes only the
    // value.
    found->second = std::move(*value);
  } else {
    headerMap_.emplace_back(key, std::move(*value));
  }
  return true;
}

std::optional<std::string> HttpClientPool::DefaultHeader(const std::string& key) const {
  std::lock_guard lock(mutex_);
  for (const auto& [name, value] : headerMap_) {
    if (SameName(name, key)) return value;
  }
  return std::nullopt;
}

void HttpClientPool::SetBaseUsl(std::string url) {
  std::lock_guard lock(mutex_);
  baseUrl_ = std::move(url);
}

std::string HttpClientPool::BaseUrl() const {
  std::lock_guard lock(mutex_);
  return baseUrl_;
}

void HttpClientPool::CertificateAuthorityFile(std::string path) {
  std::lock_guard lock(mutex_);
  caFile_ = std::move(path);
}

std::string HttpClientPool::CertificateAuthorityFile() const {
  std::lock_guard lock(mutex_);
  return caFile_;
}

int HttpClientPool::AvailablePermits() const { return locker_->available.load(); }

}  // namespace Network

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <utility>
#include <vector>

#include "net/rest/HttpClient.h"
#include "net/rest/HttpClientHandler.h"
#include "net/rest/RetryPolicy.h"

namespace Network {

// Hands out one freshly built client per request, bounds the requests under
// way to 255, holds the default headers every request carries and owns the
// retry policy. Clients are never reused (connections are: see
// HttpClientHandler). GetClient, FreeClient and
// SetDefaultHeader may be called from any thread.
class HttpClientPool {
 public:
  static constexpr std::uint8_t MaxParrallelRequestCount = 255;
  static constexpr std::chrono::milliseconds defaultTimeout{60000};

  explicit HttpClientPool(std::string baseUrl,
                          std::optional<std::chrono::milliseconds> requestTimeout = std::nullopt,
                          Network::RetryPolicy retryPolicy = Network::RetryPolicy());

  // Waits at most `timeout` for a permit; none when no permit became free. A
  // request time-out of 0 or less, here or at construction, means the pool's own.
  // Without a custom handler the client gets the pool's handler settings:
  // no redirects, gzip asked for and decoded only while UseGZip is on.
  // Fails (none, with an error in the log) when a default header is invalid.
  std::unique_ptr<HttpClient> GetClient(
      std::chrono::milliseconds timeout, std::optional<std::string> baseUrl = std::nullopt,
      std::optional<std::chrono::milliseconds> requestTimeout = std::nullopt,
      std::shared_ptr<HttpMessageHandler> customHandler = nullptr);
  // Releases the response's body when one is given, then the client and its permit.
  void FreeClient(std::unique_ptr<HttpClient> client, HttpResponse* response = nullptr);

  // With a value adds or replaces the header; with none removes it. A value
  // with CR, LF or NUL is refused (false, a warning naming the header only).
  bool SetDefaultHeader(const std::string& key, std::optional<std::string> value);
  std::optional<std::string> DefaultHeader(const std::string& key) const;
  void SetBaseUsl(std::string url);
  std::string BaseUrl() const;

  const Network::RetryPolicy& RetryPolicy() const { return retryPolicy_; }

  // The server's gzip switch, set by the shell when the server constants arrive.
  bool UseGZip() const { return useGZip_.load(); }
  void UseGZip(bool value) { useGZip_.store(value); }
  // Trusted authorities for the pool's own handlers; empty uses the system's.
  void CertificateAuthorityFile(std::string path);
  // The hub's connection trusts the same authorities.
  std::string CertificateAuthorityFile() const;

  // Permits free at this moment.
  int AvailablePermits() const;

 private:
  // Shared with the permits of clients handed out, which may outlive the pool.
  struct Locker {
    std::counting_semaphore<MaxParrallelRequestCount> semaphore{MaxParrallelRequestCount};
    std::atomic<int> available{MaxParrallelRequestCount};
  };

  std::shared_ptr<Locker> locker_;
  mutable std::mutex mutex_;
  std::string baseUrl_;
  std::chrono::milliseconds requestTimeout_;
  std::vector<std::pair<std::string, std::string>> headerMap_;
  std::string caFile_;
  std::atomic<bool> useGZip_{false};
  Network::RetryPolicy retryPolicy_;
};

}  // namespace Network

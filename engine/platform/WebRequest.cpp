/*
 * Fetches an address with one libcurl handle, on the calling thread in GetNow or on the worker
 * pool in Get, which wraps GetNow. While a transfer runs, WriteBody fills the response and
 * Progress polls the cancellation token. GetNow follows redirects in its own loop and turns the
 * outcome into the response's error text at the end.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

// What the two libcurl callbacks share. The pointers are borrowed: the response and the token must
// outlive the transfer, which holds because GetNow keeps both for its whole run.
struct Transfer {
  WebResponse* response;
  std::size_t limit;
  const CancellationToken* cancel;
  bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  // Returning fewer bytes than were offered makes libcurl stop with a write error; tooLarge
  // records the real cause. With a limit of 100 and 90 bytes held, a block of 20 is refused whole.
  if (transfer->response->body.size() + bytes > transfer->limit) {
    transfer->tooLarge = true;
    return 0;
  }
  transfer->response->body.insert(transfer->response->body.end(), data, data + bytes);
  return bytes;
}

// A nonzero answer makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which GetNow reports as
// "Cancelled".
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  return transfer->cancel->IsCancellationRequested() ? 1 : 0;
}

constexpr int kMaxRedirects = 5;

}  // namespace

WebResponse WebRequest::GetNow(const std::string& url, const WebRequestOptions& options,
                               const CancellationToken& cancel) {
  WebResponse response;
  if (!WebAddress::IsAllowed(url)) {
    response.error = "Refused address: only https (or http to a loopback host) is fetched";
    return response;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "Cannot start a web request";
    return response;
  }
  char errorText[CURL_ERROR_SIZE] = {0};
  Transfer transfer{&response, options.maxBodyBytes, &cancel};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by the library: only to https on the
  // same host, so an answer cannot send the fetch (and the address rule)
  // somewhere else.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  // The timeout holds for each perform call, so every followed redirect starts a new one.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // libcurl calls Progress only when this is 0; without it a cancelled task would run on to its
  // end or timeout.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const std::optional<WebAddress> start = WebAddress::Parse(url);
  std::string current = url;
  std::string refusal;
  CURLcode code = CURLE_OK;
  for (int redirects = 0;; ++redirects) {
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    char* location = nullptr;
    // A 3xx answer without a target, such as 304, also ends the loop and counts as a success.
    // CURLINFO_REDIRECT_URL is already absolute, so a relative Location header needs no resolving
    // here.
    if (code != CURLE_OK || response.status < 300 || response.status >= 400 ||
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr) {
      break;
    }
    const std::optional<WebAddress> next = WebAddress::Parse(location);
    if (!next || !start || next->HostName() != start->HostName()) {
      refusal = "Refused redirect to another host";
      break;
    }
    if (!next->Secure()) {
      refusal = "Refused redirect to a plain http address";
      break;
    }
    // The counter holds the redirects already followed: the fifth passes with 4, the sixth is
    // refused with 5.
    if (redirects >= kMaxRedirects) {
      refusal = fmt::format("More than {} redirects", kMaxRedirects);
      break;
    }
    current = location;
    // Drops the redirect's own page, which would otherwise stand before the final body and count
    // towards the limit.
    response.body.clear();
    curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
  }
  // The order matters: after a refused redirect the code is still CURLE_OK, and an oversized
  // answer would otherwise read as a plain write error.
  if (!refusal.empty()) {
    response.error = refusal;
    response.body.clear();
  } else if (transfer.tooLarge) {
    response.error = fmt::format("Answer larger than {} bytes", options.maxBodyBytes);
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "Cancelled";
  } else if (code != CURLE_OK) {
    response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
  } else if (response.status >= 400) {
    response.error = fmt::format("HTTP {}", response.status);
  }
  curl_easy_cleanup(curl);
  return response;
}

TaskHandle WebRequest::Get(std::string url, Callback onDone, WebRequestOptions options) {
  return WorkerPool::Shared().Submit(
      [url = std::move(url), onDone = std::move(onDone), options](const CancellationToken& cancel) mutable {
        WebResponse response = GetNow(url, options, cancel);
        if (cancel.IsCancellationRequested() || !onDone) return;
        if (!options.deliverOnMainThread) {
          onDone(response);
          return;
        }
        // Cancellation is checked again here because it may come while the call waits in the
        // queue. The token is captured by value, as the worker's reference may be gone by then.
        MainThreadQueue::Post([cancel, onDone = std::move(onDone), response = std::move(response)] {
          if (!cancel.IsCancellationRequested()) onDone(response);
        });
      });
}

}  // namespace engine

#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

struct Transfer {
  WebResponse* response;
  std::size_t limit;
  const CancellationToken* cancel;
  bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  if (transfer->response->body.size() + bytes > transfer->limit) {
    transfer->tooLarge = true;
    return 0;
  }
  transfer->response->body.insert(transfer->response->body.end(), data, data + bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  return transfer->cancel->IsCancellationRequested() ? 1 : 0;
}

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
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge) {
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
        MainThreadQueue::Post([cancel, onDone = std::move(onDone), response = std::move(response)] {
          if (!cancel.IsCancellationRequested()) onDone(response);
        });
      });
}

}  // namespace engine

#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool WebRequest::IsAllowed(std::string_view url) {
  GlobalInit();
  CURLU* parsed = curl_url();
  if (!parsed) return false;
  std::string text(url);
  bool allowed = false;
  if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      std::string s = Lower(scheme);
      std::string h = Lower(host);
      allowed = s == "https" || (s == "http" && (h == "127.0.0.1" || h == "[::1]" || h == "localhost"));
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(parsed);
  return allowed;
}

WebResponse WebRequest::GetNow(const std::string& url, const WebRequestOptions& options,
                               const CancellationToken& cancel) {
  WebResponse response;
  if (!IsAllowed(url)) {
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

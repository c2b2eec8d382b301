#include "net/rest/HttpClientHandler.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

#include "engine/platform/WebAddress.h"

namespace Network {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One lock per kind of data the transfers share.
std::mutex& ShareLock(curl_lock_data data) {
  static std::mutex locks[CURL_LOCK_DATA_LAST];
  return locks[static_cast<int>(data) % CURL_LOCK_DATA_LAST];
}

void LockShare(CURL*, curl_lock_data data, curl_lock_access, void*) { ShareLock(data).lock(); }
void UnlockShare(CURL*, curl_lock_data data, void*) { ShareLock(data).unlock(); }

// The TLS sessions and name lookups that every transfer of the process
// shares, so that a new connection to a host resumes its TLS session. The
// connection cache itself is not shared: libcurl does not support that
// between concurrent threads (see ThreadHandle). Never cleaned up: transfers
// may still be under way at exit. Null when libcurl cannot share.
CURLSH* SharedConnections() {
  static CURLSH* share = [] {
    CURLSH* created = curl_share_init();
    if (!created) return created;
    curl_share_setopt(created, CURLSHOPT_LOCKFUNC, &LockShare);
    curl_share_setopt(created, CURLSHOPT_UNLOCKFUNC, &UnlockShare);
    curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    return created;
  }();
  return share;
}

struct Transfer {
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::size_t limit = 0;
  bool overLimit = false;
  // Whether the request went out, whether an answer to it began, and whether
  // a second sending of it was refused (OnSendRequest).
  bool sent = false;
  bool answered = false;
  bool refusedResend = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.limit) {
    transfer.overLimit = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  const std::string_view line(data, bytes);
  // A status line starts the header block of a new response (an interim 100 or a redirect).
  if (line.rfind("HTTP/", 0) == 0) {
    transfer.answered = true;
    transfer.headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    transfer.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return bytes;
}

// Called by libcurl each time it is about to send the request on a
// connection. libcurl sends a request again, on a new connection, when a
// kept-alive one died before any answer came, although the server may have
// acted on the first copy. A request other than a GET is sent once: a second
// sending without an answer to the first is refused, and the transfer fails
// like one whose connection was lost mid-request. (A request that was answered,
// with a redirect, may go on to its next address.)
int OnSendRequest(void* user, char*, char*, int, int) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.sent && !transfer.answered) {
    transfer.refusedResend = true;
    return CURL_PREREQFUNC_ABORT;
  }
  transfer.sent = true;
  transfer.answered = false;
  return CURL_PREREQFUNC_OK;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* stop = static_cast<const StopSignal*>(user);
  return stop->Stopped() ? 1 : 0;
}

// How long an idle kept-alive connection may wait for its next request. Servers
// close idle connections after a while; one closed just before it is picked
// fails the request it carries, so connections are kept well inside the usual
// idle limits.
constexpr long kMaxIdleConnectionSeconds = 20;

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
// The transfer handle of the calling thread, its options back at their
// defaults. Request threads are kept for the next requests, and a reset
// handle keeps its live connections, so the next request of the thread to the
// same host reuses the kept-alive connection instead of opening a new one.
// Null when no handle can be made.
CURL* ThreadHandle() {
  thread_local std::unique_ptr<CURL, EasyDeleter> easy;
  if (easy) {
    curl_easy_reset(easy.get());
  } else {
    easy.reset(curl_easy_init());
  }
  return easy.get();
}

// Whether the address may be sent to (engine::WebAddress::IsAllowed), with
// the addresses this thread found allowed lately kept: the check parses the
// whole address, and a thread's next requests mostly go to the same few.
// Bounded like the client's resolved addresses; refusals are not kept.
bool IsAllowedAddress(const std::string& address) {
  constexpr std::size_t kMaxEntries = 256;
  thread_local std::unordered_set<std::string> allowed;
  if (allowed.contains(address)) return true;
  if (!engine::WebAddress::IsAllowed(address)) return false;
  if (allowed.size() >= kMaxEntries) allowed.clear();
  allowed.insert(address);
  return true;
}

struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
HttpSendError Classify(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpSendError::Timeout;
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WRITE_ERROR:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_BAD_FUNCTION_ARGUMENT: return HttpSendError::Failure;
    default: return HttpSendError::Transport;
  }
}

}  // namespace

bool HttpClientHandler::IsValidHeader(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  for (const unsigned char c : name) {
    if (c <= ' ' || c == ':' || c >= 0x7f) return false;
  }
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

HttpSendResult HttpClientHandler::Send(const HttpRequestMessage& message, const HttpSendContext& context) {
  InitCurlOnce();
  if (!IsAllowedAddress(context.Address)) {
    return HttpSendResult::Fail(HttpSendError::Failure, "only https, or plain http to a loopback host");
  }
  CURL* handle = ThreadHandle();
  if (!handle) return HttpSendResult::Fail(HttpSendError::Failure, "cannot create a transfer");

  std::unique_ptr<curl_slist, ListDeleter> headers;
  const auto addHeader = [&](const std::string& line) {
    curl_slist* next = curl_slist_append(headers.get(), line.c_str());
    if (next != nullptr) {
      (void)headers.release();
      headers.reset(next);
    }
    return next != nullptr;
  };
  // Each line is put together in one buffer of the thread; curl keeps its own copy.
  thread_local std::string line;
  const auto addPair = [&](const std::string& name, const std::string& value) {
    if (!IsValidHeader(name, value)) return false;
    // "Name;" is curl's way to send a header with an empty value.
    line.assign(name);
    if (value.empty()) {
      line.push_back(';');
    } else {
      line.append(": ").append(value);
    }
    return addHeader(line);
  };
  bool hasContentType = false;
  for (const auto& [name, value] : context.Headers) {
    if (!addPair(name, value)) return HttpSendResult::Fail(HttpSendError::Failure, "invalid header " + name);
  }
  if (message.HasBody()) {
    if (!message.ContentType.empty()) {
      if (!addPair("Content-Type", message.ContentType)) {
        return HttpSendResult::Fail(HttpSendError::Failure, "invalid content type");
      }
      hasContentType = true;
    }
    for (const auto& [name, value] : message.ContentHeaders) {
      if (!addPair(name, value))
        return HttpSendResult::Fail(HttpSendError::Failure, "invalid header " + name);
      if (curl_strequal(name.c_str(), "Content-Type")) hasContentType = true;
    }
  }
  // curl adds a form content type to bodies and an Expect header to large ones; neither is ours.
  if (!hasContentType) addHeader("Content-Type:");
  addHeader("Expect:");

  Transfer transfer;
  transfer.limit = maxResponseBytes_;
  static const char kEmpty[] = "";
  const char* bodyData = message.Body.empty() ? kEmpty : message.Body.data();
  const std::size_t bodySize = message.Body.size();
  curl_easy_setopt(handle, CURLOPT_URL, context.Address.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  if (CURLSH* share = SharedConnections()) curl_easy_setopt(handle, CURLOPT_SHARE, share);
  curl_easy_setopt(handle, CURLOPT_MAXAGE_CONN, kMaxIdleConnectionSeconds);
  if (message.Method == "POST") {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
  } else if (message.Method == "GET") {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  } else {
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, message.Method.c_str());
  }
  if (message.Method != "GET") {
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, bodyData);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bodySize));
    // Only a GET may be sent twice (OnSendRequest).
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &OnSendRequest);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &transfer);
  }
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_HTTP_VERSION,
                   message.Version == "1.0" ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(context.Timeout.count()));
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, allowAutoRedirect_ ? 1L : 0L);
  if (allowAutoRedirect_) {
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
  }
  if (decompression_ == DecompressionMethods::GZip) {
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip");
  } else {
    curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  }
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile_.c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);

  if (context.Stop != nullptr) {
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<StopSignal*>(context.Stop));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  }

  const CURLcode code = curl_easy_perform(handle);
  if (transfer.overLimit) {
    return HttpSendResult::Fail(HttpSendError::Failure,
                                "reply body larger than " + std::to_string(maxResponseBytes_) + " bytes");
  }
  if (transfer.refusedResend) {
    // The connection died under the request; it is not sent a second time.
    return HttpSendResult::Fail(HttpSendError::Transport, "the connection was lost before the answer came");
  }
  if (code != CURLE_OK) return HttpSendResult::Fail(Classify(code), curl_easy_strerror(code));
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response;
  response.StatusCode = static_cast<int>(status);
  response.Headers = std::move(transfer.headers);
  response.Body = std::move(transfer.body);
  return {std::move(response), HttpSendError::None, {}};
}

}  // namespace Network

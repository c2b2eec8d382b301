#include "net/rest/BaseWebRequests.h"

#include <mutex>

#include "engine/log/Log.h"
#include "net/rest/RequestLogBlock.h"

namespace Network {
namespace {

std::mutex& PosterMutex() {
  static std::mutex mutex;
  return mutex;
}

BaseWebRequests::MainThreadPoster& Poster() {
  static BaseWebRequests::MainThreadPoster poster;
  return poster;
}

HttpResponse MadeUp(int status) {
  HttpResponse response;
  response.StatusCode = status;
  response.IsMadeUp = true;
  return response;
}

}  // namespace

BaseWebRequests::BaseWebRequests(std::string baseDomain, Network::RetryPolicy retryPolicy)
    : clientPool(std::move(baseDomain), std::nullopt, std::move(retryPolicy)) {}

BaseWebRequests::~BaseWebRequests() { stop_.Stop(); }

int BaseWebRequests::GetTimeout() const { return static_cast<int>(DefaultTimeout.count()); }

std::string BaseWebRequests::GetBaseDomain() const { return DefaultBaseDomain; }

bool BaseWebRequests::GetLogging() const { return true; }

std::string BaseWebRequests::GetHttpMethod() const { return "POST"; }

BaseWebRequests::RequestSettings BaseWebRequests::ReadSettings() const {
  return {AttemptTimeout(GetTimeout()), GetLogging()};
}

std::chrono::milliseconds BaseWebRequests::AttemptTimeout(int milliseconds) {
  return milliseconds > 0 ? std::chrono::milliseconds(milliseconds) : DefaultTimeout;
}

std::unique_ptr<HttpClient> BaseWebRequests::GetClient() { return ObtainClient(AttemptTimeout(GetTimeout())); }

std::unique_ptr<HttpClient> BaseWebRequests::ObtainClient(std::chrono::milliseconds timeout) {
  auto client = clientPool.GetClient(PermitWait, std::nullopt, timeout, nullptr);
  if (client) client->Stop(&stop_);
  return client;
}

void BaseWebRequests::FreeClient(std::unique_ptr<HttpClient> client, HttpResponse* response) {
  if (client) clientPool.FreeClient(std::move(client), response);
}

bool BaseWebRequests::SetDefaultHeader(const std::string& name, std::optional<std::string> value) {
  return clientPool.SetDefaultHeader(name, std::move(value));
}

void BaseWebRequests::ClearAuth() {
  clientPool.SetDefaultHeader("Authorization", std::nullopt);
  engine::Log::Info("Logout. Setted empty auth header.");
}

HttpRequestMessage BaseWebRequests::BuildMessage(const std::string& url, const Configurator& request) const {
  HttpRequestMessage message;
  message.Method = GetHttpMethod();
  message.RequestUri = url;
  if (request) {
    try {
      request(message);
    } catch (const std::exception& error) {
      throw RequestPipelineError(std::string("the request could not be built: ") + error.what());
    } catch (...) {
      throw RequestPipelineError("the request could not be built");
    }
  }
  return message;
}

HttpRequestMessage BaseWebRequests::CloneHttpRequestMessageAsync(const HttpRequestMessage& req) {
  HttpRequestMessage copy;
  copy.Method = req.Method;
  copy.RequestUri = req.RequestUri;
  if (req.HasBody()) {
    copy.Body = req.Body;
    copy.ContentType = req.ContentType;
    copy.ContentHeaders = req.ContentHeaders;
    copy.BodyIsBytes = true;
  }
  copy.Version = req.Version;
  copy.Properties = req.Properties;
  copy.Headers = req.Headers;
  return copy;
}

HttpSendResult BaseWebRequests::SafeSendRequest(HttpClient& client, const HttpRequestMessage& message) {
  HttpSendResult outcome = client.Send(message);
  switch (outcome.Error) {
    case HttpSendError::Transport: return {MadeUp(500), HttpSendError::None, std::move(outcome.ErrorText)};
    case HttpSendError::Timeout: return {MadeUp(408), HttpSendError::None, std::move(outcome.ErrorText)};
    default: return outcome;
  }
}

HttpResponse BaseWebRequests::SendWithRetries(HttpClient& client, HttpRequestMessage message) {
  return SendWithRetries(client, std::move(message), GetLogging());
}

HttpResponse BaseWebRequests::SendWithRetries(HttpClient& client, HttpRequestMessage message, bool logging) {
  bool firstAttempt = true;
  HttpRequestMessage current = std::move(message);
  HttpSendResult outcome = clientPool.RetryPolicy().Execute(
      [&](int) {
        // A message is sent once; every retry sends a fresh copy with the same bytes and headers.
        if (firstAttempt) {
          firstAttempt = false;
        } else {
          current = CloneHttpRequestMessageAsync(current);
        }
        return SafeSendRequest(client, current);
      },
      &stop_);
  if (!outcome.Response) {
    throw RequestPipelineError(fmt::format("{} failed: {}", current.RequestUri, outcome.ErrorText));
  }
  if (logging) {
    // A reply the pipeline made up says why no answer came.
    LogRequestResult(client, current, *outcome.Response,
                     outcome.Response->IsMadeUp ? std::string_view(outcome.ErrorText) : std::string_view());
  }
  return std::move(*outcome.Response);
}

void BaseWebRequests::LogRequestResult(const HttpClient& client, const HttpRequestMessage& sent,
                                       const HttpResponse& result, std::string_view noAnswer) const {
  // Nothing is built for a log that would print nothing.
  if (!engine::Log::Writes(engine::LogType::Info)) return;
  const std::string timeOfDay = RequestLogBlock::CurrentTimeOfDay();
  const std::optional<std::string>& address = client.Address(sent.RequestUri);
  RequestLogBlock block;
  block.TimeOfDay = timeOfDay;
  block.Address = address ? std::string_view(*address) : std::string_view(sent.RequestUri);
  block.IsCredentialCall = RequestLogBlock::IsCredentialAddress(block.Address);
  if (sent.HasTextBody()) block.RequestContent = sent.Body;
  block.StatusCode = result.StatusCode;
  if (!noAnswer.empty()) block.NoAnswer = noAnswer;
  if (!result.Body.empty()) block.ResponseContent = result.Body;
  const bool developmentRun = engine::Log::Mode() == engine::RunMode::Authoring;
  // One stack and one text buffer per request thread, reused from block to block.
  thread_local std::string stack;
  thread_local std::string buffer;
  stack.clear();
  // A development run gets the symbolised stack; a device run the raw addresses, which cost far less.
  if (block.NeedsStack(developmentRun)) {
    if (developmentRun) {
      stack = engine::Log::CurrentStack();
    } else {
      RequestLogBlock::AppendRawStack(stack);
    }
  }
  block.Write(developmentRun, stack, buffer, [](std::string_view entry) { engine::Log::Info(entry); });
  // The buffer of a very long reply is given back rather than kept by the thread.
  constexpr std::size_t kKeptCapacity = 64 * 1024;
  if (buffer.capacity() > kKeptCapacity) std::string().swap(buffer);
}

std::string BaseWebRequests::ReportFailure(const std::string& url, const std::string& reason) {
  const std::string kept = RequestLogBlock::IsCredentialAddress(url)
                               ? std::string("details withheld for a credential call")
                               : reason;
  engine::Log::Error("Request {} failed: {}", url, kept);
  return kept;
}

void BaseWebRequests::SetMainThreadPoster(MainThreadPoster poster) {
  std::lock_guard lock(PosterMutex());
  Poster() = std::move(poster);
}

void BaseWebRequests::PostToMain(std::function<void()> action) {
  MainThreadPoster poster;
  {
    std::lock_guard lock(PosterMutex());
    poster = Poster();
  }
  if (poster) {
    poster(std::move(action));
  } else {
    DefaultPostToMain(std::move(action));
  }
}

bool BaseWebRequests::RunInBackground(std::function<void()> task) { return runner_.Run(std::move(task)); }

}  // namespace Network

namespace Network {

void BaseWebRequests::SafeRequest(const std::string& url, WebResponseDelegate<> onResult,
                                  Configurator request) {
  RunCallbackRequest<HttpRequestResult<>>(
      url, request,
      [this](HttpClient& client, HttpRequestMessage message, bool logging) {
        return SendUntyped(client, std::move(message), logging);
      },
      [onResult = std::move(onResult)](HttpRequestResult<> result) {
        SafeInvoke(std::move(result), onResult);
      });
}

std::future<HttpRequestResult<>> BaseWebRequests::SafeRequestAsync(const std::string& url,
                                                                   Configurator request, bool dispose) {
  return RunAwaitableRequest<HttpRequestResult<>>(url, request, dispose,
                                                  [this](HttpClient& client, HttpRequestMessage message,
                                                         bool logging) {
                                                    return SendUntyped(client, std::move(message), logging);
                                                  });
}

HttpRequestResult<> BaseWebRequests::SafeRequest(HttpClient& client, const std::string& url,
                                                 const Configurator& request) {
  return SafeRequest(client, BuildMessage(url, request));
}

HttpRequestResult<> BaseWebRequests::SafeRequest(HttpClient& client, HttpRequestMessage message) {
  return SendUntyped(client, std::move(message), GetLogging());
}

HttpRequestResult<> BaseWebRequests::SendUntyped(HttpClient& client, HttpRequestMessage message, bool logging) {
  return envelopes::FromStatus<HttpRequestResult<>>(SendWithRetries(client, std::move(message), logging));
}

void BaseWebRequests::SafeInvoke(HttpRequestResult<> result, WebResponseDelegate<> onResult) {
  if (!onResult) return;
  PostToMain([result = std::move(result), onResult = std::move(onResult)]() mutable {
    onResult(std::move(result));
  });
}

}  // namespace Network

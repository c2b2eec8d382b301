#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "net/rest/HttpClientPool.h"
#include "net/rest/HttpRequestMessage.h"
#include "net/rest/HttpResponse.h"
#include "net/rest/RequestPipelineError.h"
#include "net/rest/RequestRunner.h"
#include "net/rest/WebRequestEnvelopes.h"

namespace Network {

// The REST client layer under the request facade. A request is built on the
// calling thread (the configurator runs before the entry point returns), then
// runs on a request thread: a pool permit (200 ms at most), attempts under the
// pool's retry policy, one log block, the envelope, the client released; the
// callback runs on the main thread through the main-thread queue, in the order
// requests finish. Every callback-form request ends in exactly one callback.
class BaseWebRequests {
 public:
  using Configurator = std::function<void(HttpRequestMessage&)>;
  using MainThreadPoster = std::function<void(std::function<void()>)>;

  static constexpr const char* DefaultBaseDomain = "http://127.0.0.1/";
  static constexpr std::chrono::milliseconds PermitWait{200};
  // The time-out of an attempt when GetTimeout() gives 0 or less: the HTTP
  // library would take 0 as no limit at all.
  static constexpr std::chrono::milliseconds DefaultTimeout{10000};

  // The derived facade passes its own base address here: a virtual call from
  // this constructor would not reach the derived class.
  explicit BaseWebRequests(std::string baseDomain = DefaultBaseDomain,
                           Network::RetryPolicy retryPolicy = Network::RetryPolicy());
  // Requests still under way make no further attempt and give up their
  // transfer; each ends in its one (failed) callback before the destructor returns.
  virtual ~BaseWebRequests();
  BaseWebRequests(const BaseWebRequests&) = delete;
  BaseWebRequests& operator=(const BaseWebRequests&) = delete;

  // Milliseconds per attempt. The request forms read it and GetLogging() once,
  // on the calling thread; request threads never call a virtual member, so a
  // request under way is safe while a derived part is being destroyed.
  virtual int GetTimeout() const;
  virtual std::string GetBaseDomain() const;
  virtual bool GetLogging() const;
  virtual std::string GetHttpMethod() const;

  // Callback forms; an empty callback sends the request and queues nothing.
  void SafeRequest(const std::string& url, WebResponseDelegate<> onResult, Configurator request = nullptr);
  template <class TData>
  void SafeRequest(const std::string& url, WebResponseDelegate<TData> onResult,
                   Configurator request = nullptr);

  // Awaitable forms: the future fails with RequestPipelineError on a pipeline failure.
  std::future<HttpRequestResult<>> SafeRequestAsync(const std::string& url, Configurator request,
                                                    bool dispose);
  template <class TData>
  std::future<HttpRequestResult<TData>> SafeRequestAsync(const std::string& url, Configurator request,
                                                         bool dispose);

  // Client-given forms; they block the calling request thread and neither
  // release nor dispose the client. They throw RequestPipelineError.
  HttpRequestResult<> SafeRequest(HttpClient& client, const std::string& url, const Configurator& request);
  HttpRequestResult<> SafeRequest(HttpClient& client, HttpRequestMessage message);
  template <class TData>
  HttpRequestResult<TData> SafeRequestTyped(HttpClient& client, HttpRequestMessage message);

  // Each puts exactly one action on the main-thread queue, never calls at once.
  static void SafeInvoke(HttpRequestResult<> result, WebResponseDelegate<> onResult);
  template <class TData>
  static void SafeInvoke(HttpRequestResult<TData> result, WebResponseDelegate<TData> onResult);

  // Awaiting forms: once the awaited request yields, one action is queued that
  // calls the callback (with the caller's value first where given); the returned
  // future completes then. A request that failed is handed on as a failed envelope.
  template <class TData>
  std::future<void> SafeInvoke(std::future<HttpRequestResult<TData>> request,
                               WebResponseDelegate<TData> onResult);
  template <class TRequest, class TData>
  std::future<void> SafeInvoke(TRequest requestData, std::future<HttpRequestResult<TData>> request,
                               WebResponseDelegate<TRequest, TData> onResult);
  template <class TRequest>
  std::future<void> SafeInvoke(TRequest requestData, std::future<HttpRequestResult<>> request,
                               WebResponseAction<TRequest> onResult);

  // A client with the time-out of GetTimeout(), read on the calling thread.
  std::unique_ptr<HttpClient> GetClient();
  void FreeClient(std::unique_ptr<HttpClient> client, HttpResponse* response = nullptr);
  bool SetDefaultHeader(const std::string& name, std::optional<std::string> value);
  void ClearAuth();

  // One attempt: a transport failure becomes a made-up 500, a time-out a made-up 408.
  static HttpSendResult SafeSendRequest(HttpClient& client, const HttpRequestMessage& message);
  static HttpRequestMessage CloneHttpRequestMessageAsync(const HttpRequestMessage& req);
  // The core: attempts under the retry policy, then the log block; the final response.
  HttpResponse SendWithRetries(HttpClient& client, HttpRequestMessage message);

  HttpClientPool& ClientPool() { return clientPool; }
  // Requests handed to the request threads whose work there has not ended:
  // waiting for a thread, sending, or waiting between attempts.
  std::size_t RequestsUnderWay() const { return runner_.Unfinished(); }

  // Where callbacks go; by default the engine's main-thread queue. Tests may
  // replace it with a queue they drain themselves; an empty poster restores the default.
  static void SetMainThreadPoster(MainThreadPoster poster);
  static void PostToMain(std::function<void()> action);

 protected:
  // The settings a request takes from the virtual members, read when it is given.
  struct RequestSettings {
    std::chrono::milliseconds Timeout = DefaultTimeout;
    bool Logging = true;
  };
  template <class TResult>
  using Core = std::function<TResult(HttpClient&, HttpRequestMessage, bool logging)>;

  RequestSettings ReadSettings() const;
  static std::chrono::milliseconds AttemptTimeout(int milliseconds);
  std::unique_ptr<HttpClient> ObtainClient(std::chrono::milliseconds timeout);
  HttpResponse SendWithRetries(HttpClient& client, HttpRequestMessage message, bool logging);
  HttpRequestResult<> SendUntyped(HttpClient& client, HttpRequestMessage message, bool logging);
  template <class TData>
  HttpRequestResult<TData> SendTyped(HttpClient& client, HttpRequestMessage message, bool logging);

  HttpRequestMessage BuildMessage(const std::string& url, const Configurator& request) const;
  void LogRequestResult(const HttpClient& client, const HttpRequestMessage& sent,
                        const HttpResponse& result,
                        std::string_view noAnswer = {}) const;
  // Logs the failure as an error and returns the reason to keep in the envelope;
  // for a credential call the details (which may quote the reply) are withheld.
  static std::string ReportFailure(const std::string& url, const std::string& reason);
  static constexpr const char* kNoClient =
      "no client: no free request slot within 200 ms or an invalid default header";
  static constexpr const char* kNotRun =
      "not run: the request layer is shutting down or could not start a request thread";
  // False when the runner refused the task; the caller then ends the request itself.
  [[nodiscard]] bool RunInBackground(std::function<void()> task);

  template <class TResult>
  void RunCallbackRequest(const std::string& url, const Configurator& request, Core<TResult> core,
                          std::function<void(TResult)> deliver);
  template <class TResult>
  std::future<void> WhenReady(std::future<TResult> request, std::function<void(TResult)> action);
  template <class TResult>
  std::future<TResult> RunAwaitableRequest(const std::string& url, const Configurator& request, bool dispose,
                                           Core<TResult> core);

 private:
  static void DefaultPostToMain(std::function<void()> action);

  HttpClientPool clientPool;
  StopSignal stop_;
  // Declared last: its destructor waits for running requests, which use the pool.
  RequestRunner runner_;
};

}  // namespace Network

#include "net/rest/BaseWebRequests.inl"

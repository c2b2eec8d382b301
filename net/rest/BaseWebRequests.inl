#pragma once

// Template members of BaseWebRequests; included at the end of its header.

namespace Network {

template <class TResult>
void BaseWebRequests::RunCallbackRequest(const std::string& url, const Configurator& request, Core<TResult> core,
                                         std::function<void(TResult)> deliver) {
  // The message and its body are built here, on the calling thread, so a record
  // changed after the call never reaches this request.
  std::optional<HttpRequestMessage> message;
  try {
    message = BuildMessage(url, request);
  } catch (const RequestPipelineError& error) {
    deliver(envelopes::Failed<TResult>(ReportFailure(url, error.what())));
    return;
  }
  const RequestSettings settings = ReadSettings();
  // Shared with the task, so that a request the runner refuses still ends in its one callback.
  auto finish = std::make_shared<std::function<void(TResult)>>(std::move(deliver));
  const bool started = RunInBackground(
      [this, url, settings, message = std::move(*message), core = std::move(core), finish]() mutable {
        std::unique_ptr<HttpClient> client = ObtainClient(settings.Timeout);
        if (!client) {
          (*finish)(envelopes::Failed<TResult>(ReportFailure(url, kNoClient)));
          return;
        }
        std::optional<TResult> result;
        try {
          result.emplace(core(*client, std::move(message), settings.Logging));
        } catch (const std::exception& error) {
          result.emplace(envelopes::Failed<TResult>(ReportFailure(url, error.what())));
        } catch (...) {
          result.emplace(envelopes::Failed<TResult>(ReportFailure(url, "unknown failure")));
        }
        // The callback forms hand the envelope on with its response; only the client and permit go back.
        FreeClient(std::move(client));
        (*finish)(std::move(*result));
      });
  if (!started) (*finish)(envelopes::Failed<TResult>(ReportFailure(url, kNotRun)));
}

template <class TResult>
std::future<TResult> BaseWebRequests::RunAwaitableRequest(const std::string& url, const Configurator& request,
                                                          bool dispose, Core<TResult> core) {
  auto promise = std::make_shared<std::promise<TResult>>();
  std::future<TResult> future = promise->get_future();
  std::optional<HttpRequestMessage> message;
  try {
    message = BuildMessage(url, request);
  } catch (const RequestPipelineError& error) {
    ReportFailure(url, error.what());
    promise->set_exception(std::current_exception());
    return future;
  }
  const RequestSettings settings = ReadSettings();
  const bool started = RunInBackground([this, url, dispose, settings, promise, message = std::move(*message),
                                        core = std::move(core)]() mutable {
    std::unique_ptr<HttpClient> client = ObtainClient(settings.Timeout);
    if (!client) {
      ReportFailure(url, kNoClient);
      promise->set_exception(std::make_exception_ptr(RequestPipelineError(kNoClient)));
      return;
    }
    try {
      TResult result = core(*client, std::move(message), settings.Logging);
      FreeClient(std::move(client), dispose ? envelopes::Response(result) : nullptr);
      promise->set_value(std::move(result));
    } catch (const std::exception& error) {
      ReportFailure(url, error.what());
      FreeClient(std::move(client));
      promise->set_exception(std::current_exception());
    }
  });
  if (!started) {
    ReportFailure(url, kNotRun);
    promise->set_exception(std::make_exception_ptr(RequestPipelineError(kNotRun)));
  }
  return future;
}

template <class TData>
void BaseWebRequests::SafeRequest(const std::string& url, WebResponseDelegate<TData> onResult,
                                  Configurator request) {
  RunCallbackRequest<HttpRequestResult<TData>>(
      url, request,
      [this](HttpClient& client, HttpRequestMessage message, bool logging) {
        return SendTyped<TData>(client, std::move(message), logging);
      },
      [onResult = std::move(onResult)](HttpRequestResult<TData> result) {
        SafeInvoke<TData>(std::move(result), onResult);
      });
}

template <class TData>
std::future<HttpRequestResult<TData>> BaseWebRequests::SafeRequestAsync(const std::string& url,
                                                                        Configurator request, bool dispose) {
  return RunAwaitableRequest<HttpRequestResult<TData>>(
      url, request, dispose, [this](HttpClient& client, HttpRequestMessage message, bool logging) {
        return SendTyped<TData>(client, std::move(message), logging);
      });
}

template <class TData>
HttpRequestResult<TData> BaseWebRequests::SafeRequestTyped(HttpClient& client, HttpRequestMessage message) {
  return SendTyped<TData>(client, std::move(message), GetLogging());
}

template <class TData>
HttpRequestResult<TData> BaseWebRequests::SendTyped(HttpClient& client, HttpRequestMessage message, bool logging) {
  HttpResponse response = SendWithRetries(client, std::move(message), logging);
  if (response.IsSuccessStatus()) {
    TData data = envelopes::DecodeData<TData>(response);
    return envelopes::Typed<TData>(std::move(response), std::move(data));
  }
  return envelopes::FromStatus<HttpRequestResult<TData>>(std::move(response));
}

template <class TData>
void BaseWebRequests::SafeInvoke(HttpRequestResult<TData> result, WebResponseDelegate<TData> onResult) {
  if (!onResult) return;
  PostToMain([result = std::move(result), onResult = std::move(onResult)]() mutable {
    onResult(std::move(result));
  });
}

template <class TResult>
std::future<void> BaseWebRequests::WhenReady(std::future<TResult> request,
                                             std::function<void(TResult)> action) {
  auto queued = std::make_shared<std::promise<void>>();
  std::future<void> done = queued->get_future();
  // Held by a shared pointer because the task must be copyable and a future is not.
  auto awaited = std::make_shared<std::future<TResult>>(std::move(request));
  const auto hand = [queued](TResult result, std::function<void(TResult)> then) {
    if (then) {
      PostToMain([result = std::move(result), then = std::move(then)]() mutable { then(std::move(result)); });
    }
    queued->set_value();
  };
  // Shared with the task, so that an await the runner refuses is still handed on, as a failure.
  auto callback = std::make_shared<std::function<void(TResult)>>(std::move(action));
  const bool started = RunInBackground([awaited, callback, hand]() mutable {
    std::optional<TResult> result;
    try {
      result.emplace(awaited->get());
    } catch (const std::exception& error) {
      result.emplace(envelopes::Failed<TResult>(error.what()));
    }
    hand(std::move(*result), std::move(*callback));
  });
  if (!started) hand(envelopes::Failed<TResult>(kNotRun), std::move(*callback));
  return done;
}

template <class TData>
std::future<void> BaseWebRequests::SafeInvoke(std::future<HttpRequestResult<TData>> request,
                                              WebResponseDelegate<TData> onResult) {
  std::function<void(HttpRequestResult<TData>)> action;
  if (onResult) action = std::move(onResult);
  return WhenReady<HttpRequestResult<TData>>(std::move(request), std::move(action));
}

template <class TRequest, class TData>
std::future<void> BaseWebRequests::SafeInvoke(TRequest requestData,
                                              std::future<HttpRequestResult<TData>> request,
                                              WebResponseDelegate<TRequest, TData> onResult) {
  std::function<void(HttpRequestResult<TData>)> action;
  if (onResult) {
    action = [requestData = std::move(requestData), onResult = std::move(onResult)](
                 HttpRequestResult<TData> r) { onResult(requestData, std::move(r)); };
  }
  return WhenReady<HttpRequestResult<TData>>(std::move(request), std::move(action));
}

template <class TRequest>
std::future<void> BaseWebRequests::SafeInvoke(TRequest requestData, std::future<HttpRequestResult<>> request,
                                              WebResponseAction<TRequest> onResult) {
  std::function<void(HttpRequestResult<>)> action;
  if (onResult) {
    action = [requestData = std::move(requestData), onResult = std::move(onResult)](HttpRequestResult<> r) {
      onResult(requestData, std::move(r));
    };
  }
  return WhenReady<HttpRequestResult<>>(std::move(request), std::move(action));
}

}  // namespace Network

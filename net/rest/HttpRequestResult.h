#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/rest/HttpResponse.h"

namespace Network {

// The server's error texts: the empty key holds the error codes, other keys
// carry parameters of the error ("penalty", "league").
using ErrorMessageMap = std::map<std::string, std::vector<std::string>>;

// What every call to the game server ends in: the reply, the server's error
// texts and whether the call succeeded.
class BaseHttpRequestResult {
 public:
  // An envelope without a reply: neither a success nor a bad request.
  BaseHttpRequestResult() = default;
  explicit BaseHttpRequestResult(HttpResponse response) : response_(std::move(response)) {}
  // An absent map leaves the empty one in place.
  BaseHttpRequestResult(HttpResponse response, std::optional<ErrorMessageMap> messages)
      : response_(std::move(response)) {
    if (messages) errorMessages_ = std::move(*messages);
  }
  virtual ~BaseHttpRequestResult() = default;

  // The reply; absent only for an envelope built without one.
  const HttpResponse* MessageResponse() const { return response_ ? &*response_ : nullptr; }

  const ErrorMessageMap& ErrorMessages() const { return errorMessages_; }
  void ErrorMessages(ErrorMessageMap messages) { errorMessages_ = std::move(messages); }
  // The keys of the error map in the order the reply listed them (the map
  // itself is sorted); empty when the map was not read from a reply.
  const std::vector<std::string>& ErrorKeysInOrder() const { return errorKeyOrder_; }
  void ErrorKeysInOrder(std::vector<std::string> keys) { errorKeyOrder_ = std::move(keys); }
  // The first text of the first list in the reply's order (the map's own
  // order when the reply's is unknown); none when that list is empty or there
  // is no list.
  std::optional<std::string> FirstErrorOfFirstList() const;

  // A status in 200..299 and no failure of the pipeline.
  bool IsSuccess() const { return response_ && response_->IsSuccessStatus() && !pipelineFailure_; }
  bool IsBadRequest() const { return response_ && response_->StatusCode == 400; }

  // The texts under key; an empty list when the map has no such key.
  std::vector<std::string> GetErrorMessages(std::string_view key) const;

  // Marks a failure the pipeline found after the reply arrived (such as a 2xx
  // body that could not be decoded): the envelope then reads as no success.
  void MarkPipelineFailure(std::string reason) { pipelineFailure_ = std::move(reason); }
  const std::optional<std::string>& PipelineFailure() const { return pipelineFailure_; }

  // Releases the reply body; status and headers stay readable.
  void Dispose();

 private:
  std::optional<HttpResponse> response_;
  ErrorMessageMap errorMessages_;
  std::vector<std::string> errorKeyOrder_;
  std::optional<std::string> pipelineFailure_;
};

// The envelope of a call; HttpRequestResult<> carries no data, and
// HttpRequestResult<TData> adds the decoded reply as Data (its default when
// the call did not succeed: test IsSuccess before using it).
template <class TData = void>
class HttpRequestResult : public BaseHttpRequestResult {
 public:
  using BaseHttpRequestResult::BaseHttpRequestResult;
  HttpRequestResult(HttpResponse response, TData data)
      : BaseHttpRequestResult(std::move(response)), Data(std::move(data)) {}

  TData Data{};
};

template <>
class HttpRequestResult<void> : public BaseHttpRequestResult {
 public:
  using BaseHttpRequestResult::BaseHttpRequestResult;
};

namespace detail {
template <class... Ts>
struct ResponseDelegate;
template <>
struct ResponseDelegate<> {
  using Type = std::function<void(HttpRequestResult<>)>;
};
template <class TResult>
struct ResponseDelegate<TResult> {
  using Type = std::function<void(HttpRequestResult<TResult>)>;
};
template <class TRequest, class TResult>
struct ResponseDelegate<TRequest, TResult> {
  using Type = std::function<void(TRequest, HttpRequestResult<TResult>)>;
};
}  // namespace detail

// Result callbacks; they always run on the main thread.
//   WebResponseDelegate<>                   (HttpRequestResult<>)
//   WebResponseDelegate<TResult>            (HttpRequestResult<TResult>)
//   WebResponseDelegate<TRequest, TResult>  (the caller's value, HttpRequestResult<TResult>)
template <class... Ts>
using WebResponseDelegate = typename detail::ResponseDelegate<Ts...>::Type;

// The plain two-argument form: the caller's value and a data-less envelope.
template <class TRequest>
using WebResponseAction = std::function<void(TRequest, HttpRequestResult<>)>;

}  // namespace Network

#pragma once

// How the pipeline builds result envelopes from a final response.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/ValueRecord.h"
#include "net/rest/HttpExtensions.h"
#include "net/rest/HttpRequestResult.h"
#include "net/rest/HttpResponse.h"
#include "net/rest/RequestPipelineError.h"

namespace Network::envelopes {

// The envelope of a request that failed inside the pipeline: no response, and
// IsSuccess false however the caller reads it.
template <class TResult>
TResult Failed(const std::string& reason) {
  TResult result;
  result.MarkPipelineFailure(reason);
  return result;
}

template <class TResult>
HttpResponse* Response(TResult& result) {
  return const_cast<HttpResponse*>(result.MessageResponse());
}

// A 2xx body decoded as TData; a body that does not decode fails the request.
template <class TData>
TData DecodeData(const HttpResponse& response) {
  auto decoded = HttpExtensions::GetResponseBody<TData>(response);
  if (!decoded.Ok()) throw RequestPipelineError("the reply body does not decode: " + decoded.Error);
  return std::move(decoded.Value);
}

template <class TData>
HttpRequestResult<TData> Typed(HttpResponse response, TData data) {
  return HttpRequestResult<TData>(std::move(response), std::move(data));
}

// The envelope of a non-2xx status, or the untyped envelope of any status: a
// 400 carries its body decoded as the error map (empty for an empty or null body).
template <class TResult>
TResult FromStatus(HttpResponse response) {
  if (response.StatusCode != 400) return TResult(std::move(response));
  const auto first = response.Body.find_first_not_of(" \t\r\n");
  const std::string_view trimmed =
      first == std::string::npos ? std::string_view() : std::string_view(response.Body).substr(first);
  if (trimmed.empty() || trimmed.substr(0, trimmed.find_last_not_of(" \t\r\n") + 1) == "null") {
    return TResult(std::move(response));
  }
  auto decoded = HttpExtensions::GetResponseBody<ErrorMessageMap>(response);
  if (!decoded.Ok()) throw RequestPipelineError("the error reply does not decode: " + decoded.Error);
  // The map is sorted; the order the server listed its keys in is kept beside it.
  std::vector<std::string> keys;
  if (auto document = data::json::ValueRecord::Parse(trimmed)) keys = document->Keys();
  TResult result(std::move(response), std::move(decoded.Value));
  result.ErrorKeysInOrder(std::move(keys));
  return result;
}

}  // namespace Network::envelopes

#pragma once

#include <string>
#include <string_view>

#include "data/json/Json.h"
#include "net/rest/HttpResponse.h"

namespace Network {

// Writing request bodies and reading reply bodies as JSON.
class HttpExtensions {
 public:
  static constexpr std::string_view JsonMediaType = "text/json; charset=utf-8";

  // Makes the JSON text of data the request's body, replacing any earlier one,
  // and sets its content type. Request is any message with text members Body
  // and ContentType. Returns the request for chaining.
  template <class Request, class TValue>
  static Request& SetRequestBody(Request& request, const TValue& data) {
    request.Body = data::json::Serialize(data);
    request.ContentType = std::string(JsonMediaType);
    return request;
  }

  // Decodes the whole reply body as TResult, after turning it into UTF-8 from
  // the character set its content type names (UTF-8 when it names none).
  template <class TResult>
  static data::json::DecodeResult<TResult> GetResponseBody(const HttpResponse& response,
                                                           const data::json::ReadOptions& options = {}) {
    std::string converted;
    std::string error;
    const std::string_view text = BodyAsUtf8(response, converted, error);
    if (!error.empty()) {
      data::json::DecodeResult<TResult> result;
      result.Error = std::move(error);
      return result;
    }
    return data::json::Deserialize<TResult>(text, options);
  }

  // The body as UTF-8: the body itself when it already is, else the converted
  // text in storage. Sets error for a character set it cannot read.
  static std::string_view BodyAsUtf8(const HttpResponse& response, std::string& storage, std::string& error);
};

}  // namespace Network

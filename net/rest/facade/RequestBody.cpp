/*
 * Joins ready-made members into a JSON object and wraps JSON text in a writer that installs it on
 * a request.
 */
#include "net/rest/facade/RequestBody.h"

#include "net/rest/HttpExtensions.h"

namespace Assets::Scripts::Network {

RequestBody::Writer RequestBody::Object(std::initializer_list<Member> members) {
  std::string text = "{";
  bool first = true;
  for (const Member& member : members) {
    if (!first) text += ',';
    first = false;
    // Serialising the key adds quotes and escapes; member.json is already JSON and must go in
    // untouched.
    text += data::json::Serialize(member.key);
    text += ':';
    text += member.json;
  }
  text += '}';
  return Json(std::move(text));
}

RequestBody::Writer RequestBody::Json(std::string text) {
  // The text is copied into the message, so one writer can serve several messages.
  return [text = std::move(text)](::Network::HttpRequestMessage& message) {
    message.Body = text;
    message.ContentType = std::string(::Network::HttpExtensions::JsonMediaType);
  };
}

}  // namespace Assets::Scripts::Network

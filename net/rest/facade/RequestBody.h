#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "data/json/Json.h"
#include "net/rest/BaseWebRequests.h"

namespace Assets::Scripts::Network {

// The body writers of the facade's operations. Each one writes the JSON text
// at once, on the calling thread, so a value the caller changes after the
// call never reaches the request; the returned writer only installs that text.
class RequestBody {
 public:
  using Writer = ::Network::BaseWebRequests::Configurator;

  // One member of an object body: its key and its value already written as JSON.
  struct Member {
    std::string key;
    std::string json;
  };

  // No content at all (not an empty object).
  static Writer None() { return nullptr; }

  // One bare JSON value (number, true or false, string, GUID text, null), or a
  // record written whole with its own keys.
  template <class T>
  static Writer Value(const T& value) {
    return Json(data::json::Serialize(value));
  }

  template <class T>
  static Member Key(std::string_view key, const T& value) {
    return Member{std::string(key), data::json::Serialize(value)};
  }

  // A JSON object with exactly these members, in this order.
  static Writer Object(std::initializer_list<Member> members);

  // Installs ready JSON text as the body, with the JSON content type.
  static Writer Json(std::string text);
};

}  // namespace Assets::Scripts::Network

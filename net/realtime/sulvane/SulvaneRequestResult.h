#pragma once

#include <string>

#include "data/json/Fields.h"

namespace Network::Sulvane {

// The handshake reply: the hub path and session that the session packet
// presents, and the socket endpoint as a URL (its host and port are used).
struct SulvaneRequestResult {
  std::string Path;
  std::string Session;
  std::string Url;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&SulvaneRequestResult::Path>("Path"), Field<&SulvaneRequestResult::Session>("Session"),
                  Field<&SulvaneRequestResult::Url>("Url"));
  }
};

}  // namespace Network::Sulvane

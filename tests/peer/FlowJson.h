#pragma once

// The record reading the stand-in's flow scripts share; for their .cpp files
// only, so the JSON library stays out of the peer's headers.

#include <boost/json.hpp>

#include <cstdint>

namespace peer::flow {

// A whole-second stamp of the record, 0 when it has none.
inline std::int64_t Stamp(const boost::json::object& record, const char* key) {
  const boost::json::value* value = record.if_contains(key);
  return value && value->is_int64() ? value->as_int64() : 0;
}

// The first entry of a hub arguments array.
inline boost::json::object* FirstArgument(boost::json::value& arguments) {
  if (!arguments.is_array() || arguments.as_array().empty()) return nullptr;
  return arguments.as_array()[0].if_object();
}

}  // namespace peer::flow

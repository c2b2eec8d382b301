#pragma once

#include <string>

// A record whose reader and writer cover a large tree of records has them
// compiled once, in a unit of the data library, instead of in every unit that
// reads or writes it: its header declares them with
// HOCKEY_RECORD_CODEC_ELSEWHERE(Type) after the record, and one unit (which
// includes data/json/ReadTypes.h and data/json/Writer.h) compiles them with
// HOCKEY_RECORD_CODEC_HERE(Type). The reader of a record covers the readers of
// its members' types, so compiling it where these are declared elsewhere
// builds only the record's own table.
namespace data::json {
class ValueType;
template <class T>
const ValueType& TypeOf();
template <class T>
void WriteValue(std::string& out, const T& value);
}  // namespace data::json

#define HOCKEY_RECORD_CODEC_ELSEWHERE(...)                                          \
  extern template const ::data::json::ValueType& ::data::json::TypeOf<__VA_ARGS__>(); \
  extern template void ::data::json::WriteValue<__VA_ARGS__>(::std::string&, const __VA_ARGS__&);
#define HOCKEY_RECORD_CODEC_HERE(...)                                        \
  template const ::data::json::ValueType& ::data::json::TypeOf<__VA_ARGS__>(); \
  template void ::data::json::WriteValue<__VA_ARGS__>(::std::string&, const __VA_ARGS__&);

#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace data::json {

// The field table of a record. A record declares it once as
//
//   static constexpr auto JsonFields() {
//     using namespace data::json;
//     return Fields(Field<&PlayerDto::Id>("Id"), Field<&PlayerDto::Slot>("s"),
//                   Computed<&PlayerDto::IsStuff>("IsStuff"));
//   }
//
// The kind of each field (number, optional, enumeration, GUID, date-time,
// list, map, nested record...) follows from the member's type. A member that is
// not serialised is simply left out of the table.

template <class M>
struct MemberTraits;
template <class C, class V>
struct MemberTraits<V C::*> {
  using Class = C;
  using Value = V;
};

// A data member, read and written under the wire key.
template <auto Member>
struct FieldDescriptor {
  static_assert(std::is_member_object_pointer_v<decltype(Member)>, "Field<> takes a data member");
  using Value = typename MemberTraits<decltype(Member)>::Value;
  static constexpr auto Pointer = Member;
  static constexpr bool IsComputed = false;
  std::string_view Key;
};

// A value computed by a const member function: written, never read.
template <auto Getter>
struct ComputedDescriptor {
  static_assert(std::is_member_function_pointer_v<decltype(Getter)>,
                "Computed<> takes a const member function");
  static constexpr auto Pointer = Getter;
  static constexpr bool IsComputed = true;
  std::string_view Key;
};

template <auto Member>
constexpr FieldDescriptor<Member> Field(std::string_view key) {
  return {key};
}

template <auto Getter>
constexpr ComputedDescriptor<Getter> Computed(std::string_view key) {
  return {key};
}

template <class... Descriptors>
constexpr std::tuple<Descriptors...> Fields(Descriptors... descriptors) {
  return std::tuple<Descriptors...>(descriptors...);
}

// A type is a record when it declares its field table.
template <class T>
concept Record = requires {
  T::JsonFields();
};

}  // namespace data::json

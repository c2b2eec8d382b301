#pragma once

#include <array>
#include <cstddef>
#include <string_view>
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
// not serialised is simply left out of the table. A derived record joins its
// base's table with its own, in wire order:
//
//   return Join(Base::JsonFields(), Fields(Field<&Derived::Own>("o")));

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

// The table itself: the fields' kinds as one flat list of descriptor types
// (the members they name are part of the type), their keys in one array. It
// is flat on purpose: a record header is compiled wherever it is included, and
// a recursive structure of N element types (a std::tuple) costs the compiler
// time and memory that grow with N squared, where this grows with N. The
// reader (RecordType.h) and the writer (Writer.h) turn it into runtime arrays
// only where a record is actually read or written.
template <class... Descriptors>
struct FieldList {
  static constexpr std::size_t Size = sizeof...(Descriptors);
  std::array<std::string_view, Size> Keys{};
};

template <class... Descriptors>
constexpr FieldList<Descriptors...> Fields(Descriptors... descriptors) {
  return FieldList<Descriptors...>{{descriptors.Key...}};
}

namespace detail {

template <class... A, class... B>
constexpr FieldList<A..., B...> JoinTwo(const FieldList<A...>& first, const FieldList<B...>& second) {
  FieldList<A..., B...> joined;
  std::size_t next = 0;
  for (const std::string_view key : first.Keys) joined.Keys[next++] = key;
  for (const std::string_view key : second.Keys) joined.Keys[next++] = key;
  return joined;
}

}  // namespace detail

// The tables one after another (a base's, then the record's own, or the other
// way round where the wire has it so).
template <class... A>
constexpr FieldList<A...> Join(const FieldList<A...>& only) {
  return only;
}
template <class First, class Second, class... Rest>
constexpr auto Join(const First& first, const Second& second, const Rest&... rest) {
  return Join(detail::JoinTwo(first, second), rest...);
}

// A type is a record when it declares its field table.
template <class T>
concept Record = requires {
  T::JsonFields();
};

}  // namespace data::json

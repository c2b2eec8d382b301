/*
 * Chooses, at compile time, the ValueType class that reads a C++ type, and keeps one instance per
 * type. MakeType tests the type's traits in order and TypeOf stores the result. RecordType's
 * constructor calls TypeOf for its members, so first use of a record builds theirs too.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "data/json/ContainerTypes.h"
#include "data/json/Fields.h"
#include "data/json/RecordType.h"
#include "data/json/ScalarTypes.h"
#include "data/json/ValueType.h"

namespace data::json {

namespace detail {

template <class T>
struct ElementOf {
  using type = typename T::value_type;
};
// std::shared_ptr has no value_type, unlike std::optional, so the pointee comes from the template
// argument.
template <class T>
struct ElementOf<std::shared_ptr<T>> {
  using type = T;
};

template <class T>
auto MakeType() {
  if constexpr (std::is_same_v<T, bool>) {
    return BoolType{};
  } else if constexpr (Integer<T>) {
    return IntegerType<T>{};
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatType<T>{};
  } else if constexpr (std::is_enum_v<T>) {
    return EnumType<T>{};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return StringType{};
  } else if constexpr (std::is_same_v<T, engine::Guid>) {
    return GuidType{};
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return DateTimeType{};
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    return NullableType<T, typename ElementOf<T>::type>{};
  } else if constexpr (IsVector<T>::value) {
    return ListType<T>{};
  } else if constexpr (IsMap<T>::value) {
    return MapType<T>{};
  } else if constexpr (Record<T>) {
    return RecordType<T>{};
  } else {
    // Already false here; depending on T delays the error until an unsupported type is used.
    static_assert(Record<T>, "this type has no JSON form: declare JsonFields() or use a supported type");
  }
}

}  // namespace detail

// The single reader of T; built on first use and shared by every thread
// (initialisation of a function-local static is thread-safe).
template <class T>
const ValueType& TypeOf() {
  // The result is constructed in place, which RecordType needs, being neither copyable nor
  // movable.
  static const auto instance = detail::MakeType<T>();
  return instance;
}

}  // namespace data::json

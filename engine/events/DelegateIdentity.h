#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ObjectId.h"

namespace engine {

// What makes two delegates equal, whatever their signature: the receiver, the
// operation and the signature. For a member function the operation is the
// member-function pointer itself, so a delegate built again from the same
// receiver and member function is equal to the first; for a free function it
// is the function's address; for a lambda or other callable it is a serial
// number drawn when the delegate was built, so copies are equal but a second
// construction is not.
struct DelegateIdentity {
  enum class Kind : std::uint8_t { Empty, Member, Function, Callable };

  // Large enough for a member-function pointer on every ABI the project builds
  // with (two pointer-sized words on the Itanium ABI).
  using OperationBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  Kind kind = Kind::Empty;
  const void* receiver = nullptr;
  // Set for a receiver that lives in the object registry (a component) and for
  // a callable given an owner: the delegate is dead once this id is.
  ObjectId receiverId;
  // Set for a plain receiver that carries a LifetimeToken: the delegate is
  // dead once the token expires. Not part of the identity.
  std::weak_ptr<const void> watch;
  bool watched = false;
  OperationBytes operation{};
  const std::type_info* operationType = nullptr;
  const std::type_info* receiverType = nullptr;
  const std::type_info* signature = nullptr;

  static std::uint64_t NextCallableSerial();

  bool IsEmpty() const { return kind == Kind::Empty; }
  // False once a tracked or watched receiver is destroyed; any other receiver is always alive.
  bool IsAlive() const {
    return kind != Kind::Empty && (!receiverId || engine::IsAlive(receiverId)) && (!watched || !watch.expired());
  }

  std::size_t Hash() const;
  // Best-effort readable names for log lines: the operation's type and the
  // receiver's type with its address or registry id.
  std::string OperationName() const;
  std::string ReceiverName() const;

  friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b);
};

}  // namespace engine

template <>
struct std::hash<engine::DelegateIdentity> {
  std::size_t operator()(const engine::DelegateIdentity& id) const noexcept { return id.Hash(); }
};

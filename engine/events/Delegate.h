#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/ObjectId.h"
#include "engine/events/DelegateIdentity.h"
#include "engine/events/LifetimeToken.h"

namespace engine {

// A receiver whose lifetime the object registry tracks (every component): a
// delegate bound to it holds its id, never relies on the pointer after the
// receiver is destroyed, and is skipped from then on. A plain object gets the
// same by deriving from LifetimeToken.
template <typename T>
concept TrackedReceiver = requires(const T& t) {
  { t.Id() } -> std::convertible_to<ObjectId>;
};

template <typename Signature>
class Delegate;

// A callable with identity (see DelegateIdentity): the event bus and the
// multicast events remove handlers by it. Invoking an empty or dead delegate
// does nothing and returns a value-initialised result.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
 public:
  using Result = R;

  Delegate() = default;

  // A member function of a receiver. The receiver must outlive the delegate
  // unless it is a tracked receiver (a component) or carries a LifetimeToken.
  template <typename C, typename M>
  requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, C*, Args...> Delegate(
      C* receiver, M method) {
    static_assert(sizeof(M) <= sizeof(DelegateIdentity::OperationBytes));
    Init(DelegateIdentity::Kind::Member, &typeid(M));
    identity_.receiver = receiver;
    identity_.receiverType = &typeid(C);
    if constexpr (TrackedReceiver<C>) {
      if (receiver != nullptr) identity_.receiverId = receiver->Id();
    } else if constexpr (WatchedReceiver<C>) {
      if (receiver != nullptr) {
        identity_.watch = receiver->LifetimeWatch();
        identity_.watched = true;
      }
    }
    std::memcpy(identity_.operation.data(), &method, sizeof(M));
    if (receiver == nullptr) identity_.kind = DelegateIdentity::Kind::Empty;
    call_ = &CallMember<C, M>;
  }

  // A free or static function; built again from the same function it is equal.
  Delegate(R (*function)(Args...)) {  // NOLINT(google-explicit-constructor)
    if (function == nullptr) return;
    Init(DelegateIdentity::Kind::Function, &typeid(R(*)(Args...)));
    std::memcpy(identity_.operation.data(), &function, sizeof(function));
    call_ = &CallFunction;
  }

  // Any other callable (a lambda). Each construction is a new identity.
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
      Delegate(F&& callable)  // NOLINT(google-explicit-constructor)
      : Delegate(ObjectId{}, std::forward<F>(callable)) {}

  // A callable owned by a tracked object: skipped once the owner is destroyed.
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
      Delegate(ObjectId owner, F&& callable) {
    using Stored = std::remove_cvref_t<F>;
    Init(DelegateIdentity::Kind::Callable, &typeid(Stored));
    identity_.receiverId = owner;
    const std::uint64_t serial = DelegateIdentity::NextCallableSerial();
    std::memcpy(identity_.operation.data(), &serial, sizeof(serial));
    callable_ = std::make_shared<Stored>(std::forward<F>(callable));
    call_ = &CallCallable<Stored>;
  }

  bool IsEmpty() const { return identity_.IsEmpty(); }
  bool IsAlive() const { return identity_.IsAlive(); }
  explicit operator bool() const { return IsAlive(); }
  const DelegateIdentity& Identity() const { return identity_; }

  R Invoke(Args... args) const {
    if (!IsAlive()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return call_(*this, std::forward<Args>(args)...);
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  friend bool operator==(const Delegate& a, const Delegate& b) { return a.identity_ == b.identity_; }

 private:
  using Caller = R (*)(const Delegate&, Args...);

  static DelegateIdentity EmptyIdentity() {
    DelegateIdentity identity;
    identity.signature = &typeid(R(Args...));
    return identity;
  }

  void Init(DelegateIdentity::Kind kind, const std::type_info* operationType) {
    identity_.kind = kind;
    identity_.operationType = operationType;
  }

  template <typename C, typename M>
  static R CallMember(const Delegate& self, Args... args) {
    M method;
    std::memcpy(&method, self.identity_.operation.data(), sizeof(M));
    C* receiver = static_cast<C*>(const_cast<void*>(self.identity_.receiver));
    return std::invoke(method, receiver, std::forward<Args>(args)...);
  }

  static R CallFunction(const Delegate& self, Args... args) {
    R (*function)(Args...);
    std::memcpy(&function, self.identity_.operation.data(), sizeof(function));
    return function(std::forward<Args>(args)...);
  }

  template <typename F>
  static R CallCallable(const Delegate& self, Args... args) {
    return std::invoke(*static_cast<F*>(self.callable_.get()), std::forward<Args>(args)...);
  }

  DelegateIdentity identity_ = EmptyIdentity();
  Caller call_ = nullptr;
  std::shared_ptr<void> callable_;
};

// Builds a delegate whose signature is the member function's own.
template <typename C, typename B, typename R, typename... Args>
requires std::is_base_of_v<B, C> Delegate<R(Args...)> MakeDelegate(C* receiver, R (B::*method)(Args...)) {
  return Delegate<R(Args...)>(receiver, method);
}
template <typename C, typename B, typename R, typename... Args>
requires std::is_base_of_v<B, C> Delegate<R(Args...)> MakeDelegate(const C* receiver,
                                                                   R (B::*method)(Args...) const) {
  return Delegate<R(Args...)>(receiver, method);
}
template <typename C, typename B, typename R, typename... Args>
requires std::is_base_of_v<B, C> Delegate<R(Args...)> MakeDelegate(C* receiver,
                                                                   R (B::*method)(Args...) const) {
  return Delegate<R(Args...)>(receiver, method);
}

}  // namespace engine

template <typename R, typename... Args>
struct std::hash<engine::Delegate<R(Args...)>> {
  std::size_t operator()(const engine::Delegate<R(Args...)>& d) const noexcept { return d.Identity().Hash(); }
};

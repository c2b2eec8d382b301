#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/events/Delegate.h"

namespace engine {

// The parameter list a handler takes, with references and const stripped: a
// handler of `void(const Team&)` and one of `void(Team)` both take
// ArgumentList<Team>. Dispatch by exact signature compares these lists.
template <typename... T>
struct ArgumentList {};

template <typename... T>
const std::type_info& ArgumentListOf() {
  return typeid(ArgumentList<std::remove_cvref_t<T>...>);
}

// A handler of any parameter list, kept with that list so that one table can
// hold handlers of several shapes and a raiser runs only those whose list is
// exactly the raised arguments' (no conversion on the way). Handlers take
// their parameters by value or by const reference.
class AnyDelegate {
 public:
  AnyDelegate() = default;

  template <typename... Args>
  AnyDelegate(Delegate<void(Args...)> handler)  // NOLINT(google-explicit-constructor)
      : arguments_(&ArgumentListOf<Args...>()) {
    static_assert(
        ((!std::is_lvalue_reference_v<Args> || std::is_const_v<std::remove_reference_t<Args>>)&&...),
        "handler parameters are taken by value or by const reference");
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "handler parameters cannot be rvalue references");
    identity_ = handler.Identity();
    auto stored = std::make_shared<const Delegate<void(Args...)>>(std::move(handler));
    call_ = [](const void* target, const void* arguments) {
      const auto& refs = *static_cast<const std::tuple<const std::remove_cvref_t<Args>&...>*>(arguments);
      const auto& typed = *static_cast<const Delegate<void(Args...)>*>(target);
      std::apply([&typed](const auto&... a) { typed.Invoke(a...); }, refs);
    };
    handler_ = std::move(stored);
  }

  bool IsEmpty() const { return identity_.IsEmpty(); }
  bool IsAlive() const { return identity_.IsAlive(); }
  const DelegateIdentity& Identity() const { return identity_; }
  const std::type_info& Arguments() const { return *arguments_; }

  template <typename... T>
  bool Accepts() const {
    return *arguments_ == ArgumentListOf<T...>();
  }

  // Runs the handler when it takes exactly these arguments and is alive.
  // Returns false (and runs nothing) when the parameter list differs.
  template <typename... T>
  bool TryInvoke(const T&... args) const {
    if (!Accepts<T...>()) return false;
    if (!IsAlive()) return true;
    const std::tuple<const std::remove_cvref_t<T>&...> refs(args...);
    call_(handler_.get(), &refs);
    return true;
  }

  friend bool operator==(const AnyDelegate& a, const AnyDelegate& b) { return a.identity_ == b.identity_; }

 private:
  using Caller = void (*)(const void* handler, const void* arguments);

  DelegateIdentity identity_;
  const std::type_info* arguments_ = &ArgumentListOf<>();
  std::shared_ptr<const void> handler_;
  Caller call_ = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::AnyDelegate> {
  std::size_t operator()(const engine::AnyDelegate& d) const noexcept { return d.Identity().Hash(); }
};

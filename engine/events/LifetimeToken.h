#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Lets delegates see the lifetime of a plain object, one the object registry
// does not track (components are tracked already). A delegate bound to a
// member function of a class that derives from LifetimeToken is dead from the
// moment the object is destroyed, so an event raised over a snapshot of its
// handlers never reaches a deleted receiver. A copy of the object is another
// receiver with a lifetime of its own.
class LifetimeToken {
 public:
  LifetimeToken() = default;
  LifetimeToken(const LifetimeToken&) {}
  LifetimeToken& operator=(const LifetimeToken&) { return *this; }
  ~LifetimeToken() = default;

  // Expires when the object is destroyed.
  std::weak_ptr<const void> LifetimeWatch() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <typename T>
concept WatchedReceiver = std::is_base_of_v<LifetimeToken, std::remove_cv_t<T>>;

}  // namespace engine

#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace engine {

// Interpolation of one tweened type: floats, vectors and colours blend; whole
// numbers round to the nearest value.
template <typename T>
T TweenLerp(const T& start, const T& change, float t) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(start + static_cast<T>(std::llround(static_cast<double>(change) * t)));
  } else {
    return start + change * t;
  }
}

// A tween of one value reached through a getter and a setter. The start value
// is read when the delay has passed, unless From gave it.
template <typename T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endGiven_(end) {}

  // Starts from `value` (relative: from the current value plus `value`) and
  // runs to the end value. The setter shows `value` at once.
  ValueTween& From(T value) {
    from_ = value;
    if (!IsRelative() && setter_) setter_(value);
    return *this;
  }
  // Swaps the ends: runs from the given end value back to the current one.
  ValueTween& FromEnd() {
    fromEnd_ = true;
    return *this;
  }

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Startup() override {
    const T current = getter_ ? getter_() : T{};
    if (from_) {
      start_ = IsRelative() ? current + *from_ : *from_;
      end_ = IsRelative() ? current : endGiven_;
    } else if (fromEnd_) {
      start_ = IsRelative() ? current + endGiven_ : endGiven_;
      end_ = current;
    } else {
      start_ = current;
      end_ = IsRelative() ? current + endGiven_ : endGiven_;
    }
    change_ = end_ - start_;
  }

  void Apply(float eased, int loopNumber) override {
    if (!setter_) return;
    const int loop = LoopIncrements(loopNumber);
    // The ends are shown exactly, not as start + change, which rounds.
    if (eased == 1.0f && loop == 0) {
      setter_(end_);
      return;
    }
    if (eased == 0.0f && loop == 0) {
      setter_(start_);
      return;
    }
    if constexpr (std::is_integral_v<T>) {
      setter_(TweenLerp(static_cast<T>(start_ + change_ * loop), change_, eased));
    } else {
      const T base = loop == 0 ? start_ : start_ + change_ * static_cast<float>(loop);
      setter_(TweenLerp(base, change_, eased));
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  T endGiven_;
  std::optional<T> from_;
  bool fromEnd_ = false;
  T start_{};
  T end_{};
  T change_{};
};

template <typename T>
using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

}  // namespace engine

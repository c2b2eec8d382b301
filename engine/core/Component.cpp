/*
 * Passes a component's requests to its owner object and to the World's coroutine scheduler and
 * timers. Work is registered under Id(), which is how the stop and cancel calls find it again.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes; no hook runs here.
  if (IsDestroyed() || owner_ == nullptr || !owner_->activeInHierarchy()) return;
  World& world = World::Get();
  if (value) {
    world.WakeAndEnable(*this);
  } else {
    world.DisableHook(*this);
  }
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  // An empty routine gives an empty handle without a log entry, unlike an inactive object.
  if (!routine.Valid()) return {};
  if (IsDestroyed() || owner_ == nullptr || !owner_->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive!",
                 owner_ != nullptr ? owner_->name() : std::string());
    return {};
  }
  return CoroutineHandle{World::Get().coroutines.Start(Id(), std::move(routine))};
}

void Component::StopCoroutine(CoroutineHandle handle) {
  if (handle) World::Get().coroutines.Stop(handle.id);
}

void Component::StopAllCoroutines() { World::Get().coroutines.StopOwned(Id()); }

void Component::Invoke(std::string name, float seconds, std::function<void()> action) {
  if (IsDestroyed()) return;
  // The repeat value -1 stands for a single call; InvokeRepeating raises negative rates to 0, so
  // the two stay distinct.
  World::Get().timers.AddDelay(seconds, -1, std::move(action), TimeKind::Scaled, Id(), std::move(name));
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatRate,
                                std::function<void()> action) {
  if (IsDestroyed()) return;
  World::Get().timers.AddDelay(seconds, repeatRate < 0 ? 0 : repeatRate, std::move(action), TimeKind::Scaled,
                               Id(), std::move(name));
}

// The empty name means every call of this component, which is why the named overload ignores an
// empty name instead of cancelling everything.
void Component::CancelInvoke() { World::Get().timers.CancelNamed(Id(), {}); }

void Component::CancelInvoke(std::string_view name) {
  if (!name.empty()) World::Get().timers.CancelNamed(Id(), name);
}

bool Component::IsInvoking(std::string_view name) const { return World::Get().timers.HasNamed(Id(), name); }

}  // namespace engine

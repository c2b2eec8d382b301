#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
using Transform = GameObject;

// Base of every behaviour attached to a scene object. The object owns its
// components; the engine calls the hooks below in the order written down in
// docs/engine.md. Hooks are never called for an object that is not active in
// the hierarchy, nor (apart from Awake) for a disabled component.
//
// A component is created by GameObject::AddComponent<T>(); its constructor
// runs before it is attached, so gameObject() is usable from Awake on.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *owner_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The component's own switch, apart from its object's activity. Changing it
  // on an active object runs OnEnable or OnDisable at once.
  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled, on an object active in the hierarchy, and its enable hook has run.
  bool isActiveAndEnabled() const { return enableHookDone_; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Coroutines belong to this component: they stop when its object is
  // deactivated or destroyed. Starting one while the object is inactive is
  // refused and logged (the handle is then empty).
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  // Named delayed calls in scaled time, cancelled by name or all at once and
  // with the component's destruction (not by deactivation).
  void Invoke(std::string name, float seconds, std::function<void()> action);
  void InvokeRepeating(std::string name, float seconds, float repeatRate, std::function<void()> action);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;  // the owning object; a tree link, never null once attached
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableHookDone_ = false;
  bool inUpdateList_ = false;
  bool destroyHookDone_ = false;
  bool queuedForStart_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

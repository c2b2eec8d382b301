/*
 * Owns the objects and scenes and decides when component hooks run. Activity changes lead to
 * Awake, OnEnable and OnDisable, and enabling a component queues it for the start pass and the
 * update list that the frame passes walk. Destroying happens in stages: objects are marked, their
 * hooks run, the memory moves to a graveyard, and FlushDestroyed frees it. Hooks can call back
 * into almost any of this, so flags are set before the hook they guard.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

World::World() {
  survivors = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  survivors->loaded_ = true;
  // There is an active scene from the start, so CreateObject can attach a root before anything has
  // been loaded.
  scenes.push_back(std::make_unique<Scene>("Untitled", -1));
  scenes.back()->loaded_ = true;
  activeScene = scenes.back().get();
}

void World::LogHookFailure(const Component& c, const char* what) {
  Log::Exception(
      fmt::format("{} on '{}': {}", typeid(c).name(), c.owner_ != nullptr ? c.owner_->name() : "", what));
}

// Looks one level up, relying on the parent's cached flag being current. An object with neither
// parent nor scene is inactive, which is what keeps hooks from running in a staged tree.
bool World::ShouldBeActive(const GameObject& o) const {
  if (!o.activeSelf_ || o.IsDestroyed()) return false;
  if (o.parent_ != nullptr) return o.parent_->activeInHierarchy_;
  return o.scene_ != nullptr && o.scene_->loaded_;
}

// Acts just on a mismatch between the wanted and the cached state, so calling it again fires no
// hook twice.
void World::RefreshActivity(GameObject& o) {
  const bool should = ShouldBeActive(o);
  if (should && !o.activeInHierarchy_) {
    ActivateTree(o);
  } else if (!should && o.activeInHierarchy_) {
    DeactivateTree(o);
  }
}

// Every walk below works on snapshots and re-checks the state after each hook,
// because a hook may change the very subtree being walked.
void World::ActivateTree(GameObject& o, bool force) {
  if (o.activeInHierarchy_ || o.IsDestroyed() || !o.activeSelf_) return;
  // `force` covers the top object alone. The recursion below leaves it out, since children are
  // judged by the flag set on their parent in the next step.
  if (!force && !ShouldBeActive(o)) return;
  o.activeInHierarchy_ = true;
  for (Component* c : o.Components()) {
    if (!o.activeInHierarchy_) return;
    if (!c->IsDestroyed()) WakeAndEnable(*c);
  }
  for (GameObject* child : o.Children()) {
    if (!o.activeInHierarchy_) return;
    if (child->parent_ == &o && !child->IsDestroyed()) ActivateTree(*child);
  }
}

void World::DeactivateTree(GameObject& o) {
  if (!o.activeInHierarchy_) return;
  o.activeInHierarchy_ = false;
  // Coroutines of all the object's components stop before the first OnDisable runs.
  for (Component* c : o.Components()) coroutines.StopOwned(c->Id());
  for (Component* c : o.Components()) {
    if (o.activeInHierarchy_) return;
    DisableHook(*c);
  }
  for (GameObject* child : o.Children()) {
    if (o.activeInHierarchy_) return;
    if (child->parent_ == &o && child->activeInHierarchy_ && !child->IsDestroyed()) DeactivateTree(*child);
  }
}

// Awake runs once in a component's life, even if the component is disabled; OnEnable also needs it
// to be enabled. enableHookDone_ pairs the hooks: OnDisable runs after an OnEnable and not without
// one.
void World::WakeAndEnable(Component& c) {
  GameObject& o = *c.owner_;
  if (!c.awoken_) {
    c.awoken_ = true;
    CallHook(c, [&] { c.Awake(); });
  }
  // Awake may have destroyed or disabled the component, switched off its object, or already led to
  // a nested enable.
  if (c.IsDestroyed() || !o.activeInHierarchy_ || !c.enabled_ || c.enableHookDone_) return;
  c.enableHookDone_ = true;
  // A component disabled and enabled again before the late update still has its entry, so it keeps
  // its place and is not listed twice.
  if (!c.inUpdateList_) {
    c.inUpdateList_ = true;
    updateList_.push_back(c.Id());
  }
  if (!c.started_ && !c.queuedForStart_) {
    c.queuedForStart_ = true;
    startQueue_.push_back(c.Id());
  }
  CallHook(c, [&] { c.OnEnable(); });
}

void World::DisableHook(Component& c) {
  if (!c.enableHookDone_) return;
  c.enableHookDone_ = false;
  CallHook(c, [&] { c.OnDisable(); });
}

void World::MarkSubtreeDestroyed(GameObject& o) {
  // A marked object has its subtree marked already; CreateObject keeps this true by marking a
  // child made under a destroyed parent.
  if (o.IsDestroyed()) return;
  o.MarkDestroyed();
  for (auto& c : o.components_) c->MarkDestroyed();
  for (auto& child : o.children_) MarkSubtreeDestroyed(*child);
}

// Marks at once but leaves the hooks and the removal to FlushDestroyed, so the caller may keep
// using the pointer until then. A second call does nothing.
void World::Destroy(Object* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  if (auto* o = dynamic_cast<GameObject*>(object)) {
    MarkSubtreeDestroyed(*o);
    doomedObjects_.push_back(o);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->MarkDestroyed();
    doomedComponents_.push_back(c);
  }
}

void World::DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  if (auto* o = dynamic_cast<GameObject*>(object)) {
    // Tests teardownDone_, not IsDestroyed, so an object that Destroy has already marked can still
    // be torn down right away.
    if (!o->teardownDone_) {
      MarkSubtreeDestroyed(*o);
      Teardown(*o);
    }
    // Kept in the graveyard, not freed: a hook of this object may be on the call stack, and
    // doomedObjects_ may still point to it.
    if (auto owned = Detach(*o)) graveyard_.push_back(std::move(owned));
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyHookDone_) return;
    c->MarkDestroyed();
    TeardownComponent(*c);
  }
}

// Disable hooks for the whole subtree, object before children, then destroy
// hooks, children before their parent.
void World::Teardown(GameObject& o) {
  DisablePass(o);
  DestroyPass(o);
}

void World::DisablePass(GameObject& o) {
  if (o.teardownDone_) return;
  o.teardownDone_ = true;
  // Remembered because the flag is cleared before the hooks, which should already see the object
  // as inactive.
  const bool wasActive = o.activeInHierarchy_;
  o.activeInHierarchy_ = false;
  // Walks by index and reads the size afresh, since a hook may add components and move the list's
  // storage.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    coroutines.StopOwned(c.Id());
    if (wasActive && !c.destroyHookDone_) DisableHook(c);
  }
  for (GameObject* child : o.Children()) {
    if (child->parent_ == &o) DisablePass(*child);
  }
}

void World::DestroyPass(GameObject& o) {
  for (GameObject* child : o.Children()) {
    if (child->parent_ == &o) DestroyPass(*child);
  }
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyHookDone_) continue;
    c.destroyHookDone_ = true;
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) CallHook(c, [&] { c.OnDestroy(); });
  }
}

void World::TeardownComponent(Component& c) {
  if (!c.destroyHookDone_) {
    coroutines.StopOwned(c.Id());
    DisableHook(c);
    c.destroyHookDone_ = true;
    if (c.awoken_) CallHook(c, [&] { c.OnDestroy(); });
  }
  // The component leaves its object's list here but lives on until the flush, as it may be inside
  // its own hook.
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
    c.owner_->ForgetLookups();
  }
}

void World::FlushDestroyed() {
  // Hooks may destroy more, so this repeats until both lists stay empty. Each round takes the
  // lists over first, so new entries wait for the next round instead of changing the one being
  // walked.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (Component* c : components) TeardownComponent(*c);
    auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    for (GameObject* o : objects) {
      Teardown(*o);
      if (auto owned = Detach(*o)) graveyard_.push_back(std::move(owned));
    }
  }
  // Freed outside every hook: nothing of the tree is on the call stack here.
  auto objects = std::move(graveyard_);
  auto components = std::move(componentGraveyard_);
  graveyard_.clear();
  componentGraveyard_.clear();
  // Components go before objects, so an object's separately removed components are freed while it
  // still exists.
  components.clear();
  objects.clear();
}

GameObject* World::CreateObject(std::string name, GameObject* parent, bool staging) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* o = owned.get();
  // A staged object ignores `parent` and gets no activity refresh; it stays in staging_ until it
  // is attached or destroyed.
  if (staging) {
    staging_.push_back(std::move(owned));
    return o;
  }
  if (parent != nullptr) {
    o->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    if (parent->IsDestroyed()) o->MarkDestroyed();
  } else {
    AttachRoot(std::move(owned), *activeScene);
  }
  RefreshActivity(*o);
  return o;
}

// Finds the list that owns the object. The parent is checked first, and an object with no links is
// looked for in staging_.
std::vector<std::unique_ptr<GameObject>>* World::Container(const GameObject& o) {
  if (o.parent_ != nullptr) return &o.parent_->children_;
  if (o.scene_ != nullptr) return &o.scene_->roots_;
  return &staging_;
}

// Hands ownership to the caller; dropping the result frees the object. With both links cleared, a
// second call searches staging_, finds nothing and returns null, which is how an object reached by
// both destroy paths is buried once.
std::unique_ptr<GameObject> World::Detach(GameObject& o) {
  auto* list = Container(o);
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &o; });
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list->erase(it);
  o.parent_ = nullptr;
  o.scene_ = nullptr;
  return owned;
}

void World::AttachRoot(std::unique_ptr<GameObject> o, Scene& scene, int index) {
  o->parent_ = nullptr;
  o->scene_ = &scene;
  // A negative index or one past the last root appends. With three roots, index 1 lands between
  // the first and second, and 3 goes to the end. Activity is not refreshed here.
  if (index < 0 || index >= static_cast<int>(scene.roots_.size())) {
    scene.roots_.push_back(std::move(o));
  } else {
    scene.roots_.insert(scene.roots_.begin() + index, std::move(o));
  }
}

std::vector<GameObject*> World::AllRoots() const {
  std::vector<GameObject*> roots;
  for (const auto& scene : scenes) {
    if (!scene->loaded_) continue;
    for (const auto& r : scene->roots_) roots.push_back(r.get());
  }
  for (const auto& r : survivors->roots_) roots.push_back(r.get());
  return roots;
}

// Hooks may add roots while others are torn down; those go too.
void World::DestroyRoots(Scene& scene) {
  while (!scene.roots_.empty()) DestroyImmediate(scene.roots_.front().get());
}

void World::RunStartPass() {
  // Components enabled by a Start go into the fresh queue and wait for the next pass.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (ObjectId id : queue) {
    auto* c = static_cast<Component*>(static_cast<Object*>(ObjectRegistry::Resolve(id)));
    if (c == nullptr) continue;
    c->queuedForStart_ = false;
    // Disabled before its start, a component drops out here; with queuedForStart_ cleared, its
    // next enable queues it again.
    if (c->started_ || !c->enableHookDone_) continue;
    c->started_ = true;
    CallHook(*c, [&] { c->Start(); });
  }
}

namespace {

// Visits the components that are enabled, active and started, in the order
// they were enabled. Entries added during the walk wait for the next one.
template <typename F>
void ForEachRunning(const std::vector<ObjectId>& list, F&& f) {
  const std::size_t count = list.size();
  // `list` is the live updateList_, which a hook may grow and reallocate, so entries are read by
  // index.
  for (std::size_t i = 0; i < count; ++i) {
    auto* c = static_cast<Component*>(static_cast<Object*>(ObjectRegistry::Resolve(list[i])));
    if (c != nullptr && c->isActiveAndEnabled()) f(*c);
  }
}

}  // namespace

void World::RunUpdate() {
  ForEachRunning(updateList_, [this](Component& c) {
    // A component enabled after this frame's start pass is listed but not started, so it waits.
    if (c.started_) CallHook(c, [&] { c.Update(); });
  });
}

void World::RunFixedUpdate() {
  ForEachRunning(updateList_, [this](Component& c) {
    if (c.started_) CallHook(c, [&] { c.FixedUpdate(); });
  });
}

void World::RunLateUpdate() {
  ForEachRunning(updateList_, [this](Component& c) {
    if (c.started_) CallHook(c, [&] { c.LateUpdate(); });
  });
  // Drop the entries of components that are gone or no longer enabled.
  std::erase_if(updateList_, [](ObjectId id) {
    auto* c = static_cast<Component*>(static_cast<Object*>(ObjectRegistry::Resolve(id)));
    if (c == nullptr) return true;
    if (c->isActiveAndEnabled()) return false;
    // Cleared so that the next enable adds it again, now at the end of the order.
    c->inUpdateList_ = false;
    return true;
  });
}

void World::DeliverApplicationEvent(AppEvent event, bool value) {
  // Targets are gathered as handles before any hook runs, because a hook may destroy later ones.
  // Activity is not checked again, so a component disabled by an earlier hook still gets the
  // event.
  std::vector<Handle<Component>> targets;
  for (GameObject* root : AllRoots()) {
    for (Component* c : root->GetComponentsInChildren<Component>()) {
      if (c->isActiveAndEnabled()) targets.emplace_back(c);
    }
  }
  for (auto& h : targets) {
    Component* c = h.Get();
    if (c == nullptr) continue;
    switch (event) {
      case AppEvent::Pause: CallHook(*c, [&] { c->OnApplicationPause(value); }); break;
      case AppEvent::Focus: CallHook(*c, [&] { c->OnApplicationFocus(value); }); break;
      case AppEvent::Quit: CallHook(*c, [&] { c->OnApplicationQuit(); }); break;
    }
  }
}

void World::RunHooks(FramePhase p) {
  // The functions are copied out first, so a hook can change `hooks` while it runs; one added now
  // waits for the next run of its phase.
  std::vector<std::function<void()>> due;
  for (const Hook& h : hooks) {
    if (h.phase == p) due.push_back(h.fn);
  }
  for (auto& fn : due) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("frame hook: {}", e.what()));
    }
  }
}

// Trees are torn down first, while scenes and clock still exist for their hooks. Queues, timers
// and listeners are cleared afterwards, which also drops whatever those hooks scheduled.
void World::Reset() {
  for (auto& scene : scenes) DestroyRoots(*scene);
  DestroyRoots(*survivors);
  while (!staging_.empty()) DestroyImmediate(staging_.front().get());
  FlushDestroyed();
  coroutines.Clear();
  timers.Clear();
  MainThreadQueue::Clear();
  scenes.clear();
  scenes.push_back(std::make_unique<Scene>("Untitled", -1));
  scenes.back()->loaded_ = true;
  // The old active scene was freed with the list, so the pointer must move to the new one.
  activeScene = scenes.back().get();
  survivors->roots_.clear();
  startQueue_.clear();
  updateList_.clear();
  sceneEntries.clear();
  pendingLoads.clear();
  sceneLoadedListeners.clear();
  hooks.clear();
  pauseListeners.clear();
  focusListeners.clear();
  quitListeners.clear();
  clock = Clock{};
  inFrame = false;
  quitRequested = false;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ObjectId.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimerQueue.h"

namespace engine {

class Component;
class Object;
class GameObject;
class Scene;

// The frame clocks, advanced by the frame loop and read through Time.
struct Clock {
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double fixedAccumulator = 0;
  double realtime = 0;
  double sceneLoadTime = 0;
  std::int64_t frameCount = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int maximumFixedSteps = 8;
  int targetFrameRate = 45;
  bool inFixedStep = false;
};

// The engine's state behind the static APIs (GameObject, SceneManager, Time,
// Timers, FrameLoop): the scene tree, the life-cycle queues, the schedulers
// and the clocks. Engine internal; main thread only.
class World {
 public:
  static World& Get();

  // Life cycle (docs/engine.md).
  bool ShouldBeActive(const GameObject& o) const;
  void RefreshActivity(GameObject& o);
  void ActivateTree(GameObject& o, bool force = false);
  void DeactivateTree(GameObject& o);
  void WakeAndEnable(Component& c);
  void DisableHook(Component& c);
  void Destroy(Object* object);
  void DestroyImmediate(Object* object);
  void FlushDestroyed();

  // Tree containers: every object is owned by its parent, a scene's root list
  // or, while a template copy is built, the staging list.
  GameObject* CreateObject(std::string name, GameObject* parent, bool staging = false);
  std::unique_ptr<GameObject> Detach(GameObject& o);
  void AttachRoot(std::unique_ptr<GameObject> o, Scene& scene, int index = -1);
  std::vector<std::unique_ptr<GameObject>>* Container(const GameObject& o);
  std::vector<GameObject*> AllRoots() const;
  Scene& ActiveScene() { return *activeScene; }

  // Frame.
  void RunStartPass();
  void RunUpdate();
  void RunFixedUpdate();
  void RunLateUpdate();
  void RunHooks(FramePhase phase);
  void ProcessSceneLoads();
  enum class AppEvent { Pause, Focus, Quit };
  // To every enabled component of every active object, in tree order.
  void DeliverApplicationEvent(AppEvent event, bool value);
  void DestroyRoots(Scene& scene);
  void Reset();

  // Runs one hook; an exception it throws is logged and the frame goes on.
  template <typename F>
  void CallHook(Component& c, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogHookFailure(c, e.what());
    } catch (...) {
      LogHookFailure(c, "unknown exception");
    }
  }

  Clock clock;
  CoroutineScheduler coroutines;
  TimerQueue timers;
  bool inFrame = false;
  FramePhase phase = FramePhase::Input;
  bool quitRequested = false;

  std::vector<std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene> survivors;  // objects kept across loads
  Scene* activeScene = nullptr;

  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
  };
  struct PendingLoad {
    std::size_t entry;
    std::shared_ptr<AsyncOperation> operation;
  };
  std::vector<SceneEntry> sceneEntries;
  std::vector<PendingLoad> pendingLoads;
  std::map<std::uint64_t, SceneManager::SceneLoadedListener> sceneLoadedListeners;

  struct Hook {
    std::uint64_t id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks;
  std::map<std::uint64_t, std::function<void(bool)>> pauseListeners;
  std::map<std::uint64_t, std::function<void(bool)>> focusListeners;
  std::map<std::uint64_t, std::function<void()>> quitListeners;
  std::uint64_t nextListenerId = 1;

 private:
  World();
  static void LogHookFailure(const Component& c, const char* what);
  void MarkSubtreeDestroyed(GameObject& o);
  void Teardown(GameObject& o);
  void DisablePass(GameObject& o);
  void DestroyPass(GameObject& o);
  void TeardownComponent(Component& c);
  void PerformLoad(const SceneEntry& entry);

  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> updateList_;
  std::vector<GameObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<std::unique_ptr<GameObject>> staging_;
};

}  // namespace engine

/*
 * Splits scene loading into a request and its later execution, with all state kept in World. The
 * load functions look up a registered entry and append its index to the pending line; nothing in
 * the current scenes changes at that point. ProcessSceneLoads later takes requests from the front,
 * and PerformLoad tears down the old scenes, builds the new one, refreshes its objects' activity
 * and then tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::optional<std::size_t> FindEntry(std::string_view name) {
  const auto& entries = World::Get().sceneEntries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
  auto& entries = World::Get().sceneEntries;
  if (auto i = FindEntry(name)) {
    // Overwrites in place so that entries keep their positions, which pending loads refer to. A
    // load already in line uses the new builder.
    entries[*i] = {std::move(name), buildIndex, std::move(builder)};
  } else {
    entries.push_back({std::move(name), buildIndex, std::move(builder)});
  }
}

bool SceneManager::HasScene(std::string_view name) { return FindEntry(name).has_value(); }

bool SceneManager::LoadScene(std::string_view name) {
  auto i = FindEntry(name);
  if (!i) {
    Log::Error("Scene '{}' couldn't be loaded because it has not been registered", name);
    return false;
  }
  World::Get().pendingLoads.push_back({*i, nullptr});
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const auto& entries = World::Get().sceneEntries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // If several scenes share a build index, the one registered first is loaded.
    if (entries[i].buildIndex == buildIndex) {
      World::Get().pendingLoads.push_back({i, nullptr});
      return true;
    }
  }
  Log::Error("Scene with build index {} couldn't be loaded because it has not been registered", buildIndex);
  return false;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto i = FindEntry(name);
  if (!i) {
    Log::Error("Scene '{}' couldn't be loaded because it has not been registered", name);
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  World::Get().pendingLoads.push_back({*i, operation});
  return operation;
}

Scene& SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& scenes = World::Get().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<std::size_t>(index)].get();
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
  World& world = World::Get();
  const auto id = world.nextListenerId++;
  world.sceneLoadedListeners.emplace(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(ListenerId id) { World::Get().sceneLoadedListeners.erase(id); }

// Loads run at the start of a frame, in the order requested; a background load
// waits in line until its activation is allowed, and so do the loads behind it.
// A load requested while these run (from a hook of the new scene or a
// scene-loaded listener) joins the end of the line and waits for the next
// frame, so a scene that loads itself again cannot hold the frame up.
void World::ProcessSceneLoads() {
  for (std::size_t due = pendingLoads.size(); due > 0 && !pendingLoads.empty(); --due) {
    PendingLoad next = pendingLoads.front();
    // With A, a held-back B and C in line, A loads and this return leaves B and C queued. B is
    // tested again on the next call.
    if (next.operation && !next.operation->allowSceneActivation()) return;
    // Removed before the load runs, so whatever the load's hooks append lands behind the remaining
    // requests; `next` is a copy and outlives the erase.
    pendingLoads.erase(pendingLoads.begin());
    // A copy, because a builder or listener may register another scene, and growing the vector
    // would invalidate a reference into it.
    const SceneEntry entry = sceneEntries[next.entry];
    PerformLoad(entry);
    // Set only after the listeners have run, so a listener that checks the operation still finds
    // it not done.
    if (next.operation) next.operation->done_ = true;
  }
}

void World::PerformLoad(const SceneEntry& entry) {
  // Roots are destroyed while their scenes still exist; clearing the list afterwards frees the
  // scenes themselves.
  for (auto& scene : scenes) DestroyRoots(*scene);
  scenes.clear();
  scenes.push_back(std::make_unique<Scene>(entry.name, entry.buildIndex));
  Scene& scene = *scenes.back();
  // Made active before the builder runs, so root objects the builder creates go to this scene.
  activeScene = &scene;
  clock.sceneLoadTime = clock.time;
  if (entry.builder) {
    try {
      entry.builder(scene);
    } catch (const std::exception& e) {
      // A failed build does not cancel the load: the roots made before the exception stay, and the
      // scene is still marked loaded and announced.
      Log::Exception(fmt::format("Building scene '{}' failed: {}", entry.name, e.what()));
    }
  }
  scene.loaded_ = true;
  // Iterates over a snapshot, so a hook that adds or destroys roots does not disturb the loop.
  // Roots added meanwhile are not visited here.
  for (GameObject* root : scene.GetRootGameObjects()) RefreshActivity(*root);
  // Copied first so that a listener may add or remove listeners while it runs. One removed during
  // this round is still called; one added waits for the next load.
  std::vector<SceneManager::SceneLoadedListener> listeners;
  for (auto& [id, l] : sceneLoadedListeners) listeners.push_back(l);
  for (auto& l : listeners) {
    try {
      l(scene);
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("sceneLoaded listener: {}", e.what()));
    }
  }
}

}  // namespace engine

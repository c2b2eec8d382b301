#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Progress of a background scene load. The scene is built and activated at
// the start of the first frame after allowSceneActivation is true (it is true
// unless the caller sets it false).
class AsyncOperation {
 public:
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void allowSceneActivation(bool value) { allowSceneActivation_ = value; }
  bool isDone() const { return done_; }
  // 0.9 while waiting for activation, 1 when done (the engine's convention).
  float progress() const { return done_ ? 1.0f : 0.9f; }

 private:
  friend class World;
  bool allowSceneActivation_ = true;
  bool done_ = false;
};

// Scenes built by code, by name and build index. Loading replaces every loaded
// scene; objects marked with DontDestroyOnLoad survive. A load requested
// during a frame happens at the start of the next frame (docs/engine.md).
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using ListenerId = std::uint64_t;
  using SceneLoadedListener = std::function<void(Scene&)>;

  // The builder creates the scene's root objects. Their hooks run after it
  // returns, so every object of the scene exists when the first Awake runs.
  static void RegisterScene(std::string name, int buildIndex, Builder builder);
  static bool HasScene(std::string_view name);

  // False (and logged) when no scene has that name or index.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Null (and logged) when no scene has that name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  // The scene new root objects go to. Before any load it is an empty scene "Untitled".
  static Scene& GetActiveScene();
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  // Called with the new scene after its objects have woken and enabled.
  static ListenerId AddSceneLoadedListener(SceneLoadedListener listener);
  static void RemoveSceneLoadedListener(ListenerId id);
};

}  // namespace engine

/*
 * Runs a zoom and a delayed scene change side by side, so the next scene is requested before the
 * zoom has finished.
 */
#include "shell/loading/JqwSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/ObjectTweens.h"

namespace Tamvire::Game::Loading {

void JqwSplash::Awake() {
  // Taken before shrinking, since it is the tween's target.
  const engine::Vector3 normal = gameObject().localScale();
  gameObject().localScale(normal * kStartScale);
  engine::TweenScale(&gameObject(), normal, kZoomSeconds);
  wait_.emplace();
  Invoke("LoadNextScene", kNextSceneSeconds, [this] {
    wait_.reset();
    engine::SceneManager::LoadScene(kNextSceneIndex);
  });
}

}  // namespace Tamvire::Game::Loading

/*
 * Hands out a scene's live roots as raw pointers, which the scene's own list still owns.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying the root pointers needs GameObject to be a complete type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& r : roots_) {
    if (!r->IsDestroyed()) roots.push_back(r.get());
  }
  return roots;
}

}  // namespace engine

#include "engine/core/Template.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

TemplateBuilder FindTemplateBuilder(std::string_view name);

namespace {

std::string LastSegment(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

Handle<GameObject> Instantiate(const Template& templ, GameObject* parent, bool worldPositionStays) {
  TemplateBuilder builder = templ.builder() ? templ.builder() : FindTemplateBuilder(templ.name());
  if (!builder) {
    Log::Error("Instantiate: no template named \"{}\"", templ.name());
    return {};
  }
  if (parent != nullptr && parent->IsDestroyed()) {
    Log::Warning("Instantiate: the parent of \"{}\" is destroyed", templ.name());
    return {};
  }
  World& world = World::Get();
  // The copy is built detached, so no hook runs before its whole tree exists.
  GameObject* root =
      world.CreateObject(templ.name().empty() ? "GameObject" : LastSegment(templ.name()), nullptr, true);
  Handle<GameObject> handle(root);
  try {
    builder(*root);
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("Instantiate: building \"{}\" failed: {}", templ.name(), e.what()));
    world.DestroyImmediate(root);
    return {};
  }
  if (root->IsDestroyed()) return {};
  if (parent != nullptr) {
    root->SetParent(parent, worldPositionStays);
  } else {
    root->SetParent(nullptr, false);
  }
  // A copy wakes and enables inside this call even under an inactive parent,
  // and is then disabled there. Inside a scene that is still being built, the
  // scene's own activation wakes it instead.
  Scene* scene = root->scene();
  if (!root->IsDestroyed() && !root->activeInHierarchy() && root->activeSelf() && scene != nullptr &&
      scene->isLoaded()) {
    world.ActivateTree(*root, true);
    world.RefreshActivity(*root);
  }
  return handle;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"

namespace engine {

class GameObject;

// Templates, text assets and sprites by name. A missing name is absent
// (null handle, no text, a placeholder sprite) and logged, never a crash.
// Names are relative to the asset folder; a name that would leave it
// (absolute, or with a ".." part) is treated as missing.
class Resources {
 public:
  static void RegisterTemplate(std::string name, TemplateBuilder builder);
  static bool HasTemplate(std::string_view name);
  static Handle<GameObject> Instantiate(std::string_view name, GameObject* parent = nullptr);
  // The component T on the copy's root object.
  template <typename T>
  static Handle<T> Instantiate(std::string_view name, GameObject* parent = nullptr);

  // "locales" reads <assets>/locales.csv; tried in order: the name as given,
  // then .csv, .txt, .json, .xml, .bytes.
  static std::optional<std::string> LoadText(std::string_view name);

  // A file <assets>/<name>.png (or .jpg) when present, else a registered
  // sprite, else a flat placeholder. Results are shared and cached.
  static std::shared_ptr<const Sprite> LoadSprite(std::string_view name);
  static void RegisterSprite(Sprite sprite);

  // The asset folder: set explicitly, else $HOCKEY_ASSETS, else ./assets when
  // present, else the source tree's assets/.
  static std::filesystem::path AssetRoot();
  static void AssetRoot(std::filesystem::path root);

  // Tests: forget templates, sprites and the asset folder override.
  static void ResetForTests();

 private:
  static std::optional<std::filesystem::path> Locate(std::string_view name);
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <typename T>
engine::Handle<T> engine::Resources::Instantiate(std::string_view name, GameObject* parent) {
  Handle<GameObject> copy = Instantiate(name, parent);
  return copy ? Handle<T>(copy->GetComponent<T>()) : Handle<T>();
}

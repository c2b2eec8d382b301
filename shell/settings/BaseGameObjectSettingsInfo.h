#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

namespace Tamvire::Game::Settings {

// The authored name, description and pictures of one kind of game object.
struct BaseGameObjectSettingsInfo {
  using Image = std::shared_ptr<const engine::Sprite>;

  std::string _nameLocalKey;
  std::string descriptionLocaleKey;
  std::vector<Image> _previews;

  virtual ~BaseGameObjectSettingsInfo() = default;

  // The localised texts of the two keys.
  std::string GetName() const;
  std::string GetDescription() const;
  // The first preview; null without previews.
  Image GetPreview() const;
  // The preview for a building's level (its view state); null past the list.
  Image GetPreview(int level, int maxLevel) const;
  // The preview of an equipment set; null past the list.
  Image GetEquipmentPreview(int setNum) const;
};

}  // namespace Tamvire::Game::Settings

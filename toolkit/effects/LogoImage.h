#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"

namespace Tamvire::Game::UI::Components {

// A team logo that can be recoloured on its own. ModifiedMaterial() is the
// logo's own copy of its material, made when first asked for; the logo draws
// with it, so shader parameters set on it reach this logo only, even when
// other images share the material. Giving the logo another material drops the
// copy (the next request copies the new one).
class LogoImage : public engine::Image {
 public:
  // Null while the logo has no material to copy.
  std::shared_ptr<engine::UiMaterial> ModifiedMaterial();
  // The logo draws with `value` until its material changes.
  void ModifiedMaterial(std::shared_ptr<engine::UiMaterial> value);

  std::shared_ptr<engine::UiMaterial> materialForRendering() override;

 private:
  // Forgets the copy when the material it was made for is no longer the logo's.
  void DropStaleCopy();

  std::shared_ptr<engine::UiMaterial> _modifiedMaterial;
  std::shared_ptr<engine::UiMaterial> copiedFrom_;
};

}  // namespace Tamvire::Game::UI::Components

/*
 * Keeps a private material beside the shared one and remembers in copiedFrom_ which material it
 * belongs to; both getters drop it first when that no longer matches.
 */
#include "toolkit/effects/LogoImage.h"

#include <utility>

namespace Tamvire::Game::UI::Components {

void LogoImage::DropStaleCopy() {
  // Compares pointers, so changing the shared material in place does not refresh the copy.
  if (_modifiedMaterial && copiedFrom_ != material()) {
    _modifiedMaterial.reset();
    copiedFrom_.reset();
  }
}

std::shared_ptr<engine::UiMaterial> LogoImage::ModifiedMaterial() {
  DropStaleCopy();
  if (!_modifiedMaterial && material()) {
    _modifiedMaterial = std::make_shared<engine::UiMaterial>(*material());
    copiedFrom_ = material();
    SetVerticesDirty();
  }
  return _modifiedMaterial;
}

void LogoImage::ModifiedMaterial(std::shared_ptr<engine::UiMaterial> value) {
  _modifiedMaterial = std::move(value);
  // Ties an assigned material to the current shared one; null clears both and returns the logo to
  // the shared material.
  copiedFrom_ = _modifiedMaterial ? material() : nullptr;
  SetVerticesDirty();
}

std::shared_ptr<engine::UiMaterial> LogoImage::materialForRendering() {
  DropStaleCopy();
  return _modifiedMaterial ? _modifiedMaterial : material();
}

}  // namespace Tamvire::Game::UI::Components

/*
 * Builds shared materials and reads their float parameters by name.
 */
#include "engine/ui/UiMaterial.h"

namespace engine {

std::shared_ptr<UiMaterial> UiMaterial::Create(std::string shaderName) {
  return std::make_shared<UiMaterial>(std::move(shaderName));
}

std::shared_ptr<UiMaterial> UiMaterial::HueSaturation() {
  auto material = Create(kHueSaturationShader);
  material->SetFloat("_Hue", 0.0f);
  material->SetFloat("_Saturation", 0.5f);
  material->SetFloat("_Alpha", 1.0f);
  return material;
}

// Doesn't add an entry for an unset name, so HasProperty stays false and the caller's fallback is
// returned.
float UiMaterial::GetFloat(const std::string& name, float fallback) const {
  auto found = floats_.find(name);
  return found == floats_.end() ? fallback : found->second;
}

}  // namespace engine

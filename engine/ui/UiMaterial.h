#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

// What an interface graphic is drawn with: a shader by name and its float
// parameters. The renderer knows the shaders named below; a graphic without
// a material draws with the default one. Shared between graphics through
// shared_ptr; features that need their own copy make one per graphic.
class UiMaterial {
 public:
  // Hue shift "_Hue" (0 none), saturation "_Saturation" (0.5 unchanged, 0 grey) and "_Alpha".
  static constexpr const char* kHueSaturationShader = "UI/HueSaturationAlpha";
  static constexpr const char* kGreyShader = "UI/Grey";
  // Draws the graphic unchanged, as a graphic without a material.
  static constexpr const char* kDefaultShader = "UI/Default";
  // Blurs what lies behind the graphic (the renderer may approximate it).
  static constexpr const char* kBlurShader = "UI/Blur";

  explicit UiMaterial(std::string shaderName) : shader_(std::move(shaderName)) {}
  static std::shared_ptr<UiMaterial> Create(std::string shaderName);
  // A hue-saturation-alpha material at its neutral values.
  static std::shared_ptr<UiMaterial> HueSaturation();

  const std::string& shaderName() const { return shader_; }
  bool HasProperty(const std::string& name) const { return floats_.count(name) > 0; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  const std::map<std::string, float>& floats() const { return floats_; }
  // Offset of the texture in its own units (moving snow).
  Vector2 mainTextureOffset() const { return offset_; }
  void mainTextureOffset(Vector2 value) { offset_ = value; }

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  Vector2 offset_;
};

}  // namespace engine

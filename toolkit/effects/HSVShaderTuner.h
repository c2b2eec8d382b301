#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::UI::Components {

// Sets the hue, saturation and alpha of a logo's hue-saturation material
// ("_Hue", "_Saturation" 0.5 unchanged, "_Alpha") on the logo's own copy, so
// other logos that share the material keep their colours. The logo is
// `source`, else the one on the tuner's object.
class HSVShaderTuner : public engine::Component {
 public:
  engine::Handle<LogoImage> source;

  LogoImage* Source() const { return source.Get(); }
  void ChangeHUE(float value) { SetParameter("_Hue", value); }
  void ChangeSaturation(float value) { SetParameter("_Saturation", value); }
  void ChangeAlpha(float value) { SetParameter("_Alpha", value); }

 protected:
  void Start() override { FindSource(); }

 private:
  void FindSource();
  void SetParameter(std::string_view name, float value);
};

}  // namespace Tamvire::Game::UI::Components

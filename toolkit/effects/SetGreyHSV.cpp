/*
 * Gives the logo a fresh material, then zeroes hue and saturation on the logo's copy of it.
 */
#include "toolkit/effects/SetGreyHSV.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/widgets/ShellFacts.h"

namespace Tamvire::Game::UI::Components {

void SetGreyHSV::Start() {
  auto* logo = GetComponent<LogoImage>();
  if (logo == nullptr) {
    engine::Log::Warning("SetGreyHSV: no logo on " + gameObject().name());
    return;
  }
  // Has to come before the parameters are set: a new material makes LogoImage drop its old copy,
  // and values written to that copy would be lost.
  logo->material(engine::UiMaterial::Create(ShellFacts::HsvShader()));
  if (auto* tuner = GetComponent<HSVShaderTuner>()) {
    tuner->ChangeHUE(0);
    tuner->ChangeSaturation(0);
    return;
  }
  const std::shared_ptr<engine::UiMaterial> material = logo->ModifiedMaterial();
  material->SetFloat("_Hue", 0);
  material->SetFloat("_Saturation", 0);
}

}  // namespace Tamvire::Game::UI::Components

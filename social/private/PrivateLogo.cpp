/*
 * Draws a logo on an image: the sprite and shader come from the game settings, and the hue and
 * saturation go to the tuner on the same object, if it has one.
 */
#include "social/private/PrivateLogo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiMaterial.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/HSVShaderTuner.h"

namespace Tamvire::Game::Views::Private {

void PrivateLogo::Draw(UI::Components::LogoImage* image, int logoId, float hue, float saturation) {
  if (image == nullptr) return;
  if (auto* settings = Settings::GameSettings::Instance()) {
    image->sprite(settings->GetLogo256(logoId, true));
    // A material is created only when there is none or its shader differs, so repeated draws reuse
    // it. This comes before the tuner's changes so that they apply to the right material.
    if (!image->material() || image->material()->shaderName() != settings->HsvShader()) {
      image->material(engine::UiMaterial::Create(settings->HsvShader()));
    }
  }
  if (auto* tuner = image->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) {
    tuner->ChangeHUE(hue);
    tuner->ChangeSaturation(saturation);
  }
}

}  // namespace Tamvire::Game::Views::Private

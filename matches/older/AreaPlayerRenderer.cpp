/*
 * Fills one side's header with the club's name and its tinted logo. TintLogo is static and works
 * on the image it is given, so other views can tint a logo without owning a header.
 */
#include "matches/older/AreaPlayerRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Renderers {

void AreaPlayerRenderer::TintLogo(UI::Components::LogoImage* image, int logo, float hue, float saturation) {
  auto* settings = Settings::GameSettings::Instance();
  if (image == nullptr || settings == nullptr) return;
  image->sprite(settings->GetLogo256(logo, true));
  const std::string& shader = settings->HsvShader();
  // A material is created only when the image has none or one with another shader, so repeated
  // calls keep the same copy and just retune it.
  if (!image->material() || image->material()->shaderName() != shader) image->material(engine::UiMaterial::Create(shader));
  image->ModifiedMaterial(nullptr);
  if (auto* tuner = image->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) {
    tuner->ChangeHUE(hue);
    tuner->ChangeSaturation(saturation);
  }
}

void AreaPlayerRenderer::SetDataPlayer(int logoId, float hue, float saturation, const std::string& name) {
  TintLogo(logo.Get(), logoId, hue, saturation);
  // Club names are other players' text: markup in them is shown, not applied.
  if (nameText) nameText->text(engine::EscapeRichText(name));
}

}  // namespace Tamvire::Game::Views::Renderers

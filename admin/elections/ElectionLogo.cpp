/*
 * Refreshes one row's logo from a team, looking up the tuner on the image's own object until it is
 * found and then keeping it.
 */
#include "admin/elections/ElectionLogo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiMaterial.h"
#include "shell/settings/GameSettings.h"

namespace Tamvire::Game::Views::Elections {

void ElectionLogo::Draw(const Controllers::ElectionTeam& team) {
  if (!image) return;
  if (!tuner_) tuner_ = engine::Handle<UI::Components::HSVShaderTuner>(image->gameObject().GetComponent<UI::Components::HSVShaderTuner>());
  auto* settings = Settings::GameSettings::Instance();
  if (lastLogo_ == -1 || lastLogo_ != team.logo) {
    // The material survives a change of logo: going from logo 3 to 5 swaps the sprite, while
    // materialSet_ prevents a second material.
    if (!materialSet_ && settings != nullptr) {
      image->material(engine::UiMaterial::Create(settings->HsvShader()));
      materialSet_ = true;
    }
    if (settings != nullptr) image->sprite(settings->GetLogo128(team.logo));
    lastLogo_ = team.logo;
  }
  if (tuner_) {
    tuner_->ChangeHUE(team.logoColor);
    tuner_->ChangeSaturation(team.logoSaturation);
  }
}

}  // namespace Tamvire::Game::Views::Elections

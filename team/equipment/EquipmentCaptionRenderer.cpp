/*
 * Fills an equipment caption and switches its progress strip. SetModel writes the texts, level or
 * rank and shine, and also puts the strip away, so ShowProgressIfNeed has to come after it.
 * Showing or hiding the strip goes together with a change of the caption's height.
 */
#include "team/equipment/EquipmentCaptionRenderer.h"

#include <string>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "team/equipment/EquipmentLevelRank.h"
#include "team/equipment/EquipmentStyle.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (engine::GameObject* shown = object.Get()) shown->SetActive(value);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.Get()) shown->text(std::move(text));
}

}  // namespace

// Set 3 at rank 2 gives UltraShine at alpha 0.5. Ranks 1 to 3 grow fainter as the number rises,
// and any other rank, such as 0 or 4, is fully opaque.
engine::Color EquipmentCaptionRenderer::ShineColor(int setNum, int rank) {
  engine::Color color = setNum == 2 ? EquipmentStyle::PremiumShine
                        : setNum == 3 ? EquipmentStyle::UltraShine
                                      : EquipmentStyle::ProfiShine;
  switch (rank) {
    case 1: color.a = 0.75f; break;
    case 2: color.a = 0.5f; break;
    case 3: color.a = 0.3f; break;
    default: color.a = 1; break;
  }
  return color;
}

void EquipmentCaptionRenderer::SetModel(std::shared_ptr<Models::EPS::EquipmentModel> model) {
  model_ = std::move(model);
  // A null model is stored, but the caption keeps its earlier look.
  if (!model_) return;
  const Models::EPS::EquipmentModel& item = *model_;
  const LocaleManager& locale = LocaleManager::Instance();
  SetText(_setName, locale.GetText("game.equipment.sets." + std::to_string(item.SetNum)));
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  const Settings::EquipmentSettingsInfo* kind = settings != nullptr ? settings->GetEquipmentData(item.Id) : nullptr;
  SetText(_title, kind != nullptr ? kind->GetName() : std::string());

  const bool common = item.SetNum < 1;
  ShowEquipmentLevelOrRank(item, settings, {_levelGroup, _levelText, _rankGroup, _rankText, _rankIcon});

  // Strip and height are reset together, as the caption may still be tall from the previous item.
  SetActive(_progress, false);
  SetHeight(EquipmentStyle::CaptionHeight);

  SetActive(_shine, !common);
  if (!common) {
    if (engine::GameObject* shine = _shine.Get()) {
      const engine::Color color = ShineColor(item.SetNum, item.Rank);
      for (engine::ParticleSystem* particles : shine->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->startColor(color);
      }
    }
  }
}

void EquipmentCaptionRenderer::ShowProgressIfNeed() {
  engine::GameObject* progress = _progress.Get();
  // An already visible strip ends the call here, so repeated calls do not set the height again.
  if (viewOnly_ || progress == nullptr || progress->activeSelf()) return;
  progress->SetActive(true);
  SetHeight(EquipmentStyle::CaptionHeightWithProgress);
}

void EquipmentCaptionRenderer::HideProgressIfNeed() {
  engine::GameObject* progress = _progress.Get();
  if (progress == nullptr || !progress->activeSelf()) return;
  progress->SetActive(false);
  SetHeight(EquipmentStyle::CaptionHeight);
}

void EquipmentCaptionRenderer::SetHeight(float height) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&gameObject())) {
    // The width is read back and kept; only the height changes.
    rect->sizeDelta({rect->sizeDelta().x, height});
  }
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Fills an equipment row from its model and answers the row's buttons. SetModel stores the item
 * and its active flag, writes the labels, icon and frame, and ends in ShowBlocks, which picks the
 * action block from set number and level. The press handlers run later and rely on that stored
 * state, so they answer for the item set last. Handles, settings and managers are tested before
 * use, and a missing one skips its part of the work.
 */
#include "team/equipment/EqpAvailableRenderer.h"

#include <string>
#include <utility>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "team/equipment/EquipmentLevelRank.h"
#include "team/equipment/EquipmentStyle.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (engine::GameObject* shown = object.Get()) shown->SetActive(value);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.Get()) shown->text(std::move(text));
}

template <class T>
T* FindController() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

}  // namespace

// Looks the controllers up once; either pointer stays null if there is no game root at this
// moment.
void EqpAvailableRenderer::Awake() {
  _epsController = FindController<Controllers::EPSController>();
  _teamController = FindController<Controllers::TeamController>();
}

// Set 2 at rank 3 gives a key ending in ".s2.r3", while sets 0 and 1 carry no rank part. If the
// table lacks that key, the name falls back to "game.equipment.sets.2", which depends on the set
// alone.
std::string EqpAvailableRenderer::NameKey(const EquipmentModel& model) {
  const std::string kind = data::json::EnumToString(model.Id);
  std::string key = "game.main.equipment.uniqueName." + kind + ".s" + std::to_string(model.SetNum);
  if (model.SetNum >= 2) key += ".r" + std::to_string(model.Rank);
  if (!LocaleManager::Instance().HasKey(key)) key = "game.equipment.sets." + std::to_string(model.SetNum);
  return key;
}

void EqpAvailableRenderer::SetModel(std::shared_ptr<EquipmentModel> model, std::shared_ptr<EquipmentModel> activeModel,
                                    bool isActive) {
  model_ = std::move(model);
  activeModel_ = std::move(activeModel);
  isActive_ = isActive;
  // A null model still replaces the stored one, but the row keeps showing its earlier content.
  if (!model_) return;
  const EquipmentModel& item = *model_;
  const LocaleManager& locale = LocaleManager::Instance();
  SetText(_setName, locale.GetText(NameKey(item)));

  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  const Settings::EquipmentSettingsInfo* kind = settings != nullptr ? settings->GetEquipmentData(item.Id) : nullptr;
  // Without settings the icon gets a null sprite, so the previous item's picture does not stay on
  // the row.
  if (engine::Image* icon = _icon.Get()) icon->sprite(kind != nullptr ? kind->GetEquipmentPreview(item.SetNum) : nullptr);
  SetActive(_activeFrame, isActive_);

  const bool common = item.SetNum < 1;
  ShowEquipmentLevelOrRank(item, settings, {_levelHolder, _levelText, _rankHolder, _rankText, _rankIcon});

  SetText(_attack, std::to_string(item.Attack));
  SetText(_deffence, std::to_string(item.Deffence));
  SetActive(_skillLine, !common);
  if (!common) {
    // The enumeration's number is part of the locale key, so a skill type of 4 reads "effect4";
    // renumbering the enumeration would pick other texts.
    const std::string effect =
        locale.GetText("game.main.cardseffects.effect" + std::to_string(static_cast<int>(item.SkillType)));
    SetText(_skillText, effect + " +" + std::to_string(item.SkillEffect));
  }
  ShowBlocks();
}

// Needs a non-null model_, which SetModel has checked before calling. All blocks are switched off
// first because the row may have shown another item. The set test comes before the level test, so
// a set item gets the sell block whatever its level.
void EqpAvailableRenderer::ShowBlocks() {
  for (const auto* block : {&_upgradeBlock, &_openBlock, &_sellBlock, &_finishUpgradeBlock, &_maxLevelBlock}) {
    SetActive(*block, false);
  }
  const EquipmentModel& item = *model_;
  if (item.SetNum >= 1) {
    SetActive(_sellBlock, true);
    return;
  }
  if (item.Level >= EquipmentModel::MaxLevel) {
    SetActive(_maxLevelBlock, true);
    return;
  }
  SetActive(_upgradeBlock, true);
  SetText(_requirementsText,
          ExtensionMethods::GetUITextColorFormated(
              LocaleManager::Instance().GetText("game.equipment.common.upgrades.requirementscomplete"),
              EquipmentStyle::ReadyRequirements));
  SetActive(_readyIcon, true);
  if (engine::Image* image = _upgradeButtonImage.Get()) {
    // Only the alpha changes, keeping the image's own tint. An inactive item's button looks dimmed
    // at 0.5, yet a press is still answered, with a notice from OnUpgradePressed.
    engine::Color color = image->color();
    color.a = isActive_ ? 1.0f : 0.5f;
    image->color(color);
  }
  if (!item.UpgradeModel) {
    engine::Log::Warning("EqpAvailableRenderer: a common item below the top level has no next level");
    // Both texts are emptied so that a reused row does not show the price and time of an earlier
    // item.
    SetText(_upgradePrice, "");
    SetText(_upgradeTime, "");
    return;
  }
  SetText(_upgradePrice, std::to_string(item.UpgradeModel->Price));
  SetText(_upgradeTime, GameTimer::GetGameTimeString(item.UpgradeModel->TimeSeconds));
}

void EqpAvailableRenderer::ShowNotAllowed(std::string_view title) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Popups::IPopup* alert = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
    alert->SetTitle(title).HideButtons(false, true).SetButtonLabels("game.common.closebutton", {}, true);
  }
}

void EqpAvailableRenderer::OnUpgradePressed() {
  if (!isActive_) {
    ShowNotAllowed("game.equipment.common.notActive");
    return;
  }
  if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
}

void EqpAvailableRenderer::OnFinishUpgradePressed() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
}

void EqpAvailableRenderer::OnSellPressed() {
  if (!model_) return;
  // The item in use cannot be sold, so the press ends in a notice instead of the confirmation.
  if (isActive_) {
    ShowNotAllowed("game.equipment.common.activeForSale");
    return;
  }
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  // The sale price is half the craft price in integer division, so 25 shows 12. The title is put
  // together here because the price is part of it.
  const std::string title = LocaleManager::Instance().GetText("game.main.cards.popup.title.sellfor") +
                            " <sprite name=diamond>" + std::to_string(model_->CraftPrice / 2) + "?";
  if (Popups::IPopup* confirm = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
    confirm->SetTitle(title, false).SetButtonLabels("game.main.button.sale", "game.common.nobutton", true);
  }
}

void EqpAvailableRenderer::OnOpenPressed() {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::NotEnoughStonesPopup, true, true, false)) {
    popup->SetTitle("game.main.popup.title.notenoughstones")
        .SetButtonLabels("game.main.building.shop", {}, true)
        .SetCallbacks([] {
          // The navigator is fetched when the callback runs and nothing is captured, so the
          // callback does not depend on this row still existing.
          if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
        });
  }
}

}  // namespace Tamvire::Game::Views::Renderers

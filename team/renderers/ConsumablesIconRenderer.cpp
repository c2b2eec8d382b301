/*
 * Draws a consumable's icon by switching prepared parts on and off and choosing sprites. An item
 * goes through Draw, which finds the record behind it, picks the parts for a card, equipment or
 * contract, and sets the frame last because the level can change the rarity used for it. A preview
 * with no item takes the second SetData and leaves the stored model alone. Parts keep their state
 * between calls, so each path has to hide what an earlier item may have shown.
 */
#include "team/renderers/ConsumablesIconRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using JQW::Application::Managers::DTOs::CardDto;
using Network::Data::ResultModels::Dtos::ContractDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using JQW::Domain::Models::Enums::EquipmentType;
using JQW::Domain::Models::Enums::Rarity;
using Network::Data::ConsumableItemView;
using Network::Data::ResultModels::Dtos::OlympBotRewardType;

// Accepts handles to game objects and to components alike; for a component its whole game object
// is switched. An unset handle is skipped, so a prefab may leave parts out.
template <class C>
void Show(const engine::Handle<C>& part, bool visible) {
  if (!part) return;
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    part->SetActive(visible);
  } else {
    part->gameObject().SetActive(visible);
  }
}

// The item's kind is found by the type of its view, not by a field. The result is null both for
// another kind and for a view that holds no record, and the raw pointer is valid while the item
// keeps its record.
template <class TRecord>
const TRecord* RecordOf(const Network::Data::Interfaces::IConsumableItem& item) {
  const auto* view = dynamic_cast<const ConsumableItemView<TRecord>*>(&item);
  return view != nullptr ? view->Record().get() : nullptr;
}

// Lists the rarities SetFrame passes on to the settings; any other is logged there and drawn with
// the empty frame.
bool HasFrame(Rarity rarity) {
  switch (rarity) {
    case Rarity::Green:
    case Rarity::Blue:
    case Rarity::Yellow:
    case Rarity::Violet:
    case Rarity::Platinum:
    case Rarity::Excellence:
    case Rarity::Lvl15:
    case Rarity::Empty:
    case Rarity::EmptyEchelone: return true;
    default: return false;
  }
}

bool OnSeasonPage() {
  const Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Season;
}

void SkillIcon(const engine::Handle<engine::Image>& image, JQW::Domain::Models::Enums::Skills skill, bool small) {
  if (!image) return;
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  image->sprite(settings != nullptr ? settings->GetIconSkill(skill, small) : nullptr);
}

}  // namespace

// The compact hiding has to come after Draw, which may just have switched the same parts on.
void ConsumablesIconRenderer::SetData(Item model) {
  Draw(std::move(model));
  // A compact icon is too small for its texts to be read: it shows the
  // item's art only.
  if (_compact) {
    ShowAmountHolder(false);
    Show(_talentRole, false);
    Show(_upgradeBlock, false);
  }
}

void ConsumablesIconRenderer::Draw(Item model) {
  // Stored before the empty check, so Model() returns null after an empty item is set rather than
  // the previous one.
  _model = std::move(model);
  Show(_lock, false);
  if (!_model) {
    FillEmpty();
    return;
  }
  const auto& item = *_model;
  Show(_gloss, true);
  ShowAmountHolder(true);
  if (_frame) _frame->color(engine::Color::White());
  // Every item has a rarity; a record without one shows the empty frame.
  Rarity rarity = item.Rarity().value_or(Rarity::Empty);
  UpdateUpgradeBlock(item, rarity);
  Show(_talentRole, false);
  bool counted = true;
  if (const CardDto* card = RecordOf<CardDto>(item)) {
    ShowMarks(false, false, false);
    // A card at level 5 of Platinum takes the Lvl15 frame; at level 4 it keeps the Platinum one.
    if (rarity == Rarity::Platinum && card->Level == 5) rarity = Rarity::Lvl15;
    // A missing bonus list counts as no bonuses. One bonus uses the single layout, two or more use
    // the duo layout with the first two, and none replaces the gloss with the talent role.
    const std::size_t bonuses = card->Bonuses ? card->Bonuses->size() : 0;
    Show(_singleMode, bonuses == 1);
    Show(_duoMode, bonuses >= 2);
    if (bonuses == 1) {
      SkillIcon(_iconSignle, (*card->Bonuses)[0].Type, _useSmallIcons);
    } else if (bonuses >= 2) {
      SkillIcon(_iconDuo1, (*card->Bonuses)[0].Type, _useSmallIcons);
      SkillIcon(_iconDuo2, (*card->Bonuses)[1].Type, _useSmallIcons);
    } else {
      Show(_gloss, false);
      Show(_talentRole, true);
      if (_talentRole) {
        // A card without a talent role names none (not the bare key).
        _talentRole->text(card->TalentRole ? ZRTools::Localization::LocaleManager::Instance().GetText(
                                                 "jqw.players.state." + data::json::EnumToString(*card->TalentRole))
                                           : std::string());
      }
    }
  } else if (const EquipmentDto* equipment = RecordOf<EquipmentDto>(item)) {
    // The type is a set of bits, so one item can carry both marks. Equipment without a type shows
    // both as well.
    const auto has = [&](EquipmentType kind) {
      return !equipment->Type || (static_cast<int>(*equipment->Type) & static_cast<int>(kind)) != 0;
    };
    ShowMarks(false, has(EquipmentType::Gloves), has(EquipmentType::Boots));
    Show(_singleMode, false);
    Show(_duoMode, false);
    if (rarity == Rarity::Platinum && equipment->Level == 5) rarity = Rarity::Lvl15;
  } else if (RecordOf<ContractDto>(item) != nullptr) {
    ShowMarks(true, false, false);
    Show(_singleMode, false);
    Show(_duoMode, false);
  } else {
    // An item of no known kind leaves the marks, skill icons and amount parts as they were.
    counted = false;
  }
  if (counted) {
    // No use count means unlimited uses: the infinity image replaces the number. A count of 0 is
    // still a count and is shown as "0".
    const std::optional<int> uses = item.UsesCount();
    Show(_amountText, uses.has_value());
    Show(_amountInfinite, !uses.has_value());
    if (uses && _amountText) _amountText->text(std::to_string(*uses));
  }
  SetFrame(rarity);
}

// With no item there are no uses to count, so the amount holder is hidden, and equipment shows
// both gloves and boots because its exact type is not known.
void ConsumablesIconRenderer::SetData(Rarity rarity, OlympBotRewardType type) {
  Show(_lock, false);
  Show(_gloss, true);
  ShowAmountHolder(false);
  if (_frame) _frame->color(engine::Color::White());
  SetFrame(rarity);
  switch (type) {
    case OlympBotRewardType::Contract: ShowMarks(true, false, false); break;
    case OlympBotRewardType::Equipment: ShowMarks(false, true, true); break;
    case OlympBotRewardType::Card:
      // An Excellence card is previewed in its talent role layout, with the text cleared so that a
      // role from an earlier item does not remain.
      if (rarity == Rarity::Excellence) {
        Show(_singleMode, false);
        Show(_duoMode, false);
        Show(_gloss, false);
        Show(_talentRole, true);
        if (_talentRole) _talentRole->text("");
      } else {
        ShowMarks(false, false, false);
        Show(_duoMode, true);
      }
      break;
    default: break;
  }
}

void ConsumablesIconRenderer::FillEmpty() {
  if (_frame) _frame->color(engine::Color::White());
  // The setting chooses which of two empty frames is drawn; both are in HasFrame, so neither logs
  // a warning.
  SetFrame(_useDefaultEmpty ? Rarity::Empty : Rarity::EmptyEchelone);
  Show(_singleMode, false);
  Show(_duoMode, false);
  Show(_gloss, false);
  Show(_talentRole, false);
  ShowAmountHolder(false);
  ShowMarks(false, false, false);
  Show(_upgradeBlock, false);
}

void ConsumablesIconRenderer::SetLock() {
  FillEmpty();
  // FillEmpty does not touch the lock, and Draw and the preview both hide it, so the lock lasts
  // until the next SetData.
  Show(_lock, true);
}

void ConsumablesIconRenderer::SetFrame(Rarity rarity) {
  if (!_frame) return;
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  // Without settings there is no source of frames, and the current sprite stays.
  if (settings == nullptr) return;
  if (!HasFrame(rarity)) {
    engine::Log::Warning("ConsumablesIconRenderer: no consumable frame for rarity {}; using the empty frame",
                         static_cast<int>(rarity));
    rarity = Rarity::Empty;
  }
  _frame->sprite(settings->GetConsumablesFrame(rarity));
}

void ConsumablesIconRenderer::UpdateUpgradeBlock(const Network::Data::Interfaces::IConsumableItem& item,
                                                 Rarity rarity) {
  // While the block is not enabled its state is left untouched, not hidden.
  if (!_canShowUpgradeBlock) return;
  int level = 0;
  bool levelled = false;
  if (const CardDto* card = RecordOf<CardDto>(item)) {
    level = card->Level.value_or(0);
    levelled = true;
  } else if (const EquipmentDto* equipment = RecordOf<EquipmentDto>(item)) {
    level = equipment->Level.value_or(0);
    levelled = true;
  }
  // Violet and Excellence show the block at any level, Platinum below level 5: a Platinum card at
  // 4 shows it, at 5 it does not. A missing level counts as 0, and contracts never show it.
  bool shown = levelled && (rarity == Rarity::Violet || rarity == Rarity::Excellence ||
                            (rarity == Rarity::Platinum && level < 5));
  // On the season page Platinum and Excellence lose the block, which leaves it to Violet.
  if (shown && (rarity == Rarity::Platinum || rarity == Rarity::Excellence) && OnSeasonPage()) shown = false;
  Show(_upgradeBlock, shown);
  if (shown && _upgradeLevel) {
    _upgradeLevel->text(std::to_string(level));
    // At level 0 the block stays visible but its number is hidden.
    _upgradeLevel->gameObject().SetActive(level > 0);
  }
}

// The holder is the parent of the amount label, or of the infinity image when there is no label.
// Switching the parent hides both together, provided they share it, and leaves their own states
// for the next item.
void ConsumablesIconRenderer::ShowAmountHolder(bool visible) {
  const engine::Component* part = _amountText ? static_cast<engine::Component*>(_amountText.Get())
                                              : static_cast<engine::Component*>(_amountInfinite.Get());
  if (part == nullptr) return;
  if (engine::GameObject* holder = part->gameObject().parent()) holder->SetActive(visible);
}

void ConsumablesIconRenderer::ShowMarks(bool contract, bool gloves, bool boots) {
  Show(_goContract, contract);
  Show(_goGloves, gloves);
  Show(_goBoots, boots);
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Draws one squad row from a shared player model and redraws it when the model reports an update.
 * SetModel moves the subscription from the old model to the new one, wires the buttons once,
 * collects the card slot icons and then draws. Draw reads everything from the model again, so it
 * can run any number of times. The two popup methods hand the same model object to the popup.
 */
#include "team/renderers/PlayerItemRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using JQW::Domain::Models::Enums::Role;

// The tint of a card slot by the type of the card in it; other types keep
// the slot's tint.
std::optional<engine::Color> CardTint(TypePlayerCardEnum type) {
  switch (type) {
    case TypePlayerCardEnum::Default:
      return UISettings::GreenTextColor.ToColor();
    case TypePlayerCardEnum::Rare:
      return UISettings::rareCardColor.ToColor();
    case TypePlayerCardEnum::Unique:
      return UISettings::uniqueCardColor.ToColor();
    case TypePlayerCardEnum::Legendary:
      return UISettings::legendaryCardColor.ToColor();
    case TypePlayerCardEnum::Epic:
      return UISettings::epicCardColor.ToColor();
    default:
      return std::nullopt;
  }
}

}  // namespace

void PlayerItemRenderer::SetModel(Model model, int index) {
  // This must come before the model is replaced, because Unsubscribe removes the handler from
  // whatever _model points to. Otherwise the old model would go on redrawing this row.
  Unsubscribe();
  _model = std::move(model);
  _index = index;
  if (!_model) return;
  _model->EventUpdateData().Add({this, &PlayerItemRenderer::Draw});
  WireButtons();
  // A position in this list is the slot number that Draw uses. A child without an image is left
  // out and takes up no number.
  cardIcons_.clear();
  if (cardPanel) {
    for (engine::GameObject* child : cardPanel->Children()) {
      if (auto* icon = child->GetComponent<engine::Image>()) cardIcons_.emplace_back(icon);
    }
  }
  Draw();
}

void PlayerItemRenderer::WireButtons() {
  // SetModel can run many times for one row. Without this flag each run would add another
  // listener, and one click would open several popups. The listeners capture the row and not the
  // model, so they act on the current one.
  if (wired_) return;
  wired_ = true;
  for (const auto& button : skillsButtons) {
    if (button) button->onClick().AddListener([this] { OpenSkillsPopup(); });
  }
  if (changeInfoButton) changeInfoButton->onClick().AddListener([this] { OpenChangeInfoPopup(); });
  if (playerIcon) playerIcon->onClick().AddListener([this] { OpenChangeInfoPopup(); });
}

// The model is shared and can outlive the row, so its event must not keep a handler that points
// here.
void PlayerItemRenderer::OnDestroy() { Unsubscribe(); }

void PlayerItemRenderer::Unsubscribe() {
  if (_model) _model->EventUpdateData().Remove({this, &PlayerItemRenderer::Draw});
}

void PlayerItemRenderer::Draw() {
  if (!_model) return;
  if (numberText) numberText->text(std::to_string(_model->Number()));
  const int available = _model->AvailableSlots();
  for (std::size_t i = 0; i < cardIcons_.size(); ++i) {
    engine::Image* icon = cardIcons_[i].Get();
    if (icon == nullptr) continue;
    // With 3 available slots, icons 0 to 2 are shown and the others hidden.
    const bool shown = static_cast<int>(i) < available;
    icon->gameObject().SetActive(shown);
    // Going back to the default colour first clears the tint of a card that has since left the
    // slot. The loop over the cards then tints only the filled slots.
    if (shown) icon->color(UISettings::defaultCardColor.ToColor());
  }
  if (const auto cards = _model->Cards()) {
    for (const auto& card : *cards) {
      // A card without a slot number is in no slot and tints nothing.
      if (!card.SlotId) continue;
      const int slot = *card.SlotId;
      // The slot number comes from server data: a slot without an icon is skipped.
      if (slot < 0 || slot >= static_cast<int>(cardIcons_.size()) || !cardIcons_[static_cast<std::size_t>(slot)]) {
        engine::Log::Warning("PlayerItemRenderer: no card slot icon {}", slot);
        continue;
      }
      if (const auto tint = CardTint(card.Rarity)) cardIcons_[static_cast<std::size_t>(slot)]->color(*tint);
    }
  }
  if (rankText) {
    rankText->text(engine::TextCase::ToUpper(ZRTools::Localization::LocaleManager::Instance().GetText(_model->GetLocaleRank())));
  }
  if (rankBackground) rankBackground->color(_model->GetColorRank().ToColor());
  // Rows with an even index show the background, which gives a list alternating stripes.
  if (backgroundImage) backgroundImage->gameObject().SetActive(_index % 2 == 0);
}

void PlayerItemRenderer::OpenSkillsPopup() {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr || !_model) return;
  const PopupType type =
      _model->Role() == Role::GoalKeeper ? PopupType::ChangePointsPlayerGoalkeeperPopup : PopupType::ChangePointsPlayerPopup;
  Popups::IPopup* popup = popups->AddPopup(type);
  if (popup == nullptr) return;
  // The callbacks hold their own shared pointer, so apply and reset report the player the popup
  // was opened for, even if the row has been given another model or destroyed by then.
  Model model = _model;
  popup->SetData(model).SetCallbacks(
      [model] { ZRTools::EventsSystem::EventsManager::Instance().Call(OnApplySkillPointsPlayer, model); },
      [model] { ZRTools::EventsSystem::EventsManager::Instance().Call(OnResetLocalSkillPointsPlayer, model); });
}

void PlayerItemRenderer::OpenChangeInfoPopup() {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr || !_model) return;
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::SettingsPlayerPopup)) popup->SetData(_model);
}

}  // namespace Tamvire::Game::Views::Renderers

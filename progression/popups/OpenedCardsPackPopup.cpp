/*
 * Fills the popup that shows what a card pack gave: a text row with a picture for each new card
 * and for an instruction, and an icon with a coloured effect for a player. UpdateData and
 * SetController are two ways to receive the same squad controller, and both end in Fill. Fill
 * rebuilds the rows and then empties the squad's list of new cards, so the order inside it
 * matters. Build makes the objects that Fill looks for, and RowTexts reads the finished rows back.
 */
#include "progression/popups/OpenedCardsPackPopup.h"

#include <any>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "game/team/CardDataClientModel.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/NewCardItemRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"

namespace Tamvire::Game::Popups {

namespace {

using S = ProgressionPopupsStyle;
namespace Parts = Views::Renderers::TemplateParts;

engine::GameObject* PanelOf(engine::GameObject& root) {
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == S::PanelName) return child;
  }
  // Without a child of that name the root serves as the panel, so the result is never null.
  return &root;
}

// A thumbnail's own texts would be too small to read; the row names the record.
void HideTexts(engine::GameObject& picture) {
  // Labels are only disabled, not removed, and the search includes inactive children so that none
  // shows up if its object is switched on later.
  for (engine::Label* label : picture.GetComponentsInChildren<engine::Label>(true)) label->enabled(false);
}

// The team page's picture of a row's record, just before the row's left
// edge and as high as the row.
template <class T>
T* PictureBefore(engine::GameObject& row, std::string_view templateName) {
  auto picture = engine::Resources::Instantiate<T>(templateName, &row);
  // Null means the picture could not be made; callers then keep the row with its text alone.
  if (!picture) return nullptr;
  if (auto* rect = engine::RectTransform::Of(&picture->gameObject())) {
    rect->anchorMin({0, 0.5f});
    rect->anchorMax({0, 0.5f});
    // The pivot is on the picture's right edge and the anchor on the row's left edge, so the
    // picture ends RowPictureGap before the row, whatever its width.
    rect->pivot({1, 0.5f});
    rect->anchoredPosition({-S::RowPictureGap, 0});
    // One factor for both axes keeps the proportions: a picture four times as high as a row gets
    // 0.25. A height of 0 is left unscaled to avoid dividing by it.
    if (const float height = rect->sizeDelta().y; height > 0) {
      const float scale = S::RowHeight / height;
      picture->gameObject().localScale({scale, scale, 1});
    }
  }
  return picture.Get();
}

}  // namespace

void OpenedCardsPackPopup::UpdateData() {
  // The pointer form of any_cast gives null instead of throwing when _data is empty or holds
  // another type; the second test rejects a stored null controller.
  if (const auto* squad = std::any_cast<Controllers::EPSController*>(&_data); squad && *squad) Fill(**squad);
}

void OpenedCardsPackPopup::SetController(Controllers::IGameController* controller) {
  // A controller of another kind makes the cast give null and leaves the popup as it is.
  if (auto* squad = dynamic_cast<Controllers::EPSController*>(controller)) Fill(*squad);
}

void OpenedCardsPackPopup::Fill(Controllers::EPSController& squad) {
  engine::RectTransform* content = scrollCards.Get();
  if (content == nullptr) return;
  // Old rows go first, so filling again does not add to them. RowTexts skips destroyed rows that
  // are still listed as children.
  for (engine::GameObject* row : content->gameObject().Children()) engine::Destroy(row);
  const auto addRow = [content](std::string text) {
    engine::RectTransform* rect = Parts::Place(content->gameObject(), std::string(S::RowName), {0.5f, 1}, {0, 0},
                                               {S::RevealPanelSize.x - 120, S::RowHeight});
    // The label belongs on the row object itself, because RowTexts looks for it there and not in
    // the children, where the picture's labels are.
    engine::Label* label = Parts::Text(rect, S::TextFontSize, engine::TextAnchor::MiddleCenter);
    label->color(S::TextColor);
    label->text(std::move(text));
    return &rect->gameObject();
  };
  using Views::Renderers::NewCardItemRenderer;
  using Views::Renderers::TeamRenderersStyle;
  if (squad.NewCards) {
    for (const auto& card : *squad.NewCards) {
      // A null card is skipped before a row is made for it, so no empty row appears.
      if (!card) continue;
      engine::GameObject* row = addRow(card->ToString());
      if (auto* picture = PictureBefore<NewCardItemRenderer>(*row, TeamRenderersStyle::NewCardItemTemplate)) {
        picture->SetModel(*card);
        HideTexts(picture->gameObject());
      }
    }
  }
  if (const auto& instruction = squad.LastInstructionFromPack) {
    engine::GameObject* row =
        addRow("instruction " + std::to_string(static_cast<int>(instruction->Id)) + " " + std::to_string(instruction->Rank));
    if (auto* picture = PictureBefore<NewCardItemRenderer>(*row, TeamRenderersStyle::NewCardItemTemplate)) {
      picture->SetModel(*instruction);
      HideTexts(picture->gameObject());
    }
  }
  if (const auto& player = squad.LastPlayerInPack) {
    if (_cardsIcon) _cardsIcon->SetActive(false);
    if (_playerIcon) _playerIcon->SetActive(true);
    if (_player) _player->text(std::to_string(player->StaticId()));
    if (_playerIcon) {
      if (auto* cell = PictureBefore<Views::Renderers::PlayerInCollectionRenderer>(
              *_playerIcon, TeamRenderersStyle::PlayerInCollectionTemplate)) {
        // The converted pointer shares ownership with the squad's, so no copy of the player is
        // made here.
        cell->SetData(std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>(player));
        // The cell fills the player icon instead of standing beside it.
        if (auto* rect = engine::RectTransform::Of(&cell->gameObject())) {
          // PictureBefore has already set anchors, position and scale for a row; all of them are
          // replaced here.
          rect->anchorMin({0.5f, 0.5f});
          rect->anchorMax({0.5f, 0.5f});
          rect->pivot({0.5f, 0.5f});
          rect->anchoredPosition({0, 0});
          if (auto* icon = engine::RectTransform::Of(_playerIcon.Get()); icon && rect->sizeDelta().y > 0) {
            // The new scale replaces the row scale and does not multiply it, since sizeDelta is
            // independent of localScale. With the icon 120 high, a cell of 240 gets 0.5 and loses
            // its texts, while one of 100 gets 1.2 and keeps them.
            const float scale = icon->sizeDelta().y / rect->sizeDelta().y;
            cell->gameObject().localScale({scale, scale, 1});
            if (scale < 1) HideTexts(cell->gameObject());
          }
        }
      }
    }
    // The player model reports rank 0: the first colour of the list, for
    // the effect's picture and every particle system of the popup.
    const engine::Color colour = UISettings::PlayersEffectColors[0];
    if (_effect) _effect->color(colour);
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
      system->startColor(colour);
    }
  }
  // Cleared last, because the rows above are built from this list. Later fills then show only
  // cards added since; the last instruction and player are left on the squad.
  if (squad.NewCards) squad.NewCards->clear();
}

std::vector<std::string> OpenedCardsPackPopup::RowTexts() const {
  std::vector<std::string> texts;
  if (!scrollCards) return texts;
  for (engine::GameObject* row : scrollCards->gameObject().Children()) {
    // A row destroyed by Fill can still be among the children, and its old text must not be
    // reported.
    if (row->IsDestroyed()) continue;
    if (auto* label = row->GetComponent<engine::Label>()) texts.push_back(label->text());
  }
  return texts;
}

void OpenedCardsPackPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<OpenedCardsPackPopup>();
  WireStandardPopup(root, *popup);
  // The panel is looked up after the standard wiring, so that a panel added there is found.
  engine::GameObject& panel = *PanelOf(root);
  engine::RectTransform* content = Parts::Place(panel, std::string(S::ContentName), {0.5f, 0.5f}, {0, 40}, {800, 500});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(S::RowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  popup->scrollCards = content;
  popup->_cardsIcon = Parts::Mark(panel, "CardsIcon", {0.5f, 1}, {120, 120}, S::BluePackColor);
  popup->_playerIcon = Parts::Mark(panel, "PlayerIcon", {0.5f, 1}, {120, 120}, S::RedPackColor);
  // The popup starts in its cards state; Fill swaps the two icons when the pack held a player. The
  // player's label is a child of this icon and is shown and hidden with it.
  popup->_playerIcon->SetActive(false);
  popup->_player = Parts::Text(Parts::Place(*popup->_playerIcon, "Player", {0.5f, 0.5f}, {0, 0}, {120, 60}), S::TextFontSize,
                               engine::TextAnchor::MiddleCenter);
  popup->_effect = Parts::Picture(Parts::Place(panel, "Effect", {0.5f, 1}, {0, -80}, {160, 160}), engine::Color::White());
  // The effect is decoration only and must not catch taps meant for what lies beneath it.
  popup->_effect->raycastTarget(false);
  auto* sparks = popup->_effect->gameObject().AddComponent<engine::ParticleSystem>();
  sparks->playOnAwake(true);
  sparks->loop(true);
  sparks->startLifetime(0.8f);
  sparks->startSpeed(120);
  sparks->startSize(12);
  // At 30 particles a second, each living 0.8 seconds, about 24 are alive at once, well under the
  // limit of 60. Raising rate or lifetime beyond that limit would thin out the stream.
  sparks->rateOverTime(30);
  sparks->maxParticles(60);
}

}  // namespace Tamvire::Game::Popups

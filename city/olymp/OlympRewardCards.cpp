/*
 * Puts a picture of a granted reward into the player frame or the consumable holder of a rewards
 * block. Show clears both holders, picks the record by the bot's reward type and passes it to
 * ShowPerson or ShowFirstItem. Both build their picture with Place, which reports back when it had
 * to scale the picture down, and then fill it with data. The object name CardName ties the steps
 * together: Place gives it, and RemoveCard finds old pictures by it.
 */
#include "city/olymp/OlympRewardCards.h"

#include <memory>
#include <string>

#include "data/records/ConsumableItemView.h"
#include "data/records/PackDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"

namespace Tamvire::Game::Views::OlympRewardCards {

namespace {

using RewardType = OlympRewardsHolder::RewardType;
using Renderers::TeamRenderersStyle;

// Only children named CardName go, so the holder's own parts stay. A null holder has nothing to
// clear.
void RemoveCard(engine::GameObject* holder) {
  if (holder == nullptr) return;
  for (engine::GameObject* child : holder->Children()) {
    if (!child->IsDestroyed() && child->name() == CardName) engine::Destroy(child);
  }
}

// The picture fills its holder's height, centred.
void HideTexts(engine::GameObject& picture) {
  for (engine::Label* label : picture.GetComponentsInChildren<engine::Label>(true)) label->enabled(false);
}

// Returns null when the template gives no object, and the callers then show nothing. `shrunk` is
// only ever set to true here, so the caller must start it at false.
template <class T>
T* Place(engine::GameObject& holder, std::string_view templateName, engine::Vector2 size, bool& shrunk) {
  auto picture = engine::Resources::Instantiate<T>(templateName, &holder);
  if (!picture) return nullptr;
  picture->gameObject().name(CardName);
  picture->gameObject().SetAsFirstSibling();
  if (auto* rect = engine::RectTransform::Of(&picture->gameObject())) {
    rect->anchorMin({0.5f, 0.5f});
    rect->anchorMax({0.5f, 0.5f});
    rect->anchoredPosition({0, 0});
    if (auto* parent = engine::RectTransform::Of(&holder); parent && parent->rect().height > 0) {
      // The scale comes from the height alone: a picture 300 high in a holder 150 high gets 0.5
      // and counts as shrunk. A holder with no height yet is skipped above, which avoids a scale
      // of 0 and leaves the picture at its template's scale.
      const float scale = parent->rect().height / size.y;
      picture->gameObject().localScale({scale, scale, 1});
      // Shrunk below its own size the picture's texts are too small to read.
      if (scale < 1) shrunk = true;
    }
  }
  return picture.Get();
}

template <class Record>
void ShowPerson(engine::GameObject& frame, const std::shared_ptr<Record>& record) {
  if (!record) return;
  bool shrunk = false;
  if (auto* card = Place<Renderers::PlayerRenderer>(frame, TeamRenderersStyle::PlayerRendererTemplate,
                                                      TeamRenderersStyle::CardSize, shrunk)) {
    card->SetData(Network::Data::SlotPlayerView<Record>(record), false);
    if (shrunk) HideTexts(card->gameObject());
  }
}

template <class List>
void ShowFirstItem(engine::GameObject& holder, const List& list) {
  // A missing list, an empty one and a null first entry end the same way, with no icon.
  if (!list || list->empty() || !list->front()) return;
  using Record = typename List::element_type::value_type::element_type;
  bool shrunk = false;
  if (auto* icon = Place<Renderers::ConsumablesIconRenderer>(holder, TeamRenderersStyle::ConsumablesIconTemplate,
                                                               TeamRenderersStyle::IconSize, shrunk)) {
    icon->SetData(std::make_shared<Network::Data::ConsumableItemView<Record>>(list->front()));
    if (shrunk) HideTexts(icon->gameObject());
  }
}

}  // namespace

void Show(OlympRewardsHolder& holder, const OlympRewardsHolder::OlympBotDto& bot,
          const OlympRewardsHolder::OlympRewardDto& reward) {
  // Both holders are cleared before the switch, since the last reward may have used the other one:
  // a contract shown after a player must not leave the player's card standing.
  RemoveCard(holder._playerFrame.Get());
  RemoveCard(holder._consumable.Get());
  engine::GameObject* frame = holder._playerFrame.Get();
  engine::GameObject* consumable = holder._consumable.Get();
  switch (bot.RewardType) {
    case RewardType::Player:
      if (frame) ShowPerson(*frame, reward.Player);
      break;
    case RewardType::MainTrainer:
    case RewardType::GoalkeeperTrainer:
    case RewardType::SecondTrainer:
    case RewardType::Doctor:
      if (!frame) break;
      if (reward.Trainer) {
        ShowPerson(*frame, reward.Trainer);
      } else {
        ShowPerson(*frame, reward.President);
      }
      break;
    case RewardType::Contract:
      if (consumable) ShowFirstItem(*consumable, reward.Contracts);
      break;
    case RewardType::Equipment:
      if (consumable) ShowFirstItem(*consumable, reward.Equipments);
      break;
    case RewardType::Card:
      if (consumable) ShowFirstItem(*consumable, reward.Cards);
      break;
    default:
      break;
  }
}

}  // namespace Tamvire::Game::Views::OlympRewardCards

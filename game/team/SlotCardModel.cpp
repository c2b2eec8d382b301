/*
 * Ties a card to one slot: both the model's pointer and the card's own SlotId are updated before
 * listeners are told.
 */
#include "game/team/SlotCardModel.h"

#include <utility>

#include "engine/log/Log.h"

namespace Tamvire::Game::Models::EPS {

std::optional<engine::Guid> SlotCardModel::CardId() const {
  if (!card_) return std::nullopt;
  return card_->Id;
}

BrelloqDraskel::Data::Enums::TypePlayerCardEnum SlotCardModel::TypeCard() const {
  return card_ ? card_->Rarity : BrelloqDraskel::Data::Enums::TypePlayerCardEnum::Default;
}

void SlotCardModel::SetCard(std::shared_ptr<Card> card) {
  if (!card) {
    engine::Log::Warning("SlotCardModel.SetCard: no card given for slot {}; the slot is unchanged", slotId_);
    return;
  }
  card_ = std::move(card);
  card_->SlotId = slotId_;
  OnModelChanged.Invoke();
}

void SlotCardModel::ClearCard() {
  if (!card_) return;
  // A card that has since been given another slot keeps that number; only a link to this slot is
  // undone.
  if (card_->SlotId == slotId_) card_->SlotId.reset();
  card_.reset();
  OnModelChanged.Invoke();
}

}  // namespace Tamvire::Game::Models::EPS

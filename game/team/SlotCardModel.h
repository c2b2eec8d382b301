#pragma once

#include <memory>
#include <optional>

#include "data/records/team/UserTeamPlayerCardDataModel.h"
#include "engine/events/Event.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models::EPS {

// One of a player's older card slots: its number, the card in it and whether
// it is open. Main thread only.
class SlotCardModel {
 public:
  using Card = BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;

  // A closed, empty slot with that number.
  explicit SlotCardModel(int slotId) : slotId_(slotId) {}

  int SlotId() const { return slotId_; }
  const std::shared_ptr<Card>& GetCard() const { return card_; }
  bool IsOpen() const { return isOpen_; }
  void IsOpen(bool value) { isOpen_ = value; }
  // The card's id; none while the slot is empty.
  std::optional<engine::Guid> CardId() const;
  // The card's type; Default while the slot is empty.
  BrelloqDraskel::Data::Enums::TypePlayerCardEnum TypeCard() const;

  // Raised on every change of the slot.
  engine::Event<> OnModelChanged;

  // Puts the card into the slot and writes the slot's number into the card.
  // Without a card the slot stays as it is and a warning is logged.
  void SetCard(std::shared_ptr<Card> card);
  // Lets go of the card. The card forgets its slot only when it names this
  // one; a card that names another slot keeps that number.
  void ClearCard();
  void NeedUpdateView() { OnModelChanged.Invoke(); }

 private:
  int slotId_;
  std::shared_ptr<Card> card_;
  bool isOpen_ = false;
};

}  // namespace Tamvire::Game::Models::EPS

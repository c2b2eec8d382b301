/*
 * Shows one player on a card and turns a tap into a bus event. SetData stores the player and
 * resets the colour; the highlight methods then recolour the same background, so the last call
 * wins. A swap's target therefore has to be marked after the candidates of its role to keep its
 * own colour.
 */
#include "matches/views/PrepareCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpRoomPage.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

using Pages::PvpRoomPage;
using Style = Pages::MatchStyle;

void PrepareCard::Awake() {
  if (_button) _button->onClick().AddListener([this] { OnClick(); });
}

void PrepareCard::SetData(std::shared_ptr<ISlotPlayer> player, bool changed) {
  player_ = std::move(player);
  changed_ = changed;
  if (_label && player_) _label->text("#" + std::to_string(player_->Number()));
  // A card given new data drops its old highlight, which belonged to the previous player.
  RestoreHighlight();
}

void PrepareCard::HighlightTarget(const engine::Guid& id) {
  if (!player_ || player_->Id() != id) return;
  highlighted_ = true;
  if (_background) _background->color(Style::SwapTarget);
}

void PrepareCard::HighlightIfNeed(Network::Data::Interfaces::DomainEnums::Role role) {
  if (!player_ || player_->Role() != role) return;
  highlighted_ = true;
  if (_background) _background->color(Style::SwapCandidate);
}

void PrepareCard::RestoreHighlight() {
  highlighted_ = false;
  // A changed player goes back to its own colour, so the mark of a made swap survives
  // highlighting.
  if (_background) _background->color(changed_ ? Style::CardChanged : Style::Card);
}

void PrepareCard::OnClick() {
  PvpRoomPage* page = PvpRoomPage::Instance();
  if (!player_ || !page) return;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // The page's swap state decides what the tap means: the second player of a running swap, or the
  // start of a new one.
  if (page->IsCastling()) {
    bus.Call(PvpRoomPage::SelectPlayerForChange, player_);
  } else {
    bus.Call(PvpRoomPage::ShowPlayerReplaceEvent, player_->Role(), player_->Id());
  }
}

}  // namespace Tamvire::Game::Views

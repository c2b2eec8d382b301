#pragma once

#include <memory>

#include "data/enums/ISlotPlayer.h"
#include "engine/core/Component.h"
#include "engine/types/Guid.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views {

// One player card of the preparation screen's lines or reserve. A tap raises
// "PvpRoomPage.ShowPlayerReplaceEvent" (role, id) to start a swap, or, while
// a swap is being chosen, "PvpRoomPage.SelectPlayerForChange" with the card's
// player. It stands in for the team's lines field on this screen.
class PrepareCard : public engine::Component {
 public:
  using ISlotPlayer = Network::Data::Interfaces::ISlotPlayer;

  engine::Label* _label = nullptr;
  engine::Image* _background = nullptr;
  engine::Button* _button = nullptr;

  void SetData(std::shared_ptr<ISlotPlayer> player, bool changed);
  const std::shared_ptr<ISlotPlayer>& Player() const { return player_; }
  // The swap's first player stands out; candidates of its role are lit.
  void HighlightTarget(const engine::Guid& id);
  void HighlightIfNeed(Network::Data::Interfaces::DomainEnums::Role role);
  void RestoreHighlight();
  bool Highlighted() const { return highlighted_; }
  bool Changed() const { return changed_; }

 protected:
  void Awake() override;

 private:
  void OnClick();

  std::shared_ptr<ISlotPlayer> player_;
  bool highlighted_ = false;
  bool changed_ = false;
};

}  // namespace Tamvire::Game::Views

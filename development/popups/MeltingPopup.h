#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/ISlotPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Popups {

// Melting: the player picks yellow, violet and platinum cards of the
// collection (or unplaced staff) whose melting points add up to exactly the
// configured target, and melts them into a platinum reward through the team
// page. The chosen cards stay chosen when the toggles switch lists.
class MeltingPopup final : public BasePopup {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;

  static constexpr std::string_view SelectEvent = "Melting.SelectEvent";
  static constexpr std::string_view LocStrPoints = "melting.points";

  // Read by the list cells: the points chosen and whether one more card fits.
  static inline int PointsTotal = 0;
  static inline bool CanSelectMore = false;

  // The points a card is worth: "MeltFactors" by rarity (index 1 Green to 5
  // Platinum), 0 for any other rarity or a missing entry.
  static int PointsOf(const Network::Data::Interfaces::ISlotPlayer& card);

  void Fill();
  void OnSelect(const SlotPlayer& card, bool selected);
  void Melt();
  int GetItemCount() const { return static_cast<int>(_listSelectToChange.size()); }
  void SetCell(engine::GameObject& cell, int row);
  void Dispose() override;
  void OnHidePopup() override;

  const std::vector<SlotPlayer>& Candidates() const { return _listSelectToChange; }
  const std::vector<SlotPlayer>& Selected() const { return _selected; }
  // The squad the popup reads; by default the root's.
  void Squad(Controllers::EPSController* squad) { _squad = squad; }

  engine::Handle<engine::Label> _selectedPoints;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::Toggle> _consTogglePlayers;
  engine::Handle<engine::Toggle> _consToggleStaff;
  engine::Handle<engine::RecyclingListView> _list;
  engine::Handle<engine::GameObject> _emptyList;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Recount();
  Controllers::EPSController* SquadController() const;

  std::vector<SlotPlayer> _listSelectToChange;
  std::vector<SlotPlayer> _selected;
  Controllers::EPSController* _squad = nullptr;
  bool _listening = false;
  bool _swipesRestored = false;
};

// Makes the button it sits on open the melting popup, hiding the main pages'
// swiper while it is open.
class OpenMeltingPopup final : public engine::Component {
 public:
  engine::Handle<engine::Button> _button;
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include <array>
#include <memory>
#include <optional>

#include "city/views/CityPopups.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views::Renderers {
class PlayerRenderer;
}

namespace Tamvire::Game::Views {

class CityPopupHeadquarter;

// One headquarter position: the central one of an echelon (id = the
// echelon) or a satellite slot (id 1 to 16). Choose opens the city page's
// selector, upgrade raises a satellite's level, the card opens the player
// from where he can be taken out.
class CitySlotRenderer final : public engine::Component {
 public:
  using PlayerTeamModel = Models::EPS::PlayerTeamModel;
  using CitySlotDto = Network::Data::DataModels::CitySlotDto;

  bool _isCentralSlot = false;
  engine::Handle<Renderers::PlayerRenderer> _playerRenderer;
  engine::Handle<engine::GameObject> _emptySlot;
  engine::Handle<engine::Button> _upgradeSlotBtn;
  engine::Handle<engine::Button> _selectBtn;
  engine::Handle<engine::Button> _clearSlotBtn;
  engine::Handle<engine::Label> _bonus;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::Label> _level;
  engine::Handle<engine::GameObject> _goBtn;
  engine::Handle<engine::GameObject> _goMax;
  int _id = 0;
  std::shared_ptr<PlayerTeamModel> _modelInSlot;
  CityPopupHeadquarter* _popup = nullptr;

  void SetPlayer(std::shared_ptr<PlayerTeamModel> model);
  void SetData(const CitySlotDto& curSlot, std::optional<int> price);
  void SetCentralSlotId(int id) { _id = id; }
  void OnSelectToSlot();
  void OnClearSlot();
  void OnUpgradeSlot();

 protected:
  void Awake() override;
};

// An echelon tab: released on while locked, it explains when it opens.
class ToggleInactivePopupCity final : public engine::Component, public engine::IPointerUpHandler {
 public:
  static constexpr std::string_view NextLigamentKey = "city.popup.nextLigament";
  void OnPointerUp(engine::PointerEventData& eventData) override;
};

// The headquarter: four echelon tabs, each with its central row and four
// satellite rows, and the paid take-out of a player opened from a row.
class CityPopupHeadquarter final : public CityBasePopup {
 public:
  static constexpr std::string_view UpdateEvent = "Headquarter.UpdateView";
  static constexpr std::string_view ShowPlayerCardsEvent = "ShowPlayerCards";

  engine::Handle<engine::Label> _maxSlotsLevel;
  std::array<engine::Handle<engine::Toggle>, 4> _toggles;
  std::array<engine::Handle<engine::GameObject>, 4> _toggleLocks;
  std::array<engine::Handle<engine::GameObject>, 4> _toggleTexts;
  engine::Handle<CitySlotRenderer> _centralSlot;
  std::array<engine::Handle<CitySlotRenderer>, 4> _slots;
  engine::Handle<engine::Button> _unsetBtn;
  engine::Handle<engine::Label> _unsetPrice;
  engine::Handle<engine::GameObject> _topBlock;
  engine::Handle<engine::ScrollRect> _scrollRect;
  std::shared_ptr<Models::EPS::PlayerTeamModel> _showingModel;
  engine::Handle<CitySlotRenderer> _srcSlot;

  void SelectEchelon(std::optional<int> echelonId);
  void ShowPlayerCards(std::shared_ptr<Models::EPS::PlayerTeamModel> player, CitySlotRenderer* slot);
  void OnUnset();
  // The price of a slot's next level, none at its highest.
  std::optional<int> NextPrice(int level) const;
  int SelectedEchelon() const;

 protected:
  void OnAwake() override;
  void OnShow(BuildingType type) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdateView();
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/enums/IConsumableItem.h"
#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "team/renderers/ConsumablesIconRenderer.h"

namespace Tamvire::Game::Popups {
class IPopup;
}

namespace Tamvire::Game::Views::Renderers {

// One row of a consumables list: the icon, the type name in the rarity's
// colour, the bonus lines, the sale block and the row tap, which either asks
// to put the item into the open slot or, in select mode, toggles the row.
class ConsumablesItemRenderer final : public engine::Component {
 public:
  using Item = ConsumablesIconRenderer::Item;
  using SelectCallback = std::function<void(const Item&, bool)>;
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr std::string_view SetToSlotCardEvt = "SetToSlotCardEvt";
  static constexpr std::string_view SaleCardEvt = "SaleCardEvt";

  // Whether the consumable upgrade screen takes one more item; rows in
  // select mode ask it before a selection. Without an answer nothing more
  // can be selected.
  static void SetCanSelectMore(std::function<bool()> canSelectMore);
  // The sale confirmation of an item, its first row showing the item; the
  // confirmation raises SaleCardEvt with it. Null when it cannot open.
  static Popups::IPopup* OpenSalePopup(const Item& item);

  void SetModel(std::shared_ptr<JQW::Application::Managers::DTOs::EquipmentDto> equipment, bool isActive,
                std::optional<Role> highlightMainSkill = std::nullopt);
  void SetModel(std::shared_ptr<JQW::Application::Managers::DTOs::CardDto> card, bool isActive);
  void SetModel(std::shared_ptr<Network::Data::ResultModels::Dtos::ContractDto> contract, bool isActive);
  // Fills the row from an item by its record's class.
  void SetModel(const Item& item, bool isActive);
  void ShowSaleButton(int price);
  void HideSellButton();
  void DisableClick();
  void SetSelectMode(SelectCallback callback, bool selected);
  const Item& Model() const { return _model; }

  engine::Handle<ConsumablesIconRenderer> _consumablesIcon;
  engine::Handle<engine::Label> typeText;
  engine::Handle<engine::Label> textEffects;
  engine::Handle<engine::Image> imageBackground;
  engine::Handle<engine::Label> sellPrice;
  engine::Handle<engine::Button> buttonSale;
  engine::Handle<engine::Button> setToSlotButton;
  engine::Handle<engine::GameObject> _selected;

 protected:
  void Awake() override;

 private:
  void Draw(Item item, bool isActive, std::optional<Role> highlightMainSkill);
  void Fill(Item item, std::string typeKey, std::string effects, bool isActive);
  void OnRowClick();
  void OnSaleClick();

  Item _model;
  bool _isSetToSlotMode = true;
  SelectCallback _selectCallback;
};

}  // namespace Tamvire::Game::Views::Renderers

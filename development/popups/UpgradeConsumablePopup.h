#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/IConsumableItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "shell/popups/BasePopup.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "toolkit/widgets/LevelDropDown.h"

namespace Tamvire::Game::Popups {

// Raises a card, a talent card or a piece of equipment to a chosen level:
// the player picks the target level and the items to use up, sees the price
// and the effect before and after, and the yes button hands the choice to
// the team page. The chosen items stay chosen when the kind toggles switch;
// a new target level clears them. Its data is the request of the destroy
// confirmation's upgrade button.
class UpgradeConsumablePopup final : public BasePopup {
 public:
  using Item = std::shared_ptr<Network::Data::Interfaces::IConsumableItem>;
  enum class Kind { Contracts, Cards, Equipment };

  static constexpr std::string_view NowKey = "consumables.popup.now";
  static constexpr std::string_view AfterFormat = "+{0:0.#}{1}";
  static constexpr std::string_view CounterFormat = "{0}/{1}";

  // Read by the consumable rows in select mode: whether one more item fits.
  static inline bool CanSelectMore = false;

  IPopup& SetData(std::any data) override;
  void SetData(Item item, bool isSeason);
  void Fill();
  void UpdateCount();
  void OnSelect(const Item& item, bool selected);
  void LevelDropDownOnSelectedChanged(int level);
  void OnConsumableTypeChanged(bool isOn);
  void OnUpgradeClick();
  int GetItemCount() const { return static_cast<int>(_consumableItems.size()); }
  void SetCell(engine::GameObject& cell, int row);

  Kind ActiveKind() const;
  const std::vector<Item>& Candidates() const { return _consumableItems; }
  const std::vector<engine::Guid>& Selected() const { return _selected; }
  int NeedCount() const { return _needCount; }
  int Price() const { return _price; }

  engine::Handle<LevelDropDown> _levelDropDown;
  engine::Handle<engine::Label> _counterText;
  engine::Handle<engine::Label> _nowText;
  engine::Handle<engine::Label> _afterText;
  engine::Handle<engine::Label> _priceText;
  engine::Handle<engine::GameObject> _goldIcon;
  engine::Handle<engine::Label> _availableText;
  engine::Handle<engine::Toggle> _contractsToggle;
  engine::Handle<engine::Toggle> _cardsToggle;
  engine::Handle<engine::Toggle> _equipmentToggle;
  engine::Handle<engine::GameObject> _equipmentGroup;
  engine::Handle<Views::Renderers::ConsumablesIconRenderer> _icon;
  engine::Handle<engine::RecyclingListView> _list;
  engine::Handle<engine::GameObject> _emptyList;

 protected:
  void Awake() override;

 private:
  bool IsTalent() const;
  void FillCandidates();
  void FillLevels();

  Item _model;
  bool _isSeason = false;
  std::vector<Item> _consumableItems;
  std::vector<engine::Guid> _selected;
  int _needCount = 0;
  int _price = 0;
};

}  // namespace Tamvire::Game::Popups

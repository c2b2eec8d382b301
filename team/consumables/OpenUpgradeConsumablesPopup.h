#pragma once

#include <memory>

#include "data/enums/IConsumableItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Tamvire::Game::Consumables {

// The upgrade button of the destroy confirmation: it closes the
// confirmation and opens the consumable upgrade popup for the same item.
class OpenUpgradeConsumablesPopup final : public engine::Component {
 public:
  using Item = std::shared_ptr<Network::Data::Interfaces::IConsumableItem>;

  // What the upgrade popup receives as its data.
  struct Request {
    Item item;
    bool isSeason = false;
  };

  void SetData(Item item, bool isSeason);
  const Item& Model() const { return _item; }

  engine::Handle<engine::Button> _button;

 protected:
  void Awake() override;

 private:
  void OnClick();

  Item _item;
  bool _isSeason = false;
};

}  // namespace Tamvire::Game::Consumables
